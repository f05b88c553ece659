// The finale's opening flight over the offline map tiles: from the family's house up until most of the
// earth fits the screen, along the great circle to Jerusalem and down over the Temple Mount. Loads and
// caches the tiles (planned once per page), tells whether enough are in to fly, and draws the ground in
// perspective with WebGL (sea shading, haze, the earth's clouds, the evening tint), or flat without it.
// Everything drawn is a function of the flight time tau; only the picture cache carries over.
import { TILES, HOME, CREDIT } from './tiles.js';
import { FLY_END, SLOW, EARLY_S, smooth, project, unproject, viewOf, chooseTiles, planFlight, newPlan, seaLift,
  camAt as pathCam, headAt as pathHead } from './flypath.js';
import { isSoftwareGL } from '../room3d.js';

export { CREDIT, HOME, FLY_END };

const TILE_URL = 'assets/tiles/', CLOUDS_URL = 'assets/real/earth_clouds_1024.png?v=6';
const MAX_LOADS = 8, MAX_UPLOADS = 24, MAX_TEXTURES = 320, EVICT = 60, MAX_UP = 10;
const SLICE_MS = 6;
// On a software renderer the ground is drawn at this share of the film canvas's size each way and scaled up
// (the film's canvas is itself reduced there: 2/3 of it is half the window).
const SOFT_SCALE = 2 / 3;

// Runs fn on the event loop's next turn (a message, not a timer, so nested turns are not slowed down).
function nextTurn(fn) {
  const ch = new MessageChannel();
  ch.port1.onmessage = () => { ch.port1.close(); fn(); };
  ch.port2.postMessage(0);
}
const ICE = [214, 226, 236], HORIZON = [0.74, 0.83, 0.93];
const TINT = [1, 140 / 255, 50 / 255]; // the evening's orange, laid over the ground in soft light

// ---- the picture cache and its load queue -------------------------------------------------------------

const cache = new Map(); // key → { img, loaded, failed }
const queue = [];
let loading = 0;
const plan = { done: false, started: false, early: [], low: [], all: [] };

function pump() {
  while (loading < MAX_LOADS && queue.length) {
    const key = queue.shift();
    const entry = cache.get(key);
    if (!entry || entry.img) continue;
    loading++;
    const img = new Image();
    img.crossOrigin = 'anonymous';
    entry.img = img;
    const settle = (ok) => { entry.loaded = ok; entry.failed = !ok; loading--; pump(); };
    img.onload = () => settle(true);
    img.onerror = () => settle(false);
    img.src = `${TILE_URL}${key}.webp`;
  }
}

// Asks for a tile of the offline set (at the queue's front when the current frame needs it).
function request(key, front) {
  if (!TILES.has(key)) return;
  let entry = cache.get(key);
  if (!entry) { entry = { img: null, loaded: false, failed: false }; cache.set(key, entry); }
  if (entry.img) return;
  const at = queue.indexOf(key);
  if (front) {
    if (at > 0) queue.splice(at, 1);
    if (at !== 0) queue.unshift(key);
  } else if (at < 0) queue.push(key);
  pump();
}

const isLoaded = (key) => { const e = cache.get(key); return !!(e && e.loaded); };

// The last drawn view's tiles of the offline set and how many of them are settled (loaded or failed).
let lastView = { tiles: 0, settled: 0 };
export const viewProgress = () => ({ ...lastView });
const isSettled = (key) => { const e = cache.get(key); return !!(e && (e.loaded || e.failed)); };

// ---- the earth's clouds, re-laid from latitude rows into a Mercator square ----------------------------

let clouds = null; // the 1024 × 1024 Mercator canvas once re-laid

function loadClouds() {
  const img = new Image();
  img.crossOrigin = 'anonymous';
  img.onload = () => {
    const cv = document.createElement('canvas');
    cv.width = cv.height = 1024;
    const c = cv.getContext('2d');
    let row = 0;
    const slice = () => {
      for (const end = Math.min(1024, row + 128); row < end; row++) {
        const { lat } = unproject(128, (row + 0.5) / 4);
        const src = Math.max(0, Math.min(img.height - 1, (90 - lat) / 180 * img.height));
        c.drawImage(img, 0, src, img.width, 1, 0, row, 1024, 1);
      }
      if (row < 1024) setTimeout(slice, 0); else clouds = cv;
    };
    slice();
  };
  img.onerror = () => console.warn('fly: no cloud map');
  img.src = CLOUDS_URL;
}

