// The family seated at the long table, each a side view drawn with the people table's own figure: sitting
// on an unseen chair, forearms forward on the table, facing right (toward the head of the table) or left
// for those who look across the other way. Each picture is cropped tight and its head point measured.
import { makeCanvas, cropTight } from '../kit/index.mjs';
import { PEOPLE } from '../chars/people.mjs';
import { drawPersonSide } from '../chars/render.mjs';

// The twenty who have a seated picture, and those drawn looking left.
export const SEATED = ['ruver', 'gudri', 'pelno', 'tarvo', 'havrel', 'nodrel', 'kavri', 'pimbo', 'luzzidrennic', 'wenla',
  'mommy', 'nuvela', 'kesli', 'dorvy', 'meksa', 'luzzio', 'yarnio', 'tiblo', 'yarni', 'luzzi'];
export const LOOKS_LEFT = new Set(['luzzio', 'yarnio', 'yarni', 'luzzi']);

// Sitting upright: thighs level, shins hanging, forearms reaching for the table; the little ones' legs
// stick out straighter, as a child's do from a high chair.
const SIT = { name: 'sit', lean: -3, head: -2, near: { thigh: 88, knee: 86, arm: 38, elbow: 58 }, far: { thigh: 84, knee: 84, arm: 30, elbow: 62 } };
const SIT_SMALL = { name: 'sit', lean: -4, head: -4, near: { thigh: 86, knee: 44, arm: 34, elbow: 54 }, far: { thigh: 82, knee: 40, arm: 26, elbow: 58 } };
const SMALL = new Set(['little', 'toddler', 'baby']);

// A full-scale grown-up's standing height in pixels, and the outline as heavy as on the family's own pictures.
const FIGURE_PX = 800, OUTLINE = FIGURE_PX / 300;

const personById = (id) => {
  const p = PEOPLE.find((q) => q.id === id);
  if (!p) throw new Error(`sukka: no person ${id}`);
  return p;
};

// One seated picture: { id, canvas, meta: { ratio, head, headY } } with the head as fractions of the cut-out.
export function seatedPicture(id) {
  const person = personById(id);
  const flip = LOOKS_LEFT.has(id);
  const { canvas, ctx } = makeCanvas(FIGURE_PX * 1.4, FIGURE_PX * 1.3);
  const at = drawPersonSide(ctx, person, SMALL.has(person.age) ? SIT_SMALL : SIT, {
    x: canvas.width / 2, feetY: canvas.height - 20, height: FIGURE_PX, flip, weight: OUTLINE,
  });
  const cut = cropTight(canvas, 8);
  const w = cut.canvas.width, h = cut.canvas.height;
  return {
    id,
    canvas: cut.canvas,
    meta: {
      ratio: +(w / h).toFixed(4),
      head: +((at.head[0] - cut.offsetX) / w).toFixed(4),
      headY: +((at.head[1] - cut.offsetY) / h).toFixed(4),
      look: flip ? 'left' : 'right',
    },
  };
}
