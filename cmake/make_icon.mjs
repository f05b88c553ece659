// Packs the six icon images (PNG, 32 bits per pixel, 16 to 256 pixels square) into one .ico file for the
// Windows executable's resources. Usage: node make_icon.mjs <folder with icon-<N>.png> <out.ico>
import fs from 'node:fs';
import path from 'node:path';

const SIZES = [16, 32, 48, 64, 128, 256];
const [dir, out] = process.argv.slice(2);

const images = SIZES.map((size) => {
  const file = path.join(dir, `icon-${size}.png`);
  const png = fs.readFileSync(file);
  // IHDR: width and height at 16 and 20, bit depth at 24, colour type at 25 (6: RGBA, so 32 bits per pixel).
  const ok = png.subarray(1, 4).toString() === 'PNG' && png.readUInt32BE(16) === size && png.readUInt32BE(20) === size &&
    png[24] === 8 && png[25] === 6;
  if (!ok) throw new Error(`${file} is not a ${size} x ${size} RGBA PNG with 8 bits per channel`);
  return png;
});

const header = Buffer.alloc(6 + 16 * images.length);
header.writeUInt16LE(0, 0);  // reserved
header.writeUInt16LE(1, 2);  // icon
header.writeUInt16LE(images.length, 4);
let offset = header.length;
images.forEach((png, i) => {
  const entry = 6 + 16 * i;
  header[entry] = SIZES[i] % 256;      // 256 is written as 0
  header[entry + 1] = SIZES[i] % 256;
  header.writeUInt16LE(1, entry + 4);  // colour planes
  header.writeUInt16LE(32, entry + 6); // bits per pixel
  header.writeUInt32LE(png.length, entry + 8);
  header.writeUInt32LE(offset, entry + 12);
  offset += png.length;
});
fs.writeFileSync(out, Buffer.concat([header, ...images]));