// ---- planning, readiness ------------------------------------------------------------------------------

// Plans every tile of the flight (once per page, in slices between frames) and starts loading: the first
// seconds' tiles as soon as they are planned, then the wide low zooms, then the rest.
export function prefetch() {
  if (plan.started) return;
  plan.started = true;
  loadClouds();
  const w = Math.max(320, innerWidth || 320), h = Math.max(320, innerHeight || 320);
  const sets = newPlan();
  const steps = planFlight({ home: HOME, cssW: w, cssH: h, has: (k) => TILES.has(k), plan: sets });
  let earlyAsked = false;
  const slice = () => {
    const t0 = performance.now();
    while (performance.now() - t0 < SLICE_MS) {
      const step = steps.next();
      if (!earlyAsked && (step.done || step.value >= EARLY_S)) {
        earlyAsked = true;
        for (const k of sets.early) request(k, false);
      }
      if (step.done) {
        plan.early = [...sets.early].filter((k) => TILES.has(k));
        plan.low = [...sets.low].filter((k) => TILES.has(k));
        plan.all = [...sets.all].filter((k) => TILES.has(k));
        plan.done = true;
        for (const k of [...plan.low, ...plan.all]) request(k, false);
        return;
      }
    }
    nextTurn(slice);
  };
  slice();
}

const share = (list, test) => (list.length ? list.filter(test).length / list.length : 1);

// Shares of the early and low lists settled and loaded, and the tiles known and loaded.
export function progress() {
  return {
    early: share(plan.early, isSettled), low: share(plan.low, isSettled),
    earlyLoaded: share(plan.early, isLoaded), lowLoaded: share(plan.low, isLoaded),
    known: cache.size, loaded: [...cache.values()].filter((e) => e.loaded).length,
  };
}

const settled = () => { const p = progress(); return plan.done && p.early >= 0.9 && p.low >= 0.9; };

export function isReady() {
  const p = progress();
  return settled() && p.earlyLoaded >= 0.8 && p.lowLoaded >= 0.8;
}

// Whether the flight should be played: yes once ready; when the tiles settled without being ready, or ms
// passed, whether at least half of the first seconds' tiles loaded (blurrier parents stand in for the rest).
export function waitReady(ms) {
  prefetch();
  const t0 = performance.now();
  return new Promise((resolve) => {
    const check = () => {
      if (isReady()) return resolve(true);
      if (settled() || performance.now() - t0 >= ms) return resolve(plan.done && progress().earlyLoaded >= 0.5);
      setTimeout(check, 120);
    };
    check();
  });
}

export const camAt = (tau, cssW) => pathCam(tau, cssW, HOME);
export const headAt = (tau) => pathHead(tau, HOME);

// ---- drawing with WebGL -------------------------------------------------------------------------------

const VERT = `attribute vec2 aCorner;
uniform vec4 uTile; uniform vec4 uSrc; uniform vec2 uRot; uniform vec4 uView; uniform vec3 uCloudMap;
varying vec2 vUV; varying vec2 vG; varying vec2 vCloud;
void main(){
  vec2 g = uTile.xy + aCorner * uTile.zw;
  float X = g.x * uRot.x + g.y * uRot.y, Y = g.x * uRot.y - g.y * uRot.x;
  float cz = (Y + uView.x) * 0.8660254 + uView.y * 0.5;
  float cy = (Y + uView.x) * 0.5 - uView.y * 0.8660254;
  gl_Position = vec4(X / uView.z, cy / uView.w, 0.0, cz);
  vUV = uSrc.xy + aCorner * uSrc.zw;
  vG = vec2(X, Y);
  vCloud = uCloudMap.xy + g * uCloudMap.z;
}`;

