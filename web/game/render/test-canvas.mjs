// Test support for the drawing modules under Node: a page stand-in whose canvases are real 2D canvases
// (@napi-rs/canvas), so the game's drawing code runs unchanged and its pixels can be read back.
import { createCanvas, Image } from '@napi-rs/canvas';

// A picture whose address is only noted: it stays unloaded (no width) until a test gives it encoded bytes.
export class Picture extends Image {
  set src(v) { if (typeof v === 'string') this.address = v; else super.src = v; }
  get src() { return this.address; }
}

// Installs document, window sizes and Image before the game's modules are imported; returns the screen.
export function installCanvasPage({ width = 640, height = 360 } = {}) {
  const screen = createCanvas(width, height);
  screen.style = {};
  globalThis.document = {
    getElementById: (id) => (id === 'cv' ? screen : null),
    createElement: () => createCanvas(1, 1),
  };
  globalThis.window = globalThis;
  globalThis.innerWidth = width;
  globalThis.innerHeight = height;
  globalThis.devicePixelRatio = 1;
  globalThis.Image = Picture;
  return screen;
}

// A level record shaped as the runtime makes it, from rows of tile codes.
export function gridLevel(rows, fields = {}) {
  return { w: rows[0].length, h: rows.length, g: rows.map((r) => r.split('')), t: 0, theme: 'hills', key: '1-2', name: '1-2', ...fields };
}
