// The flight from New York to Brussels as the cabin lives it: the phases (at the gate, the take-off roll, the
// climb, the cruise; there is no landing), the great-circle route, and the figures the seat screens show.

export const FROM = { code: 'JFK', name: 'New York', lat: 40.64, lon: -73.78 };
export const TO = { code: 'BRU', name: 'Brussels', lat: 50.90, lon: 4.48 };
export const CRUISE_FT = 37000;
const EARTH_KM = 6371, RAD = Math.PI / 180;
export const TAKEOFF_DELAY = 3.5, ROLL_END = 11.5, CLIMB_S = 70;

const unit = ({ lat, lon }) => [Math.cos(lat * RAD) * Math.cos(lon * RAD), Math.cos(lat * RAD) * Math.sin(lon * RAD), Math.sin(lat * RAD)];
const ARC = Math.acos(Math.min(1, unit(FROM).reduce((s, v, i) => s + v * unit(TO)[i], 0)));

// The great-circle distance of the route, km.
export const ROUTE_KM = ARC * EARTH_KM;

// The point a fraction k along the route, { lat, lon } in degrees.
export function routePoint(k) {
  const a = unit(FROM), b = unit(TO);
  const s = Math.sin(ARC), wa = Math.sin((1 - k) * ARC) / s, wb = Math.sin(k * ARC) / s;
  const p = a.map((v, i) => wa * v + wb * b[i]);
  return { lat: Math.atan2(p[2], Math.hypot(p[0], p[1])) / RAD, lon: Math.atan2(p[1], p[0]) / RAD };
}

export const newFlight = () => ({ phase: 'gate', t: 0, alt: 0, speed: 0, progress: 0, satAt: null });

// Advances the flight by dt seconds; returns the event of this step, if any: 'roll', 'climb', 'cruise'.
// The gate ends TAKEOFF_DELAY after the player first sat (f.satAt is set by the cabin).
export function stepFlight(f, dt) {
  f.t += dt;
  if (f.phase === 'gate') {
    if (f.satAt !== null && f.t - f.satAt >= TAKEOFF_DELAY) return enter(f, 'roll');
  } else if (f.phase === 'roll') {
    f.speed = Math.min(290, 30 * f.t);
    if (f.t >= ROLL_END) return enter(f, 'climb');
  } else if (f.phase === 'climb') {
    const k = Math.min(1, f.t / CLIMB_S);
    f.alt = CRUISE_FT * (1 - (1 - k) ** 1.6);
    f.speed = 290 + 615 * Math.min(1, f.t / 60);
    f.progress += 0.0008 * dt;
    if (k >= 1) return enter(f, 'cruise');
  } else {
    f.progress = Math.min(0.97, f.progress + 0.0012 * dt);
  }
  return null;
}

function enter(f, phase) {
  f.phase = phase;
  f.t = 0;
  return phase;
}

// The engines' level 0…1 for the sound.
export function engineLevel(f) {
  if (f.phase === 'gate') return 0.25;
  if (f.phase === 'roll') return 0.25 + 0.75 * Math.min(1, f.t / 6);
  if (f.phase === 'climb') return 1 - 0.45 * Math.min(1, f.t / 50);
  return 0.5;
}

// Whether the plane is off the ground (the windows show the sky): the climb after 7 s, or the cruise.
export const airborne = (f) => f.phase === 'cruise' || (f.phase === 'climb' && f.t > 7);

const two = (n) => String(n).padStart(2, '0');

// Minutes as "7h 25m".
export const hoursMinutes = (min) => `${Math.floor(min / 60)}h ${two(Math.floor(min % 60))}m`;

// The local time in Brussels as "HH:MM" (24 hours), "--:--" when the time zone is not known.
export function brusselsTime(date = new Date()) {
  try {
    const parts = new Intl.DateTimeFormat('en-GB', { timeZone: 'Europe/Brussels', hour: '2-digit', minute: '2-digit', hourCycle: 'h23' })
      .formatToParts(date);
    const h = parts.find((p) => p.type === 'hour'), m = parts.find((p) => p.type === 'minute');
    return h && m ? `${two(Number(h.value) % 24)}:${two(Number(m.value))}` : '--:--';
  } catch {
    return '--:--';
  }
}

// The figures of the flight-information page.
export function flightInfo(f, date) {
  const leftKm = ROUTE_KM * (1 - f.progress);
  const grounded = f.phase === 'gate' || f.phase === 'roll';
  const alt = Math.round(f.alt / 10) * 10;
  return {
    leftKm: Math.round(leftKm),
    leftMi: Math.round(leftKm * 0.621371),
    toGo: grounded ? '7h 25m' : hoursMinutes((leftKm / 905) * 60 + 18),
    alt,
    mph: Math.round(f.speed * 0.621371),
    kmh: Math.round(f.speed),
    tempC: alt < 100 ? 9 : Math.round(15 - 0.00198 * alt),
    local: brusselsTime(date),
    phaseLine: { gate: 'Boarding · New York JFK', roll: 'Taking off · New York JFK', climb: 'Climbing', cruise: 'Cruising' }[f.phase],
  };
}
