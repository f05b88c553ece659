// A place's picture cache: each file under its folder (assets/yeshiva/ for the classroom; with the place's
// version query) and each picture drawn on a canvas is made once per visit per option set, and all are
// released at close.

// minFilter, when given, is how every picture is read when drawn smaller (a software renderer reads one
// mipmap level instead of blending two, about a seventh off its frame).
export function makeTextureCache(THREE, version, anisotropy = 4, dir = 'assets/yeshiva', minFilter = undefined) {
  const cache = new Map();
  const loader = new THREE.TextureLoader();
  const finish = (t, o) => {
    t.colorSpace = o.linear ? THREE.NoColorSpace : THREE.SRGBColorSpace;
    t.anisotropy = anisotropy;
    if (minFilter !== undefined) t.minFilter = minFilter;
    if (o.repeat) t.wrapS = t.wrapT = THREE.RepeatWrapping;
    return t;
  };
  return {
    // A picture file of the place; o: repeat (wrap both ways), linear.
    file(name, o = {}) {
      const key = `${name}|${JSON.stringify(o)}`;
      if (!cache.has(key)) cache.set(key, finish(loader.load(`${dir}/${name}?v=${version}`), o));
      return cache.get(key);
    },
    // A picture drawn by draw(ctx, w, h) on a w × h canvas, under a key of its own.
    drawn(key, w, h, draw, o = {}) {
      if (!cache.has(key)) {
        const c = document.createElement('canvas');
        c.width = w;
        c.height = h;
        draw(c.getContext('2d'), w, h);
        cache.set(key, finish(new THREE.CanvasTexture(c), o));
      }
      return cache.get(key);
    },
    // A picture file itself, once loaded (for pictures put together on a canvas); not kept.
    picture(name) {
      return new THREE.ImageLoader().loadAsync(`${dir}/${name}?v=${version}`);
    },
    // A texture made elsewhere, given this cache's settings (o as for file) and released with the rest.
    adopt(t, o = {}) {
      cache.set(`adopted|${t.uuid}`, finish(t, o));
      return t;
    },
    clear() {
      for (const t of cache.values()) { try { t.dispose(); } catch (e) { console.error(e); } }
      cache.clear();
    },
  };
}
