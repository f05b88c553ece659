// Film rooms: a room whose record has `film` plays a video on its back wall while the player walks in
// front of it. The video's frames are drawn into the game picture through a soft-edged mask; a page element
// over the film's rectangle carries the Skip and play buttons (and the fight film's overlays). `FILM` is the
// film on screen, or null.
import { LV, scene } from '../state.js';
import { SC, DPR } from '../core/canvas.js';
import { mk } from '../core/util.js';
import { realLayer } from '../core/pictures.js';
import { beforeSwitch } from '../core/scenes.js';
import { stopMusic } from '../actors/sound.js';
import { bigShow, bigHas } from '../pickups/big.js';
import { roomPiece } from './registry.js';
import { placeMusic } from './room-music.js';
import { leaveByExit } from './exit.js';

export let FILM = null;
// Film parts added by the fight film: { begin(film), step(film, dt) → true when its own show finished,
// draw(c, film, rect), kill(film) }.
export const FILM_FIGHT = { begin: null, step: null, draw: null, kill: null };

const PIC_W = 1152, PIC_H = 768; // the films' own size, so a large film room shows them sharp
const STILL_ALPHA = 0.55;
let mask = null;

// The still shown once the film is over: the fight film's hold picture beside its video.
export const stillOf = (src) => src.replace(/\.mp4(\?.*)?$/, '-hold.jpg$1');

// The film's rectangle in screen space (virtual units): its bottom on the room floor, at least 16 from the
// top, 1.5 times as wide as tall, centred.
export function filmRect(camY, vw) {
  const bottom = 16 * 12 - camY + 1;
  const h = Math.max(40, Math.min(bottom - 16, vw / 1.5));
  const w = 1.5 * h;
  return { x: (vw - w) / 2, y: bottom - h, w, h };
}

// The alpha mask: clear at the left and right edges to solid 16 % in, clear at the top to solid 22 % down.
export function filmMask() {
  if (mask) return mask;
  mask = mk(PIC_W, PIC_H);
  const c = mask.getContext('2d');
  const across = c.createLinearGradient(0, 0, PIC_W, 0);
  across.addColorStop(0, 'rgba(0,0,0,0)'); across.addColorStop(0.16, '#000');
  across.addColorStop(0.84, '#000'); across.addColorStop(1, 'rgba(0,0,0,0)');
  c.fillStyle = across; c.fillRect(0, 0, PIC_W, PIC_H);
  const down = c.createLinearGradient(0, 0, 0, PIC_H);
  down.addColorStop(0, 'rgba(0,0,0,0)'); down.addColorStop(0.22, '#000');
  c.globalCompositeOperation = 'destination-in';
  c.fillStyle = down; c.fillRect(0, 0, PIC_W, PIC_H);
  return mask;
}

function pageButton(text, style, onPress) {
  const b = document.createElement('button');
  b.textContent = text;
  Object.assign(b.style, { position: 'absolute', pointerEvents: 'auto', cursor: 'pointer', ...style });
  b.addEventListener('pointerdown', (e) => { e.preventDefault(); e.stopPropagation(); onPress(); });
  return b;
}

// Starts the film of room record conf { src, loop, fight } (first step in the room).
export function filmStart(conf) {
  filmKill();
  stopMusic();
  if (typeof document === 'undefined') return null;
  const el = document.createElement('div');
  Object.assign(el.style, { position: 'fixed', left: '0', top: '0', width: '0', height: '0', zIndex: 5, pointerEvents: 'none' });
  const video = document.createElement('video');
  Object.assign(video, { src: conf.src, loop: !!conf.loop, preload: 'auto', playsInline: true });
  video.setAttribute('playsinline', '');
  video.style.display = 'none';
  el.appendChild(video);
  const film = { conf, el, video, rect: null, over: false, fight: null, picture: mk(PIC_W, PIC_H) };
  const play = pageButton('▶', { left: '50%', top: '50%', width: '90px', height: '90px', margin: '-45px 0 0 -45px',
    borderRadius: '50%', border: '3px solid #fff', background: 'rgba(0,0,0,.55)', color: '#fff', font: '40px sans-serif',
    display: 'none' }, () => tryPlay(film));
  film.play = play;
  el.appendChild(play);
  if (!conf.fight) {
    el.appendChild(pageButton('✕ ארויס · Skip', { bottom: '14%', right: '4%', padding: '8px 16px', borderRadius: '16px',
      border: '2px solid rgba(255,255,255,.8)', background: 'rgba(20,20,30,.6)', color: '#fff', font: '700 16px Rubik, sans-serif' },
    () => { filmKill(); leaveByExit(); }));
  }
  document.body.appendChild(el);
  FILM = film;
  tryPlay(film);
  if (FILM_FIGHT.begin && conf.fight) FILM_FIGHT.begin(film);
  return film;
}

