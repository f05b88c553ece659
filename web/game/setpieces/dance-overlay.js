// The dance layer's canvas as an element just over the game canvas, used where WebGL draws in software:
// there, copying the layer onto the game canvas each frame makes the frame wait for the renderer, while an
// element is put together with the page by the browser. It is placed by a CSS transform where the layer
// says, cut off at the stage's front edge and round the player (who walks in front of the dancers), faded
// with the show's opening, and hidden once a frame passes without the room drawing it.
import { SC, DPR } from '../core/canvas.js';

let shown = null, drawn = false, watching = false;

// Hides the element after the first frame the room did not draw it in.
function watch() {
  if (watching) return;
  watching = true;
  const check = () => {
    if (!drawn) { if (shown) shown.style.display = 'none'; watching = false; return; }
    drawn = false;
    requestAnimationFrame(check);
  };
  requestAnimationFrame(check);
}

// Shows canvas at the layer's placement r (screen units), above the line `front`, with the box `hole`
// ({ x, y, w, h }, screen units; none for no hole) cut out, at opacity alpha.
export function placeOverlay(canvas, r, front, hole, alpha) {
  if (shown !== canvas) {
    shown = canvas;
    Object.assign(canvas.style, { position: 'fixed', left: '0', top: '0', zIndex: '1', pointerEvents: 'none', transformOrigin: '0 0' });
    document.body.appendChild(canvas);
  }
  const css = SC / DPR, w = canvas.width, h = canvas.height, px = w / r.w, py = h / r.h;
  const st = canvas.style;
  st.width = `${w}px`; st.height = `${h}px`;
  st.transform = `translate(${r.ox * css}px, ${r.oy * css}px) scale(${(r.w * css) / w}, ${(r.h * css) / h})`;
  const f = (v) => v.toFixed(1);
  let path = `M0 0H${w}V${f((front - r.oy) * py)}H0Z`;
  if (hole) path += `M${f((hole.x - r.ox) * px)} ${f((hole.y - r.oy) * py)}h${f(hole.w * px)}v${f(hole.h * py)}h${f(-hole.w * px)}Z`;
  st.clipPath = `path(evenodd, "${path}")`;
  st.opacity = String(alpha);
  st.display = '';
  drawn = true;
  watch();
}
