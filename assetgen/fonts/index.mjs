// The five web-font files of the served tree, copied from the installed font packages under the names the
// page declares.
import fs from 'node:fs';
import { packageFile } from '../requirements.mjs';

// Served name → [package, file inside the package].
export const FONT_FILES = [
  ['fonts/rubik-hebrew-12.woff2', '@fontsource-variable/rubik', 'files/rubik-hebrew-wght-normal.woff2'],
  ['fonts/rubik-latin-13.woff2', '@fontsource-variable/rubik', 'files/rubik-latin-wght-normal.woff2'],
  ['fonts/suezone-hebrew-16.woff2', '@fontsource/suez-one', 'files/suez-one-hebrew-400-normal.woff2'],
  ['fonts/suezone-latin-17.woff2', '@fontsource/suez-one', 'files/suez-one-latin-400-normal.woff2'],
  ['fonts/frankruhl-hebrew-700.woff2', '@fontsource/frank-ruhl-libre', 'files/frank-ruhl-libre-hebrew-700-normal.woff2'],
];

export default {
  name: 'fonts',
  needs: { packages: [...new Set(FONT_FILES.map(([, pkg]) => pkg))] },
  async make(out) {
    for (const [served, pkg, file] of FONT_FILES) out.file(served, fs.readFileSync(packageFile(pkg, file)));
  },
};
