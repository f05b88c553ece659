// The drop of a pit: in every column whose bottom cell holds no ground, a hole broken into the street, dark
// from its ragged edge at the ground line down, drawn over the backdrop (behind the tiles) so the painted
// street or pavement behind never reads as ground a player could walk on.
import { SOLID } from '../../levels/tiles.js';

const TOP = 'rgba(14,10,30,.95)'; // at the broken edge: already nearly black, so no road shows through
const DEEP = 'rgb(2,1,8)';        // a short way down and below
const FADE = 14;                  // world units from the ground line to the deep colour
const RAG = 3;                    // world units the broken edge reaches above the ground line, at most

// The ground line of level L in world units: the top of its two bottom rows.
export const groundLine = (L) => 16 * (L.h - 2);

// Whether column x of L has no ground at its bottom.
export const pitAt = (L, x) => x >= 0 && x < L.w && !SOLID.has(L.g[L.h - 1][x]);

// How far above the ground line the broken edge stands at world x (0..RAG), the same every frame.
const rag = (x) => {
  const h = Math.sin(x * 12.9898) * 43758.5453;
  return RAG * (h - Math.floor(h));
};

// Draws the drops of the columns x0..x1 down to world y `bottom`, in world space.
export function drawPits(c, L, x0, x1, bottom) {
  const top = groundLine(L);
  if (bottom <= top) return;
  const g = c.createLinearGradient(0, top - RAG, 0, top + FADE);
  g.addColorStop(0, TOP);
  g.addColorStop(1, DEEP);
  c.fillStyle = g;
  let run = -1;
  for (let x = x0; x <= x1 + 1; x++) {
    const pit = x <= x1 && pitAt(L, x);
    if (pit && run < 0) run = x;
    if (!pit && run >= 0) {
      const a = 16 * run, b = 16 * x;
      c.beginPath();
      c.moveTo(a, top);
      for (let px = a + 3; px < b - 1; px += 3) c.lineTo(px, top - rag(px));
      c.lineTo(b, top);
      c.lineTo(b, bottom);
      c.lineTo(a, bottom);
      c.closePath();
      c.fill();
      run = -1;
    }
  }
}
