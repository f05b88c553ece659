// The light from heaven over the Temple Mount: the storm whirlpool, the gold crack, the pillar of fire and
// the golden opening, drawn by one WebGL fragment shader in two passes (clouds, then light) on a small
// off-screen canvas laid over the film, or by a plain 2D fall-back. Everything follows the film time t.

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

const VERT = `attribute vec2 a; void main(){ gl_Position = vec4(a, 0.0, 1.0); }`;

const FRAG = `precision highp float;
uniform vec2 uSize, uEye, uStrike;
uniform float uT, uK, uOpen, uCrack, uPillar, uFlick, uMode;
uniform sampler2D uClouds;
float hash(vec3 p){ p = fract(p * 0.3183099 + vec3(0.71, 0.113, 0.419)); p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z)); }
float vnoise(vec3 x){ vec3 i = floor(x), f = fract(x); f = f * f * (3.0 - 2.0 * f);
  return mix(mix(mix(hash(i), hash(i + vec3(1,0,0)), f.x), mix(hash(i + vec3(0,1,0)), hash(i + vec3(1,1,0)), f.x), f.y),
             mix(mix(hash(i + vec3(0,0,1)), hash(i + vec3(1,0,1)), f.x), mix(hash(i + vec3(0,1,1)), hash(i + vec3(1,1,1)), f.x), f.y), f.z); }
float fbm(vec3 p){ float s = 0.0, w = 0.5;
  for (int o = 0; o < 5; o++) { s += w * vnoise(p); p = p * 2.03 + vec3(1.7, 9.2, 3.1); w *= 0.5; }
  return s; }
void main(){
  vec2 p = vec2(gl_FragCoord.x, uSize.y - gl_FragCoord.y);
  float H = uSize.y;
  vec2 d = (p - uEye) / H;
  vec2 q = vec2(d.x, 2.4 * d.y);
  float r = max(length(q), 0.004), a = atan(q.y, q.x), lam = log(r);
  float a2 = a - 2.1 * lam + uT * (0.18 + 0.32 * uK);
  float e = 0.018 + 0.03 * uK + 0.13 * uOpen;
  if (uMode < 0.5) {
    vec3 np = vec3(1.8 * cos(a2), 1.8 * sin(a2), 1.3 * lam - 0.22 * uT);
    float n = fbm(np), m = fbm(np * 0.98 + vec3(0.0, 0.0, 0.12));
    float c = texture2D(uClouds, vec2(a2 / 6.2831853, 0.42 * lam - 0.035 * uT)).a;
    float dens = smoothstep(0.36, 0.82, 0.78 * n + 1.4 * c);
    float R = 0.18 + 1.25 * uK;
    float cover = 1.0 - smoothstep(R * 0.5, R, r);
    float sky = 1.0 - smoothstep(0.34, 0.62, p.y / H);
    float hole = smoothstep(0.55 * e, 1.15 * e, r);
    float op = clamp(cover * sky * hole * mix(0.62, 1.0, dens) * uK, 0.0, 1.0);
    vec3 col = mix(vec3(0.055, 0.05, 0.065), vec3(0.30, 0.27, 0.29), clamp(5.0 * (n - m) + 0.5, 0.0, 1.0) * dens);
    float out_ = max(r - e, 0.0);
    col += vec3(1.0, 0.40, 0.10) * exp(-4.5 * out_) * (0.35 + 0.65 * uK) * (0.35 + 0.9 * dens) * 0.9;
    col += vec3(1.0, 0.78, 0.42) * uOpen * exp(-9.0 * out_) * 1.1;
    col += vec3(0.72, 0.78, 1.0) * uFlick * dens * (1.0 - smoothstep(0.05, 0.7, r)) * 0.9;
    gl_FragColor = vec4(col * op, op);
    return;
  }
  vec3 L = vec3(1.0, 0.88, 0.62) * uOpen * (1.0 - smoothstep(0.25 * e, 1.3 * e, r)) * 1.3;
  L += vec3(1.0, 0.7, 0.35) * (0.5 * uOpen + 0.25 * uCrack) * exp(-7.0 * r);
  if (uCrack > 0.001) {
    float y0 = 0.09 * (fbm(vec3(5.0 * d.x, 0.3, 1.0)) - 0.5) + 0.016 * (vnoise(vec3(28.0 * d.x, 3.0, 0.0)) - 0.5);
    float dy = abs(d.y - y0), len = 0.75 * uCrack, w = 0.0022 + 0.004 * uOpen;
    float along = 1.0 - smoothstep(0.75 * len, len, abs(d.x));
    L += vec3(1.0, 0.9, 0.6) * (1.2 * exp(-dy / w) + 0.45 * exp(-dy / (7.0 * w))) * (1.0 - 0.7 * uOpen) * along;
  }
  if (uPillar > 0.001) {
    float s = (p.y - uEye.y) / max(uStrike.y - uEye.y, 1.0);
    float endS = clamp(1.6 * uPillar, 0.0, 1.0);
    float ends = smoothstep(-0.02, 0.03, s) * (1.0 - smoothstep(endS - 0.03, endS + 0.01, s));
    float cx = mix(uEye.x, uStrike.x, clamp(s, 0.0, 1.0));
    float dx = (p.x - cx) / H;
    float wp = 0.01 + 0.05 * uPillar * (0.7 + 0.3 * s);
    float tau = fbm(vec3(16.0 * dx, 3.5 * p.y / H - 7.0 * uT, 0.7 * uT));
    vec3 P = vec3(1.0, 0.98, 0.9) * 1.5 * exp(-pow(dx / (0.32 * wp), 2.0));
    P += vec3(1.0, 0.52, 0.14) * exp(-pow(dx / (wp * (0.75 + 0.6 * tau)), 2.0)) * (0.5 + 0.9 * tau);
    P += vec3(1.0, 0.6, 0.3) * 0.22 * exp(-abs(dx) / 0.16);
    L += P * ends * min(1.0, 3.0 * uPillar);
    vec2 sd = (p - uStrike) / H;
    float rho = length(vec2(sd.x, 1.8 * sd.y));
    L += vec3(1.0, 0.8, 0.5) * exp(-rho / 0.07) * smoothstep(0.55, 0.65, uPillar) * 1.2;
  }
  gl_FragColor = vec4(clamp(L, 0.0, 1.0), 1.0);
}`;

