// The songs script: publishes GH_SONGS, the table of synthesized tunes (the rooms script adds more later).
import { TUNES } from './tunes.js';

window.GH_SONGS = { ...TUNES };
