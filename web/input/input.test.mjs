// The controls against small fakes of the window, storage and the Gamepad API.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createInput } from './create-input.js';
import { padLayout, touchButtons, padVisible } from './pad-layout.js';
import { hatDirections } from './controllers.js';
import { DEFAULT_PAD, BOTTOM_OK_PAD, loadPadMap } from './pad-map.js';

function fakeStorage(init = {}) {
  const m = new Map(Object.entries(init));
  return { getItem: (k) => (m.has(k) ? m.get(k) : null), setItem: (k, v) => m.set(k, String(v)), map: m };
}

function gamepad(index, down = [], { axes = [0, 0], mapping = 'standard' } = {}) {
  const buttons = Array.from({ length: 17 }, (_, i) => ({ pressed: down.includes(i), value: down.includes(i) ? 1 : 0 }));
  return { index, id: `pad ${index}`, mapping, buttons, axes };
}

function setup({ storage = fakeStorage(), pads = [] } = {}) {
  const win = new EventTarget();
  win.innerWidth = 1280;
  win.innerHeight = 720;
  const nav = { maxTouchPoints: 0, getGamepads: () => pads };
  const input = createInput({ win, doc: null, nav, storage });
  const key = (type, code) => {
    const e = new Event(type, { cancelable: true });
    e.code = code;
    win.dispatchEvent(e);
    return e;
  };
  return { win, input, storage, pads, down: (c) => key('keydown', c), up: (c) => key('keyup', c) };
}

const edges = (input, b) => [input.held[b], input.pressed[b], input.released[b]];

test('a key tapped between two polls is one press, held for exactly that poll', () => {
  const { input, down, up } = setup();
  const e = down('KeyZ');
  up('KeyZ');
  assert.equal(e.defaultPrevented, true);
  input.poll();
  assert.deepEqual(edges(input, 'A'), [true, true, false]);
  input.poll();
  assert.deepEqual(edges(input, 'A'), [false, false, true]);
  input.poll();
  assert.deepEqual(edges(input, 'A'), [false, false, false]);
});

test('a button let go and pressed again between two polls shows up for one poll, then pressed', () => {
  for (const [name, first, between] of [
    ['two taps', ['down', 'up'], ['down', 'up']],
    ['held, let go and pressed again', ['down'], ['up', 'down']],
  ]) {
    const io = setup();
    for (const k of first) io[k]('ArrowUp');
    io.input.poll();
    for (const k of between) io[k]('ArrowUp');
    const seen = [];
    for (let n = 0; n < 2; n++) { io.input.poll(); seen.push(edges(io.input, 'up')); }
    assert.deepEqual(seen, [[false, false, true], [true, true, false]], name);
  }
});

test('a second key of a held button neither presses it again nor releases it early', () => {
  const { input, down, up } = setup();
  down('KeyZ');
  input.poll();
  down('Space');
  down('Space'); // key repeat
  input.poll();
  assert.deepEqual(edges(input, 'A'), [true, false, false]);
  up('KeyZ');
  input.poll();
  assert.deepEqual(edges(input, 'A'), [true, false, false], 'Space still holds A');
  up('Space');
  input.poll();
  assert.deepEqual(edges(input, 'A'), [false, false, true]);
});

test('the menu buttons follow B and Y on the keyboard, and a latched B shows on both', () => {
  const { input, down, up } = setup();
  down('ShiftLeft');
  up('ShiftLeft');
  input.poll();
  assert.equal(input.pressed.mB, true);
  assert.equal(input.pressed.B, true);
  down('KeyC');
  input.poll();
  assert.equal(input.held.mY && input.held.Y, true);
});

test('losing focus releases held keys; the edge shows at the next poll', () => {
  const { win, input, down } = setup();
  down('ArrowRight');
  input.poll();
  win.dispatchEvent(new Event('blur'));
  input.poll();
  assert.deepEqual(edges(input, 'right'), [false, false, true]);
});

test('Escape presses Start and is told apart for one poll; Enter is Start alone; clear() drops it', () => {
  const { input, down, up } = setup();
  down('Escape');
  input.poll();
  assert.deepEqual([input.pressed.start, input.escape], [true, true]);
  input.poll();
  assert.deepEqual([input.held.start, input.pressed.start, input.escape], [true, false, false]);
  up('Escape');
  down('Enter');
  input.poll();
  input.poll();
  assert.deepEqual([input.pressed.start, input.escape], [true, false], 'a new press of Start, not of Escape');
  up('Enter');
  input.poll();
  down('Escape');
  input.poll();
  input.clear();
  assert.deepEqual([input.pressed.start, input.escape], [false, false]);
});

test('unmapped keys are left to the browser; clear() drops only pressed edges', () => {
  const { input, down } = setup();
  assert.equal(down('KeyQ').defaultPrevented, false);
  down('Enter');
  input.poll();
  input.clear();
  assert.deepEqual(edges(input, 'start'), [true, false, false]);
});

