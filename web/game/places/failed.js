// The places that failed to load or to open in this page. Family Play's level lock leaves their big coins
// out, so a machine that cannot show a place does not lock the family out; the stored record is unchanged.
import { PLACES } from './table.js';

export const FAILED_PLACES = new Set();

export function markPlaceFailed(name) { FAILED_PLACES.add(name); }
export const placeFailed = (name) => FAILED_PLACES.has(name);

// The big-coin ids of the places that failed (for the level lock).
export const failedPlaceCoins = () => [...FAILED_PLACES].map((n) => PLACES[n] && PLACES[n].big).filter(Boolean);
