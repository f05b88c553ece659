// Writes the contact sheet: one HTML page beside the served tree showing every generated picture with its
// path and pixel size on a checkerboard, grouped by family, for reviewing the art at a glance.
import path from 'node:path';

const esc = (s) => String(s).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

// families: [{ name, pictures: [{ path, width, height, extra }] }]; sheetDir is where the page is written.
export function contactSheetHtml(families, { outDir, extraDir, sheetDir }) {
  const src = (p) => path.relative(sheetDir, path.join(p.extra ? extraDir : outDir, p.path)).split(path.sep).join('/');
  const sections = families.filter((f) => f.pictures.length).map((f) => {
    const cells = f.pictures.map((p) => {
      const scale = Math.min(1, 320 / p.width, 240 / p.height);
      const w = Math.max(1, Math.round(p.width * scale)), h = Math.max(1, Math.round(p.height * scale));
      return `<figure><a href="${esc(src(p))}"><img src="${esc(src(p))}" width="${w}" height="${h}" alt=""></a>` +
        `<figcaption>${esc(p.path)}<br><b>${p.width}×${p.height}</b></figcaption></figure>`;
    }).join('\n');
    return `<h2>${esc(f.name)} <small>(${f.pictures.length})</small></h2>\n<div class="grid">${cells}</div>`;
  }).join('\n');
  const total = families.reduce((n, f) => n + f.pictures.length, 0);
  return `<!doctype html><meta charset="utf-8"><title>Gelthaven contact sheet</title>
<style>
body{font:13px/1.3 system-ui,sans-serif;background:#2a2230;color:#f3e9d8;margin:16px}
h2{margin:24px 0 8px;border-bottom:1px solid #6a5a70}
.grid{display:flex;flex-wrap:wrap;gap:10px;align-items:flex-end}
figure{margin:0;padding:6px;background:#3a3040;border-radius:6px;max-width:340px}
img{display:block;image-rendering:auto;background:repeating-conic-gradient(#bbb 0 25%,#eee 0 50%) 0 0/16px 16px}
figcaption{font-size:11px;word-break:break-all;margin-top:4px}
</style>
<h1>Gelthaven contact sheet — ${total} pictures</h1>
${sections}
`;
}
