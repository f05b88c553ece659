// The cabin's controls: keys (capture listeners on the window, so the game never sees them), the mouse
// locked to the canvas by a click, dragging or swiping to look, the round touch joystick, and controllers
// (left stick and d-pad walk and turn, A sits or stands, Back leaves, B does nothing here), and the game's
// own on-screen pad when it is shown (lifted above the cabin: arrows walk and turn, A sits or stands, X and B
// look up and down, Y the seat map; ignored while a controller is connected). Esc while the mouse is
// locked, or just after, only frees the mouse.
import { isTouch } from '../controls3d.js';

const KEYS = {
  ArrowUp: 'fwd', KeyW: 'fwd', ArrowDown: 'back', KeyS: 'back', ArrowLeft: 'left', ArrowRight: 'right',
  KeyA: 'sideL', KeyD: 'sideR',
};
const NO_DEFAULT = new Set(['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Space']);
const DEAD = 0.2, LOCK_K = 0.0022, PAD_LEVEL = '45', PAD_LOOK = 1.2;
const clamp1 = (v) => Math.max(-1, Math.min(1, v));

// o: overlay, canvas, onSit(), onMap(), onLeave(), onWake(), onTap(clientX, clientY).
export function makeCabinInput(o) {
  const held = {};
  const look = { yaw: 0, pitch: 0 };
  const off = [];
  const on = (target, type, fn, opt) => { target.addEventListener(type, fn, opt); off.push(() => target.removeEventListener(type, fn, opt)); };
  const touch = isTouch();
  const rec = { touch, joy: { f: 0, s: 0, el: null }, gamePad: liftGamePad() };
  let lockedUntil = 0, padPrev = { a: false, back: false, padA: false, padY: false };
  const locked = () => document.pointerLockElement === o.canvas;

  on(window, 'keydown', (e) => {
    e.stopPropagation();
    if (NO_DEFAULT.has(e.code)) e.preventDefault();
    o.onWake();
    if (e.code === 'Escape') {
      if (locked() || performance.now() < lockedUntil) { if (locked()) document.exitPointerLock(); return; }
      o.onLeave();
      return;
    }
    if (KEYS[e.code]) held[KEYS[e.code]] = true;
    if (e.repeat) return;
    if (e.code === 'Space' || e.code === 'Enter' || e.code === 'KeyX') o.onSit();
    if (e.code === 'KeyM') o.onMap();
  }, true);
  on(window, 'keyup', (e) => { e.stopPropagation(); if (KEYS[e.code]) held[KEYS[e.code]] = false; }, true);
  rec.clearKeys = () => { for (const k of Object.keys(held)) held[k] = false; };
  on(window, 'blur', () => { rec.clearKeys(); rec.joy.f = rec.joy.s = 0; });
  on(document, 'pointerlockchange', () => { if (!locked()) lockedUntil = performance.now() + 400; });

  // The mouse: a click locks it to the canvas; drags (mouse unlocked, or a finger) look round; a short tap
  // is passed on (it may sit the player down).
  const cv = o.canvas;
  const drag = { id: null, x: 0, y: 0, x0: 0, y0: 0, k: 0.004 };
  on(cv, 'contextmenu', (e) => e.preventDefault());
  on(cv, 'pointerdown', (e) => {
    o.onWake();
    if (e.pointerType === 'mouse' && !locked() && cv.requestPointerLock) {
      try { const p = cv.requestPointerLock(); if (p && p.catch) p.catch(() => {}); } catch { /* lock refused */ }
    }
    if (drag.id !== null) return;
    Object.assign(drag, { id: e.pointerId, x: e.clientX, y: e.clientY, x0: e.clientX, y0: e.clientY, k: e.pointerType === 'touch' ? 0.006 : 0.004 });
  });
  on(cv, 'pointermove', (e) => {
    if (locked()) { look.yaw -= e.movementX * LOCK_K; look.pitch -= e.movementY * LOCK_K; rec.lastLook = performance.now(); return; }
    if (e.pointerId !== drag.id) return;
    look.yaw -= (e.clientX - drag.x) * drag.k;
    look.pitch -= (e.clientY - drag.y) * drag.k;
    drag.x = e.clientX; drag.y = e.clientY;
    rec.lastLook = performance.now();
  });
  const endDrag = (e) => {
    if (e.pointerId !== drag.id) return;
    drag.id = null;
    if (Math.hypot(e.clientX - drag.x0, e.clientY - drag.y0) < 12) o.onTap(e.clientX, e.clientY);
  };
  on(cv, 'pointerup', endDrag);
  on(cv, 'pointercancel', (e) => { if (e.pointerId === drag.id) drag.id = null; });

  // The touch joystick (when the game's pad is not shown): forward/back and sideways in proportion to the
  // push, dead zone 15 % of the radius.
  if (touch && !rec.gamePad) {
    const el = document.createElement('div');
    el.style.cssText = 'position:absolute;left:16px;bottom:16px;width:min(170px,40vh);height:min(170px,40vh);border-radius:50%;'
      + 'background:rgba(255,255,255,.14);border:2px solid rgba(255,255,255,.35);touch-action:none;z-index:3';
    const knob = document.createElement('div');
    knob.style.cssText = 'position:absolute;left:35%;top:35%;width:30%;height:30%;border-radius:50%;background:rgba(255,215,106,.7);pointer-events:none';
    el.appendChild(knob);
    let finger = null;
    const read = (e) => {
      const r = el.getBoundingClientRect(), rad = r.width / 2;
      let dx = (e.clientX - r.left - rad) / rad, dy = (e.clientY - r.top - rad) / rad;
      const len = Math.hypot(dx, dy);
      if (len > 1) { dx /= len; dy /= len; }
      const live = len < 0.15 ? 0 : 1;
      rec.joy.f = -dy * live; rec.joy.s = dx * live;
      knob.style.transform = `translate(${dx * 100}%, ${dy * 100}%)`;
    };
    on(el, 'pointerdown', (e) => { o.onWake(); finger = e.pointerId; try { el.setPointerCapture(e.pointerId); } catch { /* optional */ } read(e); });
    on(el, 'pointermove', (e) => { if (e.pointerId === finger) read(e); });
    const lift = (e) => { if (e.pointerId !== finger) return; finger = null; rec.joy.f = rec.joy.s = 0; knob.style.transform = ''; };
    on(el, 'pointerup', lift);
    on(el, 'pointercancel', lift);
    o.overlay.appendChild(el);
    rec.joy.el = el;
  }

  function readPads(out) {
    let list = [];
    try { list = navigator.getGamepads ? [...navigator.getGamepads()].filter(Boolean) : []; } catch { list = []; }
    let a = false, back = false;
    for (const gp of list) {
      const ax = (i) => { const v = gp.axes[i] || 0; return Math.abs(v) > DEAD ? v : 0; };
      const btn = (i) => !!(gp.buttons[i] && gp.buttons[i].pressed);
      out.f += -ax(1) + (btn(12) ? 1 : 0) - (btn(13) ? 1 : 0);
      out.t += -ax(0) + (btn(14) ? 1 : 0) - (btn(15) ? 1 : 0);
      a = a || btn(0);
      back = back || btn(8);
    }
    const sit = a && !padPrev.a, leave = back && !padPrev.back;
    padPrev = { ...padPrev, a, back };
    if (sit) o.onSit();
    if (leave) o.onLeave();
    return list.length > 0;
  }

  // The game's on-screen pad, read through the game's input while no controller is connected.
  function readGamePad(out, dt) {
    const held = (globalThis.GHInput && GHInput.held) || {};
    out.f += (held.up ? 1 : 0) - (held.down ? 1 : 0);
    out.t += (held.left ? 1 : 0) - (held.right ? 1 : 0);
    look.pitch += ((held.X ? 1 : 0) - (held.B ? 1 : 0)) * PAD_LOOK * dt;
    if (held.A && !padPrev.padA) o.onSit();
    if (held.Y && !padPrev.padY) o.onMap();
    padPrev = { ...padPrev, padA: !!held.A, padY: !!held.Y };
  }

  Object.assign(rec, {
    lastLook: -Infinity,
    locked,
    // This frame's input: f forward, t turn (left +), s sideways (right +), and the look change since the
    // last read.
    read(dt) {
      const out = { f: 0, t: 0, s: 0 };
      out.f = (held.fwd ? 1 : 0) - (held.back ? 1 : 0) + rec.joy.f;
      out.t = (held.left ? 1 : 0) - (held.right ? 1 : 0);
      out.s = (held.sideR ? 1 : 0) - (held.sideL ? 1 : 0) + rec.joy.s;
      const pads = readPads(out);
      if (rec.gamePad && !pads) readGamePad(out, dt);
      out.f = clamp1(out.f); out.t = clamp1(out.t); out.s = clamp1(out.s);
      out.dyaw = look.yaw; out.dpitch = look.pitch;
      look.yaw = look.pitch = 0;
      return out;
    },
    dispose() {
      if (locked()) { try { document.exitPointerLock(); } catch { /* already free */ } }
      for (const f of off.splice(0)) { try { f(); } catch { /* already gone */ } }
      if (rec.joy.el) rec.joy.el.remove();
      const g = rec.gamePad;
      if (g) { g.el.style.zIndex = g.z; if (g.menu) g.el.classList.add('menu'); }
    },
  });
  return rec;
}

// The game's on-screen pad, when it shows, lifted above the cabin without its menu look; null when hidden.
function liftGamePad() {
  const el = document.getElementById('pad');
  if (!el || getComputedStyle(el).display === 'none') return null;
  const g = { el, z: el.style.zIndex, menu: el.classList.contains('menu') };
  el.style.zIndex = PAD_LEVEL;
  el.classList.remove('menu');
  return g;
}
