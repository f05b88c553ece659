// The loading line: whatever keeps the player waiting for files longer than a second says so, in both
// languages, with its progress (pictures settled out of the ones awaited, or the files that have come in
// since the wait began). It is a page element over everything, so it shows over a place's or the film's
// own layer too. Every scene switch hides it, and so does a wait that is no longer looked after (a room
// left while it was loading): the line goes unless it is asked for again within STALE_MS.
import { beforeSwitch } from './scenes.js';

export const LOADING_AFTER = 1000; // ms of waiting before the line shows
const STALE_MS = 300;

// What the line reads, replaceable by tests: the document and the wall clock in ms.
export const loadingIO = {
  doc: () => globalThis.document || null,
  now: () => globalThis.performance.now(),
};

// Files the page has received (every resource that finished loading), counted from the start.
let arrived = 0;
try {
  new PerformanceObserver((list) => { arrived += list.getEntries().length; }).observe({ type: 'resource' });
} catch { /* no observer: the count stays 0 and the line shows without a count */ }

const line = { el: null, text: '', shown: false, stale: 0 };

function element() {
  if (line.el) return line.el;
  const doc = loadingIO.doc();
  if (!doc || !doc.body) return null;
  const el = doc.createElement('div');
  el.id = 'loadLine';
  el.style.cssText = 'position:fixed;left:50%;top:64%;transform:translateX(-50%);z-index:1001;display:none;'
    + 'pointer-events:none;padding:7px 16px 8px;border-radius:10px;background:rgba(10,12,30,.82);color:#fff;'
    + 'font:600 14px Rubik,Arial,sans-serif;text-align:center;line-height:1.4;white-space:nowrap';
  doc.body.appendChild(el);
  line.el = el;
  return el;
}

// The two lines (and the bar) for progress {done, total}, or for the `files` come in so far when no total is
// known.
export function loadingText(progress, files) {
  if (progress && progress.total > 0) {
    const n = `${Math.min(progress.done, progress.total)} / ${progress.total}`;
    const fill = Math.round((100 * Math.min(progress.done, progress.total)) / progress.total);
    return `<div dir="rtl">לאדנט… <bdi dir="ltr">${n}</bdi></div><div>Loading… ${n}</div>`
      + '<div style="margin-top:4px;height:3px;background:rgba(255,255,255,.18);border-radius:2px">'
      + `<div style="height:100%;width:${fill}%;background:#ffd54a;border-radius:2px"></div></div>`;
  }
  return `<div dir="rtl">לאדנט… שוין <bdi dir="ltr">${files}</bdi> טעקעס</div><div>Loading… ${files} files so far</div>`;
}

// Starts a wait: the token to pass to loadingStep.
export const loadingStart = () => ({ t0: loadingIO.now(), mark: arrived });

// Called (every frame or step) while the wait of token lasts: shows the line once it has lasted a second,
// with progress {done, total} when given, else the files come in since it began.
export function loadingStep(token, progress = null) {
  if (!token || loadingIO.now() - token.t0 < LOADING_AFTER) return;
  const el = element();
  if (!el) return;
  const text = loadingText(progress, arrived - token.mark);
  if (text !== line.text) { el.innerHTML = text; line.text = text; }
  if (!line.shown) { el.style.display = 'block'; line.shown = true; }
  clearTimeout(line.stale);
  line.stale = setTimeout(loadingEnd, STALE_MS);
}

// Hides the line (the wait is over).
export function loadingEnd() {
  clearTimeout(line.stale);
  if (!line.shown || !line.el) return;
  line.el.style.display = 'none';
  line.shown = false;
}

beforeSwitch.push(loadingEnd);
