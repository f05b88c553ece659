// House fronts for the street strips, each drawn from a look picked by a seed so that no two neighbours
// match: town houses of three or four floors (brick, stucco, stone or painted siding; flat roofs with
// cornices or parapets, or mansards; arched, shuttered or bay windows; stoops, awnings), snowy gabled
// homes with their chimneys and wreaths, and Florida villas (a main block and a wing under terracotta,
// arched windows, a balcony, a porch on columns, a garage, hedges). All stand on groundY with x their left
// edge, and return where their door is, so lamps and trees can keep clear of it.
import * as kit from '../kit/index.mjs';
import { windowPane, smallMenorah } from './scenery.mjs';

const { PALETTE: C, rect, poly, ellipse, shape, inkLine, glow, shade, light } = kit;

// ---- pieces ------------------------------------------------------------------------------------------

// Faint courses over a wall: bricks, stone blocks or painted boards; stucco stays plain.
function texture(ctx, x, y, w, h, kind, wall) {
  if (kind === 'stucco') return;
  ctx.save();
  ctx.beginPath(); ctx.rect(x, y, w, h); ctx.clip();
  ctx.strokeStyle = kit.rgba(shade(wall, 0.35), kind === 'siding' ? 0.5 : 0.35);
  ctx.lineWidth = kind === 'stone' ? 2.5 : 1.6;
  const course = { brick: 13, stone: 34, siding: 18 }[kind];
  for (let yy = y + course, row = 0; yy < y + h; yy += course, row++) {
    ctx.beginPath(); ctx.moveTo(x, yy); ctx.lineTo(x + w, yy); ctx.stroke();
    if (kind === 'siding') continue;
    const brick = kind === 'brick' ? 30 : 70;
    for (let xx = x + (row % 2) * brick / 2; xx < x + w; xx += brick) {
      ctx.beginPath(); ctx.moveTo(xx, yy - course); ctx.lineTo(xx, yy); ctx.stroke();
    }
  }
  ctx.restore();
}

// A window of the given shape, with its sill, and shutters or a flower box when the look has them.
function frontWindow(ctx, x, y, w, h, look, r, width) {
  const lit = r.chance(look.lit), menorah = look.menorah && r.chance(0.55);
  if (look.shutters) {
    for (const sx of [x - w * 0.42, x + w + w * 0.04]) {
      shape(ctx, rect(sx, y, w * 0.38, h, 2), { fill: look.trim, shadow: shade(look.trim, 0.25), depth: 2, width: width * 0.8 });
      for (let k = 1; k < 5; k++) inkLine(ctx, [[sx + 3, y + (h * k) / 5], [sx + w * 0.38 - 3, y + (h * k) / 5]], shade(look.trim, 0.3), 1.5, C.ink, 0);
    }
  }
  if (look.window === 'arched') {
    const arch = kit.newPath();
    arch.moveTo(x, y + h); arch.lineTo(x, y + w / 2); arch.arc(x + w / 2, y + w / 2, w / 2, Math.PI, 0); arch.lineTo(x + w, y + h); arch.closePath();
    if (lit) glow(ctx, x + w / 2, y + h / 2, Math.max(w, h) * 1.1, '#ffcf70', 0.35);
    shape(ctx, arch, { fill: lit ? '#ffd27a' : '#3a4a78', shadow: lit ? '#f0a040' : '#2a3660', depth: w * 0.12, width });
    inkLine(ctx, [[x + w / 2, y + 2], [x + w / 2, y + h]], C.cream, width * 0.8, C.ink, 0);
    inkLine(ctx, [[x, y + h * 0.55], [x + w, y + h * 0.55]], C.cream, width * 0.8, C.ink, 0);
    kit.strokePath(ctx, arch, C.ink, width * 0.8);
    if (menorah) smallMenorah(ctx, x + w / 2, y + h - width, w * 0.7);
  } else {
    windowPane(ctx, x, y, w, h, { lit, menorah, width });
  }
  shape(ctx, rect(x - w * 0.1, y + h, w * 1.2, Math.max(5, h * 0.07), 2), { fill: look.trim, shadow: shade(look.trim, 0.2), depth: 2, width: width * 0.8 });
  if (look.flowers) {
    const by = y + h + Math.max(5, h * 0.07);
    shape(ctx, rect(x - w * 0.05, by, w * 1.1, h * 0.14, 2), { fill: C.woodDeep, shadow: false, width: width * 0.8 });
    for (let k = 0; k < 5; k++) shape(ctx, ellipse(x + w * (0.05 + k * 0.225), by - 2, w * 0.09), { fill: r.pick([C.red, C.pink, C.goldLight, '#f2f2f2']), shadow: false, width: width * 0.5 });
  }
}

