// The sunset-by-the-lake room's pictures: the learner's four poses, the pliers' head pieces, the little
// table, and points.json with the leg and hand fractions the room reads.
import { POINTS, GRIP, CROP, PIECES, posePicture, piece, table } from './draw.mjs';

export default {
  name: 'sedra',
  needs: { packages: ['@napi-rs/canvas'] },
  async make(out) {
    const dir = 'assets/real/rooms/sedra/';
    const poses = {};
    for (const name of Object.keys(POINTS)) {
      const { canvas, points } = posePicture(name);
      out.picture(`${dir}${name}.webp`, canvas, { format: 'webp', quality: 92 });
      poses[name] = { ...points, w: canvas.width, h: canvas.height };
    }
    for (const name of Object.keys(PIECES)) out.picture(`${dir}${name}.webp`, piece(name), { format: 'webp', quality: 95 });
    out.picture(`${dir}table2.webp`, table(), { format: 'webp', quality: 92 });
    poses.seat_grip = { ...poses.seat_grip, rivet: GRIP.rivet, dir: GRIP.dir, tip: GRIP.tip, crop: CROP };
    out.file(`${dir}points.json`, Buffer.from(JSON.stringify({ pictures: poses }, null, 1)));
  },
};
