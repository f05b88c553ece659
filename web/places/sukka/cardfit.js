// A family card cut down to its figure: the picture in horizontal bands, each only as wide as its drawn
// pixels reach (a pixel's margin for the filtering at the edge). About half of a seated picture is empty,
// and a software renderer shades every pixel of a cut-out before throwing the empty ones away.

const BANDS = 10;

// The bands of an RGBA picture (w × h, rows from the top) holding its drawn pixels (alpha ≥ 128), as
// [x0, x1, y0, y1] in pixels (x1, y1 past the end); bands without any are left out.
export function figureBands(rgba, w, h, bands = BANDS) {
  const out = [];
  for (let b = 0; b < bands; b++) {
    const y0 = Math.floor((b * h) / bands), y1 = Math.floor(((b + 1) * h) / bands);
    let x0 = w, x1 = -1;
    for (let y = y0; y < y1; y++) {
      for (let x = 0; x < w; x++) {
        if (rgba[(y * w + x) * 4 + 3] >= 128) { if (x < x0) x0 = x; if (x > x1) x1 = x; }
      }
    }
    if (x1 >= 0) out.push([Math.max(0, x0 - 1), Math.min(w, x1 + 2), Math.max(0, y0 - 1), Math.min(h, y1 + 1)]);
  }
  return out;
}