// The ground: the tile's picture with deep sea lifted and haze with distance; with CLOUDS the earth's cloud
// cover over it (uHigh: how high up, which also thickens the haze), with TINT the evening: the low sun's
// gold on the far sea and the evening's orange laid over all in soft light. The flags make four programs, so a frame pays only for what it shows (a software
// renderer works out both sides of a branch).
const FRAG = (clouds, tint) => `precision highp float;
#define CLOUDS ${clouds ? 1 : 0}
#define TINT ${tint ? 1 : 0}
uniform sampler2D uTex, uClouds; uniform vec2 uLift; uniform float uHigh, uTint, uSun; uniform vec4 uView; uniform vec3 uHaze;
varying vec2 vUV; varying vec2 vG; varying vec2 vCloud;
void main(){
  vec3 c = texture2D(uTex, vUV).rgb;
  float deep = (1.0 - smoothstep(0.10, 0.16, c.r)) * smoothstep(0.02, 0.07, c.b - c.r) * (1.0 - smoothstep(0.22, 0.30, c.g));
  c.g *= mix(1.0, uLift.x, deep); c.b *= mix(1.0, uLift.y, deep);
  float ahead = (vG.y + uView.x) / uView.y;
  float d = length(vec3(vG.x, vG.y + uView.x, uView.y)) / uView.y;
  float k = 1.0 - exp(-max(d - 1.0, 0.0) * (0.012 + 0.02 * uHigh));
  k = max(k, smoothstep(10.0, 13.2, ahead));
  c = mix(c, uHaze, k);
#if CLOUDS
  float cover = texture2D(uClouds, vCloud).a * 0.4 * uHigh * step(0.0, vCloud.y) * step(vCloud.y, 1.0);
  c = mix(c, mix(vec3(1.0), uHaze, k), cover);
#endif
#if TINT
  c = mix(c, vec3(1.0, 0.78, 0.45), deep * uSun * 0.4 * smoothstep(1.5, 9.0, ahead)); // the evening sun on the sea
  vec3 s = vec3(${TINT.join(', ')});
  vec3 dd = mix(((16.0 * c - 12.0) * c + 4.0) * c, sqrt(c), step(0.25, c));
  vec3 b = mix(c - (1.0 - 2.0 * s) * c * (1.0 - c), c + (2.0 * s - 1.0) * (dd - c), step(0.5, s));
  c = mix(c, b, uTint);
#endif
  gl_FragColor = vec4(c, 1.0);
}`;

// The soft-light blend of source colour s over backdrop c (0…1), mixed in by a: the tint of the empty
// background beyond the ground, matching the shader's.
function softLight(c, s, a) {
  const d = c <= 0.25 ? ((16 * c - 12) * c + 4) * c : Math.sqrt(c);
  const b = s <= 0.5 ? c - (1 - 2 * s) * c * (1 - c) : c + (2 * s - 1) * (d - c);
  return c + (b - c) * a;
}

let gl3 = null; // { cv, gl, programs, buf, aniso, ice, textures, frame, lost, soft, scale } or { failed: true }

function makeProgram(gl, vs, fs) {
  const p = gl.createProgram();
  for (const [type, src] of [[gl.VERTEX_SHADER, vs], [gl.FRAGMENT_SHADER, fs]]) {
    const s = gl.createShader(type);
    gl.shaderSource(s, src);
    gl.compileShader(s);
    if (!gl.getShaderParameter(s, gl.COMPILE_STATUS)) throw new Error(`fly: shader: ${gl.getShaderInfoLog(s)}`);
    gl.attachShader(p, s);
  }
  gl.linkProgram(p);
  if (!gl.getProgramParameter(p, gl.LINK_STATUS)) throw new Error(`fly: link: ${gl.getProgramInfoLog(p)}`);
  return p;
}

const UNIFORMS = ['uTile', 'uSrc', 'uRot', 'uView', 'uCloudMap', 'uTex', 'uClouds', 'uLift', 'uHigh', 'uTint', 'uSun', 'uHaze'];

// The ground's program for the flags, made when first needed: { prog, u (uniform places), a (corner attribute) }.
function groundProgram(g, clouds, tint) {
  const key = `${+clouds}${+tint}`;
  if (!g.programs[key]) {
    const { gl } = g, prog = makeProgram(gl, VERT, FRAG(clouds, tint));
    g.programs[key] = { prog, a: gl.getAttribLocation(prog, 'aCorner'), u: Object.fromEntries(UNIFORMS.map((n) => [n, gl.getUniformLocation(prog, n)])) };
  }
  return g.programs[key];
}

