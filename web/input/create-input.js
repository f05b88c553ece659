// The controls: keyboard, on-screen touch pad and game controllers folded into twelve named buttons with
// held, pressed and released states per poll. Events only record what is held (and a latch for presses
// seen since the last poll); `poll` alone computes the edges.
import { BUTTONS, SOURCE_NAME, KEY_MAP, blankButtons } from './buttons.js';
import { padLayout, touchButtons, padVisible, FACE } from './pad-layout.js';
import { DEFAULT_PAD, BOTTOM_OK_PAD, loadPadMap } from './pad-map.js';
import { readController, createLearner, downSet } from './controllers.js';

const TOUCH_KEY = 'gh2_touch';
const PADMAP_KEY = 'gh2_padmap';
const CFG_DEFAULTS = { swap: false, size: 1, opacity: 0.45, show: 'auto' };
const START_HOLD_MS = 90;

function readJSON(storage, key) {
  try {
    const text = storage && storage.getItem(key);
    return text ? JSON.parse(text) : null;
  } catch (e) {
    return null;
  }
}

function writeJSON(storage, key, value) {
  try { storage.setItem(key, JSON.stringify(value)); } catch (e) { /* storage refused: keep going */ }
}

// env: { win, doc, nav, storage } — the page's window, document, navigator and local storage (fakes in tests).
export function createInput({ win, doc, nav, storage }) {
  const held = blankButtons(), pressed = blankButtons(), released = blankButtons();
  const latch = blankButtons();
  // Latched while the last poll still showed the button held: it went up and down again since, so the next
  // poll shows it up and the one after pressed, and two quick taps stay two presses.
  const again = blankButtons();
  const keyCodes = new Set();           // physical keys down
  let keyHeld = blankButtons();         // buttons held by the keyboard (any of their keys down)
  let touchHeld = blankButtons();       // buttons held by fingers on the pad
  let startHeld = false;                // the START pill's short hold
  const shoulder = { L: false, R: false };
  const listeners = { connect: [], disconnect: [], any: [] };
  const pads = new Map();               // controller index → id text
  const pointers = new Map();           // active pointer id → {x, y}
  let lastSource = 'keys';
  let touchSeen = !!win && ('ontouchstart' in win || (nav && nav.maxTouchPoints > 0));
  let override = null;
  let layout = null;
  let capture = null;                   // { fn, learner } while learn mode is on
  const heldBack = new Set();           // controller buttons down when learn mode ended: up until let go
  let startTimer = 0;
  let escLatch = false;                 // Escape went down since the last poll
  let escape = false;                   // … and this poll is the one that saw it
  let el = {};                          // pad elements, once wired

  const cfg = { ...CFG_DEFAULTS };
  const storedCfg = readJSON(storage, TOUCH_KEY);
  if (storedCfg && typeof storedCfg === 'object') Object.assign(cfg, storedCfg);
  const padMap = loadPadMap(readJSON(storage, PADMAP_KEY));

  // A press seen between polls (keyboard, touch or the START pill).
  function latchPress(b) {
    latch[b] = true;
    if (held[b]) again[b] = true;
  }

  function emit(event, arg) {
    for (const fn of listeners[event]) {
      try { fn(arg); } catch (e) { console.error(e); }
    }
  }

  function setSource(src) {
    lastSource = src;
    emit('any', src);
  }

  // ---- keyboard

  function onKeyDown(e) {
    const b = KEY_MAP[e.code];
    if (!b) return;
    e.preventDefault();
    keyCodes.add(e.code);
    if (e.code === 'Escape' && !e.repeat) escLatch = true;
    if (!keyHeld[b]) latchPress(b);
    keyHeld[b] = true;
    setSource('keys');
  }

  function onKeyUp(e) {
    const b = KEY_MAP[e.code];
    if (!b) return;
    e.preventDefault();
    keyCodes.delete(e.code);
    // A button stays held while another of its keys is still down (Z released while Space is held).
    keyHeld[b] = [...keyCodes].some((c) => KEY_MAP[c] === b);
  }

  function releaseAll() {
    keyCodes.clear();
    keyHeld = blankButtons();
    pointers.clear();
    startHeld = false;
    updateTouch();
  }

  // ---- touch pad

  function updateTouch() {
    const now = layout ? touchButtons(pointers.values(), layout) : {};
    const next = blankButtons();
    for (const k in now) {
      next[k] = now[k];
      if (now[k] && !touchHeld[k]) latchPress(k);
    }
    touchHeld = next;
    if (el.dpad) {
      el.dpad.setAttribute('data-dir', ['up', 'down', 'left', 'right'].filter((d) => next[d]).map((d) => d[0]).join(''));
      for (const k of FACE) if (el[k]) el[k].classList.toggle('on', next[k]);
    }
  }

  function onZoneDown(e) {
    try { e.currentTarget.setPointerCapture(e.pointerId); } catch (err) { /* capture refused: keep going */ }
    pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
    setSource('touch');
    updateTouch();
  }

  function onZoneMove(e) {
    if (!pointers.has(e.pointerId)) return;
    pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
    updateTouch();
  }

  function onZoneEnd(e) {
    if (pointers.delete(e.pointerId)) updateTouch();
  }

  function onStartPress(e) {
    e.preventDefault();
    e.stopPropagation();
    if (!startHeld) latchPress('start');
    startHeld = true;
    lastSource = 'touch';
    clearTimeout(startTimer);
    startTimer = setTimeout(() => { startHeld = false; }, START_HOLD_MS);
  }

  function place(node, x, y, w, h) {
    if (!node) return;
    Object.assign(node.style, { left: `${x}px`, top: `${y}px`, width: `${w}px`, height: `${h}px` });
  }

  function relayout() {
    layout = padLayout(win.innerWidth, win.innerHeight, cfg);
    const { dR, bR, dpad, face, buttons, zone } = layout;
    place(el.zoneL, dpad.x - zone / 2, dpad.y - zone / 2, zone, zone);
    place(el.zoneR, face.x - zone / 2, face.y - zone / 2, zone, zone);
    place(el.dpad, dpad.x - dR, dpad.y - dR, 2 * dR, 2 * dR);
    for (const k of FACE) {
      place(el[k], buttons[k].x - bR, buttons[k].y - bR, 2 * bR, 2 * bR);
      if (el[k]) el[k].style.fontSize = `${0.9 * bR}px`;
    }
    updateTouch();
  }

  function shown() {
    return padVisible({ override, show: cfg.show, touchSeen, controllers: pads.size });
  }

  function applyVisibility() {
    const on = shown();
    if (el.pad) {
      el.pad.style.display = on ? 'block' : 'none';
      el.pad.style.setProperty('--op', String(cfg.opacity));
    }
    if (el.keys) {
      el.keys.style.display = touchSeen || pads.size > 0 ? 'flex' : 'none';
      el.keys.classList.toggle('on', on);
    }
  }

  function onFirstTouch() {
    if (touchSeen) return;
    touchSeen = true;
    applyVisibility();
  }

  function buildOverlay() {
    const byId = (id) => doc.getElementById(id);
    el = { pad: byId('pad'), zoneL: byId('zoneL'), zoneR: byId('zoneR'), dpad: byId('dpad'), keys: byId('bKeys'),
      X: byId('bX'), Y: byId('bY'), A: byId('bA'), B: byId('bB'), start: byId('bStart') };
    for (const z of [el.zoneL, el.zoneR]) {
      if (!z) continue;
      z.addEventListener('pointerdown', onZoneDown);
      z.addEventListener('pointermove', onZoneMove);
      for (const t of ['pointerup', 'pointercancel', 'lostpointercapture']) z.addEventListener(t, onZoneEnd);
      z.addEventListener('contextmenu', (e) => e.preventDefault());
    }
    if (el.pad) el.pad.addEventListener('touchmove', (e) => e.preventDefault(), { passive: false });
    if (el.start) el.start.addEventListener('pointerdown', onStartPress);
    win.addEventListener('resize', relayout);
    win.addEventListener('orientationchange', () => setTimeout(relayout, 200));
    relayout();
    applyVisibility();
  }

  // ---- controllers

  // A controller seen for the first time (by the browser's event or by polling, whichever comes first).
  function connect(index, id) {
    if (pads.get(index) === id) return;
    pads.set(index, id);
    lastSource = 'pad';
    override = null;
    applyVisibility();
    emit('connect', id);
  }

  function disconnect(index) {
    const id = pads.get(index);
    if (id === undefined) return;
    pads.delete(index);
    override = null;
    applyVisibility();
    emit('disconnect', id);
  }

  function listPads() {
    try {
      const list = nav && nav.getGamepads ? nav.getGamepads() : [];
      return Array.from(list || []).filter(Boolean);
    } catch (e) {
      return [];
    }
  }

  // Leaves learn mode. Every button down now (the one just learned, any held since learning began) counts as
  // up until it is let go, so none of them acts as a fresh press when the game's input resumes.
  function endCapture(list = listPads()) {
    capture = null;
    for (const gp of list) for (const i of downSet(gp)) heldBack.add(i);
  }

  // Buttons held by controllers at this poll (all false in learn mode).
  function readControllers() {
    const out = blankButtons();
    shoulder.L = shoulder.R = false;
    const list = listPads();
    for (const gp of list) if (!pads.has(gp.index)) connect(gp.index, gp.id);
    if (capture) {
      const index = capture.learner.step(list);
      if (index >= 0) {
        const { fn } = capture;
        endCapture(list);
        try { fn(index); } catch (e) { console.error(e); }
      }
      return out;
    }
    if (heldBack.size) {
      const down = list.map(downSet);
      for (const i of heldBack) if (!down.some((d) => d.has(i))) heldBack.delete(i);
    }
    let on = false;
    for (const gp of list) on = readController(gp, padMap, out, shoulder, heldBack) || on;
    if (on) lastSource = 'pad';
    return out;
  }

  function storePadMap() {
    writeJSON(storage, PADMAP_KEY, padMap);
  }

  // ---- poll

  function poll() {
    const pad = readControllers();
    let padPress = false;
    for (const b of BUTTONS) {
      const src = SOURCE_NAME[b] || b;
      const prev = held[b];
      const gap = again[src];
      const now = !gap && (keyHeld[src] || touchHeld[src] || (src === 'start' && startHeld) || pad[b] || latch[src]);
      if (gap) again[b] = false;
      else latch[b] = false;
      held[b] = now;
      pressed[b] = now && !prev;
      released[b] = prev && !now;
      if (pressed[b] && pad[b]) padPress = true;
    }
    if (padPress) emit('any', 'pad');
    escape = escLatch;
    escLatch = false;
  }

  function clear() {
    for (const b of BUTTONS) pressed[b] = false;
    escape = false;
  }

  if (win) {
    win.addEventListener('keydown', onKeyDown);
    win.addEventListener('keyup', onKeyUp);
    win.addEventListener('blur', releaseAll);
    win.addEventListener('gamepadconnected', (e) => e.gamepad && connect(e.gamepad.index, e.gamepad.id));
    win.addEventListener('gamepaddisconnected', (e) => e.gamepad && disconnect(e.gamepad.index));
    win.addEventListener('touchstart', onFirstTouch, { capture: true, passive: true });
    win.addEventListener('pointerdown', (e) => { if (e.pointerType === 'touch') onFirstTouch(); }, true);
  }

  return {
    held, pressed, released, shoulder, cfg, padMap, DEFAULT_PAD, BOTTOM_OK_PAD,
    poll, clear, buildOverlay, relayout, applyVisibility,
    // Escape went down before this poll: it presses Start (a level pauses), and menus take it as back.
    get escape() { return escape; },
    get lastSource() { return lastSource; },
    set lastSource(v) { lastSource = v; },
    get touchSeen() { return touchSeen; },
    saveCfg() { writeJSON(storage, TOUCH_KEY, cfg); },
    on(event, fn) { if (listeners[event]) listeners[event].push(fn); },
    setPadMap(map) {
      const next = loadPadMap(map);
      for (const k in next) padMap[k] = next[k];
      storePadMap();
    },
    setPadButton(action, index) {
      padMap[action] = [index];
      if (action === 'B') padMap.mB = [index];
      if (action === 'Y') padMap.mY = [index];
      storePadMap();
    },
    captureNext(fn) { capture = { fn, learner: createLearner() }; },
    cancelCapture() { if (capture) endCapture(); },
    connectedPads() { return [...pads.values()]; },
    toggleKeys() {
      override = !shown();
      applyVisibility();
      return override;
    },
  };
}