// A bay: the window's frame pushed out of the wall as a shallow box, drawn round the window.
function bay(ctx, x, y, w, h, look, width) {
  shape(ctx, rect(x - w * 0.2, y - h * 0.1, w * 1.4, h * 1.25, 3), { fill: light(look.wall, 0.12), shadow: shade(look.wall, 0.2), depth: 5, width });
  shape(ctx, rect(x - w * 0.26, y - h * 0.18, w * 1.52, h * 0.1, 2), { fill: look.trim, shadow: shade(look.trim, 0.2), depth: 2, width: width * 0.8 });
}

// A door with its frame; a transom light, a canopy or an awning over it, and steps up to it. Returns its
// middle x.
function frontDoor(ctx, x, groundY, w, h, look, width, { steps = 0 } = {}) {
  const stepH = h * 0.07, bottom = groundY - steps * stepH;
  for (let s = 0; s < steps; s++) {
    const sw = w * (1.7 - s * 0.15);
    shape(ctx, rect(x + w / 2 - sw / 2, groundY - (s + 1) * stepH, sw, stepH), { fill: C.stone, shadow: shade(C.stone, 0.2), depth: 2, width: width * 0.8 });
  }
  shape(ctx, rect(x - w * 0.1, bottom - h - w * 0.1, w * 1.2, h + w * 0.1, 3), { fill: look.trim, shadow: shade(look.trim, 0.2), depth: 3, width });
  const door = kit.newPath();
  if (look.window === 'arched') {
    door.moveTo(x, bottom); door.lineTo(x, bottom - h + w / 2); door.arc(x + w / 2, bottom - h + w / 2, w / 2, Math.PI, 0); door.lineTo(x + w, bottom); door.closePath();
  } else door.addPath(rect(x, bottom - h, w, h, w * 0.06));
  shape(ctx, door, { fill: look.door, shadow: shade(look.door, 0.3), depth: w * 0.08, width });
  for (const py of [0.22, 0.58]) kit.strokePath(ctx, rect(x + w * 0.18, bottom - h * (1 - py), w * 0.64, h * 0.26, 3), shade(look.door, 0.35), width * 0.6);
  shape(ctx, ellipse(x + w * 0.82, bottom - h * 0.45, w * 0.06), { fill: C.gold, shadow: false, width: width * 0.5 });
  if (look.awning) {
    const ay = bottom - h - w * 0.2, aw = w * 1.6, ax = x + w / 2 - aw / 2;
    const cloth = poly([[ax, ay], [ax + aw, ay], [ax + aw + w * 0.08, ay + w * 0.42], [ax - w * 0.08, ay + w * 0.42]]);
    shape(ctx, cloth, { fill: look.awning, shadow: shade(look.awning, 0.25), depth: 3, width });
    ctx.save(); ctx.clip(cloth);
    ctx.fillStyle = kit.rgba('#ffffff', 0.55);
    for (let k = 0; k < 8; k += 2) ctx.fill(poly([[ax + (aw * k) / 8, ay], [ax + (aw * (k + 1)) / 8, ay], [ax + (aw * (k + 1)) / 8 + w * 0.04, ay + w * 0.42], [ax + (aw * k) / 8 - w * 0.04, ay + w * 0.42]]));
    ctx.restore();
  } else if (look.transom) {
    shape(ctx, rect(x, bottom - h - w * 0.34, w, w * 0.24, 3), { fill: '#ffd27a', shadow: '#f0a040', depth: 2, width: width * 0.8 });
  }
  if (look.wreath) {
    shape(ctx, ellipse(x + w / 2, bottom - h * 0.74, w * 0.2), { fill: C.pine, shadow: C.pineDeep, depth: 3, width: width * 0.8 });
    shape(ctx, ellipse(x + w / 2, bottom - h * 0.74, w * 0.09), { fill: look.door, shadow: false, width: width * 0.6 });
    shape(ctx, poly([[x + w / 2, bottom - h * 0.63], [x + w * 0.4, bottom - h * 0.55], [x + w * 0.6, bottom - h * 0.55]]), { fill: C.red, shadow: false, width: width * 0.6 });
  }
  return x + w / 2;
}