test('touch: sectors, the dead centre and face buttons under a finger', () => {
  const L = padLayout(1280, 720, { size: 1, swap: false });
  const { dpad, dR, bR, buttons: B } = L;
  const at = (deg, r) => ({ x: dpad.x + r * Math.cos((deg * Math.PI) / 180), y: dpad.y + r * Math.sin((deg * Math.PI) / 180) });
  const held = (pts) => Object.entries(touchButtons(pts, L)).filter(([, v]) => v).map(([k]) => k).sort();
  const mid = (a, b) => ({ x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 });
  const cases = [
    ['exact centre of the pad', [dpad], []],
    ['inside the dead centre', [at(0, 0.17 * dR)], []],
    ['45° below-right', [at(45, 0.8 * dR)], ['down', 'right']],
    ['straight left', [at(180, 0.8 * dR)], ['left']],
    ['up, a little right of vertical', [at(-80, dR)], ['up']],
    ['beyond the pad but within 1.6 radii', [at(90, 1.55 * dR)], ['down']],
    ['on A', [B.A], ['A']],
    ['halfway between A and B', [mid(B.A, B.B)], ['A', 'B']],
    ['outside every button, nearest is Y', [{ x: B.Y.x - 1.5 * bR, y: B.Y.y }], ['Y']],
    ['too far from every button', [{ x: B.Y.x - 2 * bR, y: B.Y.y }], []],
    ['two fingers: pad left and X', [at(180, dR), B.X], ['X', 'left']],
  ];
  for (const [name, pts, want] of cases) assert.deepEqual(held(pts), want, name);
});

test('touch: the layout mirrors when swapped and scales with the size setting', () => {
  const a = padLayout(1000, 600, { size: 1, swap: false });
  const b = padLayout(1000, 600, { size: 1, swap: true });
  assert.equal(a.dpad.x, b.face.x);
  assert.equal(a.face.x, b.dpad.x);
  assert.ok(Math.abs(padLayout(1000, 600, { size: 1.2, swap: false }).dR - 1.2 * a.dR) < 1e-9);
});

test('touch pad visibility: controllers hide it on auto, the override wins', () => {
  const cases = [
    [{ override: null, show: 'auto', touchSeen: true, controllers: 0 }, true],
    [{ override: null, show: 'auto', touchSeen: true, controllers: 1 }, false],
    [{ override: null, show: 'auto', touchSeen: false, controllers: 0 }, false],
    [{ override: null, show: 'on', touchSeen: false, controllers: 1 }, true],
    [{ override: null, show: 'off', touchSeen: true, controllers: 0 }, false],
    [{ override: true, show: 'off', touchSeen: false, controllers: 1 }, true],
    [{ override: false, show: 'on', touchSeen: true, controllers: 0 }, false],
  ];
  for (const [state, want] of cases) assert.equal(padVisible(state), want, JSON.stringify(state));
});

test('hat switch positions', () => {
  const dirs = (h) => Object.entries(hatDirections(h)).filter(([, v]) => v).map(([k]) => k).sort();
  const cases = [
    [-1, ['up']], [-5 / 7, ['right', 'up']], [-3 / 7, ['right']], [-1 / 7, ['down', 'right']],
    [1 / 7, ['down']], [3 / 7, ['down', 'left']], [5 / 7, ['left']], [1, ['left', 'up']],
    [0.02, []], [3.2857, []], [-1.5, []],
  ];
  for (const [h, want] of cases) assert.deepEqual(dirs(h), want, `h=${h}`);
});

test('a non-standard controller reads its hat on axis 9; a standard one does not', () => {
  const axes = [0, 0, 0, 0, 0, 0, 0, 0, 0, -3 / 7];
  const pads = [gamepad(0, [], { axes, mapping: '' })];
  const { input } = setup({ pads });
  input.poll();
  assert.equal(input.held.right, true);
  pads[0] = gamepad(0, [], { axes });
  input.poll();
  assert.equal(input.held.right, false);
});

test('controllers: announced when first polled, mapped through the preset, shoulders and sticks', () => {
  const pads = [gamepad(0, [1, 5], { axes: [-0.6, 0.2] })];
  const { input } = setup({ pads });
  const seen = [];
  input.on('connect', (id) => seen.push(['connect', id]));
  input.on('any', (src) => seen.push(['any', src]));
  input.on('any', () => { throw new Error('a bad listener is swallowed'); });
  input.poll();
  assert.deepEqual(seen, [['connect', 'pad 0'], ['any', 'pad']]);
  assert.equal(input.lastSource, 'pad');
  // The default preset: button 1 jumps (A); button 5 is a shoulder and runs (B); the stick goes left.
  assert.deepEqual(['A', 'B', 'left', 'mB', 'X'].map((b) => input.held[b]), [true, true, true, false, false]);
  assert.deepEqual(input.shoulder, { L: false, R: true });
  assert.deepEqual(input.connectedPads(), ['pad 0']);
});

