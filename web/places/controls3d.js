// The control scheme every walkable place shares: keys (capture listeners on the window that keep the
// game's own input out), controllers, the four-arrow touch pad and dragging to look round. Each frame the
// place reads one summed input record; leaving (Esc, B, Back) is reported through onLeave.

export const isTouch = () => ('ontouchstart' in window) || (navigator.maxTouchPoints || 0) > 0;

const KEYS = {
  ArrowUp: 'fwd', KeyW: 'fwd', ArrowDown: 'back', KeyS: 'back', ArrowLeft: 'left', KeyA: 'left',
  ArrowRight: 'right', KeyD: 'right', KeyQ: 'sideL', KeyE: 'sideR', ShiftLeft: 'run', ShiftRight: 'run',
};
const NO_DEFAULT = new Set(['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Space']);
const DEAD = 0.2;
const clamp1 = (v) => Math.max(-1, Math.min(1, v));

// The pad's reading of one finger at (u, v) from the pad's centre, in pad sizes (−0.5…0.5): [forward, turn].
export function padReading(u, v) {
  if (Math.hypot(u, v) < 0.12) return [0, 0];
  let f = Math.abs(v) > 0.16 ? -Math.sign(v) : 0;
  let t = Math.abs(u) > 0.16 ? -Math.sign(u) : 0;
  if (f && t && Math.abs(Math.abs(u) - Math.abs(v)) > 0.22) {
    if (Math.abs(u) > Math.abs(v)) f = 0; else t = 0;
  }
  return [f, t];
}

