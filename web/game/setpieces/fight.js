// The boxing film show (the fight film of room `teppofilm`): a ring announcer's intro over the clip's still
// with corner cards and "ROUND 1", then the looping clip played fast with a comic burst on every punch, and
// 45 s after the film began the winner's badge. Built as page elements laid exactly over the film's picture,
// driven by the film room's steps (see film.js, FILM_FIGHT).
import { GH } from '../core/debug.js';
import { realLayer } from '../core/pictures.js';
import { bigShow } from '../pickups/big.js';
import { fightLoad, fightReady, fightSound } from '../actors/fight-sounds.js';
import { FILM, FILM_FIGHT, filmMask, stillOf } from './film.js';

export const FIGHT_T = { red: 3.67, blue: 6.04, round: 9.22, box: 10.38, play: 10.5 };
export const FIGHT_HITS = [
  { t: 1.3, word: 'POW!', x: 0.55, y: 0.3, col: '#ffe600' },
  { t: 3.0, word: 'BAM!', x: 0.31, y: 0.4, col: '#ff8a00' },
  { t: 4.6, word: 'BOOM!', x: 0.48, y: 0.42, col: '#00e5ff' },
];
export const FIGHT_SPEED = 1.6;
export const FIGHT_END = 45;
export const FIGHT_W = { card: 3.5, out: 9.0 };
const SOUNDS = { intro: 'assets/sfx/box-intro.mp3?v=1', punch: 'assets/sfx/box-punch.mp3?v=1', win: 'assets/sfx/box-win.mp3?v=1' };
const INTRO_WAIT = 3; // the intro waits this long for its sound, then runs on its own clock
const BURST_LIFE = 0.8, HIT_WINDOW = 0.4;

// Whether a punch at clip time h falls between the previous step's time and this one's (the clip loops).
export function punchCrossed(prev, cur, h) {
  if (cur >= prev) return prev < h && cur >= h && cur - h <= HIT_WINDOW;
  return (prev < h || cur >= h) && cur >= h && cur - h <= HIT_WINDOW;
}

function el(tag, style, parent, text) {
  const e = document.createElement(tag);
  Object.assign(e.style, style);
  if (text != null) e.textContent = text;
  if (parent) parent.appendChild(e);
  return e;
}

const SPRING = 'transform 0.45s cubic-bezier(.34,1.7,.5,1), opacity 0.2s';
const layer = { position: 'absolute', left: '0', top: '0', width: '100%', height: '100%', pointerEvents: 'none' };

function card(parent, side, colours, lines) {
  const c = el('div', {
    position: 'absolute', bottom: '6%', [side]: '6%', maxWidth: '42%', padding: '0.35em 0.8em', borderRadius: '0.4em',
    background: `linear-gradient(${colours[0]}, ${colours[1]})`, color: '#fff', textAlign: 'center',
    font: '800 0.55em Rubik, sans-serif', boxShadow: '0 0.15em 0.6em rgba(0,0,0,.5)', opacity: '0',
    transform: 'scale(0.4)', transition: SPRING,
  }, parent);
  lines.forEach(([text, size, font], i) => el('div', { fontSize: size, font: font || undefined, marginTop: i ? '0.1em' : 0 }, c, text));
  return c;
}

function show(e, on) { e.style.opacity = on ? '1' : '0'; e.style.transform = on ? 'scale(1)' : e.style.transform; }

// Builds the overlay inside the film's page element and starts loading the sounds.
function begin(film) {
  for (const [k, url] of Object.entries(SOUNDS)) fightLoad(k, url);
  const g = el('div', { ...layer, overflow: 'hidden', maskImage: 'linear-gradient(90deg, transparent, #000 9%, #000 91%, transparent)',
    webkitMaskImage: 'linear-gradient(90deg, transparent, #000 9%, #000 91%, transparent)' }, film.el);
  const dim = el('div', { ...layer, background: 'radial-gradient(circle at 50% 30%, rgba(0,0,0,0.15), rgba(0,0,0,0.7))', transition: 'opacity 0.5s' }, g);
  const spot = (left, rgb, x) => el('div', { ...layer, left, width: '50%', opacity: '0', transition: 'opacity 0.35s',
    background: `radial-gradient(circle at ${x} 40%, rgba(${rgb},0.22), transparent 70%)` }, g);
  const f = {
    g, win: -1, began: false, it: -1, wait: 0, last: 0, shake: 0, src: null, done: {}, all: 0, holdVideo: true,
    stillOn: true, dim, red: spot('0', '255,40,40', '60%'), blue: spot('50%', '40,120,255', '40%'), bursts: [], flash: -1,
    redCard: card(g, 'left', ['#e01b1b', '#8a0000'], [['RED CORNER · רויטער ווינקל', '0.8em'], ['TEPPO', '1.6em'], ['טעפא', '1.1em']]),
    blueCard: card(g, 'right', ['#1b5fe0', '#002a8a'], [['BLUE CORNER · בלויער ווינקל', '0.8em'], ['TARVO KELSH', '1.6em'], ['טארווא קעלש', '1.1em']]),
    title: el('div', { position: 'absolute', left: '0', right: '0', top: '38%', textAlign: 'center', color: '#fff',
      font: '900 2.2em Rubik, sans-serif', WebkitTextStroke: '0.05em #7a0000', textShadow: '0 0 0.4em #ff2020',
      opacity: '0', transform: 'scale(3)', transition: 'transform 0.35s ease-out, opacity 0.2s' }, g, 'ROUND 1'),
    badge: null,
  };
  f.fit = () => fit(film, f);
  window.addEventListener('resize', f.fit);
  film.video.addEventListener('loadedmetadata', f.fit);
  film.video.addEventListener('playing', () => startShow(film, f));
  film.fight = f;
  fit(film, f);
  bigShow();
}

