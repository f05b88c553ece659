// The dip factory's pictures held against their measured points: the vat's and pot's rims, the roaster's
// grill, the belt's top, the filler's nozzle and capping press, the truck's cargo floor and box side, and
// the containers sharing one frame.
import test from 'node:test';
import assert from 'node:assert/strict';
import { pictures } from './index.mjs';

const all = pictures();
const alpha = (name, fx, fy) => {
  const { canvas } = all[name];
  return canvas.getContext('2d').getImageData(Math.round(fx * (canvas.width - 1)), Math.round(fy * (canvas.height - 1)), 1, 1).data[3];
};

test('rims, grill and belt top: drawn on the line, see-through just above it', () => {
  for (const [name, x, y] of [['vat', 0.5, all.vat.points.rim], ['pot', all.pot.points.cx, all.pot.points.rim],
    ['roast', 0.5, all.roast.points.grill], ['belt', 0.5, all.belt.points.top]]) {
    assert.ok(alpha(name, x, y + 0.02) > 200, `${name} drawn at its line`);
    assert.equal(alpha(name, x, y - 0.06), 0, `${name} clear above its line`);
  }
  const v = all.vat.points;
  assert.ok(alpha('vat', 0.5 + v.rimW, v.rim) > 200 && alpha('vat', 0.5 + v.rimW + 0.06, v.rim) === 0, 'the rim ends at its half-width');
});

test('the filler: the nozzle tip ends at its line, the capping press above the belt at its point', () => {
  const f = all.filler.points;
  assert.ok(alpha('filler', f.left, f.nozzle - 0.01) > 200);
  assert.equal(alpha('filler', f.left, f.nozzle + 0.03), 0);
  assert.ok(alpha('filler', f.pressX, f.press - 0.01) > 200);
  assert.equal(alpha('filler', f.pressX, f.press + 0.03), 0);
});

test('the truck: cargo floor and box side where the manifest says', () => {
  const t = all.truck.points;
  assert.ok(alpha('truck', 0.1, t.cargo + 0.01) > 200);
  assert.ok(alpha('truck', t.side - 0.01, t.roof + 0.05) > 200);
  assert.equal(alpha('truck', t.side + 0.02, t.roof + 0.05), 0, 'the cab is lower than the box');
});

test('the containers share one frame', () => {
  const sizes = ['cup', 'cup_tomato', 'cup_jalapeno', 'cup_mushroom', 'cup_eggplant'].map((k) => `${all[k].canvas.width}x${all[k].canvas.height}`);
  assert.equal(new Set(sizes).size, 1);
});
