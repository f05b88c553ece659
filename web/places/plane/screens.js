// The seat screens: the player's own screen alternates every 12 s between the moving map (the North
// Atlantic in Mercator, the great-circle route flown in gold and still to fly dashed, the little airliner
// turned along it) and the flight information; every other screen shows the airline's welcome page; the two
// papered screens are covered by a sheet. Pages are 640 × 360 canvases, redrawn twice a second at most.
import { AIRLINE } from './layout.js';
import { routePoint, flightInfo } from './flight.js';
import { logo } from './textures.js';
import { COASTS } from './coast.js';

export const PAGE_W = 640, PAGE_H = 360;
const MAP = { lon0: -82, lon1: 14, lat0: 34, lat1: 64, top: 48, bottom: PAGE_H - 40 };
const merc = (lat) => Math.log(Math.tan(Math.PI / 4 + (lat * Math.PI) / 360));

// The page pixel of a latitude and longitude on the moving map.
export function mapXY(lat, lon) {
  const x = ((lon - MAP.lon0) / (MAP.lon1 - MAP.lon0)) * PAGE_W;
  const k = (merc(lat) - merc(MAP.lat0)) / (merc(MAP.lat1) - merc(MAP.lat0));
  return { x, y: MAP.bottom - k * (MAP.bottom - MAP.top) };
}

const ROUTE = Array.from({ length: 61 }, (_, i) => routePoint(i / 60));

function header(g, local) {
  g.fillStyle = '#0e1a33'; g.fillRect(0, 0, PAGE_W, 44);
  logo(g, 12, 7, 30);
  g.fillStyle = '#fff'; g.font = '700 18px Rubik, Arial, sans-serif'; g.textBaseline = 'middle';
  g.fillText(AIRLINE, 52, 22);
  g.textAlign = 'right'; g.font = '500 15px Rubik, Arial, sans-serif'; g.fillStyle = '#cfe0ff';
  g.fillText(`JFK → BRU · Brussels  ${local}`, PAGE_W - 12, 22);
  g.textAlign = 'left';
}

// The moving map.
export function drawMap(g, f, info) {
  const grad = g.createLinearGradient(0, MAP.top, 0, MAP.bottom);
  grad.addColorStop(0, '#143a6e'); grad.addColorStop(1, '#0b2248');
  g.fillStyle = grad; g.fillRect(0, 0, PAGE_W, PAGE_H);
  g.strokeStyle = 'rgba(255,255,255,0.08)'; g.lineWidth = 1;
  for (let lon = -80; lon <= 10; lon += 10) { const { x } = mapXY(50, lon); g.beginPath(); g.moveTo(x, MAP.top); g.lineTo(x, MAP.bottom); g.stroke(); }
  for (let lat = 35; lat <= 60; lat += 5) { const { y } = mapXY(lat, 0); g.beginPath(); g.moveTo(0, y); g.lineTo(PAGE_W, y); g.stroke(); }
  g.fillStyle = '#3f7a4e'; g.strokeStyle = '#7fbf8a'; g.lineWidth = 1.2;
  for (const ring of COASTS) {
    g.beginPath();
    ring.forEach(([lon, lat], i) => { const p = mapXY(lat, lon); if (i) g.lineTo(p.x, p.y); else g.moveTo(p.x, p.y); });
    g.closePath(); g.fill(); g.stroke();
  }
  const pts = ROUTE.map((p) => mapXY(p.lat, p.lon));
  const flown = Math.max(1, Math.round(f.progress * 60));
  g.setLineDash([7, 6]); g.strokeStyle = 'rgba(255,255,255,0.85)'; g.lineWidth = 2;
  g.beginPath(); pts.slice(flown).forEach((p, i) => (i ? g.lineTo(p.x, p.y) : g.moveTo(p.x, p.y))); g.stroke();
  g.setLineDash([]);
  const here = routePoint(f.progress), at = mapXY(here.lat, here.lon);
  g.strokeStyle = '#ffd34d'; g.lineWidth = 3;
  g.beginPath(); pts.slice(0, flown).forEach((p, i) => (i ? g.lineTo(p.x, p.y) : g.moveTo(p.x, p.y))); g.lineTo(at.x, at.y); g.stroke();
  g.font = '600 14px Rubik, Arial, sans-serif'; g.fillStyle = '#fff';
  for (const [p, label, dx] of [[pts[0], 'New York', 8], [pts[60], 'Brussels · בריסל', -8]]) {
    g.beginPath(); g.arc(p.x, p.y, 4.5, 0, Math.PI * 2); g.fill();
    g.textAlign = dx > 0 ? 'left' : 'right';
    g.fillText(label, p.x + dx, p.y + 16);
  }
  g.textAlign = 'left';
  const next = routePoint(Math.min(1, f.progress + 0.01)), ahead = mapXY(next.lat, next.lon);
  airliner(g, at.x, at.y, Math.atan2(ahead.y - at.y, ahead.x - at.x));
  header(g, info.local);
  g.fillStyle = 'rgba(8,16,34,0.85)'; g.fillRect(0, PAGE_H - 36, PAGE_W, 36);
  g.fillStyle = '#fff'; g.font = '600 16px Rubik, Arial, sans-serif'; g.textBaseline = 'middle';
  g.fillText(`${info.alt.toLocaleString('en-US')} ft`, 14, PAGE_H - 18);
  g.fillText(`${info.mph} mph`, 200, PAGE_H - 18);
  g.textAlign = 'right'; g.fillText(`To Brussels ${info.toGo}`, PAGE_W - 14, PAGE_H - 18); g.textAlign = 'left';
}

