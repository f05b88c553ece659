// The street set pieces' pictures: the camera drone, the airliner with its door shut and open, the school's
// street façade, and the manifest of the points the game and the tests read off them.
import { drone } from './drone.mjs';
import { PLANE, planeClosed, planeOpen } from './plane.mjs';
import { FACADE, facade, facadeDoor } from './facade.mjs';

export const POINTS_PATH = 'assets/street/points.json';

export default {
  name: 'street',
  async make(out) {
    const d = drone();
    out.picture('assets/real/drone.webp', d.canvas, { format: 'webp', quality: 90 });
    out.picture('assets/plane/plane-closed.webp', planeClosed(), { format: 'webp', quality: 88 });
    out.picture('assets/plane/plane-open.webp', planeOpen(), { format: 'webp', quality: 88 });
    out.picture('assets/yeshiva/larkmoor415.webp', facade(), { format: 'webp', quality: 86 });
    const points = { drone: d.points, plane: PLANE, facade: { ...FACADE, door: facadeDoor() } };
    out.file(POINTS_PATH, Buffer.from(`${JSON.stringify(points, null, 1)}\n`));
  },
};
