// The light from heaven over the Temple Mount: the storm whirlpool, the gold crack, the pillar of fire and
// the golden opening, drawn with WebGL in two passes (clouds, then light) on a small off-screen canvas laid
// over the film, or by a plain 2D fall-back. Everything follows the film time t.
import { isSoftwareGL } from '../room3d.js';

export const HT = { storm0: 17.5, storm1: 21.5, crack0: 22.5, crack1: 23.6, pillar0: 23.6, impact: 24.1,
  calm0: 25.4, calm1: 30, close0: 33, close1: 37 };

const ease = (t, a, b) => { const x = Math.max(0, Math.min(1, (t - a) / (b - a))); return x * x * (3 - 2 * x); };
const fract = (x) => x - Math.floor(x);

// Lightning inside the clouds: nine slots a second, a fixed pattern so the same strikes show every time.
function flicker(t) {
  if (t <= 18.6 || t >= 23.4) return 0;
  const h = fract(Math.abs(Math.sin(12.9898 * Math.floor(t * 9)) * 43758.5453));
  return h > 0.86 ? (h - 0.86) / 0.14 * (0.6 + 0.4 * Math.sin(60 * t)) : 0;
}

// The phase record at film time t.
export function phase(t) {
  return {
    k: ease(t, 17.5, 21.5) * (1 - ease(t, 25.4, 30)),
    open: ease(t, 23.4, 24.2) * (1 - ease(t, 33, 37)),
    crack: ease(t, 22.5, 23.6) * (1 - ease(t, 24.1, 25.3)),
    pillar: ease(t, 23.6, 24.1) * (1 - ease(t, 24.6, 26.7)),
    flick: flicker(t),
    flash: t < 24.1 ? 0 : Math.max(0, 1 - (t - 24.1) / 0.9) * ease(t, 24.1, 24.16),
  };
}

// Every program draws the strip over the rectangle uRect (clip space); most over the whole canvas.
const VERT = `attribute vec2 a; uniform vec4 uRect;
void main(){ gl_Position = vec4(mix(uRect.xy, uRect.zw, a * 0.5 + 0.5), 0.0, 1.0); }`;

const NOISE = `float hash(vec3 p){ p = fract(p * 0.3183099 + vec3(0.71, 0.113, 0.419)); p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z)); }
float vnoise(vec3 x){ vec3 i = floor(x), f = fract(x); f = f * f * (3.0 - 2.0 * f);
  return mix(mix(mix(hash(i), hash(i + vec3(1,0,0)), f.x), mix(hash(i + vec3(0,1,0)), hash(i + vec3(1,1,0)), f.x), f.y),
             mix(mix(hash(i + vec3(0,0,1)), hash(i + vec3(1,0,1)), f.x), mix(hash(i + vec3(0,1,1)), hash(i + vec3(1,1,1)), f.x), f.y), f.z); }
float fbm(vec3 p){ float s = 0.0, w = 0.5;
  for (int o = 0; o < 5; o++) { s += w * vnoise(p); p = p * 2.03 + vec3(1.7, 9.2, 3.1); w *= 0.5; }
  return s; }`;

// The storm's noise is made once into a square picture, so the storm's frames only look it up. Across, the
// angle round the eye (a full turn, repeating); down, the depth z from Z0 to Z1 (z = 1.3 log r − 0.22 t
// covers it while the storm shows). Red: the swirl's noise, green: its slightly shifted twin for the light
// on the clouds' edges, blue: the gold crack's line, a function of the distance across from the eye only
// (−2 to 2 screen heights across the picture).
const BAKE = 512, Z0 = -14, Z1 = -3, CRACK_SPAN = 2, CRACK_SCALE = 0.12;

const BAKE_FRAG = `precision highp float;
${NOISE}
void main(){
  vec2 uv = gl_FragCoord.xy / ${BAKE}.0;
  float a = 6.2831853 * uv.x, z = mix(${Z0}.0, ${Z1}.0, uv.y);
  vec3 np = vec3(1.8 * cos(a), 1.8 * sin(a), z);
  float dx = (2.0 * uv.x - 1.0) * ${CRACK_SPAN}.0;
  float y0 = 0.09 * (fbm(vec3(5.0 * dx, 0.3, 1.0)) - 0.5) + 0.016 * (vnoise(vec3(28.0 * dx, 3.0, 0.0)) - 0.5);
  gl_FragColor = vec4(fbm(np), fbm(np * 0.98 + vec3(0.0, 0.0, 0.12)), 0.5 + y0 / ${CRACK_SCALE}, 1.0);
}`;

