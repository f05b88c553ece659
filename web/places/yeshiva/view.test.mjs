// The street seen through the windows: what part of the picture's plane each opening shows from an eye.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { viewRects, VIEW } from './view.js';
import { ROOM, WIN } from './layout.js';

const near = (a, b, msg) => assert.ok(Math.abs(a - b) < 1e-9, `${msg}: ${a} vs ${b}`);

test('an opening shows the overlap of its inner and outer faces cast from the eye, cut to the picture', () => {
  const zc = WIN.zs[1], ym = (WIN.y0 + WIN.y1) / 2;
  // straight in front of the middle window: centred on it, as wide as the outer face's cast
  const eye = { x: 0, y: ym, z: zc };
  const r = viewRects(eye)[1];
  const s = (VIEW.x - eye.x) / (ROOM.x0 - WIN.depth - eye.x);
  near(r.z0, zc - s * WIN.w / 2, 'near edge');
  near(r.z1, zc + s * WIN.w / 2, 'far edge');
  near(r.y1 - r.y0, s * (WIN.y1 - WIN.y0), 'height');

  // close to the wall and well to the side: the inner face cuts one edge, the outer face the other, so the
  // strip seen is narrower than either cast alone
  const side = { x: ROOM.x0 + 1.5, y: ym, z: zc + 1.5 };
  const q = viewRects(side)[1];
  const cast = (x, z) => side.z + (VIEW.x - side.x) / (x - side.x) * (z - side.z);
  near(q.z0, cast(ROOM.x0 - WIN.depth, zc - WIN.w / 2), 'near edge from the outer face');
  near(q.z1, cast(ROOM.x0, zc + WIN.w / 2), 'far edge from the inner face');
  assert.ok(q.z1 > q.z0);

  // looking through at so flat an angle that the two faces' casts do not meet: nothing is seen
  const flat = viewRects({ x: ROOM.x0 + 0.26, y: ym, z: zc + 3.5 })[1];
  assert.ok(flat.z1 <= flat.z0, 'nothing seen');
  // every rectangle stays on the picture
  for (const x of viewRects({ x: ROOM.x0 + 0.26, y: 0.3, z: WIN.zs[0] })) {
    assert.ok(x.y0 >= VIEW.y - VIEW.h / 2 - 1e-9 && x.z1 <= VIEW.z + VIEW.w / 2 + 1e-9);
  }
});
