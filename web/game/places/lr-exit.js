// The controller exit of the places that have one: holding both shoulder buttons (L1/L2 and R1/R2) for
// 3 s of wall-clock time leaves the place. A hint at the bottom centre shows while a controller is
// connected or both shoulders are held, with a gold bar filling over the 3 s.
export const LR_HOLD = 3;

// What the exit reads, replaceable by tests: the input object, the wall clock in ms and the document.
export const lrIO = {
  input: () => globalThis.GHInput || null,
  now: () => performance.now(),
  doc: () => globalThis.document || null,
};

const lr = { t0: null, latched: false, el: null, bar: null };

function hint() {
  if (lr.el) return lr.el;
  const doc = lrIO.doc();
  if (!doc || !doc.body) return null;
  const el = doc.createElement('div');
  el.id = 'lrExit';
  el.style.cssText = 'position:fixed;left:50%;bottom:12px;transform:translateX(-50%);z-index:1000;display:none;'
    + 'pointer-events:none;padding:6px 14px 7px;border-radius:10px;background:rgba(10,12,30,.78);color:#fff;'
    + 'font:600 13px Rubik,Arial,sans-serif;text-align:center;line-height:1.35';
  el.innerHTML = '<div dir="rtl">🎮 האלט <bdi dir="ltr">L + R</bdi> <bdi dir="ltr">3</bdi> סעקונדעס = ארויס</div>'
    + '<div>Hold L + R for 3 sec to exit</div>'
    + '<div style="margin-top:4px;height:3px;background:rgba(255,255,255,.18);border-radius:2px">'
    + '<div id="lrBar" style="height:100%;width:0;background:#ffd54a;border-radius:2px"></div></div>';
  doc.body.appendChild(el);
  lr.el = el;
  lr.bar = el.querySelector('#lrBar');
  return el;
}

function show(on, fill) {
  const el = on || lr.el ? hint() : null;
  if (!el) return;
  el.style.display = on ? 'block' : 'none';
  if (lr.bar) lr.bar.style.width = `${Math.round(Math.min(1, fill) * 100)}%`;
}

// Hides the hint and resets the held time (called by every scene switch).
export function lrHide() {
  lr.t0 = null;
  if (lr.el) show(false, 0);
}

// One step of the watch in a place's host scene; closeFn runs once when both shoulders have been held for
// 3 s, and not again until they are released. dt is unused: the host loop slows down while a place draws.
export function lrExit(dt, closeFn) {
  const input = lrIO.input();
  const sh = (input && input.shoulder) || {};
  const both = !!(sh.L && sh.R);
  let pads = 0;
  try { pads = input && input.connectedPads ? input.connectedPads().length : 0; } catch { pads = 0; }
  if (!both) {
    lr.t0 = null;
    lr.latched = false;
    show(pads > 0, 0);
    return;
  }
  if (lr.latched) { show(pads > 0, 0); return; }
  const now = lrIO.now();
  if (lr.t0 === null) lr.t0 = now;
  const held = (now - lr.t0) / 1000;
  if (held < LR_HOLD) { show(true, held / LR_HOLD); return; }
  lr.latched = true;
  lrHide();
  closeFn();
}
