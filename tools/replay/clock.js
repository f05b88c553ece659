// The page's stepped clock for replays, installed before the page's own scripts run (a browser init
// script): time, timers and animation frames follow a virtual clock that moves one 1/60 s frame at a
// time, as fast as the machine can draw them, and stands still while anything the page asked for is
// still loading (pictures, fetches and their bodies, sound decoding, script modules), so a slow or busy
// machine sees the same frames as a fast one. Math.random follows a seeded sequence.
// Published as window.__replayClock: run(n), frames(), seed(s), pending(), now().
export function installReplayClock(seed) {
  const W = window;
  const real = { setTimeout: W.setTimeout.bind(W) };
  const FRAME = 1000 / 60;
  const DATE0 = Date.UTC(2026, 11, 20, 17, 0, 0); // a fixed wall clock: Chanukah evening
  let frameNo = 0;
  let t = 0;

  // ---- seeded Math.random (mulberry32)
  let s = 0;
  const seedRandom = (v) => { s = (Number(v) >>> 0) || 1; };
  Math.random = () => {
    s = (s + 0x6D2B79F5) >>> 0;
    let z = s;
    z = Math.imul(z ^ (z >>> 15), z | 1);
    z ^= z + Math.imul(z ^ (z >>> 7), z | 61);
    return ((z ^ (z >>> 14)) >>> 0) / 4294967296;
  };
  seedRandom(seed);

  // ---- time
  performance.now = () => t;
  const RealDate = Date;
  const FakeDate = function Date(...a) {
    if (!new.target) return new RealDate(DATE0 + t).toString();
    return a.length ? new RealDate(...a) : new RealDate(DATE0 + t);
  };
  FakeDate.prototype = RealDate.prototype;
  FakeDate.now = () => Math.floor(DATE0 + t);
  FakeDate.parse = RealDate.parse;
  FakeDate.UTC = RealDate.UTC;
  W.Date = FakeDate;

  // ---- timers and animation frames
  const timers = new Map();
  let nextId = 1;
  const addTimer = (fn, ms, args, every) => {
    const id = nextId++;
    const wait = Math.max(0, Number(ms) || 0);
    timers.set(id, { at: t + wait, fn, args, every: every ? Math.max(1, wait) : 0, id });
    return id;
  };
  W.setTimeout = (fn, ms, ...args) => addTimer(fn, ms, args, false);
  W.setInterval = (fn, ms, ...args) => addTimer(fn, ms, args, true);
  W.clearTimeout = W.clearInterval = (id) => { timers.delete(id); };
  let rafs = new Map();
  W.requestAnimationFrame = (fn) => { const id = nextId++; rafs.set(id, fn); return id; };
  W.cancelAnimationFrame = (id) => { rafs.delete(id); };

  const call = (fn, args) => {
    try {
      if (typeof fn === 'function') fn(...args);
    } catch (e) {
      console.error(e);
    }
  };

  // Runs every timer due by `until`, earliest first (ties in the order they were set).
  function runTimers(until) {
    for (;;) {
      let due = null;
      for (const tm of timers.values()) if (tm.at <= until && (!due || tm.at < due.at || (tm.at === due.at && tm.id < due.id))) due = tm;
      if (!due) return;
      t = Math.max(t, due.at);
      if (due.every) due.at += due.every; else timers.delete(due.id);
      call(due.fn, due.args);
    }
  }

  function frame() {
    const target = (frameNo + 1) * FRAME;
    runTimers(target);
    t = target;
    frameNo++;
    const list = rafs;
    rafs = new Map();
    for (const fn of list.values()) call(fn, [t]);
  }

  // ---- loads in flight (what each is, for the report of a load that never ends)
  let pending = 0;
  const inFlight = new Set();
  const begin = (what) => {
    pending++;
    const item = { what: String(what).slice(0, 160) };
    inFlight.add(item);
    let done = false;
    return () => { if (!done) { done = true; pending--; inFlight.delete(item); } };
  };
  const track = (p, what) => {
    const end = begin(what);
    Promise.resolve(p).then(end, end);
    return p;
  };

  // Pictures: a src or srcset set on an image is in flight until it loads or fails.
  const loading = new WeakMap();
  const watchImage = (img) => {
    if (loading.has(img)) return;
    const end = begin(`picture ${img.getAttribute('src') || img.srcset || ''}`);
    const finish = () => { loading.delete(img); end(); img.removeEventListener('load', finish); img.removeEventListener('error', finish); };
    loading.set(img, finish);
    img.addEventListener('load', finish);
    img.addEventListener('error', finish);
  };
  for (const prop of ['src', 'srcset']) {
    const d = Object.getOwnPropertyDescriptor(HTMLImageElement.prototype, prop);
    Object.defineProperty(HTMLImageElement.prototype, prop, {
      configurable: true,
      enumerable: d.enumerable,
      get: d.get,
      set(v) { d.set.call(this, v); if (v) watchImage(this); },
    });
  }
  const realSetAttribute = Element.prototype.setAttribute;
  Element.prototype.setAttribute = function setAttribute(name, v) {
    realSetAttribute.call(this, name, v);
    if (this instanceof HTMLImageElement && (name === 'src' || name === 'srcset') && v) watchImage(this);
  };

  const realFetch = W.fetch.bind(W);
  W.fetch = (...a) => track(realFetch(...a), `fetch ${a[0] && (a[0].url || a[0])}`);
  for (const m of ['json', 'text', 'arrayBuffer', 'blob']) {
    const f = Response.prototype[m];
    Response.prototype[m] = function body() { return track(f.call(this), `body of ${this.url}`); };
  }
  if (W.createImageBitmap) {
    const f = W.createImageBitmap.bind(W);
    W.createImageBitmap = (...a) => track(f(...a), 'picture bitmap');
  }
  const Ctx = W.BaseAudioContext || W.AudioContext;
  if (Ctx && Ctx.prototype.decodeAudioData) {
    const f = Ctx.prototype.decodeAudioData;
    Ctx.prototype.decodeAudioData = function decode(buf, ok, fail) {
      const end = begin('sound decoding');
      const p = f.call(this, buf, (b) => { end(); if (ok) ok(b); }, (e) => { end(); if (fail) fail(e); });
      if (p && p.then) p.then(end, end);
      return p;
    };
  }
  const fonts = document.fonts;
  if (fonts && fonts.load) {
    const f = fonts.load.bind(fonts);
    fonts.load = (...a) => track(f(...a), `font ${a[0]}`);
  }

  // The page's module loader is reached through its debug handle once the page has published it.
  let moduleHooked = false;
  function hookModules() {
    const loader = !moduleHooked && W.GH && W.GH.importer;
    if (!loader) return;
    moduleHooked = true;
    const f = loader.load;
    loader.load = (url) => track(f(url), `module ${url}`);
  }

  const realPause = (ms) => new Promise((r) => real.setTimeout(r, ms));

  // Waits (in real time) until nothing is in flight for two turns of the event loop in a row; a load
  // still in flight after SETTLE_MS is a fault of the page (or of this clock), reported with what it is.
  const SETTLE_MS = 30000;
  async function settle() {
    let quiet = 0;
    const t0 = RealDate.now();
    while (quiet < 2) {
      await realPause(pending ? 4 : 0);
      quiet = pending ? 0 : quiet + 1;
      if (pending && RealDate.now() - t0 > SETTLE_MS) {
        throw new Error(`replay clock: still loading after ${SETTLE_MS / 1000} s: ${[...inFlight].map((i) => i.what).join('; ')}`);
      }
    }
  }

  // Runs n frames; before each one, waits for loads in flight. stop() (optional, called between frames)
  // ends the run early. Resolves to the number of frames run.
  async function run(n, stop) {
    let done = 0;
    while (done < n) {
      hookModules();
      if (pending) await settle();
      if (stop && stop()) break;
      frame();
      done++;
      if (done % 240 === 0) await realPause(0); // let the page's other work (events, media) breathe
    }
    await settle();
    return done;
  }

  W.__replayClock = {
    run,
    frames: () => frameNo,
    now: () => t,
    seed: seedRandom,
    pending: () => pending,
  };
}
