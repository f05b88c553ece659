// The roof's walk blockers and its way down, without a browser: nobody squeezes between the family and the
// table, yet the path behind Ruver's chair and through the opening stays free; the climb down from far off
// fades out, puts the player at the top of the ladder and closes later than from beside it. The roof outside
// is left undrawn only while the walls hide it.
import { test } from 'node:test';
import * as THREE from 'three';
import assert from 'node:assert/strict';
import { blocked, makeWalker } from '../walk3d.js';
import { BLOCKERS, ROOF, SUKKA, TABLE, seating } from './layout.js';
import { climbDown } from './climb.js';
import { makeOutsideView } from './view.js';

test('the family and the table close the gap between them, while the way behind Ruver and the opening stay open', () => {
  for (const s of seating().filter((p) => p.side === 'men' || p.side === 'women')) {
    const between = (s.x + TABLE.x + s.dir * (-TABLE.w / 2)) / 2; // halfway from the seat line to the table's edge
    assert.ok(blocked(s.x + s.dir * 0.2, s.z, BLOCKERS) && blocked(between, s.z, BLOCKERS), `${s.id}`);
  }
  // from the men's aisle behind Ruver's chair to the women's (the flowers stand in the corners)
  for (let x = 3.0; x <= 7.5; x += 0.1) assert.ok(!blocked(x, -9.4, BLOCKERS), `behind Ruver at x ${x.toFixed(1)}`);
  for (const x of [3.0, 7.5]) for (let z = -9.4; z <= -8.6; z += 0.1) assert.ok(!blocked(x, z, BLOCKERS), `into the aisle at ${x}, ${z}`);
  for (let z = 1.0; z >= -0.6; z -= 0.1) assert.ok(!blocked(3.4, z, BLOCKERS), `through the opening at z ${z.toFixed(1)}`);
  assert.ok(blocked(SUKKA.x0, -5, BLOCKERS) && blocked(6, SUKKA.z1, BLOCKERS), 'the walls');
  assert.ok(!blocked(ROOF.start.x, ROOF.start.z, BLOCKERS), 'the start');
});

// Runs a climb down from (x, z) in steps of 1/60 s; returns when it closed and what was seen on the way.
function climbFrom(x, z) {
  const w = makeWalker(x, z, 0, -0.04);
  const c = climbDown(w);
  let t = 0, darkest = 0, atStart = false;
  while (!c.step(w, 1 / 60)) {
    t += 1 / 60;
    darkest = Math.max(darkest, c.dip);
    if (Math.hypot(w.x - ROOF.start.x, w.z - ROOF.start.z) < 1e-9) atStart = true;
    assert.ok(t < 5, 'the climb ends');
  }
  return { t, darkest, atStart, w, c };
}

test('climbing down: from far off a fade and the top of the ladder first; from beside it straight down', () => {
  const far = climbFrom(6, -5);
  assert.ok(far.atStart && far.darkest > 0.99, JSON.stringify(far));
  assert.ok(Math.abs(far.t - (1.85 + 0.45)) < 0.05, `far ${far.t}`);
  const near = climbFrom(ROOF.start.x, ROOF.start.z);
  assert.ok(Math.abs(near.t - 1.85) < 0.05, `near ${near.t}`);
  for (const { w, c } of [far, near]) {
    assert.ok(Math.hypot(w.x - ROOF.ladder.x, w.z - ROOF.ladder.z) < 1e-6, 'on the ladder point');
    assert.ok(Math.abs(Math.abs(w.yaw) - Math.PI) < 1e-6, `facing the ladder (yaw ${w.yaw})`);
    assert.ok(c.sink > 1.3 && c.dip === 1 && w.pitch < -0.3, 'looking down, sunk and faded out');
  }
});

test('the roof outside is drawn unless the camera is inside the sukkah with the opening out of view', () => {
  const seesOutside = makeOutsideView(THREE);
  const cam = new THREE.PerspectiveCamera(64, 16 / 9, 0.05, 400);
  cam.rotation.order = 'YXZ';
  const cases = [
    // [x, y, z, yaw, pitch, sees the outside, what]
    [3.4, 1.66, -0.3, 0.25, -0.08, false, 'just inside, looking down the table'],
    [5.0, 1.66, -4.0, 1.2, 0, false, 'at the table, facing the side wall'],
    [3.4, 1.66, -3.0, Math.PI, 0, true, 'inside, facing the opening'],
    [5.0, 1.66, -4.0, 2.5, 0, true, 'at the table, the opening at the edge of the view'],
    [3.4, 1.66, 5.0, 0, 0, true, 'on the roof, facing the sukkah'],
    [3.4, 1.66, 0.2, 0, 0, true, 'standing in the opening'],
  ];
  for (const [x, y, z, yaw, pitch, want, what] of cases) {
    cam.position.set(x, y, z);
    cam.rotation.set(pitch, yaw, 0);
    cam.updateMatrixWorld();
    assert.equal(seesOutside(cam), want, what);
  }
});