function setupGL() {
  if (gl3) return gl3;
  try {
    const cv = document.createElement('canvas');
    const gl = cv.getContext('webgl', { antialias: false, depth: false, alpha: false, premultipliedAlpha: true });
    if (!gl) throw new Error('fly: no WebGL');
    const buf = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, buf);
    gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([0, 0, 1, 0, 0, 1, 1, 1]), gl.STATIC_DRAW);
    // On a software renderer: a smaller canvas, one mipmap level a sample and no anisotropic filtering.
    const soft = isSoftwareGL({ getContext: () => gl });
    const aniso = soft ? null : gl.getExtension('EXT_texture_filter_anisotropic');
    const ice = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, ice);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 1, 1, 0, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array([...ICE, 255]));
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.NEAREST);
    gl3 = { cv, gl, programs: {}, buf, aniso, ice, textures: new Map(), frame: 0, lost: false, soft, scale: soft ? SOFT_SCALE : 1 };
    groundProgram(gl3, false, false);
    cv.addEventListener('webglcontextlost', (e) => { e.preventDefault(); gl3.lost = true; console.warn('fly: WebGL lost; flat map from now on'); });
  } catch (e) {
    console.warn('fly: drawing the flat map instead', e);
    gl3 = { failed: true };
  }
  return gl3;
}

const isPow2 = (n) => n > 0 && (n & (n - 1)) === 0;

function upload(g, key, img) {
  const { gl } = g;
  const tex = gl.createTexture();
  gl.bindTexture(gl.TEXTURE_2D, tex);
  gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, img);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
  if (isPow2(img.width) && isPow2(img.height)) {
    gl.generateMipmap(gl.TEXTURE_2D);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, g.soft ? gl.LINEAR_MIPMAP_NEAREST : gl.LINEAR_MIPMAP_LINEAR);
    if (g.aniso) gl.texParameterf(gl.TEXTURE_2D, g.aniso.TEXTURE_MAX_ANISOTROPY_EXT, Math.min(8, gl.getParameter(g.aniso.MAX_TEXTURE_MAX_ANISOTROPY_EXT)));
  } else gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
  const entry = { tex, used: g.frame };
  g.textures.set(key, entry);
  return entry;
}

// Drops the 60 least recently used textures (never the clouds, never one of this frame) above the cap.
function evict(g) {
  if (g.textures.size <= MAX_TEXTURES) return;
  const old = [...g.textures.entries()].filter(([k, e]) => k !== 'clouds' && e.used < g.frame)
    .sort((a, b) => a[1].used - b[1].used).slice(0, EVICT);
  for (const [k, e] of old) { g.gl.deleteTexture(e.tex); g.textures.delete(k); }
}

// The key of tile (z, x, y) or of its nearest ancestor in the offline set (none within reach: null).
function ownTile(z, x, y) {
  for (let up = 0; up <= MAX_UP && up <= z; up++) {
    const k = `${z - up}/${x >> up}/${y >> up}`;
    if (TILES.has(k)) return k;
  }
  return null;
}

// The picture to draw tile (z, x, y) from: itself or the nearest loaded ancestor, with the part that covers it.
function source(z, x, y, usable) {
  for (let up = 0; up <= MAX_UP && up <= z; up++) {
    const k = `${z - up}/${x >> up}/${y >> up}`;
    if (usable(k)) {
      const n = 1 << up, s = 1 / n;
      return { key: k, z: z - up, rect: [(x % n) * s, (y % n) * s, s, s] };
    }
  }
  return null;
}

function drawTileGL(g, u, src, tex, ox, oy, size) {
  const { gl } = g;
  gl.bindTexture(gl.TEXTURE_2D, tex);
  const [lg, lb] = seaLift(src.z);
  gl.uniform2f(u.uLift, lg, lb);
  gl.uniform4f(u.uTile, ox, oy, size, size);
  gl.uniform4f(u.uSrc, ...src.rect);
  gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
}