// Lays the overlay exactly over the video's picture inside the film element (its aspect kept).
function fit(film, f) {
  const box = film.el.getBoundingClientRect();
  const vw = film.video.videoWidth || 1152, vh = film.video.videoHeight || 768;
  const k = Math.min(box.width / vw, box.height / vh) || 0;
  const w = vw * k, h = vh * k;
  Object.assign(f.g.style, { left: `${(box.width - w) / 2}px`, top: `${(box.height - h) / 2}px`, width: `${w}px`, height: `${h}px`,
    fontSize: `${Math.max(14, 0.075 * h)}px` });
}

// The first time the clip plays, the show begins: the clip waits under the still while the intro runs.
function startShow(film, f) {
  if (f.began) return;
  f.began = true;
  film.video.pause();
  f.it = 0;
}

function endIntro(film, f) {
  f.it = -1;
  f.title.style.opacity = '0';
  f.dim.style.opacity = '0';
  f.stillOn = false;
  f.holdVideo = false;
  if (f.win >= 0) return;
  const v = film.video;
  v.playbackRate = FIGHT_SPEED;
  v.preservesPitch = true;
  f.last = v.currentTime;
  const p = v.play();
  if (p && p.catch) p.catch(() => {});
}

function introStep(film, f, dt) {
  if (!f.src && !f.soundless) {
    if (fightReady('intro')) { f.src = fightSound('intro', 1.6); f.it = 0; f.soundless = !f.src; }
    else if ((f.wait += dt) >= INTRO_WAIT) f.soundless = true;
    else return;
  }
  f.it += dt;
  const once = (key, at, fn) => { if (!f.done[key] && f.it >= at) { f.done[key] = true; fn(); } };
  once('red', FIGHT_T.red, () => { show(f.redCard, true); f.red.style.opacity = '1'; });
  once('blue', FIGHT_T.blue, () => { show(f.blueCard, true); f.blue.style.opacity = '1'; });
  once('round', FIGHT_T.round, () => {
    for (const e of [f.redCard, f.blueCard]) { e.style.opacity = '0'; e.style.transform = 'scale(0.4)'; }
    f.red.style.opacity = '0'; f.blue.style.opacity = '0';
    f.title.style.opacity = '1'; f.title.style.transform = 'scale(1)';
    f.flash = 0; f.shake = 0.35;
  });
  once('box', FIGHT_T.box, () => { f.title.textContent = 'BOX!'; f.shake = 0.3; });
  once('play', FIGHT_T.play, () => endIntro(film, f));
}

function burst(f, hit, clipTime) {
  const b = el('div', { position: 'absolute', left: `${hit.x * 100}%`, top: `${hit.y * 100}%`, width: '3.2em', height: '3.2em',
    margin: '-1.6em 0 0 -1.6em', transform: 'rotate(-10deg)' }, f.g);
  const pts = Array.from({ length: 16 }, (_, i) => {
    const a = (i / 16) * Math.PI * 2, r = i % 2 ? 28 : 50;
    return `${50 + r * Math.cos(a)},${50 + r * Math.sin(a)}`;
  }).join(' ');
  b.dataset.clip = String(clipTime);
  b.innerHTML = `<svg viewBox="0 0 100 100" width="100%" height="100%"><polygon points="${pts}" fill="${hit.col}" stroke="#2b1d2e" stroke-width="2.5"/></svg>`;
  el('div', { position: 'absolute', left: '0', right: '0', top: '30%', textAlign: 'center', color: '#fff', font: '900 0.9em Rubik, sans-serif',
    WebkitTextStroke: '0.06em #2b1d2e' }, b, hit.word);
  if (b.animate) {
    b.animate([{ transform: 'rotate(-10deg) scale(0.2)', opacity: 1 }, { transform: 'rotate(-10deg) scale(1.25)', offset: 0.2 },
      { transform: 'rotate(-10deg) scale(1)', offset: 0.4 }, { transform: 'rotate(-10deg) scale(1.1)', opacity: 0 }], { duration: 700, fill: 'forwards' });
  }
  f.bursts.push({ b, t: 0 });
  f.shake = 0.22;
  fightSound('punch', 1.4);
}

