// The shape every secret room shares: ground under every column, the entry pipe `in` at column 2 and the
// exit pipe back to the level at column w − 5, both with their tops on row 10.
import { B } from '../levels/builder.js';

export const room = (w, theme) => B(w, theme)
  .g(0, w - 1)
  .pipe(2, 10, { id: 'in' })
  .pipe(w - 5, 10, { exit: true });

// A painted back wall: two gradient colours, one pattern (or none) and a list of decorations.
export const wall = (top, bottom, pattern = null, decor = []) => ({ wall: [top, bottom], pattern, decor });

export const photo = (id) => `assets/real/rooms/${id}.jpg`;