let state = null;

function compile(gl, type, src) {
  const s = gl.createShader(type);
  gl.shaderSource(s, src);
  gl.compileShader(s);
  if (!gl.getShaderParameter(s, gl.COMPILE_STATUS)) throw new Error(`heaven: shader: ${gl.getShaderInfoLog(s)}`);
  return s;
}

// Once per page: the off-screen canvas with its WebGL context, the shader, the strip and the cloud texture
// (one faint white pixel until earth_clouds_1024.png from realUrl has loaded); `failed` when any is missing.
export function init(realUrl = 'assets/real/') {
  if (state) return state;
  state = { failed: false };
  try {
    const cv = document.createElement('canvas');
    cv.width = cv.height = 64;
    const gl = cv.getContext('webgl', { premultipliedAlpha: true, preserveDrawingBuffer: true, antialias: false, alpha: true });
    if (!gl) throw new Error('heaven: no WebGL');
    const prog = gl.createProgram();
    gl.attachShader(prog, compile(gl, gl.VERTEX_SHADER, VERT));
    gl.attachShader(prog, compile(gl, gl.FRAGMENT_SHADER, FRAG));
    gl.linkProgram(prog);
    if (!gl.getProgramParameter(prog, gl.LINK_STATUS)) throw new Error(`heaven: link: ${gl.getProgramInfoLog(prog)}`);
    gl.useProgram(prog);
    const buf = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, buf);
    gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
    const loc = gl.getAttribLocation(prog, 'a');
    gl.enableVertexAttribArray(loc);
    gl.vertexAttribPointer(loc, 2, gl.FLOAT, false, 0, 0);
    const u = {};
    for (const n of ['uSize', 'uEye', 'uStrike', 'uT', 'uK', 'uOpen', 'uCrack', 'uPillar', 'uFlick', 'uMode', 'uClouds']) u[n] = gl.getUniformLocation(prog, n);
    const tex = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, tex);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 1, 1, 0, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array([255, 255, 255, 40]));
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
    gl.uniform1i(u.uClouds, 0);
    const img = new Image();
    img.crossOrigin = 'anonymous';
    img.onload = () => {
      try {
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
    Object.assign(state, { cv, gl, u });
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
  const sc = mobile ? 0.4 : 0.55;
  const w = Math.max(64, Math.round(W * sc)), h = Math.max(64, Math.round(H * sc));
  const { cv, gl, u } = s;
  if (cv.width !== w || cv.height !== h) { cv.width = w; cv.height = h; }
  gl.viewport(0, 0, w, h);
  const kx = w / W, ky = h / H;
  gl.uniform2f(u.uSize, w, h);
  gl.uniform2f(u.uEye, ex * kx, ey * ky);
  gl.uniform2f(u.uStrike, gx * kx, gy * ky);
  gl.uniform1f(u.uT, t);
  gl.uniform1f(u.uK, ph.k);
  gl.uniform1f(u.uOpen, ph.open);
  gl.uniform1f(u.uCrack, ph.crack);
  gl.uniform1f(u.uPillar, ph.pillar);
  gl.uniform1f(u.uFlick, ph.flick);
  ctx.imageSmoothingEnabled = true;
  if (ph.k > 0.001) {
    gl.clearColor(0, 0, 0, 0);
    gl.clear(gl.COLOR_BUFFER_BIT);
    gl.uniform1f(u.uMode, 0);
    gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
    ctx.drawImage(cv, 0, 0, W, H);
  }
  if (ph.open > 0.001 || ph.crack > 0.001 || ph.pillar > 0.001) {
    gl.clearColor(0, 0, 0, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    gl.uniform1f(u.uMode, 1);
    gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
    ctx.globalCompositeOperation = 'lighter';
    ctx.drawImage(cv, 0, 0, W, H);
  }
  ctx.restore();
  return ph;
}