function chimney(ctx, x, baseY, w, h, look, width, snow) {
  shape(ctx, rect(x, baseY - h, w, h), { fill: look.chimney, shadow: shade(look.chimney, 0.25), depth: 3, width });
  texture(ctx, x, baseY - h, w, h, 'brick', look.chimney);
  shape(ctx, rect(x - w * 0.12, baseY - h - w * 0.22, w * 1.24, w * 0.24, 2), { fill: shade(look.chimney, 0.15), depth: 2, width });
  if (snow) shape(ctx, poly([[x - w * 0.16, baseY - h - w * 0.2], [x + w * 0.2, baseY - h - w * 0.5], [x + w * 0.8, baseY - h - w * 0.48], [x + w * 1.16, baseY - h - w * 0.2]], 0.6), { fill: C.snow, shadow: C.snowShade, depth: 2, width: width * 0.8 });
}

// A snow cap along a roof's outline `edge` (eave, peak(s), eave): a band that follows the slopes with its
// top just outside them, so the roof's tip stays under the snow, and a soft, lumpy lower edge.
function snowCap(ctx, edge, thick, width) {
  const up = edge.map(([px, py], i) => [px + (i === 0 ? -6 : i === edge.length - 1 ? 6 : 0), py - (i === 0 || i === edge.length - 1 ? thick * 0.45 : thick)]);
  const below = [];
  for (let i = edge.length - 1; i > 0; i--) {
    const [ax, ay] = edge[i], [bx, by] = edge[i - 1];
    for (let k = 0; k < 6; k++) {
      const t = k / 6, lump = k % 2 ? thick * 0.9 : thick * 0.45;
      below.push([ax + (bx - ax) * t, ay + (by - ay) * t + lump]);
    }
  }
  below.push([edge[0][0] + 4, edge[0][1] + thick * 0.5]);
  const p = kit.newPath();
  [...up, ...below].forEach(([px, py], i) => (i ? p.lineTo(px, py) : p.moveTo(px, py)));
  p.closePath();
  shape(ctx, p, { fill: C.snow, shadow: C.snowShade, depth: 4, width: width * 0.8 });
}

// ---- looks --------------------------------------------------------------------------------------------

const TOWN_WALLS = [['#a0523a', 'brick'], ['#8e5a44', 'brick'], ['#c9b79a', 'stone'], ['#e0c9a0', 'stucco'], ['#7e4a3c', 'brick'],
  ['#b8744e', 'brick'], ['#9aa4a8', 'stone'], ['#d8a878', 'stucco'], ['#6f7f6a', 'siding'], ['#c28a5c', 'brick']];
const DOORS = ['#5a2e22', '#2f4a6a', '#3e5a3a', '#6a2a3a', '#2b2b33', '#7a4a22'];
const TRIMS = ['#efe6d6', '#f6f0e4', '#e8d8b8', '#d8d2c8'];
const AWNINGS = ['#b8404a', '#3a6a9a', '#4a8a5a', '#c88a3a'];

// The look of a town house for seed i: its walls, roof, windows, door and extras.
export function townLook(i, r) {
  const [wall, wallKind] = TOWN_WALLS[i % TOWN_WALLS.length];
  return {
    wall, wallKind, trim: r.pick(TRIMS), door: DOORS[(i * 5 + 2) % DOORS.length],
    roof: ['cornice', 'parapet', 'mansard', 'cornice', 'stepped'][i % 5],
    window: r.chance(0.35) ? 'arched' : 'square', shutters: r.chance(0.3), flowers: r.chance(0.35), bays: r.chance(0.3),
    doorAt: r.pick(['left', 'middle', 'right']), awning: r.chance(0.3) ? r.pick(AWNINGS) : null, transom: r.chance(0.6),
    floors: r.chance(0.35) ? 4 : 3, lit: 0.5, menorah: true, chimney: '#7a4a3a',
  };
}

