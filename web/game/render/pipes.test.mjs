// Pipes as a player reads them: only a pipe that leads somewhere carries the faint cue (its glow and the
// motes rising out of it, or out of a sideways pipe's mouth), and a room's way out shows its arrow from
// across the room, while a level pipe's arrow shows only to a player standing by it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createCanvas } from '@napi-rs/canvas';
import { drawPipeCues, drawPipeHints } from './pipes.js';

const SKY = [90, 150, 220];

// A 16-column strip of sky with nothing but what `draw(c)` puts on it; returns a reader of changed pixels.
function paint(draw) {
  const c = createCanvas(16 * 40, 16 * 14).getContext('2d');
  c.fillStyle = `rgb(${SKY})`; c.fillRect(0, 0, 16 * 40, 16 * 14);
  draw(c);
  const { data, width } = c.getImageData(0, 0, 16 * 40, 16 * 14);
  return (x0, y0, x1, y1) => {
    let n = 0;
    for (let y = y0; y < y1; y++) for (let x = x0; x < x1; x++) {
      const i = 4 * (y * width + x);
      if (Math.abs(data[i] - SKY[0]) + Math.abs(data[i + 1] - SKY[1]) + Math.abs(data[i + 2] - SKY[2]) > 60) n++;
    }
    return n;
  };
}

const PIPES = [
  { x: 4, y: 10, w: 2, h: 2, dir: 'up', to: 'den' },               // leads to a room
  { x: 12, y: 10, w: 2, h: 2, dir: 'up' },                         // scenery
  { x: 20, y: 10, w: 2, h: 2, dir: 'left', riser: { x: 22, y: 9, h: 3 }, to: 'nook' },
  { x: 28, y: 10, w: 1, h: 2, dir: 'up', to: 'den', mini: true },  // leads somewhere, for the MINI form
  { x: 34, y: 10, w: 2, h: 2, dir: 'up', exit: true },             // a room's way out
];

test('the cue rises out of every pipe that leads somewhere and out of no scenery pipe', () => {
  const L = { pipes: PIPES }, cam = { x: 0 };
  // the motes move: look at the cue's whole cycle
  const seen = PIPES.map(() => 0);
  for (let t = 0; t < 1.7; t += 0.1) {
    const changed = paint((c) => drawPipeCues(c, L, cam, 16 * 40, t));
    PIPES.forEach((p, i) => {
      const side = p.dir === 'left';
      const x0 = side ? 16 * p.x - 24 : 16 * p.x - 6, x1 = side ? 16 * p.x + 8 : 16 * (p.x + p.w) + 6;
      seen[i] += changed(x0, 16 * p.y - 24, x1, 16 * p.y + (side ? 28 : 6));
    });
  }
  assert.deepEqual(seen.map((n) => n > 40), [true, false, true, true, true], `changed pixels by pipe: ${seen}`);
  // a broken pipe leads nowhere any more
  const broken = paint((c) => drawPipeCues(c, { pipes: [{ ...PIPES[0], broken: true }] }, cam, 16 * 40, 0.5));
  assert.equal(broken(0, 0, 16 * 40, 16 * 14), 0);
});

test('a room\'s way out shows its arrow across the room; a level pipe only to a player standing by it', () => {
  const P = { x: 0, y: 0, w: 11, h: 24, form: 0 };
  const at = (col) => Object.assign(P, { x: 16 * col + 8 - P.w / 2, y: 192 - P.h });
  const arrowOver = (pipe, col) => {
    at(col);
    const changed = paint((c) => drawPipeHints(c, { pipes: [pipe] }, P, 0));
    const mid = 16 * pipe.x + 8 * pipe.w;
    return changed(mid - 8, 16 * pipe.y - 52, mid + 8, 16 * pipe.y - 6) > 10;
  };
  const exit = PIPES[4], level = { ...PIPES[4], exit: false, to: 'den' };
  const cases = [
    // [pipe, player's column, arrow shown]
    [exit, 33, true],   // pushing against its side
    [exit, 38, true],   // at the room's far wall, past it
    [exit, 29, true],   // four tiles before it
    [exit, 20, false],  // across the room
    [level, 33, true],
    [level, 38, false],
  ];
  for (const [pipe, col, shown] of cases) assert.equal(arrowOver(pipe, col), shown, `${pipe.exit ? 'exit' : 'level'} pipe, player at ${col}`);
});