// The place of a pixel and its polar terms round the eye, shared by the storm's programs.
const POLAR = `uniform vec2 uSize, uEye;
uniform float uT, uK, uOpen;
vec2 P; float SH; vec2 D; float R, LAM, A2, E;
void polar(){
  P = vec2(gl_FragCoord.x, uSize.y - gl_FragCoord.y);
  SH = uSize.y;
  D = (P - uEye) / SH;
  vec2 q = vec2(D.x, 2.4 * D.y);
  R = max(length(q), 0.004); LAM = log(R);
  A2 = atan(q.y, q.x) - 2.1 * LAM + uT * (0.18 + 0.32 * uK);
  E = 0.018 + 0.03 * uK + 0.13 * uOpen;
}`;

// Pass one: the whirlpool of dark cloud lit by fire from the eye, drawn over the city.
const CLOUD_FRAG = `precision highp float;
${POLAR}
uniform float uFlick;
uniform sampler2D uClouds, uNoise;
void main(){
  polar();
  vec4 nm = texture2D(uNoise, vec2(A2 / 6.2831853, ((1.3 * LAM - 0.22 * uT) - (${Z0}.0)) / (${Z1 - Z0}.0)));
  float n = nm.r, m = nm.g;
  float c = texture2D(uClouds, vec2(A2 / 6.2831853, 0.42 * LAM - 0.035 * uT)).a;
  float dens = smoothstep(0.36, 0.82, 0.78 * n + 1.4 * c);
  float Rc = 0.18 + 1.25 * uK;
  float cover = 1.0 - smoothstep(Rc * 0.5, Rc, R);
  float sky = 1.0 - smoothstep(0.34, 0.62, P.y / SH);
  float hole = smoothstep(0.55 * E, 1.15 * E, R);
  float op = clamp(cover * sky * hole * mix(0.62, 1.0, dens) * uK, 0.0, 1.0);
  vec3 col = mix(vec3(0.055, 0.05, 0.065), vec3(0.30, 0.27, 0.29), clamp(5.0 * (n - m) + 0.5, 0.0, 1.0) * dens);
  float out_ = max(R - E, 0.0);
  col += vec3(1.0, 0.40, 0.10) * exp(-4.5 * out_) * (0.35 + 0.65 * uK) * (0.35 + 0.9 * dens) * 0.9;
  col += vec3(1.0, 0.78, 0.42) * uOpen * exp(-9.0 * out_) * 1.1;
  col += vec3(0.72, 0.78, 1.0) * uFlick * dens * (1.0 - smoothstep(0.05, 0.7, R)) * 0.9;
  gl_FragColor = vec4(col * op, op);
}`;

// The pillar's reach along its length (0 at the eye, 1 at the strike) and its width at s.
const PILLAR = `uniform vec2 uStrike; uniform float uPillar;
float S_; float ENDS; float DX; float WP;
void pillar(){
  S_ = (P.y - uEye.y) / max(uStrike.y - uEye.y, 1.0);
  float endS = clamp(1.6 * uPillar, 0.0, 1.0);
  ENDS = smoothstep(-0.02, 0.03, S_) * (1.0 - smoothstep(endS - 0.03, endS + 0.01, S_)) * min(1.0, 3.0 * uPillar);
  DX = (P.x - mix(uEye.x, uStrike.x, clamp(S_, 0.0, 1.0))) / SH;
  WP = 0.01 + 0.05 * uPillar * (0.7 + 0.3 * S_);
}`;

