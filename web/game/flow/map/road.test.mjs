// The map's road: it passes through every dot without a jump, a place between dots lies on the curve,
// walks take 0.45 s per dot, the opening plaque's 24 coin places go round its edge in angle order, and the
// opening dreidel's shadow and dust follow the road under it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { NODES, ROAD_IN, ROAD_OUT, SEGMENTS, segment, bezier, roadAt, walkStep } from './road.js';
import { coinPlaces, startUnlock, stepUnlock, dreidelAt } from './unlock.js';

const near = (a, b, msg) => assert.ok(Math.hypot(a.x - b.x, a.y - b.y) < 1e-9, `${msg}: ${JSON.stringify(a)} ≠ ${JSON.stringify(b)}`);

test('the road runs from its start through every dot to the fog, without a gap', () => {
  near(bezier(segment(0), 0), ROAD_IN, 'start');
  near(bezier(segment(SEGMENTS - 1), 1), ROAD_OUT, 'end');
  for (let i = 0; i < SEGMENTS - 1; i++) near(bezier(segment(i), 1), bezier(segment(i + 1), 0), `joint ${i}`);
  NODES.forEach((n, i) => near(roadAt(i), n, `dot ${i}`));
  near(roadAt(-2), NODES[0], 'clamped low');
  near(roadAt(9), NODES[4], 'clamped high');
  // Between dots 1 and 2 the road bends up, above both dots; between 2 and 3 it sags below both.
  assert.ok(roadAt(1.5).y < Math.min(NODES[1].y, NODES[2].y));
  assert.ok(roadAt(2.5).y > Math.max(NODES[2].y, NODES[3].y));
});

test('a walk over three dots takes three times 0.45 s at 60 frames a second', () => {
  let t = 0, frames = 0;
  while (t < 1) { t += walkStep(1 / 60, 0, 3); frames++; }
  assert.ok(Math.abs(frames / 60 - 3 / 2.2) < 1 / 60 + 1e-9, `${frames} frames`);
});

test('24 coin places on the plaque edge, ordered by angle around its centre', () => {
  const pts = coinPlaces(100, 100);
  assert.equal(pts.length, 24);
  const angles = pts.map((p) => Math.atan2(p.y - 121.5, p.x - 100));
  assert.deepEqual(angles, [...angles].sort((a, b) => a - b));
  for (const p of pts) assert.ok(p.x === 75 || p.x === 125 || p.y === 108 || p.y === 135);
});

test('the opening dreidel: its shadow stays on the road under it, and it kicks up dust only when low', (t) => {
  t.mock.method(Math, 'random', () => 0); // dust wherever it may come
  const u = startUnlock(3);
  let low = 0, high = 0;
  for (let T = 0.31; T < 1.5; T += 1 / 60) {
    const d = dreidelAt(u, T);
    assert.ok(d.ground - d.y >= 0 && d.ground - d.y <= 7, `shadow just under it at ${T.toFixed(2)}: ${d.ground} vs ${d.y}`);
    u.T = T - 1 / 60;
    const before = u.parts.length;
    stepUnlock(u, 1 / 60);
    const added = u.parts.length - before;
    if (d.ground - d.y < 1.5) low += added; else high += added;
  }
  assert.ok(low > 0, 'puffs while low');
  assert.equal(high, 0, 'none while up in a hop');
});
