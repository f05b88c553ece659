// The pick screen: it opens on the member picked before, and the highlighted member's running picture is
// drawn as tall as that member's standing picture, on a stand-in page with a real 2D canvas.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createCanvas } from '@napi-rs/canvas';
import { installCanvasPage } from '../../render/test-canvas.mjs';

const screen = installCanvasPage({ width: 640, height: 384 });
globalThis.GHInput = { held: {}, pressed: {}, clear() {} };
globalThis.GHAudio = { sfx() {}, startMusic() {}, stopMusic() {}, stopTrack() {} };

const { resize } = await import('../../core/canvas.js');
const { go } = await import('../../core/scenes.js');
const { IMG } = await import('../../core/pictures.js');
const { save } = await import('../save.js');
const { CHARS } = await import('../../actors/chars.js');
const { SCENES } = await import('../../state.js');
const { selectScene, pick, cardOf, pickedPlace } = await import('./select.js');
resize(globalThis);
SCENES.select = selectScene;

test('the pick screen opens on the member picked before, also while Family Play holds its own turn', () => {
  const cases = [
    // [save fields, the highlighted place]
    [{ char: 7, fam: null }, 7],
    [{ char: 12, single: 3, fam: { on: true } }, 3],
    [{ char: 12, single: 3, fam: { on: false } }, 12],
    [{ char: 99, fam: null }, 0],
  ];
  for (const [fields, want] of cases) {
    Object.assign(save, { single: undefined }, fields);
    go('select');
    assert.equal(pickedPlace(), want, JSON.stringify(fields));
  }
  save.fam = null;
});

test('the highlighted member runs at the height the member stands at', () => {
  // Standing pictures tall and narrow, running ones wider, as the generator draws them.
  const pics = new Map();
  for (const ch of CHARS) {
    for (const [pose, w, h] of [['idle', 75, 178], ['run', 114, 166]]) {
      const img = createCanvas(w, h);
      IMG[`${ch.id}_${pose}`] = img;
      pics.set(img, `${ch.id}_${pose}`);
    }
  }
  const c = screen.getContext('2d');
  const heights = () => {
    const out = {};
    const draw = c.drawImage.bind(c);
    c.drawImage = (img, ...a) => { if (pics.has(img)) out[pics.get(img)] = a[3]; draw(img, ...a); };
    selectScene.draw();
    c.drawImage = draw;
    return out;
  };
  const ruver = CHARS.findIndex((ch) => ch.id === 'ruver');
  Object.assign(pick, cardOf(ruver));
  const running = heights().ruver_run;
  pick.c = (pick.c + 1) % 3;
  const standing = heights().ruver_idle;
  assert.ok(running >= standing - 1e-6, `running ${running} vs standing ${standing}`);
});
