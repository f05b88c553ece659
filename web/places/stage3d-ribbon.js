// The ribbon of light the dancers shed in their turns and leaps: a ring of glowing points that rise slowly
// and fade over their life, gold for the first dancer and rose for the second, drawn additively as one
// point cloud.

const COUNT = 240;
const COLOURS = [[1, 0.82, 0.42], [1, 0.55, 0.78]];
const PER_FRAME = 3;

// Blending that adds light and leaves the see-through canvas's coverage alone, so a faint or spent point
// never darkens what the room drew underneath.
export function addLight(THREE) {
  return {
    blending: THREE.CustomBlending, blendEquation: THREE.AddEquation,
    blendSrc: THREE.SrcAlphaFactor, blendDst: THREE.OneFactor, blendSrcAlpha: THREE.ZeroFactor, blendDstAlpha: THREE.OneFactor,
  };
}

// A 32 × 32 soft round dot.
function dotTexture(THREE) {
  const c = document.createElement('canvas');
  c.width = c.height = 32;
  const g = c.getContext('2d');
  const r = g.createRadialGradient(16, 16, 0, 16, 16, 16);
  r.addColorStop(0, 'rgba(255,255,255,1)');
  r.addColorStop(0.35, 'rgba(255,255,255,0.55)');
  r.addColorStop(1, 'rgba(255,255,255,0)');
  g.fillStyle = r;
  g.fillRect(0, 0, 32, 32);
  return new THREE.CanvasTexture(c);
}

export function makeRibbon(THREE, scene) {
  const pos = new Float32Array(COUNT * 3), col = new Float32Array(COUNT * 3);
  const pts = Array.from({ length: COUNT }, () => ({ age: 0, life: 0, x: 0, y: 0, z: 0, c: 0, rise: 0 }));
  const geo = new THREE.BufferGeometry();
  geo.setAttribute('position', new THREE.BufferAttribute(pos, 3));
  geo.setAttribute('color', new THREE.BufferAttribute(col, 3));
  const map = dotTexture(THREE);
  const mat = new THREE.PointsMaterial({ map, vertexColors: true, transparent: true, depthWrite: false, sizeAttenuation: true, ...addLight(THREE) });
  const cloud = new THREE.Points(geo, mat);
  cloud.frustumCulled = false;
  cloud.renderOrder = 4;
  scene.add(cloud);
  let next = 0, live = 0, born = false;

  // Three new points round dancer c (at x, y = her lifted feet, z; height H; turned by spin).
  function shed(c, x, y, z, H, spin) {
    for (let q = 0; q < PER_FRAME; q++) {
      const p = pts[next];
      next = (next + 1) % COUNT;
      const a = spin + 2.1 * q;
      p.x = x + Math.cos(a) * 0.25 * H;
      p.z = z + Math.sin(a) * 0.17 * H;
      p.y = y + (0.45 + 0.25 * Math.random()) * H;
      p.life = 1.1 + 0.6 * Math.random();
      p.rise = 0.05 + 0.12 * Math.random();
      p.age = 0;
      p.c = c;
    }
    born = true;
  }

  // Ages and rises every point by dt and writes the cloud; size is the points' world size in metres.
  function step(dt, size, fovY) {
    cloud.visible = live > 0 || born;
    if (!cloud.visible) return;
    born = false;
    live = 0;
    for (let k = 0; k < COUNT; k++) {
      const p = pts[k];
      if (p.age < p.life) { p.age += dt; p.y += p.rise * dt; }
      const f = p.age < p.life ? 1 - p.age / p.life : 0;
      if (f > 0) live++;
      const rgb = COLOURS[p.c];
      pos[3 * k] = p.x; pos[3 * k + 1] = p.y; pos[3 * k + 2] = p.z;
      col[3 * k] = rgb[0] * f; col[3 * k + 1] = rgb[1] * f; col[3 * k + 2] = rgb[2] * f;
    }
    geo.attributes.position.needsUpdate = true;
    geo.attributes.color.needsUpdate = true;
    // three sizes attenuated points by half the drawing height over the depth; this makes `size` metres
    mat.size = size / Math.tan(fovY / 2);
  }

  // Every glowing point as a world point handed to visit(v); the vector is reused.
  const at = new THREE.Vector3();
  function outline(visit) {
    for (const p of pts) if (p.age < p.life) visit(at.set(p.x, p.y, p.z));
  }

  function dispose() { geo.dispose(); mat.dispose(); map.dispose(); }

  return { shed, step, outline, dispose };
}
