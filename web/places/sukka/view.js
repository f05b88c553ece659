// What the sukkah's walls hide: with the camera inside and the opening out of its view, nothing of the roof
// outside or the city can be seen (the roof covering's gaps show only the sky), so that part of the scene is
// left undrawn. Its pieces behind the walls would otherwise still be rasterised and depth-tested.
import { SUKKA } from './layout.js';

// The opening in the front wall as a thin box (x0, y0, z0, x1, y1, z1), up to the linen over it.
const OPENING = [SUKKA.door.x0, 0, SUKKA.z1 - 0.1, SUKKA.door.x1, SUKKA.h - 0.5, SUKKA.z1 + 0.1];

// Returns seesOutside(cam): false while the camera (its world matrix and projection up to date) is inside
// the sukkah and the opening is out of its view.
export function makeOutsideView(THREE) {
  const frustum = new THREE.Frustum(), m = new THREE.Matrix4();
  const opening = new THREE.Box3(new THREE.Vector3(...OPENING.slice(0, 3)), new THREE.Vector3(...OPENING.slice(3)));
  return (cam) => {
    const p = cam.position;
    const inside = p.x > SUKKA.x0 && p.x < SUKKA.x1 && p.z > SUKKA.z0 && p.z < SUKKA.z1 && p.y < SUKKA.h;
    if (!inside) return true;
    frustum.setFromProjectionMatrix(m.multiplyMatrices(cam.projectionMatrix, cam.matrixWorldInverse));
    return frustum.intersectsBox(opening);
  };
}
