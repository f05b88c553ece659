// The backdrops: the menus' night landscape and city, the three street strips and the Florida banner, the
// day-and-night sky's pictures and the far and middle layers of the sky, fort and cave themes.
import * as skies from './skies.mjs';
import * as streets from './streets.mjs';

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
  },
};
