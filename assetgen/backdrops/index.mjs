// The backdrops: the menus' night landscape and city, the three street strips and the Florida banner, the
// day-and-night sky's pictures and the far and middle layers of the sky, fort and cave themes; and the
// manifest of the streets' measured points (ground lines, the family's roof line and ladder point).
import * as skies from './skies.mjs';
import * as streets from './streets.mjs';

export const STREET_POINTS_PATH = 'assets/bg/points.json';

const LV = 'assets/real/lv';
export const BACKDROPS = [
  ['assets/bg-night.jpg', skies.bgNight, 'jpg'],
  ['assets/bg-city.webp', skies.bgCity, 'webp'],
  ['assets/bg/1-1/street-tall.webp', streets.larkmoor, 'webp'],
  ['assets/bg/1-2/street.webp', streets.florida, 'webp'],
  ['assets/bg/1-2/banner.webp', streets.banner, 'webp'],
  ['assets/bg/1-3/street.webp', streets.snowyStreet, 'webp'],
  [`${LV}/fsky/night.jpg`, skies.milkyWay, 'jpg'],
  [`${LV}/fsky/cirrus.webp`, skies.cirrus, 'webp'],
  [`${LV}/fsky/cumulus.webp`, skies.cumulus, 'webp'],
  [`${LV}/fsky/saturn.webp`, skies.saturn, 'webp'],
  [`${LV}/fsky/jupiter.webp`, skies.jupiter, 'webp'],
  [`${LV}/fsky/mars.webp`, skies.mars, 'webp'],
  [`${LV}/sky-far.jpg`, skies.skyFar, 'jpg'],
  [`${LV}/sky-mid.webp`, skies.skyMid, 'webp'],
  [`${LV}/fort-far.jpg`, skies.fortFar, 'jpg'],
  [`${LV}/fort-mid.webp`, skies.fortMid, 'webp'],
  [`${LV}/cave-far.jpg`, skies.caveFar, 'jpg'],
];

export default {
  name: 'backdrops',
  async make(out) {
    for (const [path, draw, format] of BACKDROPS) out.picture(path, draw(), { format, quality: 88 });
    const points = { '1-1': streets.LARKMOOR, '1-2': streets.FLORIDA, '1-3': streets.SNOWY };
    out.file(STREET_POINTS_PATH, Buffer.from(`${JSON.stringify(points)}\n`));
  },
};