// A town house of three or four floors. Returns the door's middle x.
export function townHouse(ctx, x, groundY, w, h, look, { seed, width = 5 } = {}) {
  const r = kit.seeded(seed), top = groundY - h;
  shape(ctx, rect(x, top, w, h), { fill: look.wall, shadow: shade(look.wall, 0.2), highlight: true, depth: w * 0.02, width });
  texture(ctx, x + width, top + width, w - 2 * width, h - 2 * width, look.wallKind, look.wall);
  // the roof line
  if (look.roof === 'mansard') {
    const mh = h * 0.16;
    shape(ctx, poly([[x - w * 0.02, top + 4], [x + w * 0.06, top - mh], [x + w * 0.94, top - mh], [x + w * 1.02, top + 4]]), { fill: '#4a4a5a', shadow: '#34343f', depth: 4, width });
    for (let k = 0; k < 3; k++) {
      const dx = x + w * (0.2 + k * 0.3) - w * 0.07;
      shape(ctx, rect(dx, top - mh * 0.8, w * 0.14, mh * 0.75, 3), { fill: look.trim, shadow: shade(look.trim, 0.2), depth: 2, width: width * 0.8 });
      windowPane(ctx, dx + w * 0.025, top - mh * 0.65, w * 0.09, mh * 0.5, { lit: r.chance(0.6), width: width * 0.6 });
    }
    shape(ctx, rect(x - w * 0.03, top - 4, w * 1.06, 12, 3), { fill: look.trim, shadow: shade(look.trim, 0.2), depth: 2, width });
  } else if (look.roof === 'parapet' || look.roof === 'stepped') {
    const ph = h * 0.05;
    const pts = look.roof === 'stepped'
      ? [[x, top + 2], [x, top - ph], [x + w * 0.3, top - ph], [x + w * 0.3, top - ph * 2], [x + w * 0.7, top - ph * 2], [x + w * 0.7, top - ph], [x + w, top - ph], [x + w, top + 2]]
      : [[x, top + 2], [x, top - ph], [x + w, top - ph], [x + w, top + 2]];
    shape(ctx, poly(pts), { fill: shade(look.wall, 0.08), shadow: shade(look.wall, 0.25), depth: 3, width });
    shape(ctx, rect(x - w * 0.02, top - ph - 8, w * 1.04, 10, 2), { fill: look.trim, shadow: false, width: width * 0.8 });
    if (look.roof === 'stepped') shape(ctx, rect(x + w * 0.28, top - ph * 2 - 8, w * 0.44, 10, 2), { fill: look.trim, shadow: false, width: width * 0.8 });
  } else {
    const ch = h * 0.045;
    shape(ctx, rect(x - w * 0.035, top - ch, w * 1.07, ch, 3), { fill: look.trim, shadow: shade(look.trim, 0.25), depth: 3, width });
    for (let dx = x; dx < x + w; dx += w / 14) shape(ctx, rect(dx + 2, top, w / 28, ch * 0.5), { fill: shade(look.trim, 0.12), shadow: false, width: width * 0.5 });
  }
  if (look.roof !== 'mansard' && r.chance(0.5)) chimney(ctx, x + w * r.range(0.1, 0.75), top - h * 0.04, w * 0.08, h * 0.08, look, width, false);
  // a band between the ground floor and the ones above
  const floors = look.floors, floorH = h / floors;
  shape(ctx, rect(x - 3, top + floorH * (floors - 1) - 4, w + 6, 9, 2), { fill: look.trim, shadow: shade(look.trim, 0.2), depth: 2, width: width * 0.7 });
  const cols = 3, colW = w / cols, doorCol = { left: 0, middle: 1, right: 2 }[look.doorAt];
  for (let f = 0; f < floors; f++) {
    for (let c = 0; c < cols; c++) {
      if (f === floors - 1 && c === doorCol) continue;
      const ww = colW * 0.46, wh = floorH * 0.5, wx = x + c * colW + (colW - ww) / 2, wy = top + f * floorH + floorH * 0.2;
      if (look.bays && f < floors - 1 && c === 1) bay(ctx, wx, wy, ww, wh, look, width * 0.8);
      frontWindow(ctx, wx, wy, ww, wh, look, r, Math.max(2, width * 0.7));
    }
  }
  const dw = colW * 0.44, dh = floorH * 0.66;
  return frontDoor(ctx, x + doorCol * colW + (colW - dw) / 2, groundY, dw, dh, look, width, { steps: 2 });
}

const SNOW_WALLS = ['#8a4a3c', '#5a6a8a', '#7a5a48', '#6a4a6a', '#4a6a5a', '#9a6a4a', '#5a5a6a', '#a0503c'];
const SNOW_ROOFS = ['#4a2a2a', '#3a3a4a', '#5a3a2a', '#2a3a3a'];

