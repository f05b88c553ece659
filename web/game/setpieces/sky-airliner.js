// The drawn airliner that stands in while the plane's pictures are missing: the same art box, nose to the
// left, the front left door where the pictures have it; a white livery with red and blue dots on the tail.
// Made once as a day copy, a night copy with lit windows and a haze copy; the door is a panel drawn over the
// lit doorway each frame, sliding out to the left as it opens.
import { mk } from '../core/util.js';

const BODY = [[30, 112], [36, 98], [56, 85], [84, 80], [470, 80], [530, 86], [574, 99], [560, 110], [500, 126],
  [440, 136], [90, 136], [50, 131]];

function path(c, pts) {
  c.beginPath();
  pts.forEach(([x, y], i) => (i ? c.lineTo(x, y) : c.moveTo(x, y)));
  c.closePath();
}

function windows(c, lay, colour) {
  c.fillStyle = colour;
  for (let x = 118; x < 470; x += 8.4) { c.beginPath(); c.roundRect(x, 97, 3.6, 5.6, 1.6); c.fill(); }
  c.beginPath(); c.roundRect(42, 90, 16, 6, 2); c.fill();
}

// The airliner in art pixels on context c (the door's opening left lit).
function body(c, lay) {
  const { x0, x1, top, sill } = lay.door;
  c.lineJoin = 'round'; c.strokeStyle = '#2b1d2e'; c.lineWidth = 1.6;
  c.fillStyle = '#24468c';
  path(c, [[468, 82], [522, 18], [548, 18], [528, 82]]); c.fill(); c.stroke();
  for (const [x, col] of [[515, '#d4453a'], [528, '#7fa8e6']]) { c.fillStyle = col; c.beginPath(); c.arc(x, 50, 4, 0, Math.PI * 2); c.fill(); }
  const g = c.createLinearGradient(0, 80, 0, 136);
  g.addColorStop(0, '#ffffff'); g.addColorStop(0.6, '#eef1f6'); g.addColorStop(1, '#c3ccd8');
  c.fillStyle = g; path(c, BODY); c.fill(); c.stroke();
  c.fillStyle = '#1f3f80'; c.fillRect(40, 111, 520, 4);
  windows(c, lay, '#35446a');
  c.fillStyle = '#e4e9f0';
  path(c, [[250, 131], [360, 133], [420, 162], [404, 164], [330, 146], [262, 142]]); c.fill(); c.stroke();
  c.fillStyle = '#dfe4ec'; c.beginPath(); c.roundRect(210, 136, 62, 24, 11); c.fill(); c.stroke();
  const lit = c.createLinearGradient(0, top, 0, sill);
  lit.addColorStop(0, '#ffe7a8'); lit.addColorStop(1, '#c98a3a');
  c.fillStyle = lit; c.beginPath(); c.roundRect(x0, top, x1 - x0, sill - top, 3); c.fill(); c.stroke();
}

function copy(src, wash) {
  const out = mk(src.width, src.height), c = out.getContext('2d');
  c.drawImage(src, 0, 0);
  c.globalCompositeOperation = 'source-atop';
  c.fillStyle = wash; c.fillRect(0, 0, out.width, out.height);
  return out;
}

export function drawnAirliner(lay, res) {
  const day = mk(lay.box[0] * res, lay.box[1] * res), c = day.getContext('2d');
  c.scale(res, res);
  body(c, lay);
  const night = copy(day, 'rgba(22,32,72,0.7)'), nc = night.getContext('2d');
  nc.scale(res, res);
  windows(nc, lay, '#ffd27a');
  const { x0, x1, top, sill } = lay.door;
  // The door panel, dx art pixels from its frame, darkened by the night amount.
  const drawDoor = (ctx, dx, dark) => {
    ctx.fillStyle = '#f4f6fa'; ctx.strokeStyle = '#7d8798'; ctx.lineWidth = 1.1;
    ctx.beginPath(); ctx.roundRect(x0 + dx, top, x1 - x0, sill - top, 3); ctx.fill(); ctx.stroke();
    ctx.fillStyle = '#35446a'; ctx.fillRect(x0 + dx + 3, top + 5, x1 - x0 - 6, 6);
    if (dark > 0) { ctx.fillStyle = `rgba(22,32,72,${0.7 * dark})`; ctx.fillRect(x0 + dx, top, x1 - x0, sill - top); }
  };
  return { closed: day, open: day, nightClosed: night, nightOpen: night, haze: copy(day, '#c4d8f2'), drawDoor };
}