// The little white airliner, nose along angle a.
function airliner(g, x, y, a) {
  g.save(); g.translate(x, y); g.rotate(a);
  g.fillStyle = '#fff'; g.strokeStyle = '#0b2248'; g.lineWidth = 1;
  g.beginPath();
  g.moveTo(12, 0); g.lineTo(4, -2); g.lineTo(-2, -11); g.lineTo(-5, -11); g.lineTo(-2, -2); g.lineTo(-9, -2); g.lineTo(-12, -6);
  g.lineTo(-13, -6); g.lineTo(-12, 0); g.lineTo(-13, 6); g.lineTo(-12, 6); g.lineTo(-9, 2); g.lineTo(-2, 2); g.lineTo(-5, 11);
  g.lineTo(-2, 11); g.lineTo(4, 2); g.closePath(); g.fill(); g.stroke();
  g.restore();
}

// The flight-information page.
export function drawInfo(g, f, info) {
  g.fillStyle = '#0b1730'; g.fillRect(0, 0, PAGE_W, PAGE_H);
  header(g, info.local);
  g.fillStyle = '#9cc0f5'; g.font = '500 15px Rubik, Arial, sans-serif'; g.textBaseline = 'alphabetic';
  g.fillText('Destination', 24, 72);
  g.fillStyle = '#fff'; g.font = '700 30px Rubik, Arial, sans-serif';
  g.fillText('Brussels  ·  בריסל', 24, 106);
  g.fillStyle = '#ffd34d'; g.font = '600 16px Rubik, Arial, sans-serif';
  g.fillText(info.phaseLine, 24, 132);
  const rows = [
    ['Altitude', `${info.alt.toLocaleString('en-US')} ft`],
    ['Ground speed', `${info.mph} mph · ${info.kmh} km/h`],
    ['Distance to Brussels', `${info.leftMi.toLocaleString('en-US')} mi`],
    ['Time to Brussels', info.toGo],
    ['Local time in Brussels', info.local],
    ['Outside temperature', `${info.tempC} °C`],
  ];
  g.font = '500 17px Rubik, Arial, sans-serif'; g.textBaseline = 'middle';
  rows.forEach(([k, v], i) => {
    const y = 148 + i * 34;
    g.fillStyle = i % 2 ? 'rgba(255,255,255,0.04)' : 'rgba(255,255,255,0.1)';
    g.fillRect(16, y, PAGE_W - 32, 34);
    g.fillStyle = '#cfe0ff'; g.fillText(k, 28, y + 17);
    g.fillStyle = '#fff'; g.textAlign = 'right'; g.fillText(v, PAGE_W - 28, y + 17); g.textAlign = 'left';
  });
}

// The welcome page on every screen but the player's.
export function drawWelcome(g) {
  const grad = g.createLinearGradient(0, 0, 0, PAGE_H);
  grad.addColorStop(0, '#1d3f7a'); grad.addColorStop(1, '#0b1730');
  g.fillStyle = grad; g.fillRect(0, 0, PAGE_W, PAGE_H);
  logo(g, PAGE_W / 2 - 45, 70, 90);
  g.fillStyle = '#fff'; g.textAlign = 'center'; g.textBaseline = 'middle';
  g.font = '700 34px Rubik, Arial, sans-serif'; g.fillText(AIRLINE, PAGE_W / 2, 205);
  g.font = '500 20px Rubik, Arial, sans-serif'; g.fillStyle = '#cfe0ff';
  g.fillText('ברוך הבא · Welcome aboard', PAGE_W / 2, 248);
  g.textAlign = 'left';
}

// The player's screen: one canvas texture showing the map or the information, redrawn by tick(now, f)
// at most every 0.5 s and handed to the renderer only when the page would come out different (a canvas
// upload is dear on a software renderer); `plane` is the map icon's last page point.
export function makeOwnScreen(THREE) {
  const canvas = document.createElement('canvas');
  canvas.width = PAGE_W; canvas.height = PAGE_H;
  const g = canvas.getContext('2d');
  const texture = new THREE.CanvasTexture(canvas);
  const own = { texture, plane: null, page: 'map', drawnAt: -Infinity, drawn: '' };
  own.tick = (t, f) => {
    if (t - own.drawnAt < 0.5) return;
    own.drawnAt = t;
    const info = flightInfo(f);
    own.info = info;
    own.page = Math.floor(t / 12) % 2 ? 'info' : 'map';
    const here = routePoint(f.progress);
    own.plane = mapXY(here.lat, here.lon);
    const look = JSON.stringify([own.page, info, Math.round(own.plane.x * 2), Math.round(own.plane.y * 2), Math.round(f.progress * 60)]);
    if (look === own.drawn) return;
    own.drawn = look;
    if (own.page === 'map') drawMap(g, f, info); else drawInfo(g, f, info);
    texture.needsUpdate = true;
  };
  return own;
}

