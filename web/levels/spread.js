// The coin spreader: keeps a level's number of loose coins but lays them out evenly from the start to the end,
// each on a spot with something to stand on, and keeps them out of a boss arena.
import { ROWS } from './builder.js';
import { isSurface } from './tiles.js';

const TRIES = 60; // columns tried around a coin's target
const GAP_TRIES = 8; // columns tried around a gap's middle when re-placing an arena coin
const GAP_CLEAR = 3; // a re-placed coin keeps at least this many columns from every other coin

const roundHalfUp = (v) => Math.floor(v + 0.5);

// The d-th column of the alternating search around `c`: c, c−1, c+1, c−2, c+2, …
const around = (c, d) => (d % 2 ? c - (d + 1) / 2 : c + d / 2);

// The row a coin would stand in over column x, or null when the column has no place for one.
export function coinSpot(b, x) {
  if (x < 1 || x >= b.w - 1) return null;
  for (let y = ROWS - 1; y >= 3; y--) {
    if (!isSurface(b.rows[y][x])) continue;
    const above = b.rows[y - 1][x];
    if (above === '.' && b.rows[y - 2][x] === '.') return y - 2;
    if (above !== '.' && !isSurface(above)) return null;
  }
  return null;
}

// Where the run of coins ends: before the flag, before the end of the arena, or near the level's end.
function runEnd(b) {
  const flag = b.ents.find((e) => e.type === 'flag');
  if (flag) return flag.x - 3;
  if (b.bossArena) return b.bossArena.x1 - 3;
  return b.w - 8;
}

export function spreadCoins(b) {
  let n = 0;
  b.rows.forEach((row) => row.forEach((c, x) => { if (c === 'o') { row[x] = '.'; n++; } }));
  if (!n) return b;

  const used = new Map(); // column → row of the coin placed there
  const x0 = (b.start ? b.start.x : 3) + 6;
  const step = (runEnd(b) - x0) / n;
  for (let i = 0; i < n; i++) {
    const target = roundHalfUp(x0 + step * (i + 0.5));
    for (let d = 0; d < TRIES; d++) {
      const x = around(target, d);
      if (used.has(x)) continue;
      const y = coinSpot(b, x);
      if (y !== null) { used.set(x, y); break; }
    }
  }
  if (b.bossArena) moveOutOfArena(b, used);
  used.forEach((y, x) => { b.rows[y][x] = 'o'; });
  return b;
}

// Coins that fell inside the arena go into the widest gaps between the coins of the run before it.
function moveOutOfArena(b, used) {
  const ax = b.bossArena.x0;
  const evicted = [...used.keys()].filter((x) => x >= ax);
  evicted.forEach((x) => used.delete(x));
  for (let k = 0; k < evicted.length; k++) placeInWidestGap(b, used, ax);
}

function placeInWidestGap(b, used, ax) {
  const cols = [...used.keys()].filter((x) => x < ax).sort((p, q) => p - q);
  const gaps = [];
  for (let i = 1; i < cols.length; i++) {
    gaps.push({ width: cols[i] - cols[i - 1], mid: roundHalfUp((cols[i] + cols[i - 1]) / 2) });
  }
  gaps.sort((p, q) => q.width - p.width); // stable: equal widths keep their order
  const crowded = (x) => [...used.keys()].some((u) => Math.abs(u - x) < GAP_CLEAR);
  for (const gap of gaps) {
    for (let d = 0; d < GAP_TRIES; d++) {
      const x = around(gap.mid, d);
      if (crowded(x)) continue;
      const y = coinSpot(b, x);
      if (y !== null) { used.set(x, y); return; }
    }
  }
}