// Draws the ground for a W × H screen (device pixels) on the flight's own canvas, at g.scale of that size.
function drawGL(g, W, H, dpr, cam, psi, tiles, tint, sun) {
  const { gl } = g;
  g.frame++;
  const gw = Math.max(1, Math.round(W * g.scale)), gh = Math.max(1, Math.round(H * g.scale));
  if (g.cv.width !== gw || g.cv.height !== gh) { g.cv.width = gw; g.cv.height = gh; }
  gl.viewport(0, 0, gw, gh);
  const cssW = W / dpr, cssH = H / dpr, v = viewOf(cssW, cssH);
  const high = 1 - smooth((cam.Z - 5.5) / 3.5);
  // Beyond the ground's far edge the haze's own colour (the camera looks too far down to see the sky).
  const [hr, hg, hb] = HORIZON.map((c, i) => softLight(c, TINT[i], tint));
  gl.clearColor(hr, hg, hb, 1);
  gl.clear(gl.COLOR_BUFFER_BIT);

  // The earth's clouds on texture unit 1, laid over the ground while high up.
  let cloudTex = null;
  if (high > 0 && clouds) {
    let e = g.textures.get('clouds');
    if (!e) {
      gl.activeTexture(gl.TEXTURE1);
      e = upload(g, 'clouds', clouds);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.REPEAT);
      gl.activeTexture(gl.TEXTURE0);
    }
    e.used = g.frame;
    cloudTex = e.tex;
  }
  const p = groundProgram(g, !!cloudTex, tint > 0 || sun > 0), u = p.u;
  gl.useProgram(p.prog);
  gl.bindBuffer(gl.ARRAY_BUFFER, g.buf);
  gl.enableVertexAttribArray(p.a);
  gl.vertexAttribPointer(p.a, 2, gl.FLOAT, false, 0, 0);
  gl.disable(gl.BLEND);
  const c = project(cam.lat, cam.lon), world = 2 ** cam.Z;
  gl.uniform2f(u.uRot, Math.cos(psi), Math.sin(psi));
  gl.uniform4f(u.uView, v.Lb, v.h, v.kx, v.ky);
  gl.uniform3f(u.uCloudMap, c.x / 256, c.y / 256, 1 / (256 * world));
  gl.uniform3f(u.uHaze, ...HORIZON);
  gl.uniform1f(u.uHigh, high);
  gl.uniform1f(u.uTint, tint);
  gl.uniform1f(u.uSun, sun);
  gl.uniform1i(u.uTex, 0);
  gl.uniform1i(u.uClouds, 1);
  if (cloudTex) { gl.activeTexture(gl.TEXTURE1); gl.bindTexture(gl.TEXTURE_2D, cloudTex); }
  gl.activeTexture(gl.TEXTURE0);

  let uploads = 0;
  const onCard = (k) => g.textures.has(k);
  const usable = (k) => onCard(k) || (isLoaded(k) && uploads < MAX_UPLOADS);
  const textureOf = (key) => {
    let e = g.textures.get(key);
    if (!e) { e = upload(g, key, cache.get(key).img); uploads++; }
    e.used = g.frame;
    return e.tex;
  };

  // The map's own edge at ±85°: the zoom-3 edge rows stretched one world further, or the polar ice colour.
  // The view is all of a piece and its middle lies on the map, so an edge shows only where the view reaches
  // the map's top or bottom row of tiles (each draw has its price on a software renderer).
  const edges = [[0, (-256 - c.y) * world, 0.5 / 256], [7, (256 - c.y) * world, 255.5 / 256]]
    .filter(([row]) => tiles.some((t) => t.y === (row ? (1 << t.z) - 1 : 0)));
  for (let copy = -1; copy <= 1 && edges.length; copy++) {
    for (let x = 0; x < 8; x++) {
      const ox = ((copy * 8 + x) * 32 - c.x) * world, w = 32 * world;
      for (const [row, oy, vRow] of edges) {
        const key = `3/${x}/${row}`;
        const tex = usable(key) ? textureOf(key) : g.ice;
        gl.bindTexture(gl.TEXTURE_2D, tex);
        gl.uniform2f(u.uLift, 1, 1);
        gl.uniform4f(u.uTile, ox, oy, w, 256 * world);
        gl.uniform4f(u.uSrc, 0, vRow, 1, 0);
        gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
      }
    }
  }

  for (const t of tiles) {
    const src = source(t.z, t.x, t.y, usable) || source(t.z, t.x, t.y, onCard);
    if (!src) continue;
    drawTileGL(g, u, src, textureOf(src.key), t.ox, t.oy, t.u);
  }
  evict(g);
}

