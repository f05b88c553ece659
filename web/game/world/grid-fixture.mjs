// Test fixture: makes a small live level from picture rows (row 0 first) and a player body on it.
import { setLV, setP, setENTS, setBUMPS, setFX, BUMPS } from '../state.js';

export function useGrid(rows, items = {}) {
  const L = { w: rows[0].length, h: rows.length, g: rows.map((r) => [...r]), items, pipes: [], protect: new Set(), t: 0 };
  setLV(L);
  setENTS([]);
  setFX([]);
  setBUMPS([]);
  return L;
}

// A player-sized body (14 × 20 unless told) that is also the live player.
export function usePlayer(o) {
  const p = { x: 0, y: 0, w: 14, h: 20, vx: 0, vy: 0, face: 1, form: 0, onGround: false, ...o };
  setP(p);
  return p;
}

export const body = (o) => ({ x: 0, y: 0, w: 14, h: 20, vx: 0, vy: 0, ...o });
export const bumps = () => BUMPS.map((b) => `${b.x},${b.y}`);