// o: overlay (element), canvas, onLeave(), onWake() (any key, tap or drag), onKey(code) (place keys such as
// V), pitchMax (0.6), sideways (whether Q/E step). Returns { read(dt), dispose(), lastDrag, touch }.
export function makeControls(o) {
  const held = {};
  const pad = { el: null, fingers: new Map(), keys: {} };
  const drag = { id: null, x: 0, y: 0, k: 0.004 };
  const look = { yaw: 0, pitch: 0 };
  const touch = isTouch();
  let padPrev = { b: false, back: false };
  const off = [];
  const on = (target, type, fn, opt) => { target.addEventListener(type, fn, opt); off.push(() => target.removeEventListener(type, fn, opt)); };
  const wake = () => { try { o.onWake && o.onWake(); } catch (e) { console.error(e); } };

  on(window, 'keydown', (e) => {
    e.stopPropagation();
    if (NO_DEFAULT.has(e.code)) e.preventDefault();
    wake();
    if (e.code === 'Escape') { o.onLeave && o.onLeave(); return; }
    if (KEYS[e.code]) held[KEYS[e.code]] = true;
    if (o.onKey && !e.repeat) o.onKey(e.code);
  }, true);
  on(window, 'keyup', (e) => {
    e.stopPropagation();
    if (KEYS[e.code]) held[KEYS[e.code]] = false;
  }, true);
  const clearAll = () => { for (const k of Object.keys(held)) held[k] = false; pad.fingers.clear(); showPad(); };
  on(window, 'blur', clearAll);

  // Drag to look.
  const cv = o.canvas;
  on(cv, 'contextmenu', (e) => e.preventDefault());
  on(cv, 'pointerdown', (e) => {
    wake();
    if (drag.id !== null) return;
    drag.id = e.pointerId; drag.x = e.clientX; drag.y = e.clientY;
    drag.k = e.pointerType === 'touch' ? 0.006 : 0.004;
    try { cv.setPointerCapture(e.pointerId); } catch { /* capture is optional */ }
  });
  on(cv, 'pointermove', (e) => {
    if (e.pointerId !== drag.id) return;
    look.yaw -= (e.clientX - drag.x) * drag.k;
    look.pitch -= (e.clientY - drag.y) * drag.k;
    drag.x = e.clientX; drag.y = e.clientY;
    rec.lastDrag = performance.now();
  });
  const endDrag = (e) => { if (e.pointerId === drag.id) drag.id = null; };
  on(cv, 'pointerup', endDrag);
  on(cv, 'pointercancel', endDrag);

  // The touch pad.
  function showPad() {
    const sum = padSum();
    for (const [k, el] of Object.entries(pad.keys)) {
      const lit = (k === 'up' && sum[0] > 0) || (k === 'down' && sum[0] < 0) || (k === 'left' && sum[1] > 0) || (k === 'right' && sum[1] < 0);
      el.style.background = lit ? 'rgba(255,215,106,.55)' : 'rgba(255,255,255,.16)';
    }
  }
  function padSum() {
    let f = 0, t = 0;
    for (const [fi, ti] of pad.fingers.values()) { f += fi; t += ti; }
    return [clamp1(f), clamp1(t)];
  }
  if (touch) {
    const el = document.createElement('div');
    el.style.cssText = 'position:absolute;left:12px;bottom:12px;width:min(190px,44vh);height:min(190px,44vh);touch-action:none;z-index:3';
    for (const [k, sym, x, y] of [['up', '▲', 33, 0], ['down', '▼', 33, 66], ['left', '◀', 0, 33], ['right', '▶', 66, 33]]) {
      const b = document.createElement('div');
      b.textContent = sym;
      b.style.cssText = `position:absolute;left:${x}%;top:${y}%;width:34%;height:34%;border-radius:22%;display:flex;`
        + 'align-items:center;justify-content:center;color:#fff;font-size:22px;background:rgba(255,255,255,.16);pointer-events:none';
      el.appendChild(b);
      pad.keys[k] = b;
    }
    const read = (e) => {
      const r = el.getBoundingClientRect();
      pad.fingers.set(e.pointerId, padReading((e.clientX - r.left) / r.width - 0.5, (e.clientY - r.top) / r.height - 0.5));
      showPad();
    };
    on(el, 'pointerdown', (e) => { wake(); try { el.setPointerCapture(e.pointerId); } catch { /* optional */ } read(e); });
    on(el, 'pointermove', (e) => { if (pad.fingers.has(e.pointerId)) read(e); });
    const lift = (e) => { pad.fingers.delete(e.pointerId); showPad(); };
    on(el, 'pointerup', lift);
    on(el, 'pointercancel', lift);
    o.overlay.appendChild(el);
    pad.el = el;
  }

  // Controllers: all connected pads summed.
  function readPads(dt, out) {
    let list = [];
    try { list = navigator.getGamepads ? [...navigator.getGamepads()].filter(Boolean) : []; } catch { list = []; }
    let b = false, back = false;
    for (const gp of list) {
      const ax = (i) => { const v = gp.axes[i] || 0; return Math.abs(v) > DEAD ? v : 0; };
      const btn = (i) => !!(gp.buttons[i] && gp.buttons[i].pressed);
      out.f += -ax(1) + (btn(12) ? 1 : 0) - (btn(13) ? 1 : 0);
      out.t += -ax(0) + (btn(14) ? 1 : 0) - (btn(15) ? 1 : 0);
      look.yaw -= ax(2) * 2.2 * dt;
      look.pitch -= ax(3) * 1.6 * dt;
      b = b || btn(1);
      back = back || btn(8);
    }
    const leave = (b && !padPrev.b) || (back && !padPrev.back);
    padPrev = { b, back };
    if (leave && o.onLeave) o.onLeave();
  }

  const rec = {
    touch,
    lastDrag: -Infinity,
    // The summed input of this frame: f forward, t turn (left +), s sideways (right +), run, and the look
    // change dragged or steered since the last read.
    read(dt) {
      const out = { f: 0, t: 0, s: 0, run: !!held.run, dyaw: 0, dpitch: 0 };
      out.f = (held.fwd ? 1 : 0) - (held.back ? 1 : 0);
      out.t = (held.left ? 1 : 0) - (held.right ? 1 : 0);
      if (o.sideways) out.s = (held.sideR ? 1 : 0) - (held.sideL ? 1 : 0);
      const [pf, pt] = padSum();
      out.f += pf; out.t += pt;
      readPads(dt, out);
      out.f = clamp1(out.f); out.t = clamp1(out.t); out.s = clamp1(out.s);
      out.dyaw = look.yaw; out.dpitch = look.pitch;
      look.yaw = look.pitch = 0;
      return out;
    },
    dispose() {
      for (const f of off.splice(0)) { try { f(); } catch { /* already gone */ } }
      if (pad.el) pad.el.remove();
    },
  };
  return rec;
}