export function snowLook(i, r) {
  return {
    wall: SNOW_WALLS[i % SNOW_WALLS.length], wallKind: ['siding', 'brick', 'stucco', 'siding', 'stone'][i % 5], roofColour: SNOW_ROOFS[(i * 3) % SNOW_ROOFS.length],
    trim: r.pick(TRIMS), door: DOORS[(i * 3 + 1) % DOORS.length], roof: ['gable', 'gable', 'hip', 'gable', 'cross'][i % 5],
    window: r.chance(0.3) ? 'arched' : 'square', shutters: r.chance(0.4), flowers: false, doorAt: r.pick(['left', 'middle', 'right']),
    wreath: r.chance(0.6), transom: r.chance(0.4), floors: 2, lit: 0.95, menorah: true, chimney: '#6a3a2e', porch: r.chance(0.4),
  };
}

// A snowy home of two floors under a gabled, hipped or cross-gabled roof with its snow cap and chimney.
export function snowHouse(ctx, x, groundY, w, h, look, { seed, width = 4 } = {}) {
  const r = kit.seeded(seed), top = groundY - h, rh = h * (look.roof === 'hip' ? 0.34 : 0.44);
  if (r.chance(0.7)) chimney(ctx, x + w * (r.chance(0.5) ? 0.18 : 0.7), top - rh * 0.45, w * 0.1, rh * 0.55, look, width, true);
  shape(ctx, rect(x, top, w, h), { fill: look.wall, shadow: shade(look.wall, 0.2), highlight: true, depth: w * 0.025, width });
  texture(ctx, x + width, top + width, w - 2 * width, h - 2 * width, look.wallKind, look.wall);
  const eaveL = [x - w * 0.07, top + 4], eaveR = [x + w * 1.07, top + 4];
  const peaks = look.roof === 'hip' ? [[x + w * 0.3, top - rh], [x + w * 0.7, top - rh]] : [[x + w / 2, top - rh]];
  const edge = [eaveL, ...peaks, eaveR];
  shape(ctx, poly(edge), { fill: look.roofColour, shadow: shade(look.roofColour, 0.25), depth: h * 0.04, width });
  snowCap(ctx, edge, 20, width);
  if (look.roof === 'cross') {
    // a smaller gable over the door's side, facing the street
    const gx = x + w * (look.doorAt === 'left' ? 0.02 : 0.52), gw = w * 0.46, gy = top + h * 0.08;
    const g = [[gx - 8, gy], [gx + gw / 2, gy - rh * 0.7], [gx + gw + 8, gy]];
    shape(ctx, poly(g), { fill: look.roofColour, shadow: shade(look.roofColour, 0.25), depth: 4, width });
    snowCap(ctx, g, 14, width);
    shape(ctx, poly([[gx + gw * 0.2, gy - 4], [gx + gw / 2, gy - rh * 0.5], [gx + gw * 0.8, gy - 4]]), { fill: look.trim, shadow: false, width: width * 0.7 });
  }
  const floorH = h / look.floors, cols = 3, colW = w / cols, doorCol = { left: 0, middle: 1, right: 2 }[look.doorAt];
  for (let f = 0; f < look.floors; f++) {
    for (let c = 0; c < cols; c++) {
      if (f === look.floors - 1 && c === doorCol) continue;
      const ww = colW * 0.46, wh = floorH * 0.48, wx = x + c * colW + (colW - ww) / 2, wy = top + f * floorH + floorH * (f === 0 && look.roof === 'cross' ? 0.34 : 0.2);
      frontWindow(ctx, wx, wy, ww, wh, look, r, Math.max(2, width * 0.7));
    }
  }
  const dw = colW * 0.44, dh = floorH * 0.7, dx = x + doorCol * colW + (colW - dw) / 2;
  if (look.porch) {
    // a little porch roof on two posts, snow on top
    const px0 = dx - dw * 0.45, px1 = dx + dw * 1.45, py = groundY - dh - dw * 0.35;
    for (const px of [px0 + 4, px1 - 4]) shape(ctx, rect(px - 4, py, 8, groundY - py), { fill: look.trim, shadow: false, width: width * 0.7 });
    const pr = [[px0 - 8, py + 4], [(px0 + px1) / 2, py - dw * 0.4], [px1 + 8, py + 4]];
    shape(ctx, poly(pr), { fill: look.roofColour, shadow: shade(look.roofColour, 0.25), depth: 3, width });
    snowCap(ctx, pr, 9, width);
  }
  return frontDoor(ctx, dx, groundY, dw, dh, { ...look, awning: null }, width, { steps: 1 });
}

