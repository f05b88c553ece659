// The way to the player's seat: a glowing gold ring on the floor at the sitting spot, pulsing, and a
// "⭐ 1A" sign floating above the seat; both hide while the player sits.
import { SIT_SPOT, MY_SEAT } from './layout.js';
import { displayColour } from './paint.js';

export function buildMarkers(THREE, scene) {
  const ringMat = new THREE.MeshBasicMaterial({ color: displayColour(THREE, 0xffd34d), transparent: true, opacity: 0.8, depthWrite: false });
  const ring = new THREE.Mesh(new THREE.RingGeometry(0.36, 0.46, 40), ringMat);
  ring.rotation.x = -Math.PI / 2;
  ring.position.set(SIT_SPOT.x, 0.012, SIT_SPOT.z);
  const c = document.createElement('canvas');
  c.width = 128; c.height = 64;
  const g = c.getContext('2d');
  g.fillStyle = 'rgba(20,28,56,0.85)';
  g.beginPath(); g.roundRect(4, 4, 120, 56, 16); g.fill();
  g.strokeStyle = '#ffd34d'; g.lineWidth = 4; g.stroke();
  g.fillStyle = '#ffd34d'; g.font = '700 34px Rubik, Arial, sans-serif'; g.textAlign = 'center'; g.textBaseline = 'middle';
  g.fillText('⭐ 1A', 64, 34);
  const signTex = new THREE.CanvasTexture(c);
  const sign = new THREE.Mesh(new THREE.PlaneGeometry(0.4, 0.2), new THREE.MeshBasicMaterial({ map: signTex, transparent: true, side: THREE.DoubleSide }));
  sign.position.set(MY_SEAT.x + 0.1, 1.55, MY_SEAT.z);
  scene.add(ring, sign);
  return {
    ring,
    sign,
    update(t, seated, cam) {
      ring.visible = sign.visible = !seated;
      ringMat.opacity = 0.6 + 0.3 * Math.sin(4 * t);
      sign.position.y = 1.55 + 0.04 * Math.sin(2 * t);
      sign.rotation.y = Math.atan2(cam.position.x - sign.position.x, cam.position.z - sign.position.z);
    },
  };
}
