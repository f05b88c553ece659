// The tune table published as GH_SONGS: tempo, lead, chords and voice of each synthesized tune.
// The rooms script adds the room variants and the MEGA tune to the same table.
import { transposeLead, transposeChords } from './notes.js';
import * as M from './melodies.js';

export const TUNES = {
  title: { bpm: 84, lead: M.MAOZ_TZUR, chords: M.MAOZ_TZUR_CHORDS, wave: 'triangle', vol: 0.2, oct: 12, soft: true },
  map: { bpm: 118, lead: M.SEVIVON, chords: M.SEVIVON_CHORDS, wave: 'square', vol: 0.09 },
  level: { bpm: 140, lead: M.FREYLEKHS, chords: M.FREYLEKHS_CHORDS, wave: 'square', vol: 0.1 },
  cave: { bpm: 104, lead: transposeLead(M.SEVIVON, -5), chords: transposeChords(M.SEVIVON_CHORDS, -5), wave: 'triangle', vol: 0.22, oct: 12 },
  sky: { bpm: 132, lead: M.MAOZ_TZUR, chords: M.MAOZ_TZUR_CHORDS, wave: 'square', vol: 0.09 },
  fort: { bpm: 156, lead: transposeLead(M.FREYLEKHS, -2), chords: transposeChords(M.FREYLEKHS_CHORDS, -2), wave: 'square', vol: 0.1 },
  boss: { bpm: 168, lead: transposeLead(M.SEVIVON, -2), chords: transposeChords(M.SEVIVON_CHORDS, -2), wave: 'sawtooth', vol: 0.06 },
};