// Pass two, added over the picture: the golden opening, and with CRACK the gold crack, with PILLAR the
// pillar's wide glow and the light where it strikes (separate programs: a software renderer would work out
// every branch).
const LIGHT_FRAG = (crack, pillar) => `precision highp float;
#define CRACK ${crack ? 1 : 0}
#define PILLAR ${pillar ? 1 : 0}
${POLAR}
${PILLAR}
uniform float uCrack;
uniform sampler2D uNoise;
void main(){
  polar();
  vec3 L = vec3(1.0, 0.88, 0.62) * uOpen * (1.0 - smoothstep(0.25 * E, 1.3 * E, R)) * 1.3;
  L += vec3(1.0, 0.7, 0.35) * (0.5 * uOpen + 0.25 * uCrack) * exp(-7.0 * R);
#if CRACK
  float y0 = (texture2D(uNoise, vec2(0.5 + 0.5 * D.x / ${CRACK_SPAN}.0, 0.5)).b - 0.5) * ${CRACK_SCALE};
  float dy = abs(D.y - y0), len = max(0.75 * uCrack, 1e-4), w = 0.0022 + 0.004 * uOpen;
  float along = 1.0 - smoothstep(0.75 * len, len, abs(D.x));
  L += vec3(1.0, 0.9, 0.6) * (1.2 * exp(-dy / w) + 0.45 * exp(-dy / (7.0 * w))) * (1.0 - 0.7 * uOpen) * along;
#endif
#if PILLAR
  pillar();
  L += vec3(1.0, 0.6, 0.3) * 0.22 * exp(-abs(DX) / 0.16) * ENDS;
  vec2 sd = (P - uStrike) / SH;
  float rho = length(vec2(sd.x, 1.8 * sd.y));
  L += vec3(1.0, 0.8, 0.5) * exp(-rho / 0.07) * smoothstep(0.55, 0.65, uPillar) * 1.2;
#endif
  gl_FragColor = vec4(clamp(L, 0.0, 1.0), 1.0);
}`;

// The pillar's fiery core, added only over the band it can reach (its noise is costly).
const CORE_FRAG = `precision highp float;
${POLAR}
${PILLAR}
${NOISE}
void main(){
  polar();
  pillar();
  float tau = fbm(vec3(16.0 * DX, 3.5 * P.y / SH - 7.0 * uT, 0.7 * uT));
  vec3 C = vec3(1.0, 0.98, 0.9) * 1.5 * exp(-pow(DX / (0.32 * WP), 2.0));
  C += vec3(1.0, 0.52, 0.14) * exp(-pow(DX / (WP * (0.75 + 0.6 * tau)), 2.0)) * (0.5 + 0.9 * tau);
  gl_FragColor = vec4(C * ENDS, 1.0);
}`;
// The core's reach either side of its centre line, in screen heights (its widest glow is gone by then).
const CORE_REACH = 0.22;
// The storm canvas's share of the film's canvas each way (smaller on phones and on a software renderer,
// where the film's canvas is itself reduced: 0.42 of it is about 0.32 of the window).
const SCALE = 0.55, SOFT_SCALE = 0.42, MOBILE_SCALE = 0.4;

let state = null;

function compile(gl, type, src) {
  const s = gl.createShader(type);
  gl.shaderSource(s, src);
  gl.compileShader(s);
  if (!gl.getShaderParameter(s, gl.COMPILE_STATUS)) throw new Error(`heaven: shader: ${gl.getShaderInfoLog(s)}`);
  return s;
}

const UNIFORMS = ['uRect', 'uSize', 'uEye', 'uStrike', 'uT', 'uK', 'uOpen', 'uCrack', 'uPillar', 'uFlick', 'uClouds', 'uNoise'];

// A program of VERT and frag with its uniforms' places and the strip bound to its corner attribute.
function program(gl, frag) {
  const prog = gl.createProgram();
  gl.attachShader(prog, compile(gl, gl.VERTEX_SHADER, VERT));
  gl.attachShader(prog, compile(gl, gl.FRAGMENT_SHADER, frag));
  gl.linkProgram(prog);
  if (!gl.getProgramParameter(prog, gl.LINK_STATUS)) throw new Error(`heaven: link: ${gl.getProgramInfoLog(prog)}`);
  const u = {};
  for (const n of UNIFORMS) u[n] = gl.getUniformLocation(prog, n);
  gl.useProgram(prog);
  const loc = gl.getAttribLocation(prog, 'a');
  gl.enableVertexAttribArray(loc);
  gl.vertexAttribPointer(loc, 2, gl.FLOAT, false, 0, 0);
  gl.uniform4f(u.uRect, -1, -1, 1, 1);
  if (u.uClouds) gl.uniform1i(u.uClouds, 0);
  if (u.uNoise) gl.uniform1i(u.uNoise, 1);
  return { prog, u };
}

