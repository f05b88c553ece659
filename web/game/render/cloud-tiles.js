// Cloud tiles of the sky level: ground and stones as one seamless bank of cloud, bricks as dense puffs,
// ledges as strips of small puffs and spikes as angry storm clouds with a bolt of lightning; plus the night and
// warm copies that the day and night cycle lays over them.
import { mk } from '../core/util.js';
import { texPart } from './textures.js';

// Open sides of a bank cell: 1 top, 2 left, 4 right, 8 bottom.
export function paintCloudTile(c, code, v, info, u) {
  const p = 16 * u;
  if (code === '#' || code === 'S') return cloudBank(c, v, info, u, p);
  if (code === 'B' || code === 'M') {
    c.fillStyle = 'rgba(40,50,90,.25)'; c.beginPath(); c.ellipse(8 * u, 14 * u, 7 * u, 1.8 * u, 0, 0, 7); c.fill();
    const puffs = [[4, 9, 3.6], [8, 7, 4.2], [12, 9, 3.6], [6, 11.5, 3.4], [10, 11.5, 3.4], [8, 4.5, 3], [3, 12, 2.4], [13, 12, 2.4]];
    c.fillStyle = '#fff6ee';
    for (const [x, y, r] of puffs) { c.beginPath(); c.arc(x * u, y * u, r * u, 0, 7); c.fill(); }
    c.fillStyle = 'rgba(255,170,120,.18)'; c.fillRect(0, 0, p, p);
    return;
  }
  if (code === '=') {
    c.fillStyle = '#ffffff';
    for (let i = 0; i < 7; i++) { c.beginPath(); c.arc((1.2 + i * 2.27) * u, (3 + (i % 2) * 0.8) * u, 2.4 * u, 0, 7); c.fill(); }
    return;
  }
  if (code === '^') return stormCloud(c, info, u);
  return undefined;
}

// A storm cloud: a dark, angry-eyed thundercloud with rain under it and a big forked bolt of lightning
// striking up out of it, glowing, so that it never reads as one of the harmless white clouds around it.
function stormCloud(c, info, u) {
  const dx = ((info.tx * 37) % 5) - 2;
  const glow = c.createRadialGradient(8 * u, 6 * u, 0, 8 * u, 6 * u, 9 * u);
  glow.addColorStop(0, 'rgba(255,236,120,.55)'); glow.addColorStop(1, 'rgba(255,236,120,0)');
  c.fillStyle = glow; c.fillRect(0, 0, 16 * u, 16 * u);
  // the bolt: a thick zigzag from inside the cloud up to the cell's top, with a fork
  const bolt = [[8 + dx, 0.2], [5 + dx, 5.5], [8 + dx, 5.5], [5.5 + dx, 10], [11.5 + dx, 3.8], [8.6 + dx, 3.8], [10.5 + dx, 0.2]];
  c.beginPath();
  bolt.forEach(([x, y], i) => (i ? c.lineTo(x * u, y * u) : c.moveTo(x * u, y * u)));
  c.closePath();
  c.fillStyle = '#ffe23a'; c.fill();
  c.strokeStyle = '#6a3a00'; c.lineWidth = 0.7 * u; c.lineJoin = 'round'; c.stroke();
  c.strokeStyle = '#fffbe0'; c.lineWidth = 0.6 * u;
  c.beginPath(); c.moveTo((9 + dx) * u, 1 * u); c.lineTo((6.6 + dx) * u, 5 * u); c.stroke();
  c.strokeStyle = '#ffe23a'; c.lineWidth = 0.8 * u;
  c.beginPath(); c.moveTo((6 + dx) * u, 5.5 * u); c.lineTo((3 + dx) * u, 3.5 * u); c.lineTo((2 + dx) * u, 1 * u); c.stroke();
  // rain streaks under it
  c.strokeStyle = 'rgba(150,170,230,.8)'; c.lineWidth = 0.5 * u;
  for (const x of [3.5, 7, 10.5, 13.5]) { c.beginPath(); c.moveTo(x * u, 14 * u); c.lineTo((x - 0.8) * u, 16 * u); c.stroke(); }
  // the cloud: a dark body with a lit rim and a purple underside
  const puffs = [[3.5, 11, 3.6], [8, 9.4, 4.6], [12.5, 11, 3.6], [5.8, 13, 3.4], [10.4, 13, 3.4]];
  c.fillStyle = '#4c5276';
  for (const [x, y, r] of puffs) { c.beginPath(); c.arc(x * u, (y - 0.8) * u, r * u, 0, 7); c.fill(); }
  c.fillStyle = '#22243a';
  for (const [x, y, r] of puffs) { c.beginPath(); c.arc(x * u, y * u, r * u, 0, 7); c.fill(); }
  c.fillStyle = 'rgba(150,80,220,.35)'; c.beginPath(); c.ellipse(8 * u, 14 * u, 7 * u, 1.6 * u, 0, 0, 7); c.fill();
  // angry eyes under frowning brows
  for (const side of [-1, 1]) {
    const ex = 8 + side * 2.3;
    c.fillStyle = '#fff'; c.beginPath(); c.ellipse(ex * u, 11.4 * u, 1.3 * u, 1.1 * u, 0, 0, 7); c.fill();
    c.fillStyle = '#c21818'; c.beginPath(); c.arc((ex - side * 0.2) * u, 11.6 * u, 0.6 * u, 0, 7); c.fill();
    c.strokeStyle = '#0c0c18'; c.lineWidth = 0.8 * u;
    c.beginPath(); c.moveTo((ex - side * 1.6) * u, 9.6 * u); c.lineTo((ex + side * 1.3) * u, 10.6 * u); c.stroke();
  }
}

