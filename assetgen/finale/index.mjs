// The finale's pictures (assets/real/, read with ?v=6): the hills at sunset, Jerusalem at sunset with the
// dome, without it and with the House standing, the House cut out, up close and its gate, Jerusalem at
// night, the golden Menorah, the wisp, the cloud platforms and the earth's cloud map; and the manifest of the
// points the film reads from them, js/finale/points.js.
import * as kit from '../kit/index.mjs';
import { pointsModule } from './points.mjs';
import { hills, jerusalem, night } from './city.mjs';
import { drawHouse, HOUSE_ASPECT } from './house.mjs';
import { closeUp, gate } from './gate.mjs';
import { menorah } from './menorah.mjs';
import { platform, wisp, earthClouds } from './clouds.mjs';

const REAL = 'assets/real';

function house() {
  const w = 900, { canvas, ctx } = kit.makeCanvas(w + 40, w * HOUSE_ASPECT + 40);
  drawHouse(ctx, w / 2 + 20, w * HOUSE_ASPECT + 20, w);
  return kit.cropTight(canvas).canvas;
}

export default {
  name: 'finale',
  async make(out) {
    const jpg = { format: 'jpg', quality: 86 };
    out.picture(`${REAL}/hills.jpg`, hills(), jpg);
    out.picture(`${REAL}/jlm.jpg`, jerusalem('dome'), jpg);
    out.picture(`${REAL}/jlm_b.jpg`, jerusalem('bare'), jpg);
    out.picture(`${REAL}/jlm_c.jpg`, jerusalem('house'), jpg);
    out.picture(`${REAL}/house.webp`, house());
    out.picture(`${REAL}/temple2.jpg`, closeUp(), jpg);
    out.picture(`${REAL}/gate.jpg`, gate(), jpg);
    out.picture(`${REAL}/menbg2.jpg`, night(), jpg);
    out.picture(`${REAL}/menorah7.webp`, menorah());
    out.picture(`${REAL}/wisp.webp`, wisp());
    out.picture(`${REAL}/cloud.webp`, platform('cloud one'));
    out.picture(`${REAL}/cloud2.webp`, platform('cloud two'));
    out.picture(`${REAL}/earth_clouds_1024.png`, earthClouds(), { format: 'png' });
    out.file('js/finale/points.js', Buffer.from(pointsModule()));
  },
};