const VILLA_WALLS = ['#f6e3c6', '#f8d6d0', '#dff0e6', '#f2e8b8', '#e2e6f6', '#fbe9d8', '#e8f2f2'];
const TERRACOTTA = ['#d0744a', '#c8603e', '#b8583a', '#d88a5a'];

export function villaLook(i, r) {
  return {
    wall: VILLA_WALLS[i % VILLA_WALLS.length], roofColour: TERRACOTTA[(i * 3) % TERRACOTTA.length], trim: '#fffaf0',
    door: ['#8a5a3a', '#3a6a8a', '#5a8a6a', '#a0603a'][i % 4], window: r.chance(0.6) ? 'arched' : 'square', shutters: r.chance(0.5),
    shutterColour: r.pick(['#5a9ab8', '#6aa88a', '#e0b060', '#b86a5a']), wing: i % 2 ? 'left' : 'right', balcony: r.chance(0.6),
    wingKind: ['terrace', 'garage', 'tower', 'terrace', 'tower', 'garage'][i % 6], floors: 2, lit: 0.2, menorah: false, flowers: false,
  };
}

// Terracotta tiles over a roof shape: rows of small arcs.
function tiles(ctx, shapePath, x0, y0, x1, y1, colour) {
  ctx.save(); ctx.clip(shapePath);
  ctx.strokeStyle = shade(colour, 0.3); ctx.lineWidth = 2;
  for (let y = y0 + 12, row = 0; y < y1; y += 14, row++) {
    ctx.beginPath();
    for (let x = x0 - 20 + (row % 2) * 9; x < x1 + 20; x += 18) { ctx.moveTo(x, y); ctx.quadraticCurveTo(x + 9, y + 7, x + 18, y); }
    ctx.stroke();
  }
  ctx.restore();
}

// A hipped terracotta roof over [x, x + w] standing on top.
function villaRoof(ctx, x, top, w, rh, colour, width) {
  const p = poly([[x - w * 0.07, top + 4], [x + w * 0.25, top - rh], [x + w * 0.75, top - rh], [x + w * 1.07, top + 4]]);
  shape(ctx, p, { fill: colour, shadow: shade(colour, 0.22), depth: rh * 0.1, width });
  tiles(ctx, p, x - w * 0.07, top - rh, x + w * 1.07, top + 4, colour);
  kit.strokePath(ctx, p, C.ink, width);
}

