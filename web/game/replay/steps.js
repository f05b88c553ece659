// The recording's key steps: which buttons are down at each fixed 1/60 s step, kept run-length encoded as
// text ("right+B*120 right+B+A*18 -*30": the buttons of a run joined by "+", "-" for none, then "*" and
// how many steps), and the keyboard key that holds each button when a recording is played.

// The buttons a recording can hold, each with the key that holds it. The menu buttons (mB, mY) are held by
// the same keys as B and Y, as on the keyboard, so a recording names only these ten.
export const STEP_KEYS = {
  left: 'ArrowLeft', right: 'ArrowRight', up: 'ArrowUp', down: 'ArrowDown',
  A: 'Space', B: 'ShiftLeft', X: 'KeyX', Y: 'KeyC', start: 'Escape', select: 'Backspace',
};
const ORDER = Object.keys(STEP_KEYS);
const ALIAS = { mB: 'B', mY: 'Y' };

// One run's buttons in a fixed order, "-" when none; unknown names throw.
export function runName(buttons) {
  const set = new Set();
  for (const b of buttons) {
    const k = ALIAS[b] || b;
    if (!STEP_KEYS[k]) throw new Error(`recording: no button "${b}"`);
    set.add(k);
  }
  return set.size ? ORDER.filter((k) => set.has(k)).join('+') : '-';
}

// Appends a run to `named` ([{ name, n }], each named by runName), merged into the last one when that holds
// the same buttons.
function addRun(named, buttons, n) {
  const name = runName(buttons);
  const last = named[named.length - 1];
  if (last && last.name === name) last.n += n;
  else named.push({ name, n });
}

// Text → [{ buttons: [...], n }], runs of the same buttons merged. Throws on a malformed run.
export function parseSteps(text) {
  const named = [];
  for (const part of String(text || '').trim().split(/\s+/).filter(Boolean)) {
    const m = /^([A-Za-z+-]+)\*(\d+)$/.exec(part);
    if (!m || +m[2] <= 0) throw new Error(`recording: bad run "${part}"`);
    addRun(named, m[1] === '-' ? [] : m[1].split('+'), +m[2]);
  }
  return named.map(({ name, n }) => ({ buttons: name === '-' ? [] : name.split('+'), n }));
}

// [{ buttons, n }] → text, runs of the same buttons merged.
export function formatSteps(runs) {
  const named = [];
  for (const r of runs) if (r.n > 0) addRun(named, r.buttons, r.n);
  return named.map((r) => `${r.name}*${r.n}`).join(' ');
}

// The number of steps in the runs.
export const stepCount = (runs) => runs.reduce((n, r) => n + r.n, 0);
