// The settings that go with the offline map tile set: the family's house where the flight starts, the label
// of the finale's map pin, the imagery line, and the windows the set is planned for.
export const HOME = {
  lat: 40.6405, lon: -73.9902, // a quiet street of row houses in Brooklyn
  yi: 'אונדזער שטוב', en: 'Our house',
};

export const CREDIT = 'Map: Gelthaven painted earth · coastlines © Natural Earth';

// CSS-pixel windows at pixel ratio 1; the flight may ask only for tiles planned on one of these.
export const WINDOWS = [[1280, 720], [1536, 864], [1920, 1080]];

// The flight's end in Jerusalem, on the map: the old city walls and the Temple Mount (lat, lon corners).
export const OLD_CITY = [[31.7812, 35.2266], [31.7818, 35.2330], [31.7815, 35.2365], [31.7757, 35.2371],
  [31.7743, 35.2358], [31.7731, 35.2298], [31.7758, 35.2268]];
export const MOUNT = [[31.7808, 35.2342], [31.7800, 35.2368], [31.7757, 35.2364], [31.7755, 35.2337]];
export const DOME = { lat: 31.7781, lon: 35.2353, r: 28 }; // metres
