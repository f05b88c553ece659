// Loading a place's script module once per page: a dynamic import of its served path with the version
// query, kept in its slot for every later visit. The finale's host loads its module through this too.
import { MODS } from './table.js';

// The import itself, replaceable by tests that run outside a browser.
export const importer = { load: (url) => import(url) };

// The absolute URL of a served module path with its version query (none when version is null: three.js,
// which the place modules import by its plain path, so the page holds one copy of it).
export function moduleUrl(path, version) {
  const base = globalThis.document ? globalThis.document.baseURI : 'http://localhost/';
  return new URL(version == null ? path : `${path}?v=${version}`, base).href;
}

// Hands the module in `slot` to use(mod): at once when it is loaded, else after loading `path` with
// `?v=<version>` (filling the slot). A failed load calls fail(error) instead, and the slot stays empty so a
// later visit tries again.
export function withModule(slot, path, version, use, fail) {
  const mod = MODS[slot];
  if (mod) { use(mod); return; }
  let loading;
  try { loading = importer.load(moduleUrl(path, version)); } catch (e) { fail(e); return; }
  Promise.resolve(loading).then((m) => {
    MODS[slot] = m;
    use(m);
  }, fail);
}
