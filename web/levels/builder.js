// The level builder: a 14-row grid of one-character tiles plus the lists a level carries (box items,
// entities, signs, pipes), written through small chaining drawing commands. Writes outside the grid are ignored.

export const ROWS = 14;

// Tiles that stop an upright pipe growing down (a sideways pipe's riser stops on ground only).
const PIPE_FLOOR = '#S';

class LevelBuilder {
  constructor(w, theme) {
    this.w = w;
    this.h = ROWS;
    this.theme = theme;
    this.rows = Array.from({ length: ROWS }, () => new Array(w).fill('.'));
    this.items = {};
    this.ents = [];
    this.signs = [];
    this.pipes = [];
  }

  // The tile at a cell, or undefined outside the grid.
  at(x, y) {
    return this.rows[y] ? this.rows[y][x] : undefined;
  }

  inside(x, y) {
    return Number.isInteger(x) && Number.isInteger(y) && x >= 0 && x < this.w && y >= 0 && y < this.h;
  }

  set(x, y, c) {
    if (this.inside(x, y)) this.rows[y][x] = c;
    return this;
  }

  g(x0, x1, top = 12) {
    return this.fill(x0, top, x1, ROWS - 1, '#');
  }

  r(x, y, s) {
    [...s].forEach((c, i) => { if (c !== ' ') this.set(x + i, y, c); });
    return this;
  }

  fill(x0, y0, x1, y1, c) {
    for (let y = y0; y <= y1; y++) for (let x = x0; x <= x1; x++) this.set(x, y, c);
    return this;
  }

  q(x, y, item, c) {
    if (!this.inside(x, y)) return this;
    this.items[`${x},${y}`] = item;
    return c === undefined ? this : this.set(x, y, c);
  }

  col(x, top, bottom = 11, wd = 2) {
    return this.fill(x, top, x + wd - 1, bottom, 'C');
  }

  e(type, x, y = 12, o) {
    this.ents.push({ type, x, y, ...o });
    return this;
  }

  coins(x, y, n) {
    return this.fill(x, y, x + n - 1, y, 'o');
  }

  stairs(x, n, dir = 1, base = 11, c = 'S') {
    for (let i = 0; i < n; i++) {
      const tall = dir > 0 ? i + 1 : n - i;
      this.fill(x + i, base - tall + 1, x + i, base, c);
    }
    return this;
  }

  sign(x, y, yi, en) {
    this.signs.push({ x, y, yi, en });
    return this;
  }

  // An upright pipe from its mouth row down to whatever ground or stone its left column meets.
  pipe(x, top, o) {
    const wd = o && o.mini ? 1 : 2;
    let bottom = top;
    while (bottom + 1 < ROWS && !PIPE_FLOOR.includes(this.at(x, bottom + 1) || '.')) bottom++;
    this.fill(x, top, x + wd - 1, bottom, 'P');
    this.pipes.push({ x, y: top, w: wd, h: bottom - top + 1, dir: 'up', ...o });
    return this;
  }

  // A pipe lying on rows y and y+1 with its mouth at column x facing left, and a riser at its right end
  // that reaches down to the ground.
  side(x, y, len, o) {
    this.fill(x, y, x + len - 1, y + 1, 'P');
    const rx = x + len;
    const ry = y - 1;
    let bottom = y + 1;
    while (bottom + 1 < ROWS && this.at(rx, bottom + 1) !== '#') bottom++;
    this.fill(rx, ry, rx + 1, bottom, 'P');
    this.pipes.push({ x, y, w: len, h: 2, dir: 'left', riser: { x: rx, y: ry, h: bottom - ry + 1 }, ...o });
    return this;
  }

  // A low wall with a one-tile tunnel at `row` that only the smallest form fits through.
  gap(x0, x1, row, coins) {
    return this.fill(x0, row - 2, x1, row - 1, 'S').fill(x0, row, x1, row, coins ? 'o' : '.');
  }
}

// The builder constructor the levels and rooms are written against.
export function B(w, theme) {
  return new LevelBuilder(w, theme);
}
