// The dip factory's layout and measured geometry: where every machine stands in the room and the points
// read from its picture (the manifest's, else the room's own fractions), and the dips themselves.
import { realLayer } from '../core/pictures.js';
import { ready, clamp } from '../core/util.js';
import { DIPS_POINTS } from './walkup-points.js';

export const FLOOR = 192;
export const DIPS_DIR = 'assets/real/rooms/dips/';
export const LAYOUT = {
  lever: 104, leverH: 42, stand: 84, vats: [146, 188, 230, 272], vatH: 46, pot: 312, potH: 50, roast: 352, roastH: 30,
  watch: 374, belt0: 396, beltH: 20, fill: 440, cap: 526, machH: 84, truckL: 604, truckH: 60, end: 592, cupH: 9, cups: 12,
};
export const DIPS = [
  { key: 'tomato', name: 'Tomato', raw: [196, 48, 28], done: [226, 98, 31], h: 7, n: 12 },
  { key: 'jalapeno', name: 'Jalapeño', raw: [79, 138, 42], done: [169, 207, 108], h: 5, n: 10 },
  { key: 'mushroom', name: 'Mushroom', raw: [122, 98, 72], done: [194, 169, 131], h: 7, n: 10 },
  { key: 'eggplant', name: 'Roasted Eggplant', raw: [138, 116, 88], done: [203, 184, 148], h: 6, n: 6 },
];
export const BELT_TUNE = [62, 66, 69, 74, 73, 69, 71, 74, 76, 74, 71, 69];

export const dipPic = (name) => realLayer(`${DIPS_DIR}${name}.webp`);

// A dip's colour at seasoning c (0..1): raw mixed toward finished per channel.
export const dipColour = (d, c) => `rgb(${DIPS[d].raw.map((v, i) => Math.round(v + (DIPS[d].done[i] - v) * c)).join(',')})`;

// Width of picture `name` drawn h high: by its aspect once loaded, else the fallback.
function widthOf(name, h, fallback) {
  const img = dipPic(name);
  return ready(img) ? (h * img.width) / img.height : fallback;
}

// A picture's measured points: the manifest's once loaded, else the room's own fractions.
const pts = (name, fallback) => ({ ...fallback, ...(DIPS_POINTS.get(name) || {}) });

// The geometry of the whole line, in world pixels.
export function lineGeometry() {
  const L = LAYOUT;
  const vat = pts('vat', { rim: 0.075, rimW: 0.44 }), pot = pts('pot', { rim: 0.085, cx: 0.513, rimW: 0.29 });
  const mach = pts('filler', { left: 0.57, nozzle: 0.63, press: 0.54, pressX: 0.78 });
  const belt = pts('belt', { top: 0.06 }), truck = pts('truck', { roof: 0.012, cargo: 0.68, side: 0.7 });
  const vatW = widthOf('vat', L.vatH, 40), potW = widthOf('pot', L.potH, 33), machW = widthOf('filler', L.machH, 61);
  const beltW = widthOf('belt', L.beltH, 96), truckW = widthOf('truck', L.truckH, 140);
  const cargo = FLOOR - L.truckH + truck.cargo * L.truckH;
  const door0 = L.truckL + 2.5;
  return {
    vatW, vatRim: FLOOR - L.vatH + vat.rim * L.vatH, vatRx: vat.rimW * vatW, vatRy: Math.max(1.8, 0.04 * L.vatH),
    potW, potX: L.pot - potW / 2 + pot.cx * potW, potRim: FLOOR - L.potH + pot.rim * L.potH, potRx: pot.rimW * potW,
    grill: FLOOR - 0.86 * L.roastH,
    machW, machLeft: (x) => x - mach.left * machW, nozzleY: FLOOR - L.machH + mach.nozzle * L.machH,
    pressY: FLOOR - L.machH + mach.press * L.machH, capX: L.cap - mach.left * machW + mach.pressX * machW,
    beltW, beltTop: FLOOR - L.beltH + belt.top * L.beltH, beltEnd: L.belt0 + 2 * beltW,
    truckW, roof: FLOOR - L.truckH + truck.roof * L.truckH, cargo, door0, door1: L.truckL + 38, side: L.truckL + truck.side * truckW,
    slot: (n) => ({ x: door0 + 6.5 + 11 * (n % 3), y: cargo - 8.6 * Math.floor(n / 3) }),
  };
}

// Where a tossed piece is on its way from the roaster or pot to its vat: 0.6 s along its arc, spinning.
export const flyAt = (m) => {
  const k = clamp((m.t - m.delay) / 0.6, 0, 1);
  return { x: m.from.x + (m.to.x - m.from.x) * k, y: m.from.y + (m.to.y - m.from.y) * k - m.arc * Math.sin(Math.PI * k), rot: 8 * m.t, k };
};