// Asks the video to play; a refused autoplay shows the play button.
function tryPlay(film) {
  const shown = film.play;
  const p = film.video.play();
  if (p && p.then) p.then(() => { shown.style.display = 'none'; }, () => { if (FILM === film) shown.style.display = 'block'; });
}

// Takes the film off the screen: the video pauses, the fight overlay stops, the page element goes.
export function filmKill() {
  const film = FILM;
  if (!film) return;
  FILM = null;
  try { film.video.pause(); } catch { /* a video that never loaded */ }
  if (FILM_FIGHT.kill && film.conf.fight) FILM_FIGHT.kill(film);
  film.el.remove();
}

// Hides and pauses the film (pause menu, hidden page), or shows it again and resumes it.
export function filmHold(on) {
  const film = FILM;
  if (!film) return;
  film.el.style.display = on ? 'none' : 'block';
  if (on) film.video.pause();
  else if (!film.over && !(film.fight && film.fight.holdVideo)) tryPlay(film);
}

// After a scene switch: the pause menu hides the film, the level shows it again, any other scene ends it.
// (Resuming from the pause menu returns without a switch: the framework's hush brings the film back.)
beforeSwitch.push(() => queueMicrotask(() => {
  if (scene === 'pause') filmHold(true);
  else if (scene === 'level') filmHold(false);
  else filmKill();
}));
if (typeof document !== 'undefined') {
  document.addEventListener('visibilitychange', () => { if (scene === 'level') filmHold(document.hidden); });
}

// The film reached its end (or the fight film finished its show): the player stays in the room when its
// coin was not had before this visit (still to be had, or taken during it), or the film is a fight;
// otherwise out by the pipe.
export function filmEnded(s) {
  const film = FILM;
  s.over = true;
  if (film) { film.over = true; filmKill(); }
  const stay = s.conf.fight || !s.hadCoin;
  if (stay) { placeMusic(); bigShow(); } else leaveByExit();
}

// Sizes the page element to the film's rectangle (CSS pixels) when it changed.
function placeElement(film, r) {
  const k = SC / DPR, key = `${r.x},${r.y},${r.w},${r.h},${k}`;
  if (film.rect === key) return;
  film.rect = key;
  Object.assign(film.el.style, { left: `${r.x * k}px`, top: `${r.y * k}px`, width: `${r.w * k}px`, height: `${r.h * k}px` });
}

roomPiece('film', {
  field: 'filmRoom',
  state: (conf, L) => ({ conf, over: false, hadCoin: bigHas(L.room) }),
  // Runs before the player: starts the film on the first step, then watches for its end.
  takeover(dt, s) {
    if (s.over) return false;
    if (!FILM) { if (!s.started) { s.started = true; filmStart(s.conf); } return false; }
    const fightDone = FILM_FIGHT.step && s.conf.fight ? FILM_FIGHT.step(FILM, dt) : false;
    if (fightDone || (FILM.video.ended && !s.conf.loop)) filmEnded(s);
    return false;
  },
  draw(c, s, view) {
    const r = filmRect(view.cam.y, view.vw);
    c.save();
    c.setTransform(SC, 0, 0, SC, 0, 0);
    const film = FILM;
    if (film) {
      placeElement(film, r);
      const v = film.video;
      if (v.readyState >= 2) {
        const pc = film.picture.getContext('2d');
        pc.globalCompositeOperation = 'source-over';
        pc.drawImage(v, 0, 0, PIC_W, PIC_H);
        pc.globalCompositeOperation = 'destination-in';
        pc.drawImage(filmMask(), 0, 0);
        c.drawImage(film.picture, r.x, r.y, r.w, r.h);
      }
      if (FILM_FIGHT.draw && s.conf.fight) FILM_FIGHT.draw(c, film, r);
    } else if (s.over || s.started) {
      const still = realLayer(stillOf(s.conf.src));
      if (still.complete && still.naturalWidth) { c.globalAlpha = STILL_ALPHA; c.drawImage(still, r.x, r.y, r.w, r.h); }
    }
    c.restore();
  },
  leave: () => filmKill(),
});

