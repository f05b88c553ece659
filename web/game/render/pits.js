// The drop of a pit: in every column whose bottom cell holds no ground, a dark fall from the ground line
// down, drawn over the backdrop (behind the tiles) so the painted street or pavement behind never reads as
// ground a player could walk on.
import { SOLID } from '../../levels/tiles.js';

const TOP = 'rgba(6,5,16,.55)';   // at the ground line, so the pit's edge stays soft
const DEEP = 'rgba(3,2,10,.96)';  // a short way down and below
const FADE = 20;                  // world units from the ground line to the deep colour

// The ground line of level L in world units: the top of its two bottom rows.
export const groundLine = (L) => 16 * (L.h - 2);

// Whether column x of L has no ground at its bottom.
export const pitAt = (L, x) => x >= 0 && x < L.w && !SOLID.has(L.g[L.h - 1][x]);

// Draws the drops of the columns x0..x1 down to world y `bottom`, in world space.
export function drawPits(c, L, x0, x1, bottom) {
  const top = groundLine(L);
  if (bottom <= top) return;
  const g = c.createLinearGradient(0, top, 0, top + FADE);
  g.addColorStop(0, TOP);
  g.addColorStop(1, DEEP);
  c.fillStyle = g;
  let run = -1;
  for (let x = x0; x <= x1 + 1; x++) {
    const pit = x <= x1 && pitAt(L, x);
    if (pit && run < 0) run = x;
    if (!pit && run >= 0) {
      c.fillRect(16 * run, top, 16 * (x - run), bottom - top);
      run = -1;
    }
  }
}