test('learn mode ignores buttons already down and takes the next one; that poll gives no buttons', () => {
  const pads = [gamepad(0, [0])];
  const { input } = setup({ pads });
  const got = [];
  input.captureNext((i) => got.push(i));
  input.poll();
  pads[0] = gamepad(0, [0, 3]);
  input.poll();
  assert.deepEqual(got, [3]);
  assert.equal(input.held.X || input.held.Y, false, 'no game input while learning');
  input.poll();
  assert.deepEqual(edges(input, 'X'), [false, false, false], 'held since learning began: no fresh press');
  pads[0] = gamepad(0, [3]);
  input.poll();
  pads[0] = gamepad(0, [0, 3]);
  input.poll();
  assert.deepEqual(edges(input, 'X'), [true, true, false], 'let go and pressed again, it acts');
  assert.equal(input.held.Y, false, 'the learned button still waits for its own release');
});

test('leaving learn mode without a press holds back the buttons still down', () => {
  const pads = [gamepad(0, [9])];
  const { input } = setup({ pads });
  input.captureNext(() => {});
  input.poll();
  input.cancelCapture();
  input.poll();
  assert.deepEqual(edges(input, 'start'), [false, false, false]);
});

test('the button just learned counts as up until it is let go, so it cannot act again at once', () => {
  const pads = [gamepad(0)];
  const { input } = setup({ pads });
  input.captureNext((i) => input.setPadButton('A', i));
  input.poll();
  pads[0] = gamepad(0, [3]);
  input.poll(); // learned
  for (let n = 0; n < 2; n++) {
    input.poll(); // still held
    assert.deepEqual(edges(input, 'A'), [false, false, false]);
  }
  pads[0] = gamepad(0);
  input.poll();
  pads[0] = gamepad(0, [3]);
  input.poll();
  assert.deepEqual(edges(input, 'A'), [true, true, false], 'pressed again, it acts');
});

test('a controller found by polling and then by the browser event is announced once; its loss once', () => {
  const pads = [gamepad(0)];
  const { input, win } = setup({ pads });
  const seen = [];
  for (const ev of ['connect', 'disconnect']) input.on(ev, (id) => seen.push([ev, id]));
  const send = (type, gp) => win.dispatchEvent(Object.assign(new Event(type), { gamepad: gp }));
  input.poll();
  send('gamepadconnected', pads[0]);
  input.poll();
  send('gamepadconnected', gamepad(1)); // the event first, then polling
  pads.push(gamepad(1));
  input.poll();
  pads.length = 0;
  send('gamepaddisconnected', gamepad(0));
  send('gamepaddisconnected', gamepad(0));
  assert.deepEqual(seen, [['connect', 'pad 0'], ['connect', 'pad 1'], ['disconnect', 'pad 0']]);
});

test('setting B also sets mB (and Y sets mY); maps are stored', () => {
  const { input, storage } = setup();
  const map = input.padMap;
  input.setPadButton('B', 5);
  input.setPadButton('Y', 4);
  assert.deepEqual([map.B, map.mB, map.Y, map.mY], [[5], [5], [4], [4]]);
  assert.deepEqual(JSON.parse(storage.map.get('gh2_padmap')).mB, [5]);
  input.setPadMap(BOTTOM_OK_PAD);
  assert.equal(input.padMap, map, 'the live map keeps its identity');
  assert.deepEqual(map, BOTTOM_OK_PAD);
  map.A.push(7);
  assert.deepEqual(BOTTOM_OK_PAD.A, [0], 'the preset is copied, not shared');
});

test('stored maps of older versions convert at load', () => {
  const cases = [
    ['old layout with OK on the right', { A: 1, B: 0, X: 3, Y: 2 }, DEFAULT_PAD],
    ['old layout with OK at the bottom', { A: 0, B: 2, X: 3, Y: 1 }, BOTTOM_OK_PAD],
    ['an old custom map', { A: 5, B: 6, X: 3, Y: 2 }, { ...DEFAULT_PAD, A: [5], B: [6], X: [3], Y: [2], mB: [6], mY: [2] }],
    ['a current map', { ...BOTTOM_OK_PAD, start: [11] }, { ...BOTTOM_OK_PAD, start: [11] }],
    ['no A entry', { B: 3 }, DEFAULT_PAD],
  ];
  for (const [name, stored, want] of cases) assert.deepEqual(loadPadMap(stored), want, name);
  const { input } = setup({ storage: fakeStorage({ gh2_padmap: '{not json', gh2_touch: '{"size":1.2,"swap":true}' }) });
  assert.deepEqual(input.padMap, DEFAULT_PAD);
  assert.deepEqual(input.cfg, { swap: true, size: 1.2, opacity: 0.45, show: 'auto' });
});

test('storage that throws leaves defaults and ignores writes', () => {
  const storage = { getItem() { throw new Error('denied'); }, setItem() { throw new Error('denied'); } };
  const { input } = setup({ storage });
  assert.deepEqual(input.padMap, DEFAULT_PAD);
  input.saveCfg();
  input.setPadButton('A', 2);
  assert.deepEqual(input.padMap.A, [2]);
});
