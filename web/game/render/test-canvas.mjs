// Test support for the drawing modules under Node: a page stand-in whose canvases are real 2D canvases
// (@napi-rs/canvas), so the game's drawing code runs unchanged and its pixels can be read back.
import { createCanvas } from '@napi-rs/canvas';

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
  // Pictures never load here unless a test hands one in.
  globalThis.Image = class { constructor() { this.naturalWidth = 0; this.complete = false; } };
  return screen;
}

// A level record shaped as the runtime makes it, from rows of tile codes.
export function gridLevel(rows, fields = {}) {
  return { w: rows[0].length, h: rows.length, g: rows.map((r) => r.split('')), t: 0, theme: 'hills', key: '1-2', name: '1-2', ...fields };
}
