// The levels script: publishes the level builder and World 1's level functions for the main script and the rooms.
import { B } from './builder.js';
import { LEVELS } from './world1.js';

globalThis.GH_BUILDER = B;
globalThis.GH_LEVELS = LEVELS;
