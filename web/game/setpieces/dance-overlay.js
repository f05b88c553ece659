// The dance layer's canvas as an element just over the game canvas, used where WebGL draws in software:
// there, copying the layer onto the game canvas each frame makes the frame wait for the renderer, while an
// element is put together with the page by the browser. It is placed by a CSS transform where the layer
// says, cut off at the stage's front edge and faded with the show's opening; the player, who walks in front
// of the dancers, is drawn again on a small element of its own over it. Both hide once a frame passes
// without the room drawing them.
import { SC, DPR } from '../core/canvas.js';

let shown = null, front = null, drawn = false, watching = false;

// Hides the elements after the first frame the room did not draw them in.
function watch() {
  if (watching) return;
  watching = true;
  const check = () => {
    if (!drawn) {
      if (shown) shown.style.display = 'none';
      if (front) front.style.display = 'none';
      watching = false;
      return;
    }
    drawn = false;
    requestAnimationFrame(check);
  };
  requestAnimationFrame(check);
}

// Shows canvas at the layer's placement r (screen units), above the line `front`, at opacity alpha.
export function placeOverlay(canvas, r, frontY, alpha) {
  if (shown !== canvas) {
    shown = canvas;
    Object.assign(canvas.style, { position: 'fixed', left: '0', top: '0', zIndex: '1', pointerEvents: 'none', transformOrigin: '0 0' });
    document.body.appendChild(canvas);
  }
  const css = SC / DPR, w = canvas.width, h = canvas.height, py = h / r.h;
  const st = canvas.style;
  st.width = `${w}px`; st.height = `${h}px`;
  st.transform = `translate(${r.ox * css}px, ${r.oy * css}px) scale(${(r.w * css) / w}, ${(r.h * css) / h})`;
  st.clipPath = `inset(0 0 ${(Math.max(0, r.oy + r.h - frontY) * py).toFixed(1)}px 0)`;
  st.opacity = String(alpha);
  st.display = '';
  drawn = true;
  watch();
}

// Draws over the layer's element, on a transparent element covering the screen box `box` ({ x, y, w, h },
// screen units): paint(g, x0, y0) gets a 2D context whose units are the screen's, with the box's corner
// at device pixels (x0, y0) of the game canvas (whole pixels, so the drawing lines up with it).
export function placeFront(box, paint) {
  if (!front) {
    front = document.createElement('canvas');
    front.id = 'stageFront';
    Object.assign(front.style, { position: 'fixed', left: '0', top: '0', zIndex: '2', pointerEvents: 'none' });
    document.body.appendChild(front);
  }
  const x0 = Math.floor(box.x * SC), y0 = Math.floor(box.y * SC);
  const w = Math.max(1, Math.ceil(box.w * SC) + 1), h = Math.max(1, Math.ceil(box.h * SC) + 1);
  if (front.width !== w) front.width = w;
  if (front.height !== h) front.height = h;
  const g = front.getContext('2d'), st = front.style;
  g.setTransform(1, 0, 0, 1, 0, 0);
  g.clearRect(0, 0, w, h);
  g.setTransform(SC, 0, 0, SC, -x0, -y0);
  paint(g, x0, y0);
  Object.assign(st, { width: `${w / DPR}px`, height: `${h / DPR}px`, transform: `translate(${x0 / DPR}px, ${y0 / DPR}px)`, display: '' });
  drawn = true;
  watch();
}
