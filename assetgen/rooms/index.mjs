// The rooms' back-wall pictures: one warm illustration per room of the room table, wider than a screen
// (the stage and the playground 3:2, as their shows place them), and the manifest of their measured points
// (assets/real/rooms/walls.json) that the game reads.
import * as levelWalls from './level-walls.mjs';
import * as ownWalls from './own-walls.mjs';
import * as homeWalls from './home-walls.mjs';
import { WALL_FILES, wallPath, frameOf } from './frames.mjs';

export const MANIFEST_PATH = 'assets/real/rooms/walls.json';

// Room id → its drawing.
export const DRAW = {
  toystore: levelWalls.toystore, throne: levelWalls.throne, copyroom: levelWalls.copyroom, simcha: levelWalls.simcha,
  chomp: levelWalls.chomp, sedra: levelWalls.sedra, paint: levelWalls.paint, dips: levelWalls.dips,
  hgallery: levelWalls.gallery,
  twirlan: ownWalls.twirlan, swings: ownWalls.swings, dancestage: ownWalls.dancestage,
  kitchen: homeWalls.kitchen, living: homeWalls.living, cellar: homeWalls.cellar, roof: homeWalls.roof, toys: homeWalls.toys,
  clouds: homeWalls.clouds, workshop: homeWalls.workshop, backyard: homeWalls.backyard, dollhouse: homeWalls.dollhouse,
  treasure: homeWalls.treasure, cookiejar: homeWalls.cookiejar,
};

export default {
  name: 'rooms',
  async make(out) {
    const rooms = {};
    for (const id of Object.keys(WALL_FILES)) {
      const frame = frameOf(id);
      out.picture(wallPath(id), DRAW[id](frame), { format: 'jpg', quality: 86 });
      rooms[id] = { path: wallPath(id), aspect: +(frame.width / frame.height).toFixed(4), ...frame };
    }
    out.file(MANIFEST_PATH, Buffer.from(`${JSON.stringify({ rooms }, null, 1)}\n`));
  },
};
