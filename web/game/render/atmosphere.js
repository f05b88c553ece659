// The atmosphere in front of the world: the backdrop's colour tint, floating motes (snow, gold, dust) that
// drift against the camera, the vignette, and the warm glow that follows the player in dark places.
import { mk, clamp } from '../core/util.js';
import { onDrop } from './caches.js';
import { bgEntry } from './backdrops.js';
import { themeOf, luma } from './themes.js';

const SNOW_ROOMS = new Set(['roof', 'backyard', 'chomp']);
const GOLD_ROOMS = new Set(['clouds', 'treasure', 'toystore', 'throne', 'simcha']);

// The kind of motes of a place: its room's kind, dust on the boss level, else its backdrop entry's motes.
export function moteKind(L) {
  if (L.room) return SNOW_ROOMS.has(L.room) ? 'snow' : GOLD_ROOMS.has(L.room) ? 'gold' : 'dust';
  if (L.key === '1-5') return 'dust';
  const e = bgEntry(L);
  return e ? e.motes : null;
}

// Dark places: the mean luminance of the first and last sky colours below 0.3; a level with a backdrop
// entry is dark only in the cave theme.
export function isDark(L) {
  if (!L.room && bgEntry(L)) return L.theme === 'cave';
  const sky = themeOf(L.theme).sky;
  return (luma(sky[0]) + luma(sky[sky.length - 1])) / 2 < 0.3;
}

const motes = { kind: undefined, list: [], camX: 0, camY: 0, last: 0 };
let vignette = null;
onDrop(() => { vignette = null; });

function scatter(kind, vw, vh) {
  const n = kind === 'snow' ? 70 : 26;
  motes.list = Array.from({ length: n }, () => ({ x: Math.random() * vw, y: Math.random() * vh, z: 0.4 + 0.8 * Math.random(), ph: Math.random() * 6.28 }));
}

// Moves the motes by the real time since the last drawn frame (at most 0.05 s) and the camera's move.
export function stepMotes(kind, cam, nowMs, t, vw, vh) {
  if (kind !== motes.kind) { motes.kind = kind; scatter(kind, vw, vh); motes.camX = cam.x; motes.camY = cam.y; motes.last = nowMs; }
  const dt = clamp((nowMs - motes.last) / 1000, 0, 0.05);
  const dcx = cam.x - motes.camX, dcy = cam.y - motes.camY;
  motes.last = nowMs; motes.camX = cam.x; motes.camY = cam.y;
  for (const m of motes.list) {
    if (kind === 'snow') {
      m.y += (14 + 16 * m.z) * dt - 0.6 * m.z * dcy;
      m.x += 8 * Math.sin(t + m.ph) * dt - 0.6 * m.z * dcx;
    } else {
      m.y += -1.2 * dt - 0.5 * m.z * dcy;
      m.x += 3 * Math.sin(0.5 * t + m.ph) * dt - 0.5 * m.z * dcx;
    }
    if (m.y > vh) { m.y -= vh; m.x = Math.random() * vw; }
    if (m.y < 0) m.y += vh;
    m.x = ((m.x % vw) + vw) % vw;
  }
  return motes.list;
}

// Tint, motes and vignette in screen space (virtual units).
export function drawAtmos(c, L, cam, t, nowMs, vw, vh) {
  const e = !L.room && bgEntry(L);
  if (e && e.tint) { c.fillStyle = e.tint; c.fillRect(0, 0, vw, vh); }
  const kind = moteKind(L);
  if (kind) {
    for (const m of stepMotes(kind, cam, nowMs, t, vw, vh)) {
      const tw = 0.5 + 0.5 * Math.sin(2 * t + m.ph);
      if (kind === 'snow') {
        c.globalAlpha = 0.55 + 0.35 * m.z; c.fillStyle = '#fff';
        c.beginPath(); c.arc(m.x, m.y, 0.5 + 0.9 * m.z, 0, 7); c.fill();
      } else if (kind === 'gold') {
        const s = 0.9 * m.z + 0.3;
        c.globalAlpha = (0.25 + 0.45 * tw) * m.z; c.fillStyle = '#ffd76a'; c.fillRect(m.x, m.y, s, s);
      } else {
        const s = 0.8 * m.z;
        c.globalAlpha = (0.12 + 0.3 * tw) * m.z; c.fillStyle = '#f4ead8'; c.fillRect(m.x, m.y, s, s);
      }
    }
    c.globalAlpha = 1;
  }
  c.drawImage(vignetteFor(vw, vh), 0, 0, vw, vh);
}

// The vignette picture for a view size, made once per view.
function vignetteFor(vw, vh) {
  if (vignette && vignette.vw === vw && vignette.vh === vh) return vignette.img;
  const w = Math.ceil(vw / 2), h = Math.ceil(vh / 2), img = mk(w, h), c = img.getContext('2d');
  c.scale(0.5, 0.5);
  const g = c.createRadialGradient(vw / 2, 0.48 * vh, 0.42 * Math.min(vw, vh), vw / 2, 0.48 * vh, 0.72 * Math.max(vw, vh));
  g.addColorStop(0, 'rgba(0,0,0,0)'); g.addColorStop(1, 'rgba(0,0,0,.42)');
  c.fillStyle = g; c.fillRect(0, 0, vw, vh);
  vignette = { vw, vh, img };
  return img;
}

// The warm glow around the player (centre cx, cy; height ph) in a dark place.
export function drawDarkGlow(c, cx, cy, ph) {
  const r = Math.max(26, 1.3 * ph);
  const g = c.createRadialGradient(cx, cy, 0, cx, cy, r);
  g.addColorStop(0, 'rgba(255,200,120,.26)'); g.addColorStop(0.55, 'rgba(255,200,120,.1)'); g.addColorStop(1, 'rgba(255,200,120,0)');
  c.fillStyle = g; c.fillRect(cx - r, cy - r, 2 * r, 2 * r);
}