// A villa: a two-floor main block and a lower wing, under terracotta. Returns the front door's middle x.
export function villa(ctx, x, groundY, w, h, look, { seed, width = 4 } = {}) {
  const r = kit.seeded(seed);
  const mainW = w * 0.62, wingW = w - mainW, wingH = h * 0.56;
  const mainX = look.wing === 'left' ? x + wingW : x, wingX = look.wing === 'left' ? x : x + mainW;
  const top = groundY - h, wingTop = groundY - wingH;
  const shutterLook = { ...look, trim: look.shutterColour };
  // the wing: a low one with a roof terrace behind a balustrade (or a garage door), or a slim tower
  if (look.wingKind === 'tower') {
    const tw = wingW * 0.8, tx = wingX + (wingW - tw) / 2, th = h * 1.22, tt = groundY - th;
    shape(ctx, rect(tx, tt, tw, th), { fill: look.wall, shadow: shade(look.wall, 0.15), highlight: true, depth: 5, width });
    villaRoof(ctx, tx, tt, tw, tw * 0.4, look.roofColour, width);
    for (let k = 0; k < 3; k++) frontWindow(ctx, tx + tw * 0.3, tt + th * (0.1 + k * 0.3), tw * 0.4, th * 0.16, { ...shutterLook, window: 'arched', shutters: false }, r, Math.max(2, width * 0.7));
  } else {
    shape(ctx, rect(wingX, wingTop, wingW, wingH), { fill: look.wall, shadow: shade(look.wall, 0.15), highlight: true, depth: 5, width });
    shape(ctx, rect(wingX - 6, wingTop - 12, wingW + 12, 14, 3), { fill: look.trim, shadow: shade(look.trim, 0.15), depth: 2, width });
    for (let bx = wingX + 10; bx < wingX + wingW - 8; bx += 16) shape(ctx, rect(bx, wingTop - 44, 8, 32, 3), { fill: look.trim, shadow: false, width: width * 0.6 });
    shape(ctx, rect(wingX - 6, wingTop - 50, wingW + 12, 9, 3), { fill: look.trim, shadow: false, width: width * 0.8 });
  }
  if (look.wingKind === 'garage') {
    const gw = wingW * 0.7, gh = wingH * 0.62, gx = wingX + (wingW - gw) / 2;
    shape(ctx, rect(gx, groundY - gh, gw, gh, 4), { fill: '#f4efe6', shadow: '#d6cfc2', depth: 3, width });
    for (let k = 1; k < 5; k++) inkLine(ctx, [[gx + 4, groundY - gh + (gh * k) / 5], [gx + gw - 4, groundY - gh + (gh * k) / 5]], '#cfc6b6', 2, C.ink, 0);
  } else if (look.wingKind === 'terrace') {
    for (let k = 0; k < 2; k++) {
      const ax = wingX + wingW * (0.14 + k * 0.44), aw = wingW * 0.3;
      frontWindow(ctx, ax, wingTop + wingH * 0.2, aw, wingH * 0.6, { ...shutterLook, window: 'arched', shutters: false }, r, Math.max(2, width * 0.7));
    }
  }
  // the main block
  shape(ctx, rect(mainX, top, mainW, h), { fill: look.wall, shadow: shade(look.wall, 0.15), highlight: true, depth: 6, width });
  villaRoof(ctx, mainX, top, mainW, h * 0.3, look.roofColour, width);
  const floorH = h / 2, cols = 3, colW = mainW / cols;
  for (let f = 0; f < 2; f++) {
    for (let c = 0; c < cols; c++) {
      if (f === 1 && c === 1) continue;
      const ww = colW * 0.42, wh = floorH * 0.52, wx = mainX + c * colW + (colW - ww) / 2, wy = top + f * floorH + floorH * 0.2;
      frontWindow(ctx, wx, wy, ww, wh, { ...shutterLook, window: look.window, trim: look.shutters ? look.shutterColour : look.trim, shutters: look.shutters }, r, Math.max(2, width * 0.7));
    }
  }
  if (look.balcony) {
    // a balcony on brackets under the upper middle window
    const bx = mainX + colW * 0.9, bw = colW * 1.2, by = top + floorH * 0.74;
    shape(ctx, rect(bx, by, bw, 8, 2), { fill: look.trim, shadow: false, width });
    for (let k = bx + 6; k < bx + bw - 4; k += 12) inkLine(ctx, [[k, by], [k, by - 26]], '#3a3a44', 2.5, C.ink, 0);
    inkLine(ctx, [[bx, by - 28], [bx + bw, by - 28]], '#3a3a44', 4, C.ink, 1);
  }
  // the porch on two columns round the front door
  const dw = colW * 0.42, dh = floorH * 0.7, dx = mainX + colW + (colW - dw) / 2;
  const px0 = dx - dw * 0.55, px1 = dx + dw * 1.55, py = groundY - dh - dw * 0.5;
  for (const px of [px0, px1 - 14]) shape(ctx, rect(px, py, 14, groundY - py), { fill: look.trim, shadow: shade(look.trim, 0.15), highlight: true, depth: 3, width: width * 0.8 });
  const pr = poly([[px0 - 10, py + 2], [(px0 + px1) / 2, py - dw * 0.45], [px1 + 10, py + 2]]);
  shape(ctx, pr, { fill: look.roofColour, shadow: shade(look.roofColour, 0.22), depth: 3, width });
  const mid = frontDoor(ctx, dx, groundY, dw, dh, { ...look, awning: null, transom: false }, width, { steps: 1 });
  // hedges and flowering bushes along the front
  for (let k = 0; k < 4; k++) {
    const hx = x + w * (0.05 + k * 0.3) + r.range(-10, 10);
    if (Math.abs(hx - mid) < dw * 1.4) continue;
    shape(ctx, ellipse(hx, groundY - 34, r.range(34, 52), r.range(20, 28)), { fill: '#4f9a4a', shadow: '#3a7a3a', depth: 5, width: width * 0.8 });
    for (let f = 0; f < 4; f++) shape(ctx, ellipse(hx + r.range(-28, 28), groundY - 40 + r.range(-8, 6), 4), { fill: r.pick([C.pink, '#f2f2f2', C.goldLight, '#e05a7a']), shadow: false, width: 1.2 });
  }
  return mid;
}