// Makes the storm's noise picture on texture unit 1, once.
function bakeNoise(gl) {
  const tex = gl.createTexture();
  gl.activeTexture(gl.TEXTURE1);
  gl.bindTexture(gl.TEXTURE_2D, tex);
  gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, BAKE, BAKE, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.REPEAT);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
  const fb = gl.createFramebuffer();
  gl.bindFramebuffer(gl.FRAMEBUFFER, fb);
  gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, tex, 0);
  if (gl.checkFramebufferStatus(gl.FRAMEBUFFER) !== gl.FRAMEBUFFER_COMPLETE) throw new Error('heaven: cannot draw into a texture');
  const bake = program(gl, BAKE_FRAG);
  gl.viewport(0, 0, BAKE, BAKE);
  gl.bindTexture(gl.TEXTURE_2D, null);
  gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
  gl.bindFramebuffer(gl.FRAMEBUFFER, null);
  gl.deleteFramebuffer(fb);
  gl.deleteProgram(bake.prog);
  gl.bindTexture(gl.TEXTURE_2D, tex);
  gl.activeTexture(gl.TEXTURE0);
}

// Once per page: the off-screen canvas with its WebGL context, the programs, the baked noise and the cloud
// texture (one faint white pixel until earth_clouds_1024.png from realUrl has loaded); `failed` when any is
// missing, `soft` on a software renderer.
export function init(realUrl = 'assets/real/') {
  if (state) return state;
  state = { failed: false };
  try {
    const cv = document.createElement('canvas');
    cv.width = cv.height = 64;
    const gl = cv.getContext('webgl', { premultipliedAlpha: true, preserveDrawingBuffer: true, antialias: false, alpha: true });
    if (!gl) throw new Error('heaven: no WebGL');
    const buf = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, buf);
    gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
    bakeNoise(gl);
    const soft = isSoftwareGL({ getContext: () => gl });
    const cloud = program(gl, CLOUD_FRAG), core = program(gl, CORE_FRAG);
    const light = [0, 1, 2, 3].map((k) => program(gl, LIGHT_FRAG(k & 1, k & 2)));
    const tex = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, tex);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 1, 1, 0, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array([255, 255, 255, 40]));
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
    const img = new Image();
    img.crossOrigin = 'anonymous';
    img.onload = () => {
      try {
        gl.activeTexture(gl.TEXTURE0);
        gl.bindTexture(gl.TEXTURE_2D, tex);
        gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, img);
        // The map is 1024 × 512: repeat needs powers of two, which it has; mipmaps keep the far spiral calm.
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.REPEAT);
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.REPEAT);
        gl.generateMipmap(gl.TEXTURE_2D);
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR_MIPMAP_LINEAR);
      } catch (e) { console.warn('heaven: cloud picture', e); }
    };
    img.src = `${realUrl}earth_clouds_1024.png?v=6`;
    Object.assign(state, { cv, gl, cloud, light, core, soft, scale: soft ? SOFT_SCALE : SCALE });
  } catch (e) {
    console.warn('heaven: drawing the plain light instead', e);
    state.failed = true;
  }
  return state;
}

// The plain light without WebGL: a dark-and-fire glow round the eye, the gold opening, the column of light.
function drawFallback(ctx, W, H, ph, ex, ey, gx, gy) {
  const M = Math.max(W, H);
  if (ph.k > 0) {
    const g = ctx.createRadialGradient(ex, ey, 0, ex, ey, 0.7 * M);
    g.addColorStop(0, `rgba(255,110,30,${0.6 * ph.k})`);
    g.addColorStop(0.15, `rgba(40,30,35,${0.85 * ph.k})`);
    g.addColorStop(1, 'rgba(40,30,35,0)');
    ctx.fillStyle = g;
    ctx.fillRect(0, 0, W, 0.65 * H);
  }
  ctx.globalCompositeOperation = 'lighter';
  if (ph.open > 0) {
    const g = ctx.createRadialGradient(ex, ey, 0, ex, ey, 0.15 * M);
    g.addColorStop(0, `rgba(255,240,200,${ph.open})`);
    g.addColorStop(1, 'rgba(255,150,40,0)');
    ctx.fillStyle = g;
    ctx.fillRect(ex - 0.15 * M, ey - 0.15 * M, 0.3 * M, 0.3 * M);
  }
  if (ph.pillar > 0) {
    const w = 0.05 * H * ph.pillar, bottom = ey + (gy - ey) * Math.min(1, 1.6 * ph.pillar);
    const g = ctx.createLinearGradient(gx - w, 0, gx + w, 0);
    g.addColorStop(0, 'rgba(255,140,40,0)');
    g.addColorStop(0.5, `rgba(255,250,230,${Math.min(1, 2 * ph.pillar)})`);
    g.addColorStop(1, 'rgba(255,140,40,0)');
    ctx.fillStyle = g;
    ctx.fillRect(gx - w, ey, 2 * w, bottom - ey);
  }
  ctx.globalCompositeOperation = 'source-over';
}

