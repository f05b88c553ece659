// How much a page's picture shows: distinct colours (4 bits a channel) among a grid of pixels of a
// screenshot, and the share of them that are near black. A blank or black canvas has few colours.
import { pngPixels } from './png-pixels.mjs';

export async function pictureSpread(page) {
  const { data, width, height } = await pngPixels(await page.screenshot({ timeout: 180000 }));
  const seen = new Set();
  let dark = 0, n = 0;
  for (let y = 20; y < height; y += 37) for (let x = 20; x < width; x += 41) {
    const i = (y * width + x) * 4;
    seen.add(`${data[i] >> 4},${data[i + 1] >> 4},${data[i + 2] >> 4}`);
    if (data[i] + data[i + 1] + data[i + 2] < 40) dark++;
    n++;
  }
  return { colours: seen.size, darkShare: dark / n };
}
