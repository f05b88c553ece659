// The rooms behind the levels' pipes: each holds one show, switched on and laid out by its special field.
import { room, wall, photo } from './room.js';

// The three walk-up rooms share a shape: two pairs of ledges, power-up boxes high up and a brick shelf.
const ledges = (b, list) => list.reduce((bb, [x0, x1, y]) => bb.fill(x0, y, x1, y, '='), b);

export const PIPE_ROOMS = {
  toystore: {
    en: 'The Toy Store', yi: 'די שפילצייג קראם', theme: 'toystore', music: 'room_toys',
    bgImage: photo('toystore'), bg: wall('#fff4e0', '#ffe2f0', 'stripes', ['frames']),
    hostess: { ch: 'luzzi', x: 7.5, pile: 10.6, gelt: 5, kid: 'luzzio', kx: 13.2 },
    build: () => ledges(room(44, 'toystore'), [[14, 18, 9], [20, 24, 6], [26, 30, 9], [31, 34, 6]])
      .q(22, 2, 'grow', '?')
      .fill(34, 9, 35, 9, 'B').q(36, 9, 'fire', '?'),
  },
  throne: {
    en: 'King Pimbo', yi: 'קינג פימבא', theme: 'throne', music: 'room_royal',
    bgImage: photo('throne'), bg: wall('#7a0c18', '#3a0408', 'stripes', ['frames']),
    king: { x: 22, h: 100, helperFrom: 28, helperTo: 25.1, gelt: 5 },
    build: () => ledges(room(44, 'throne'), [[7, 10, 9], [11, 14, 6], [29, 32, 9], [33, 36, 6]])
      .q(13, 2, 'grow', '?').q(35, 2, '1up', '?')
      .fill(28, 5, 29, 5, 'B').q(30, 5, 'fire', '?'),
  },
  copyroom: {
    en: "Yarni's Copy Room", yi: 'יארני׳ס קאפי רום', theme: 'copyroom', music: 'room_cozy',
    bgImage: photo('copyroom'), bg: wall('#f4f7fb', '#dfe7f0', 'stripes', ['frames']),
    copier: {
      x: 22, h: 112, yarni: 17.2, babies: 10, minX: 4, maxX: 37, top: 0.745, babyDx: -0.08, glassW: 0.5,
      btnX: 0.237, btnY: 0.646, trayX: 0.2, trayEnd: 0.47, trayY: 0.585,
    },
    build: () => ledges(room(44, 'copyroom'), [[6, 9, 9], [9, 11, 6], [29, 32, 9], [33, 35, 6]])
      .q(11, 2, 'grow', '?')
      .fill(33, 2, 34, 2, 'B').q(35, 2, 'fire', '?'),
  },
  tiblo: {
    en: 'Tiblo Oversleeps', yi: 'טיבלא אווערסליפס', theme: 'dancestage', music: 'none',
    bgImage: null, bg: wall('#2a2230', '#151018'),
    tiblo: {},
    build: () => room(40, 'dancestage'),
  },
  simcha: {
    en: "Pelno Ardash's Simcha", yi: 'פעלנא ארדאש׳ס שמחה', theme: 'simcha', music: 'none',
    bgImage: photo('simcha'), bg: wall('#3a2414', '#1e120a', 'stripes', ['frames']),
    band: { x: 21, key0: 6, keyGap: 4.5, keyW: 3, stageW: 11, stageH: 14, micX: 0.12, micY: 0.8 },
    build: () => room(44, 'simcha'),
  },
  twirlan: {
    en: "Dorvy's Twirlan", yi: 'דארווי׳ס טווירלאן', theme: 'twirlan', music: 'none',
    bgImage: photo('twirlan'), bg: wall('#2a2030', '#141018', 'stripes', ['frames']),
    dance: {
      dorvy: 26, girls: [8, 11, 14, 17, 20], door: 35, trigger: 8, maxDance: 14, dorvyH: 104, girlH: 58,
      signX: 18, signFx: 0.305, signFy: 0.13, signFw: 0.39,
    },
    build: () => room(42, 'twirlan'),
  },
  chomp: {
    en: 'Nuvela and the Chuu Fish', yi: 'נוועלא ענד דע טשו פיש', theme: 'chomp', music: 'none',
    bgImage: photo('chomp'), bg: wall('#0b5a86', '#06304e'),
    chomp: {},
    build: () => room(120, 'chomp'),
  },
  sedra: {
    en: "Ibbo's Mavir Sedra", yi: 'איבא׳ס מעביר סדרה', theme: 'sedra', music: 'none',
    bgImage: photo('sedra_lake'), bg: wall('#5a2a40', '#ff9a50', 'stripes', ['frames']),
    sedra: { x: 12, h: 76, sunDx: 7, sunR: 8, sink: 9, tableH: 40, tableDx: 34 },
    build: () => room(40, 'sedra'),
  },
  paint: {
    en: "Kesli's Purple Paint Shop", yi: 'קעסלי׳ס פורפל פעינט שאפ', theme: 'paint', music: 'none',
    bgImage: photo('paint'), bg: wall('#4a2a6a', '#b98ae0', 'stripes', ['frames']),
    paint: { mx: 13, mh: 74, rh: 42, end: 20 },
    build: () => room(40, 'paint'),
  },
  swings: {
    en: 'The Swings', yi: 'די שאקלען', theme: 'dancestage', music: 'none',
    bgImage: photo('swings-bg'), bg: wall('#1b1530', '#0a0820'),
    swings: true,
    build: () => room(40, 'dancestage'),
  },
  dancestage: {
    en: 'Luzzi Drennic & Wenla: The Dance Show', yi: 'לוזי דרעניק & ווענלא: די דענס שאו',
    theme: 'dancestage', music: 'room_dance',
    bgImage: photo('dancestage2'), bg: wall('#1a1240', '#0a0820'),
    stage: { fh: 0.34, sh: 0.28 },
    build: () => room(40, 'dancestage'),
  },
  dips: {
    en: "Mommy's Shabbos Dip Factory", yi: 'מאמי׳ס שבת דיפ פעקטערי', theme: 'dips', music: 'none',
    bgImage: photo('dips'), bg: wall('#e8edf2', '#c9d2dc', 'tiles'),
    dips: {},
    build: () => room(52, 'dips'),
  },
  hgallery: {
    en: "Havrel's Picture Gallery", yi: 'האווערעל׳ס פיקטשער גאלערי', theme: 'gallery', music: 'none',
    bgImage: photo('gallery'), bg: wall('#efe4d0', '#d9c8aa', 'stripes', ['frames']),
    gallery: {
      x: 5, h: 84, wallX: 10, cols: 8, slotW: 50, slotH: 32, gapY: 3, rowTop: 134, wait: 1.6, every: 1.15, flyT: 1.1,
    },
    build: () => room(40, 'gallery'),
  },
  teppofilm: {
    en: 'Teppo & Tarvo Kelsh Boxing', yi: 'טעפא & טארווא קעלש באקסינג', theme: 'dancestage', music: 'none',
    bgImage: null, bg: wall('#1a1240', '#0a0820'),
    film: { src: 'assets/film/teppo-box2.mp4?v=1', loop: true, fight: true },
    build: () => room(40, 'dancestage'),
  },
};
