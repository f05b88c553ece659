// The rooms script: publishes the room table and the rooms' colour themes, and adds the rooms' tunes to the
// song table published by the songs script.
import { PIPE_ROOMS } from './pipe-rooms.js';
import { STREET_ROOMS } from './street.js';
import { HOME_ROOMS } from './home-rooms.js';
import { ROOM_THEMES } from './themes.js';
import { addRoomSongs } from './songs.js';

globalThis.GH_ROOMS = { ...PIPE_ROOMS, ...STREET_ROOMS, ...HOME_ROOMS };
globalThis.GH_ROOM_THEMES = ROOM_THEMES;
addRoomSongs(globalThis.GH_SONGS || (globalThis.GH_SONGS = {}));
