// How much a page's picture shows: distinct colours (4 bits a channel) among a grid of pixels of a
// screenshot, and the share of them that are near black. A blank or black canvas has few colours.
import { loadImage, createCanvas } from '@napi-rs/canvas';

export async function pictureSpread(page) {
  const img = await loadImage(await page.screenshot({ timeout: 180000 }));
  const c = createCanvas(img.width, img.height);
  const g = c.getContext('2d');
  g.drawImage(img, 0, 0);
  const { data } = g.getImageData(0, 0, img.width, img.height);
  const seen = new Set();
  let dark = 0, n = 0;
  for (let y = 20; y < img.height; y += 37) for (let x = 20; x < img.width; x += 41) {
    const i = (y * img.width + x) * 4;
    seen.add(`${data[i] >> 4},${data[i + 1] >> 4},${data[i + 2] >> 4}`);
    if (data[i] + data[i + 1] + data[i + 2] < 40) dark++;
    n++;
  }
  return { colours: seen.size, darkShare: dark / n };
}