function fightStep(film, f) {
  const cur = film.video.currentTime;
  if (!film.video.paused) for (const hit of FIGHT_HITS) if (punchCrossed(f.last, cur, hit.t)) burst(f, hit, cur);
  f.last = cur;
}

// The decision: the clip stops under the still, the blue corner's spotlight comes up and the badge waits.
function decide(film, f) {
  if (f.win >= 0) return;
  if (f.it >= 0) endIntro(film, f);
  if (f.src) { try { f.src.stop(); } catch { /* already over */ } }
  f.src = fightSound('win', 1.6);
  film.video.pause();
  f.holdVideo = true;
  for (const { b } of f.bursts) b.remove();
  f.bursts = [];
  for (const e of [f.title, f.redCard, f.blueCard]) e.style.opacity = '0';
  f.stillOn = true;
  f.red.style.opacity = '0';
  f.blue.style.background = 'radial-gradient(circle at 40% 40%, rgba(40,120,255,0.45), transparent 70%)';
  f.blue.style.opacity = '1';
  f.dim.style.opacity = '1';
  f.badge = el('div', {
    position: 'absolute', left: '50%', top: '70%', padding: '0.4em 1em', borderRadius: '0.5em', textAlign: 'center', color: '#fff',
    background: 'linear-gradient(#1b5fe0, #002a8a)', border: '0.08em solid #f2c641', boxShadow: '0 0 0.8em #3a7bff',
    font: '800 0.7em Rubik, sans-serif', opacity: '0', transform: 'translate(-50%, -50%) scale(0.3)', transition: SPRING,
  }, f.g);
  el('div', { color: '#f2c641' }, f.badge, '★ WINNER · דער געווינער ★');
  el('div', { fontSize: '1.7em' }, f.badge, 'TARVO KELSH');
  el('div', { fontSize: '1.1em' }, f.badge, 'טארווא קעלש');
  f.win = 0;
  f.shake = 0.35;
}

// One film step; true once the show is over (9 s after the decision).
function step(film, dt) {
  const f = film.fight;
  if (!f) return false;
  f.all += dt;
  if (f.all >= FIGHT_END && f.win < 0) decide(film, f);
  if (f.win >= 0) {
    f.win += dt;
    if (f.win >= FIGHT_W.card && f.badge.style.opacity !== '1') {
      f.badge.style.opacity = '1';
      f.badge.style.transform = 'translate(-50%, -50%) scale(1)';
      f.shake = 0.3;
    }
    if (f.win >= FIGHT_W.out) return true;
  } else if (f.it >= 0) introStep(film, f, dt);
  else if (f.began) fightStep(film, f);
  if (f.flash >= 0) {
    f.flash += dt;
    const n = Math.floor(f.flash / 0.22);
    f.title.style.color = n < 8 && n % 2 === 0 ? '#ffe600' : '#fff';
    if (n >= 8) f.flash = -1;
  }
  for (const x of f.bursts) x.t += dt;
  f.bursts = f.bursts.filter((x) => (x.t < BURST_LIFE ? true : (x.b.remove(), false)));
  f.shake = Math.max(0, f.shake - dt);
  const j = () => (Math.random() * 2 - 1) * 15 * f.shake;
  f.g.style.transform = f.shake > 0 ? `translate(${j()}px, ${j()}px)` : '';
  return false;
}

// While the still stands in for the clip (intro and decision), the room's back wall shows it instead of
// the video; the page element itself only carries the overlays.
function draw(c, film, r) {
  const f = film.fight;
  if (!f || !f.stillOn) return;
  const img = realLayer(stillOf(film.conf.src));
  if (!img.complete || !img.naturalWidth) return;
  const pc = film.picture.getContext('2d');
  pc.globalCompositeOperation = 'source-over';
  pc.drawImage(img, 0, 0, film.picture.width, film.picture.height);
  pc.globalCompositeOperation = 'destination-in';
  pc.drawImage(filmMask(), 0, 0);
  const j = () => ((Math.random() * 2 - 1) * 15 * f.shake) / (c.getTransform().a || 1);
  c.drawImage(film.picture, r.x + j(), r.y + j(), r.w, r.h);
}

function kill(film) {
  const f = film.fight;
  if (!f) return;
  if (f.src) { try { f.src.stop(); } catch { /* already over */ } }
  window.removeEventListener('resize', f.fit);
  f.g.remove();
  film.fight = null;
}

Object.assign(FILM_FIGHT, { begin, step, draw, kill });

// Decides the fight at once while a fight film shows and is undecided.
GH.testFightWin = () => {
  const film = FILM;
  if (film && film.conf.fight && film.fight && film.fight.win < 0) decide(film, film.fight);
};