// Draws the storm and the light for film time t over ctx (W × H pixels): (ex, ey) the whirlpool's eye,
// (gx, gy) where the pillar strikes, alpha the scene's own fade. Returns the phase record.
export function draw(ctx, W, H, t, ex, ey, gx, gy, mobile, alpha) {
  const ph = phase(t);
  if (alpha <= 0 || (ph.k <= 0.001 && ph.open <= 0.001 && ph.pillar <= 0.001)) return ph;
  const s = init();
  ctx.save();
  ctx.globalAlpha = alpha;
  if (s.failed) { drawFallback(ctx, W, H, ph, ex, ey, gx, gy); ctx.restore(); return ph; }
  const sc = mobile ? Math.min(MOBILE_SCALE, s.scale) : s.scale;
  const w = Math.max(64, Math.round(W * sc)), h = Math.max(64, Math.round(H * sc));
  const { cv, gl } = s;
  if (cv.width !== w || cv.height !== h) { cv.width = w; cv.height = h; }
  gl.viewport(0, 0, w, h);
  const kx = w / W, ky = h / H, eye = [ex * kx, ey * ky], strike = [gx * kx, gy * ky];
  const use = ({ prog, u }) => {
    gl.useProgram(prog);
    gl.uniform2f(u.uSize, w, h);
    gl.uniform2f(u.uEye, ...eye);
    gl.uniform2f(u.uStrike, ...strike);
    gl.uniform1f(u.uT, t);
    gl.uniform1f(u.uK, ph.k);
    gl.uniform1f(u.uOpen, ph.open);
    gl.uniform1f(u.uCrack, ph.crack);
    gl.uniform1f(u.uPillar, ph.pillar);
    gl.uniform1f(u.uFlick, ph.flick);
    return u;
  };
  ctx.imageSmoothingEnabled = true;
  if (ph.k > 0.001) {
    gl.clearColor(0, 0, 0, 0);
    gl.clear(gl.COLOR_BUFFER_BIT);
    use(s.cloud);
    gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
    ctx.drawImage(cv, 0, 0, W, H);
  }
  if (ph.open > 0.001 || ph.crack > 0.001 || ph.pillar > 0.001) {
    gl.clearColor(0, 0, 0, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    use(s.light[(ph.crack > 0.001 ? 1 : 0) + (ph.pillar > 0.001 ? 2 : 0)]);
    gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
    if (ph.pillar > 0.001) {
      // The core over the band from the eye down to where the pillar has reached, as wide as it can glow.
      const u = use(s.core), reach = CORE_REACH * h, span = Math.max(strike[1] - eye[1], 1);
      const x0 = Math.min(eye[0], strike[0]) - reach, x1 = Math.max(eye[0], strike[0]) + reach;
      const y0 = eye[1] - 0.03 * span, y1 = eye[1] + (Math.min(1, 1.6 * ph.pillar) + 0.02) * span;
      const clipX = (x) => Math.max(-1, Math.min(1, 2 * x / w - 1)), clipY = (y) => Math.max(-1, Math.min(1, 1 - 2 * y / h));
      gl.uniform4f(u.uRect, clipX(x0), clipY(y1), clipX(x1), clipY(y0));
      gl.enable(gl.BLEND);
      gl.blendFunc(gl.ONE, gl.ONE);
      gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
      gl.disable(gl.BLEND);
    }
    ctx.globalCompositeOperation = 'lighter';
    ctx.drawImage(cv, 0, 0, W, H);
  }
  ctx.restore();
  return ph;
}
