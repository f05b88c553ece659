// The three.js module file every 3D place imports, copied from the pinned npm release into js/yeshiva/.
import fs from 'node:fs';
import { packageFile } from '../requirements.mjs';

export default {
  name: 'three',
  needs: { packages: ['three'] },
  async make(out) {
    out.file('js/yeshiva/three.module.js', fs.readFileSync(packageFile('three', 'build/three.module.js')));
  },
};
