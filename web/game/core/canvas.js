// The game screen: the canvas, its opaque 2D context and the canvas state every drawing module reads
// (tile size, device-pixel ratio, backing size, device pixels per virtual unit, virtual screen size).
// The state is exported as live bindings; `resize` recomputes it from the window.

export const TS = 16;
export const BASE_H = 192;
export let DPR = 1;
export let W = 0;
export let H = 0;
export let SC = 1;
export let VW = 320;
export let VH = 192;

export const cv = typeof document !== 'undefined' ? document.getElementById('cv') : null;
export const ctx = cv ? cv.getContext('2d', { alpha: false }) : null;

const resizeHooks = [];

// Device pixels per virtual unit for a backing height h: the largest multiple of 1/TS not above
// h / BASE_H, at least 1, so one tile always spans a whole number of device pixels.
export function scaleFor(h) {
  return Math.max(1, Math.floor((h / BASE_H) * TS) / TS);
}

// Registers fn to run after every resize (drawing code drops its scale-dependent caches there).
export function onResize(fn) {
  resizeHooks.push(fn);
}

let frame = null; // { w, h }: CSS pixels centred in the window that the screen keeps to (the title demo)

// Keeps the screen to a frame of w × h CSS pixels centred in the window, or (null) to the whole window.
export function setFrame(box) {
  frame = box ? { w: box.w, h: box.h } : null;
  resize();
}

// Sizes the canvas to the window (or its frame) and recomputes the canvas state; run at boot and on every
// resize.
export function resize() {
  DPR = Math.min(3, globalThis.devicePixelRatio || 1);
  const winW = globalThis.innerWidth, winH = globalThis.innerHeight;
  const box = frame, cssW = box ? box.w : winW, cssH = box ? box.h : winH;
  W = Math.round(cssW * DPR);
  H = Math.round(cssH * DPR);
  if (cv) {
    cv.width = W;
    cv.height = H;
    cv.style.width = `${cssW}px`;
    cv.style.height = `${cssH}px`;
    cv.style.left = box ? `${Math.round((winW - cssW) / 2)}px` : '0px';
    cv.style.top = box ? `${Math.round((winH - cssH) / 2)}px` : '0px';
  }
  SC = scaleFor(H);
  VH = H / SC;
  VW = W / SC;
  for (const fn of resizeHooks) {
    try { fn(); } catch (e) { console.error(e); }
  }
}

// A pointer position in CSS pixels as virtual units.
export function toVirtual(cssX, cssY) {
  const k = DPR / SC;
  return { x: cssX * k, y: cssY * k };
}
