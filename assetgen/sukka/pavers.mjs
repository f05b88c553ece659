// The roof's dark rubber pavers: 4 × 4 tiles of 0.6 m in one seamless 512-px square (2.4 m), each tile
// with its own slight shade, a rubber grain, worn edges and dark joints.
import { makeCanvas, tilingNoise, paintPixels, seeded } from '../kit/index.mjs';

export const SIZE = 512;
export const TILES = 4;

export function paversPicture() {
  const { canvas, ctx } = makeCanvas(SIZE, SIZE);
  const grain = tilingNoise('sukka/pavers', SIZE, 16, 3);
  const rnd = seeded('sukka/paver-tones');
  const tone = Array.from({ length: TILES * TILES }, () => rnd.range(-10, 10));
  const cell = SIZE / TILES;
  paintPixels(ctx, 0, 0, SIZE, (x, y) => {
    const cx = Math.floor(x / cell), cy = Math.floor(y / cell);
    const u = x - cx * cell, v = y - cy * cell;
    const edge = Math.min(u, v, cell - 1 - u, cell - 1 - v);
    const n = grain(x, y);
    let k = 52 + tone[cy * TILES + cx] + (n - 0.5) * 34;
    if (edge < 2) k = 22; // the joint
    else if (edge < 5) k += 10 - edge * 2; // a worn, lighter bevel
    return [k * 1.02, k * 0.98, k * 0.96];
  });
  return canvas;
}
