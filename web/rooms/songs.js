// The rooms' tunes: variants of the songs script's tunes (sharing their note lists) and the MEGA tune.

// Room tune → [base tune, fields replaced].
const VARIANTS = {
  room_cozy: ['map', { wave: 'triangle', bpm: 104, soft: true, vol: 0.14 }],
  room_night: ['sky', { wave: 'triangle', bpm: 96, soft: true, vol: 0.13 }],
  room_cellar: ['cave', { wave: 'square', bpm: 92, vol: 0.08 }],
  room_heaven: ['title', { wave: 'sine', bpm: 120, soft: true, vol: 0.16, oct: 12 }],
  room_toys: ['level', { wave: 'square', bpm: 150, vol: 0.07, oct: 12 }],
  room_royal: ['title', { wave: 'triangle', bpm: 100, soft: true, vol: 0.14 }],
  room_dance: ['level', { wave: 'triangle', bpm: 150, vol: 0.12 }],
  room_mini: ['map', { wave: 'sine', bpm: 150, soft: true, vol: 0.15, oct: 12 }],
};

// Notes as "note/beats" pairs, 0 for a rest.
const notes = (s) => s.trim().split(/\s+/).map((p) => p.split('/').map(Number));

export const MEGA = {
  bpm: 172, wave: 'sawtooth', vol: 0.07,
  lead: notes(`
    62/.5 63/.5 66/.5 67/.5 69/1 69/.5 70/.5 69/.5 67/.5 66/.5 63/.5 62/1 0/1
    62/.5 66/.5 69/.5 74/.5 72/.5 70/.5 69/1 67/.5 66/.5 67/.5 69/.5 66/1 62/1
    74/.5 74/.5 72/.5 70/.5 69/1 67/1 66/.5 67/.5 69/.5 67/.5 66/1 63/1
    62/.5 63/.5 66/.5 63/.5 62/.5 61/.5 62/2 0/1`),
  chords: [[62, 'M', 4], [67, 'm', 4], [62, 'M', 4], [63, 'M', 2], [62, 'M', 2], [67, 'm', 4], [62, 'M', 4], [63, 'M', 2], [62, 'M', 2]],
};

// Adds the room tunes whose base tune exists, and the MEGA tune, to a song table.
export function addRoomSongs(songs) {
  for (const [name, [base, fields]] of Object.entries(VARIANTS)) {
    if (songs[base]) songs[name] = { ...songs[base], ...fields };
  }
  songs.mega = MEGA;
  return songs;
}
