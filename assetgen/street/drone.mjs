// The white camera quadcopter of the drone box: seen from the front and a little above, four arms with a
// motor and a spinning-propeller disc each, a camera on its gimbal under the shell and two landing skids.
// The game draws its rotor flicker and hangs the player's cords at the points measured here.
import * as kit from '../kit/index.mjs';

const { PALETTE: C, rect, poly, ellipse, shape, inkLine, glow } = kit;

const SCALE = 2.4;       // pixels per design unit
const BOX = [110, 58];   // design units
// Rotor discs (centre, radii) in design units: the two at the back stand higher and smaller.
const ROTORS = [[28, 12, 13, 2.6], [82, 12, 13, 2.6], [12, 19, 16, 3.4], [98, 19, 16, 3.4]];
const HANG = [55, 52];   // the bottom of the camera gimbal, where the cords are tied

const SHELL = '#f7f8fa', SHELL_SHADE = '#c9d0da', GREY = '#3a3f48';

function rotor(ctx, [x, y, rx, ry], front) {
  const arm = front ? [[55, 29], [x, y + 3]] : [[55, 25], [x, y + 2]];
  inkLine(ctx, arm, SHELL, front ? 4.2 : 3.4, C.ink, 1.4);
  shape(ctx, rect(x - 3.2, y - 1, 6.4, 5, 1.5), { fill: GREY, shadow: '#22252c', depth: 1, width: 1.2 });
  shape(ctx, rect(x - 0.8, y - 2.4, 1.6, 1.8, 0.5), { fill: C.silver, shadow: false, width: 0.8 });
  // the blur of the spinning blades: a pale disc with two faint blade streaks
  ctx.save();
  ctx.globalAlpha = 0.55;
  shape(ctx, ellipse(x, y - 2.6, rx, ry), { fill: '#dfe6ee', shadow: false, outline: '#6b7480', width: 0.8 });
  ctx.globalAlpha = 0.7;
  inkLine(ctx, [[x - rx * 0.85, y - 2.9], [x + rx * 0.85, y - 2.3]], '#9aa4b0', 0.9, C.ink, 0);
  ctx.restore();
}

function draw(ctx) {
  for (const r of ROTORS.slice(0, 2)) rotor(ctx, r, false);
  // landing skids behind the gimbal
  for (const dx of [-1, 1]) {
    inkLine(ctx, [[55 + dx * 10, 34], [55 + dx * 17, 50]], SHELL, 2.2, C.ink, 1.2);
    inkLine(ctx, [[55 + dx * 11, 50.5], [55 + dx * 23, 50.5]], SHELL_SHADE, 2.4, C.ink, 1.2);
  }
  // the shell: a rounded body with a darker top plate and a status light
  shape(ctx, poly([[38, 28], [44, 19], [66, 19], [72, 28], [68, 37], [42, 37]], 3), { fill: SHELL, shadow: SHELL_SHADE, highlight: '#ffffff', depth: 2.4, width: 1.6 });
  shape(ctx, poly([[45, 21], [65, 21], [68, 26], [42, 26]], 2), { fill: '#e4e8ee', shadow: false, width: 1 });
  glow(ctx, 55, 31, 4, '#7fd0ff', 0.9);
  shape(ctx, ellipse(55, 31, 1.3), { fill: '#8fdcff', shadow: false, width: 0.7 });
  for (const [x, col] of [[44, '#ff5040'], [66, '#50e070']]) {
    glow(ctx, x, 33, 3, col, 0.8);
    shape(ctx, ellipse(x, 33, 0.9), { fill: col, shadow: false, width: 0.6 });
  }
  // the camera on its gimbal
  shape(ctx, rect(52, 36, 6, 4, 1), { fill: GREY, shadow: false, width: 1 });
  shape(ctx, ellipse(55, 45, 6.2, 5.8), { fill: '#2c3038', shadow: '#16181d', highlight: '#5a6170', depth: 1.5, width: 1.4 });
  shape(ctx, ellipse(55, 46, 3.2), { fill: '#1d3f6e', shadow: '#0c1a30', depth: 0.8, width: 1 });
  shape(ctx, ellipse(54, 45, 1), { fill: '#bfe4ff', shadow: false, outline: false });
  shape(ctx, rect(52.5, 50.5, 5, 1.6, 0.8), { fill: GREY, shadow: false, width: 0.8 });
  for (const r of ROTORS.slice(2)) rotor(ctx, r, true);
}

// The picture and its measured points as fractions of its width and height.
export function drone() {
  const { canvas, at } = kit.cutoutMapped(BOX[0], BOX[1], SCALE, draw);
  const frac = ([x, y]) => { const [px, py] = at(x, y); return [+(px / canvas.width).toFixed(4), +(py / canvas.height).toFixed(4)]; };
  const rotors = ROTORS.map(([x, y, rx, ry]) => [...frac([x, y - 2.6]), +((rx * SCALE) / canvas.width).toFixed(4), +((ry * SCALE) / canvas.height).toFixed(4)]);
  return { canvas, points: { width: canvas.width, height: canvas.height, rotors, hang: frac(HANG) } };
}