function cloudBank(c, v, info, u, p) {
  const t = (v & 1) ? 5 * u : 0, b = (v & 8) ? p - 5 * u : p, l = (v & 2) ? 4 * u : 0, r = (v & 4) ? p - 4 * u : p;
  c.save();
  c.beginPath();
  c.rect(l, t, r - l, b - t);
  const puff = (x, y, rad) => { c.moveTo(x + rad, y); c.arc(x, y, rad, 0, Math.PI * 2); };
  for (let i = 0; i < 3; i++) {
    const f = (i + 0.5) / 3, rr = (3.6 + (i % 2) * 0.8) * u;
    if (v & 1) puff(f * p, t + 0.5 * u, rr);
    if (v & 8) puff(f * p, b - 0.5 * u, rr);
    if (v & 2) puff(l + 0.5 * u, f * p, rr);
    if (v & 4) puff(r - 0.5 * u, f * p, rr);
  }
  c.clip();
  if (info.atlas) texPart(c, info.atlas, 'cloud', info.tx, info.ty, p);
  else { c.fillStyle = '#f4f8ff'; c.fillRect(0, 0, p, p); }
  c.fillStyle = 'rgba(255,255,255,.28)'; c.fillRect(0, 0, p, p);
  const d0 = Math.min(0.5, info.depth * 0.1), d1 = Math.min(0.5, (info.depth + 1) * 0.1);
  const g = c.createLinearGradient(0, 0, 0, p);
  g.addColorStop(0, `rgba(120,135,175,${d0})`); g.addColorStop(1, `rgba(120,135,175,${d1})`);
  c.fillStyle = g; c.fillRect(0, 0, p, p);
  if (v & 1) { c.fillStyle = 'rgba(255,255,255,.35)'; c.fillRect(0, 0, p, t + 3 * u); }
  c.fillStyle = 'rgba(110,125,170,.22)';
  if (v & 2) c.fillRect(0, 0, l + 2.5 * u, p);
  if (v & 4) c.fillRect(r - 2.5 * u, 0, p - r + 2.5 * u, p);
  if (v & 8) c.fillRect(0, b - 3 * u, p, p - b + 3 * u);
  c.restore();
}

// The sky level's night (multiplied) and warm (washed over) colours; drawn with the weights of the moment.
export const NIGHT_TINT = 'rgb(78,96,150)';
export const WARM_TINT = 'rgba(255,140,80,.38)';

// A copy of picture `img` multiplied by the night colour or washed warm, keeping its alpha.
export function nightCopy(img) { return recolour(img, 'multiply', NIGHT_TINT); }
export function warmCopy(img) { return recolour(img, 'source-atop', WARM_TINT); }

function recolour(img, mode, colour) {
  const out = mk(img.width, img.height), c = out.getContext('2d');
  c.drawImage(img, 0, 0);
  c.globalCompositeOperation = mode; c.fillStyle = colour; c.fillRect(0, 0, out.width, out.height);
  if (mode !== 'source-atop') { c.globalCompositeOperation = 'destination-in'; c.drawImage(img, 0, 0); }
  return out;
}
