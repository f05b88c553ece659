// Real-material tiles: ground with its caps, bricks, boxes, stones, shelves, ledges and columns cut from
// the texture atlas. `realTile` answers false for the codes it leaves to the procedural painter.
import { texPart } from './textures.js';
import { bevel, shineBand } from './tile-painter.js';

// info: {atlas, mat, tx, ty, depth, boss, crate, cloudTheme}; v the code's variant; shine the `?` shine.
export function realTile(c, code, v, info, u, shine = null) {
  const p = 16 * u;
  const part = (name, x = 0, y = 0, w = p, h = p, top = 0, rows = 1) =>
    texPart(c, info.atlas, name, info.tx, info.ty, p, x, y, w, h, top, rows);
  switch (code) {
    case '#': realGround(c, info, v, u, part); return true;
    case 'B': case 'M': part(info.boss ? 'basalt' : 'brick'); bevel(c, p, u); return true;
    case 'S': part(info.boss ? 'basalt' : info.crate ? 'crateUsed' : 'granite'); bevel(c, p, u); return true;
    case 'U': part('crateUsed'); bevel(c, p, u); return true;
    case '?': case 'F': case 'L': case 'Q': case 'D': case 'W':
      part('crateGold'); bevel(c, p, u); questionMark(c, u); if (shine != null) shineBand(c, shine, u); return true;
    case 'K':
      part('books'); c.fillStyle = 'rgba(0,0,0,.15)'; c.fillRect(0, 0, p, p);
      bevel(c, p, u, 'rgba(255,255,255,.18)', 'rgba(0,0,0,.2)'); return true;
    case '=':
      if (info.cloudTheme) return false;
      part('beam', 0, 0, p, 6.5 * u, 0.3, 0.4);
      c.fillStyle = 'rgba(255,255,255,.35)'; c.fillRect(0, 0, p, 0.7 * u);
      c.fillStyle = 'rgba(0,0,0,.45)'; c.fillRect(0, 5.7 * u, p, 0.8 * u);
      softBand(c, 6.5 * u, 9.5 * u, p, 0.25); return true;
    case 'C': realColumn(c, v, u, part); return true;
    default: return false;
  }
}

function realGround(c, info, v, u, part) {
  const p = 16 * u, m = info.mat;
  part(m.body);
  if (m.bodyShade) { c.fillStyle = m.bodyShade; c.fillRect(0, 0, p, p); }
  const dark = Math.min(0.42, 0.1 * info.depth);
  if (dark > 0) { c.fillStyle = `rgba(0,0,0,${dark})`; c.fillRect(0, 0, p, p); }
  if (v & 2) sideShade(c, 0, 4 * u, p);
  if (v & 4) sideShade(c, p, p - 4 * u, p);
  if (!(v & 1)) return;
  softBand(c, 4 * u, 9 * u, p, 0.22);
  if (m.cap === 'stone') {
    c.save(); c.beginPath(); c.rect(0, 0, p, 3.6 * u); c.clip();
    part(m.capTex, 0, 0, p, p);
    c.fillStyle = m.capShade; c.fillRect(0, 0, p, 3.6 * u);
    c.restore();
    c.fillStyle = 'rgba(255,255,255,.45)'; c.fillRect(0, 0, p, 0.7 * u);
    c.fillStyle = 'rgba(0,0,0,.4)'; c.fillRect(0, 3.6 * u, p, 0.8 * u);
    return;
  }
  const grass = m.cap === 'grass', depth = (grass ? 5.2 : 4.6) * u;
  c.save();
  c.beginPath(); c.moveTo(0, 0);
  for (let i = 0; i <= 6; i++) {
    const wob = Math.sin(info.tx * 1.7 + i * 2.3) * 0.6 * u;
    const tooth = grass ? (i % 2 ? 1.3 : -1.3) * u : 0;
    c.lineTo((i * p) / 6, depth + wob + tooth);
  }
  c.lineTo(p, 0); c.closePath(); c.clip();
  part(m.cap);
  if (grass) {
    const g = c.createLinearGradient(0, 0, 0, depth + 1.3 * u);
    g.addColorStop(0, 'rgba(150,200,60,.25)'); g.addColorStop(1, 'rgba(20,70,20,.35)');
    c.fillStyle = g;
  } else c.fillStyle = 'rgba(225,238,255,.35)';
  c.fillRect(0, 0, p, p);
  c.restore();
}

function realColumn(c, v, u, part) {
  const p = 16 * u;
  part('limestone');
  c.fillStyle = 'rgba(60,50,30,.28)';
  for (let i = 0; i < 4; i++) c.fillRect((2.3 + i * 3.4) * u, 0, 1.1 * u, p);
  if (v & 2) sideShade(c, 0, 3 * u, p);
  if (v & 4) sideShade(c, p, p - 3 * u, p);
  if (!(v & 1)) return;
  c.save(); c.beginPath(); c.rect(0, 0, p, 4.5 * u); c.clip(); part('limestone'); c.restore();
  c.fillStyle = 'rgba(255,255,255,.35)'; c.fillRect(0, 0, p, 0.7 * u);
  c.fillStyle = 'rgba(60,50,30,.45)'; c.fillRect(0, 4.5 * u, p, 0.8 * u);
}

// A "?" in a gold gradient over a dark offset shadow.
function questionMark(c, u) {
  c.font = `900 ${11.5 * u}px "Suez One", Rubik, sans-serif`; c.textAlign = 'center'; c.textBaseline = 'middle';
  c.fillStyle = 'rgba(40,20,0,.7)'; c.fillText('?', 8.7 * u, 9.2 * u);
  const g = c.createLinearGradient(0, 3 * u, 0, 13 * u);
  g.addColorStop(0, '#fff3b0'); g.addColorStop(1, '#e0a020');
  c.fillStyle = g; c.fillText('?', 8 * u, 8.5 * u);
}

// A dark gradient from edge x0 inward to x1 across the whole height.
function sideShade(c, x0, x1, p) {
  const g = c.createLinearGradient(x0, 0, x1, 0);
  g.addColorStop(0, 'rgba(0,0,0,.35)'); g.addColorStop(1, 'rgba(0,0,0,0)');
  c.fillStyle = g; c.fillRect(Math.min(x0, x1), 0, Math.abs(x1 - x0), p);
}

// A soft dark band from y0 (strongest, alpha a) fading out at y1.
function softBand(c, y0, y1, p, a) {
  const g = c.createLinearGradient(0, y0, 0, y1);
  g.addColorStop(0, `rgba(0,0,0,${a})`); g.addColorStop(1, 'rgba(0,0,0,0)');
  c.fillStyle = g; c.fillRect(0, y0, p, y1 - y0);
}
