// The third-person camera outside the browser, in a sukkah-sized box with its back wall: with room behind
// the player it stands behind, the way the player looks; with the player's back to the wall its first
// picture, and those after it, stand off to the side, far enough to show the player and the way ahead, not
// the player's back; walking out into the room again it swings back behind.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as THREE from 'three';
import { thirdPersonCam } from './player3d.js';

const BOX = { x0: 1.95, x1: 8.55, z0: -10, z1: 0.2, y1: 2.81, m: 0.2, rise: 0.6 };
const OPTS = { dist: 2.2, head: 1.35, elev: 0.32, pitch0: -0.04, lookY: 1.1, ahead: 0.7, minDist: 0.7, yMin: 0.56, riseOnHit: 0, box: BOX };
const FACING_DOWN_THE_TABLE = Math.PI; // looking toward +z, the back wall at z = -10 behind

function room() {
  const wall = new THREE.Mesh(new THREE.BoxGeometry(6.6, 2.8, 0.16), new THREE.MeshBasicMaterial());
  wall.position.set(5.25, 1.4, -10);
  wall.updateMatrixWorld(true);
  const cam = new THREE.PerspectiveCamera(64, 16 / 9, 0.05, 400);
  return { occl: [wall], cam, st: {} };
}

// The camera's level distance from the player and the angle (radians) between its view and the player.
function seen(cam, x, z) {
  cam.updateMatrixWorld(true);
  const fwd = new THREE.Vector3();
  cam.getWorldDirection(fwd);
  const toPlayer = new THREE.Vector3(x, 1.0, z).sub(cam.position).normalize();
  return { away: Math.hypot(cam.position.x - x, cam.position.z - z), angle: fwd.angleTo(toPlayer) };
}

test('the third-person camera stands behind with room there, and beside the player with a back to the wall', () => {
  const cases = [
    // [player z, behind the player (camera z below the player's), at least this far off]
    [-5, true, 1.8],    // in the middle of the sukkah
    [-9.55, false, 1.3], // behind the father's chair, the back wall right behind
  ];
  for (const [z, behind, far] of cases) {
    const { occl, cam, st } = room();
    thirdPersonCam(THREE, st, cam, 1 / 60, 5.25, 0.06, z, FACING_DOWN_THE_TABLE, -0.04, { ...OPTS, occl });
    const first = seen(cam, 5.25, z);
    assert.ok(first.away >= far, `at z ${z}: the first picture from ${first.away.toFixed(2)} m`);
    assert.ok(first.angle < 0.45, `at z ${z}: the player in the picture (${first.angle.toFixed(2)} rad off its middle)`);
    assert.equal(cam.position.z < z && Math.abs(cam.position.x - 5.25) < 0.3, behind, `at z ${z}: behind the player`);
    for (let i = 0; i < 60; i++) thirdPersonCam(THREE, st, cam, 1 / 60, 5.25, 0.06, z, FACING_DOWN_THE_TABLE, -0.04, { ...OPTS, occl });
    assert.ok(seen(cam, 5.25, z).away >= far, `at z ${z}: a second later still ${seen(cam, 5.25, z).away.toFixed(2)} m off`);
  }
  // walking from the wall out into the room, the camera swings back behind
  const { occl, cam, st } = room();
  for (let i = 0; i < 240; i++) {
    const z = Math.min(-5, -9.55 + i * 0.03);
    thirdPersonCam(THREE, st, cam, 1 / 60, 5.25, 0.06, z, FACING_DOWN_THE_TABLE, -0.04, { ...OPTS, occl });
  }
  assert.ok(cam.position.z < -5 && Math.abs(cam.position.x - 5.25) < 0.3, `back behind: ${cam.position.toArray().map((v) => v.toFixed(2))}`);
});
