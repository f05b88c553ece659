// The keys page: every key of the controls' keyboard map is listed on the row of what its button does,
// and the page draws every row.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { installCanvasPage } from '../../render/test-canvas.mjs';
import { KEY_MAP } from '../../../input/buttons.js';

const screen = installCanvasPage({ width: 640, height: 384 });
globalThis.GHInput = { held: {}, pressed: {}, clear() {} };
const { keyRows, keyName, keysScene } = await import('./keys.js');

test('every key of the keyboard map is on the row of its button, and every row has keys', () => {
  const rows = keyRows();
  for (const [code, button] of Object.entries(KEY_MAP)) {
    const mine = rows.filter((r) => r.buttons.includes(button));
    assert.equal(mine.length, 1, `${button} (${code}) has exactly one row`);
    assert.ok(mine[0].keys.includes(keyName(code)), `${code} is listed as ${keyName(code)}`);
  }
  for (const r of rows) assert.ok(r.keys.length && r.yi && r.en, r.en);
  assert.deepEqual(['ArrowLeft', 'KeyZ', 'Space', 'ShiftRight', 'Escape'].map(keyName), ['←', 'Z', 'Space', 'Shift', 'Esc']);
});

test('a key added to the map shows on the page under its button', () => {
  const jump = keyRows({ ...KEY_MAP, KeyH: 'A' }).find((r) => r.buttons.includes('A'));
  assert.ok(jump.keys.includes('H'));
});

test('the page draws each row with its keys and both languages', () => {
  const c = screen.getContext('2d');
  const drawn = [];
  const fill = c.fillText.bind(c);
  c.fillText = (s, x, y) => { drawn.push(s.replace(/[\u200E\u200F]/g, '')); fill(s, x, y); };
  keysScene.draw();
  c.fillText = fill;
  for (const r of keyRows()) {
    for (const s of [r.keys.join('  '), r.yi, r.en]) assert.ok(drawn.includes(s), s);
  }
});
