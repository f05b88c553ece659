// The flight's phases on a stepped clock and the figures the seat screens show from them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { newFlight, stepFlight, flightInfo, engineLevel, airborne, routePoint, ROUTE_KM, brusselsTime, hoursMinutes } from './flight.js';

// Runs the flight for `seconds` in 0.05 s steps; returns the events in order.
function run(f, seconds) {
  const events = [];
  for (let i = 0; i < Math.round(seconds / 0.05); i++) { const e = stepFlight(f, 0.05); if (e) events.push(e); }
  return events;
}

test('the route: New York to Brussels on the great circle', () => {
  assert.ok(Math.abs(ROUTE_KM - 5880) < 30, `${ROUTE_KM}`);
  const [a, mid, b] = [0, 0.5, 1].map(routePoint);
  assert.ok(Math.abs(a.lat - 40.64) < 1e-6 && Math.abs(b.lon - 4.48) < 1e-6);
  assert.ok(mid.lat > 52, 'the great circle bows north of both ends');
});

test('gate until the first sitting, the roll 3.5 s later, the climb, the cruise, and never a landing', () => {
  const f = newFlight();
  assert.deepEqual(run(f, 60), [], 'nobody sat: the plane waits at the gate');
  f.satAt = f.t;
  assert.deepEqual(run(f, 3.4), []);
  assert.deepEqual(run(f, 0.2), ['roll']);
  run(f, 5);
  assert.ok(Math.abs(f.speed - 30 * f.t) < 1e-9 && f.alt === 0);
  assert.equal(flightInfo(f).toGo, '7h 25m', 'the estimate holds until the roll ends');
  assert.equal(flightInfo(f).tempC, 9);
  assert.deepEqual(run(f, 7), ['climb']);
  assert.equal(airborne(f), false, 'the wheels leave the ground 7 s into the climb');
  run(f, 8);
  assert.ok(airborne(f) && f.alt > 0 && f.alt < 37000);
  assert.notEqual(flightInfo(f).toGo, '7h 25m');
  assert.deepEqual(run(f, 63), ['cruise']);
  assert.equal(Math.round(f.alt), 37000);
  assert.equal(flightInfo(f).tempC, -58);
  assert.equal(engineLevel(f), 0.5);
  assert.deepEqual(run(f, 2000), []);
  assert.equal(f.progress, 0.97, 'the progress stops short of Brussels');
  assert.equal(f.phase, 'cruise');
});

test('the figures: time to go, distance, speed, the local time in Brussels', () => {
  const f = { ...newFlight(), phase: 'cruise', progress: 0.5, speed: 905, alt: 37004 };
  const info = flightInfo(f);
  assert.equal(info.alt, 37000);
  assert.equal(info.leftKm, Math.round(ROUTE_KM / 2));
  assert.equal(info.toGo, hoursMinutes((ROUTE_KM / 2 / 905) * 60 + 18));
  assert.equal(info.mph, 562);
  assert.equal(hoursMinutes(65), '1h 05m');
  assert.equal(brusselsTime(new Date(Date.UTC(2026, 11, 15, 23, 7))), '00:07', 'winter: one hour ahead of UTC');
  assert.equal(brusselsTime(new Date(NaN)), '--:--');
});
