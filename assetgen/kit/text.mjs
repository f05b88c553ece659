// Lettering in the game's own faces: registers the installed web fonts with the canvas under fixed names
// (so no system font can change a picture) and draws outlined text.
import { GlobalFonts } from '@napi-rs/canvas';
import { packageFile } from '../requirements.mjs';
import { PALETTE } from './palette.mjs';

export const FONT = { display: 'GH Suez', body: 'GH Rubik', verse: 'GH Frank' };

let registered = false;
export function registerFonts() {
  if (registered) return;
  const add = (pkg, file, family) => GlobalFonts.registerFromPath(packageFile(pkg, `files/${file}`), family);
  add('@fontsource/suez-one', 'suez-one-hebrew-400-normal.woff2', FONT.display);
  add('@fontsource/suez-one', 'suez-one-latin-400-normal.woff2', FONT.display);
  add('@fontsource-variable/rubik', 'rubik-hebrew-wght-normal.woff2', FONT.body);
  add('@fontsource-variable/rubik', 'rubik-latin-wght-normal.woff2', FONT.body);
  add('@fontsource/frank-ruhl-libre', 'frank-ruhl-libre-hebrew-700-normal.woff2', FONT.verse);
  registered = true;
}

// Text centred on (x, y) with a dark outline under the fill.
export function inkText(ctx, text, x, y, { size = 20, face = FONT.display, fill = PALETTE.cream,
  outline = PALETTE.ink, width = size / 7, align = 'center', baseline = 'middle' } = {}) {
  registerFonts();
  ctx.save();
  ctx.font = `${size}px "${face}"`;
  ctx.textAlign = align;
  ctx.textBaseline = baseline;
  ctx.lineJoin = 'round';
  if (outline) { ctx.strokeStyle = outline; ctx.lineWidth = width * 2; ctx.strokeText(text, x, y); }
  ctx.fillStyle = fill;
  ctx.fillText(text, x, y);
  ctx.restore();
}
