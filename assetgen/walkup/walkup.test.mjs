// The walk-up rooms' cut-outs held against their measured points: the throne's seat line, the copier's
// glass line, start button and tray (open and closed alike), the king's and footman's hands, the singer's
// microphone. A picture whose point moved fails here.
import test from 'node:test';
import assert from 'node:assert/strict';
import { PICTURES } from './index.mjs';

const made = Object.fromEntries(Object.entries(PICTURES).map(([k, make]) => [k, make()]));
const rgba = ({ canvas }, fx, fy) => [...canvas.getContext('2d').getImageData(Math.round(fx * (canvas.width - 1)), Math.round(fy * (canvas.height - 1)), 1, 1).data];
const near = (a, hex, tol = 40) => {
  const n = parseInt(hex.slice(1), 16), b = [n >> 16, (n >> 8) & 255, n & 255];
  return a[3] > 200 && b.every((v, i) => Math.abs(v - a[i]) <= tol);
};

test('the throne: see-through just above the seat line beside the back, cushion just below it', () => {
  const t = made['throne/throne'], { seat } = t.points;
  assert.equal(rgba(t, 0.145, seat - 0.02)[3], 0);
  assert.ok(near(rgba(t, 0.145, seat + 0.015), '#b3202c', 60), `${rgba(t, 0.145, seat + 0.015)}`);
});

test('the copier: glass line, green start button and output tray where the manifest says, open and closed alike', () => {
  for (const name of ['copyroom/copier', 'copyroom/copier_closed']) {
    const c = made[name], p = c.points;
    assert.ok(Math.abs(c.canvas.width / c.canvas.height - p.aspect) < 0.01);
    assert.ok(near(rgba(c, 0.5 - p.btnX, 1 - p.btnY), '#36c25a', 50), `${name} button ${rgba(c, 0.5 - p.btnX, 1 - p.btnY)}`);
    const tray = rgba(c, 0.5 + (p.trayX + p.trayEnd) / 2, 1 - p.trayY);
    assert.ok(near(tray, '#cfd5de', 50), `${name} tray ${tray}`);
    assert.equal(rgba(c, 0.5 + p.trayEnd + 0.02, 1 - p.trayY)[3], 0, 'the tray ends at its end');
  }
  const open = made['copyroom/copier'], p = open.points;
  assert.ok(near(rgba(open, 0.5 + p.babyDx, 1 - p.top), '#9fdcff', 30), 'the glass strip at the glass line');
});

test('hands and microphone lie on drawn pixels', () => {
  const skin = (pic, pt) => { const a = rgba(pic, pt.x, pt.y); assert.ok(a[3] > 200, `${JSON.stringify(pt)} ${a}`); };
  skin(made['throne/pimbo_king'], made['throne/pimbo_king'].points.hand);
  skin(made['throne/helper_carry'], made['throne/helper_carry'].points.hands);
  for (const f of ['play1', 'play2', 'cheer']) {
    const s = made[`simcha/pelno_${f}`];
    assert.ok(near(rgba(s, 0.5 + s.points.micX, 1 - s.points.micY), '#9aa0aa', 60), `${f} mic ${rgba(s, 0.5 + s.points.micX, 1 - s.points.micY)}`);
  }
});

test('pictures that alternate in one place share one frame', () => {
  const size = (k) => [made[k].canvas.width, made[k].canvas.height].join('x');
  for (const group of [['yarni_stand', 'yarni_press', 'yarni_clap'].map((n) => `copyroom/${n}`), ['play1', 'play2', 'cheer'].map((n) => `simcha/pelno_${n}`),
    ['throne/helper_carry', 'throne/helper_bow']]) {
    assert.equal(new Set(group.map(size)).size, 1, group.join());
  }
});