// ---- the flat fall-back ---------------------------------------------------------------------------------

function drawFlat(ctx, W, H, dpr, cam) {
  const zi = Math.max(0, Math.min(19, Math.round(cam.Z))), scale = 2 ** (cam.Z - zi) * dpr;
  const c = project(cam.lat, cam.lon), n = 1 << zi;
  const cx = c.x / 256 * n, cy = c.y / 256 * n; // the point looked at, in tiles of zoom zi
  const px = 256 * scale, x0 = W / 2 - cx * px, y0 = 0.4 * H - cy * px;
  ctx.fillStyle = '#0b1a2e';
  ctx.fillRect(0, 0, W, H);
  for (let j = Math.floor(-y0 / px); j <= Math.floor((H - y0) / px); j++) {
    if (j < 0 || j >= n) continue;
    for (let i = Math.floor(-x0 / px); i <= Math.floor((W - x0) / px); i++) {
      const x = ((i % n) + n) % n;
      const own = ownTile(zi, x, j);
      if (own) request(own, true);
      const src = source(zi, x, j, isLoaded);
      if (!src) continue;
      const img = cache.get(src.key).img, [u, v, s] = src.rect;
      ctx.drawImage(img, u * 256, v * 256, s * 256, s * 256, x0 + i * px, y0 + j * px, px + 0.5, px + 0.5);
    }
  }
  const high = 1 - smooth((cam.Z - 5.5) / 3.5);
  if (high > 0 && clouds) {
    ctx.globalAlpha = 0.4 * high;
    const wpx = n * px;
    for (let copy = -1; copy <= 1; copy++) ctx.drawImage(clouds, x0 + copy * wpx, y0, wpx, wpx);
    ctx.globalAlpha = 1;
  }
  const haze = 0.015 * (1 - smooth((cam.Z - 4) / 10));
  const g = ctx.createLinearGradient(0, 0, 0, H);
  g.addColorStop(0, `rgba(170,200,240,${haze * 2})`);
  g.addColorStop(1, `rgba(170,200,240,${haze})`);
  ctx.fillStyle = g;
  ctx.fillRect(0, 0, W, H);
}

// Draws the flight at tau over the whole W × H canvas of ctx (device pixels) and returns the camera.
export function draw(ctx, W, H, dpr, tau) {
  prefetch();
  tau = Math.max(0, Math.min(FLY_END, tau));
  const cssW = W / dpr, cssH = H / dpr;
  const cam = camAt(tau, cssW), psi = headAt(tau);
  const g = setupGL();
  const tint = 0.55 * smooth((tau * SLOW - 18) / 9);
  const sun = smooth((tau - 22) / 4) * (1 - smooth((tau - 33) / 3)); // the sun low over the sea on the way in
  if (g.failed || g.lost) {
    drawFlat(ctx, W, H, dpr, cam);
    if (tint > 0) {
      ctx.save();
      ctx.globalCompositeOperation = 'soft-light';
      ctx.fillStyle = `rgba(${TINT.map((v) => Math.round(v * 255)).join(',')},${tint})`;
      ctx.fillRect(0, 0, W, H);
      ctx.restore();
    }
  } else {
    // As fine as the ground canvas shows them (coarser where it is drawn at a reduced size).
    const tiles = chooseTiles(cam, psi, cssW, cssH, dpr * g.scale);
    // A tile the offline set lacks (a window or a renderer it was not planned for) is drawn from its nearest
    // ancestor in the set, which the view then asks for, not from whatever far one happens to be loaded.
    const own = new Set(tiles.map((t) => ownTile(t.z, t.x, t.y)).filter(Boolean));
    for (const k of own) request(k, true);
    lastView = { tiles: own.size, settled: [...own].filter(isSettled).length };
    drawGL(g, W, H, dpr, cam, psi, tiles, tint, sun);
    ctx.drawImage(g.cv, 0, 0, W, H);
  }
  return cam;
}
