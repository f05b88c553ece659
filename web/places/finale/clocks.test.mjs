// The finale's pure parts: the film clock against its timeline, the storm's phases, and the flight's camera
// path and tile choice (cruise zoom by window width, the date line, the map's edge).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { filmOf, realOf, T, FLIGHT_OFFSET } from './clock.js';
import { phase } from './heaven.js';
import { cruiseZoom, camAt, chooseTiles, headAt, END } from './flypath.js';

const near = (a, b, eps, what) => assert.ok(Math.abs(a - b) <= eps, `${what}: ${a} vs ${b}`);

test('the film clock meets the timeline in real seconds, with and without the flight, both ways', () => {
  // [film time, real seconds with the flight, without]
  const ROWS = [[T.storm0, 88.0, 34.1], [T.storm1, 100.5, 46.6], [T.impact, 108.6, 54.7], [T.desc0, 125.1, 71.2],
    [T.walk0, 152.0, 98.1], [T.in0, 164.4, 110.5], [T.end, 182.6, 128.6]];
  for (const [t, withFlight, without] of ROWS) {
    near(realOf(t + FLIGHT_OFFSET, FLIGHT_OFFSET), withFlight, 0.06, `t ${t} with the flight`);
    near(realOf(t, 0), without, 0.06, `t ${t} without`);
    near(filmOf(realOf(t + FLIGHT_OFFSET, FLIGHT_OFFSET), FLIGHT_OFFSET), t + FLIGHT_OFFSET, 1e-9, 'inverse');
  }
});

test('the storm: nothing before 17.5 or after 37, the flash only just after the strike, lightning in the full storm', () => {
  for (const t of [0, 17.4, 37.1, 60]) { const p = phase(t); assert.ok(p.k <= 0.001 && p.open <= 0.001 && p.pillar <= 0.001, `t ${t}`); }
  assert.equal(phase(24.0).flash, 0);
  assert.ok(phase(24.17).flash > 0.9);
  assert.equal(phase(25.1).flash, 0);
  assert.ok([...Array(90)].some((_, i) => phase(19 + i / 20).flick > 0), 'lightning flickers somewhere in the storm');
});

test('cruise zoom: about 80° of longitude across, a wide window at 4.6 and a narrow one at 2.4', () => {
  for (const [w, z] of [[3840, 4.6], [1920, 4.6], [1280, 4.49], [320, 2.49], [200, 2.4]]) near(cruiseZoom(w), z, 0.01, `width ${w}`);
});

test('the path: over the house at first, facing north; over the Temple Mount at the end', () => {
  const home = { lat: 40.64, lon: -73.99 };
  const a = camAt(0, 1280, home), b = camAt(45, 1280, home);
  near(a.lat, home.lat, 1e-9, 'start'); near(a.Z, 19.2, 1e-9, 'start zoom'); assert.equal(headAt(0, home), 0);
  near(b.lat, END.lat, 1e-6, 'end'); near(b.lon, END.lon, 1e-6, 'end'); near(b.Z, 17.2, 1e-6, 'end zoom');
});

test('tile choice wraps across the date line and keeps to the map\'s rows', () => {
  const tiles = chooseTiles({ lat: 10, lon: 179.9, Z: 3.2 }, 0, 1280, 720, 1);
  const cols = new Set(tiles.filter((t) => t.z === 3).map((t) => t.x));
  assert.ok(cols.has(0) && cols.has(7), `columns on both sides of the date line (${[...cols]})`);
  for (const t of tiles) assert.ok(t.x >= 0 && t.x < 2 ** t.z && t.y >= 0 && t.y < 2 ** t.z, t.key);
});
