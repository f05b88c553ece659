// Family members posed for the walk-up rooms, drawn with the people table's own figure: a pose drawn on a
// roomy canvas, cropped tight, with the hands (and head) re-measured as fractions of the cut-out.
import { makeCanvas, cropTight } from '../kit/index.mjs';
import { PEOPLE } from '../chars/people.mjs';
import { drawPersonSide } from '../chars/render.mjs';

export const personById = (id) => {
  const p = PEOPLE.find((q) => q.id === id);
  if (!p) throw new Error(`walkup: no person ${id}`);
  return p;
};

// Pose records (angles in degrees from straight down, positive to the front).
export const POSE = {
  sitThrone: { lean: -4, head: 2, near: { thigh: 86, knee: 84, arm: 40, elbow: 70 }, far: { thigh: 80, knee: 80, arm: 30, elbow: 60 } },
  sitCup: { lean: -6, head: -8, near: { thigh: 86, knee: 84, arm: 62, elbow: 92 }, far: { thigh: 80, knee: 80, arm: 30, elbow: 60 } },
  carry: { lean: 2, head: 0, near: { thigh: 8, knee: 4, arm: 30, elbow: 62 }, far: { thigh: -6, knee: 3, arm: 24, elbow: 66 } },
  bow: { lean: 34, head: 10, near: { thigh: -8, knee: 2, arm: 10, elbow: 20 }, far: { thigh: -10, knee: 2, arm: -8, elbow: 10 } },
  babySit: { lean: -6, head: 0, near: { thigh: 88, knee: 70, arm: 30, elbow: 40 }, far: { thigh: 82, knee: 36, arm: 16, elbow: 30 } },
  babyWave: { lean: -6, head: -6, near: { thigh: 88, knee: 70, arm: 150, elbow: 30 }, far: { thigh: 82, knee: 36, arm: 16, elbow: 30 } },
  crawl1: { lean: 80, head: 0, near: { thigh: 8, knee: 92, arm: 8, elbow: -4 }, far: { thigh: -10, knee: 84, arm: -12, elbow: 4 } },
  crawl2: { lean: 80, head: 0, near: { thigh: -10, knee: 84, arm: -12, elbow: 4 }, far: { thigh: 8, knee: 92, arm: 8, elbow: -4 } },
  stand: 'stand',
  press: { lean: 6, head: 4, near: { thigh: 3, knee: 2, arm: 76, elbow: 12 }, far: { thigh: -4, knee: 1, arm: -3, elbow: 12 } },
  clap: { lean: 0, head: -6, near: { thigh: 3, knee: 2, arm: 70, elbow: 70 }, far: { thigh: -4, knee: 1, arm: 64, elbow: 80 } },
  play1: { lean: 4, head: 6, near: { thigh: 3, knee: 2, arm: 40, elbow: 56 }, far: { thigh: -4, knee: 1, arm: 32, elbow: 62 } },
  play2: { lean: 6, head: -4, near: { thigh: 3, knee: 2, arm: 32, elbow: 64 }, far: { thigh: -4, knee: 1, arm: 40, elbow: 52 } },
  cheer: { lean: -4, head: -10, near: { thigh: 3, knee: 2, arm: 120, elbow: 40 }, far: { thigh: -4, knee: 1, arm: 112, elbow: 48 } },
};

// Draws a posed person (height px crown to soles when standing) onto `back` drawn first (a throne, a
// keyboard) and `front` drawn after, all in one roomy frame; returns the tight cut-out and its points as
// fractions: the near and far hands, the head, and any extra points `extra` names in frame pixels.
// Without `crop` the frame is kept whole (pictures that alternate in one place).
export function posed(id, pose, { height, flip = false, W = 400, H = 400, feetY = 320, x = 200, back, front, extra = {}, crop = true }) {
  const { canvas, ctx } = makeCanvas(W, H);
  if (back) back(ctx);
  const at = drawPersonSide(ctx, personById(id), POSE[pose], { x, feetY, height, flip });
  if (front) front(ctx, at);
  const cut = crop ? cropTight(canvas, 8) : { canvas, offsetX: 0, offsetY: 0 };
  const w = cut.canvas.width, h = cut.canvas.height;
  const frac = ([px, py]) => ({ x: +((px - cut.offsetX) / w).toFixed(4), y: +((py - cut.offsetY) / h).toFixed(4) });
  const points = { near: frac(at.near), far: frac(at.far), head: frac(at.head) };
  for (const [k, v] of Object.entries(extra)) points[k] = frac(typeof v === 'function' ? v(at) : v);
  return { canvas: cut.canvas, points };
}
