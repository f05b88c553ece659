// The set-piece tables: room set pieces by the key of the room record that switches them on, and street
// set pieces in their order. Every set-piece file registers itself here when the catalogue imports it; the
// framework (plug.js) calls them. The special boxes that start street set pieces are the entries of
// PLUGS.boxes (tile code → handler), which the head bump dispatches to.
import { P, game } from '../state.js';

// Room key → the room set piece it switches on (see README.md for the fields).
export const ROOM_PIECES = {};
// Street set pieces in their step and drawing order.
export const STREET_PIECES = [];
// The order street set pieces run and draw in; a name not listed goes last.
export const STREET_ORDER = ['flip', 'door', 'ladder', 'gate', 'drone', 'sky'];

// Registers the room set piece switched on by room-record key `key`. Its state lives in LV[field]
// (default: the key), made fresh by piece.state on the first step of every room visit.
export function roomPiece(key, piece) {
  ROOM_PIECES[key] = { field: key, ...piece };
}

// Registers a street set piece { name, takeover?, check?, draw?, fade?, busy?, hush?, reset? }.
export function streetPiece(piece) {
  STREET_PIECES.push(piece);
  const rank = (s) => { const i = STREET_ORDER.indexOf(s.name); return i < 0 ? STREET_ORDER.length : i; };
  STREET_PIECES.sort((a, b) => rank(a) - rank(b));
}

// Whether a street box must refuse: a street set piece, a pipe move, death or the flag pole is under way.
export function streetBusy() {
  if (game.pipe || !P || P.dead || P.flag) return true;
  return STREET_PIECES.some((s) => s.busy && s.busy());
}
