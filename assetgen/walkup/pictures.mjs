// The walk-up rooms' cut-outs and the points the rooms read from them. Every function returns
// { canvas, points }; points are fractions of the picture (see index.mjs for how the rooms use them).
import { makeCanvas, cropTight, keepInside } from '../kit/index.mjs';
import { posed } from './people.mjs';
import * as props from './props.mjs';

const r4 = (v) => +v.toFixed(4);

// Poses that take turns in one place share one frame: each is drawn on the same roomy canvas, then all are
// cut to the box round every one of them, so they line up and none keeps an empty margin. `draw(pose)`
// returns posed()'s uncropped { canvas, points }; the points come back as fractions of the shared cut.
const sharedCuts = new Map();
function cutTogether(key, poses, draw) {
  if (sharedCuts.has(key)) return sharedCuts.get(key);
  const drawn = poses.map((pose) => [pose, draw(pose)]);
  const boxes = drawn.map(([, d]) => keepInside(d.canvas, { threshold: 8, open: ['bottom'] }));
  const x0 = Math.min(...boxes.map((b) => b.x)), y0 = Math.min(...boxes.map((b) => b.y));
  const x1 = Math.max(...boxes.map((b) => b.x + b.width)), y1 = Math.max(...boxes.map((b) => b.y + b.height));
  const cuts = Object.fromEntries(drawn.map(([pose, { canvas, points }]) => {
    const { canvas: cut, ctx } = makeCanvas(x1 - x0, y1 - y0);
    ctx.drawImage(canvas, -x0, -y0);
    const frac = ({ x, y }) => ({ x: r4((x * canvas.width - x0) / (x1 - x0)), y: r4((y * canvas.height - y0) / (y1 - y0)) });
    return [pose, { canvas: cut, points: Object.fromEntries(Object.entries(points).map(([k, v]) => [k, frac(v)])) }];
  }));
  sharedCuts.set(key, cuts);
  return cuts;
}

// ---- the throne hall ----
export const THRONE = { W: 320, H: 400, seat: 0.555 };
export function thronePicture() {
  const { W, H, seat } = THRONE;
  const { canvas, ctx } = makeCanvas(W, H);
  props.throne(ctx, W, H, seat * H);
  return { canvas, points: { seat } };
}

// The little king on his seat, facing right, with his crown; with the glass in his hand when `cup`.
export function kingPicture(cup) {
  const k = 300;
  const out = posed('pimbo', cup ? 'sitCup' : 'sitThrone', {
    height: k,
    front: (ctx, at) => {
      props.crown(ctx, at.head[0] - 2, at.head[1] + 14, k * 0.15);
      if (cup) props.glass(ctx, at.near[0] + 4, at.near[1] + 22, 54, -0.3);
    },
  });
  return { canvas: out.canvas, points: { hand: out.points.near } };
}

// The footman facing left: carrying the glass on a tray, or bowing once it is given; one frame cut to fit both.
export const HELPER = { W: 300, H: 360, x: 170, feetY: 356 };
export function helperPicture(bow) {
  const { W, H, x, feetY } = HELPER;
  const out = cutTogether('helper', ['carry', 'bow'], (pose) => posed('nodrel', pose, {
    height: 300, flip: true, W, H, x, feetY, crop: false,
    front: pose === 'bow' ? null : (ctx, at) => {
      props.tray(ctx, at.near[0] + 4, at.near[1] - 4, 70);
      props.glass(ctx, at.near[0] + 4, at.near[1] - 8, 58);
    },
  }))[bow ? 'bow' : 'carry'];
  return { canvas: out.canvas, points: { hands: out.points.near } };
}

export function glassPicture() {
  const { canvas, ctx } = makeCanvas(90, 170);
  props.glass(ctx, 45, 164, 120);
  return { canvas: cropTight(canvas, 8).canvas, points: {} };
}

// ---- the copy room ----
// The copier's frame, laid out from its measured fractions (kept as the room record has them).
export const COPIER = { W: 328, H: 400, top: 0.745, babyDx: -0.08, glassW: 0.5, btnX: 0.237, btnY: 0.646, trayX: 0.2, trayEnd: 0.47, trayY: 0.585 };
export function copierFrame(f = COPIER) {
  const cx = f.W / 2, gc = cx + f.babyDx * f.W;
  return {
    W: f.W, H: f.H, glassY: f.H * (1 - f.top), glassX0: gc - (f.glassW * f.W) / 2, glassX1: gc + (f.glassW * f.W) / 2,
    bx: cx - f.btnX * f.W, by: f.H * (1 - f.btnY), trayY: f.H * (1 - f.trayY), trayX0: cx + f.trayX * f.W, trayX1: cx + f.trayEnd * f.W,
  };
}
export function copierPicture(open) {
  const f = copierFrame();
  const { canvas, ctx } = makeCanvas(f.W, f.H);
  props.copier(ctx, f, open);
  const { W, H, ...fractions } = COPIER;
  return { canvas, points: { aspect: r4(W / H), ...fractions } };
}

export const babyPicture = (pose) => {
  const out = posed('pelnobaby', pose, { height: 300 });
  return { canvas: out.canvas, points: {} };
};

// The big sister facing right (towards the copier) in one frame for all three poses, cut to fit them.
export const YARNI = { W: 300, H: 400, x: 130, feetY: 396 };
export function yarniPicture(pose) {
  const out = cutTogether('yarni', ['stand', 'press', 'clap'], (p) => posed('yarni', p, { height: 360, W: YARNI.W, H: YARNI.H, x: YARNI.x, feetY: YARNI.feetY, crop: false }))[pose];
  return { canvas: out.canvas, points: { hand: out.points.near } };
}

// ---- the simcha stage ----
// The singer behind his keyboard, facing right, the microphone before his mouth; one frame for all three.
export const SINGER = { W: 320, H: 400, x: 120, feetY: 396, keysY: 196, mic: [196, 92] };
export function singerPicture(pose) {
  const { W, H, x, feetY, keysY, mic } = SINGER;
  const out = posed('pelno', pose, {
    height: 300 * (H - 4) / 340, W, H, x, feetY, crop: false,
    back: (ctx) => props.microphone(ctx, mic[0] + 30, feetY, mic[0], mic[1]),
    front: (ctx) => props.keyboard(ctx, x + 10, x + 170, keysY, feetY),
  });
  keepInside(out.canvas, { threshold: 8, open: ['bottom'] }); // raised hands inside the shared frame
  return { canvas: out.canvas, points: { micX: r4(mic[0] / W - 0.5), micY: r4(1 - mic[1] / H) } };
}

export function instrumentPicture(kind) {
  const [W, H] = kind === 'clarinet' ? [40, 232] : [80, 264];
  const { canvas, ctx } = makeCanvas(W, H);
  props[kind](ctx, W, H);
  return { canvas, points: {} };
}
