// The big gold coin of the 3D places: a reeded, spinning coin with its words on both faces, a glow,
// sparkles and a warm light; walking into it pays it once through the host's GH_BIG and it vanishes.

function canvas(w, h) {
  const c = document.createElement('canvas');
  c.width = w;
  c.height = h;
  return [c, c.getContext('2d')];
}

// The reeded rim: 128 stripes, 4 px each, dark and light gold in turn.
function rimPicture() {
  const [c, g] = canvas(512, 16);
  for (let i = 0; i < 128; i++) {
    g.fillStyle = i % 2 ? '#fff0a0' : '#b07800';
    g.fillRect(i * 4, 0, 4, 16);
  }
  return c;
}

// Fits a word into a share of the width, shrinking its size when needed.
function fitWord(g, word, px, maxW) {
  let size = px;
  for (;;) {
    g.font = `900 ${size}px Rubik, "Arial Black", Arial, sans-serif`;
    if (g.measureText(word).width <= maxW || size <= 8) return;
    size -= 2;
  }
}

// The face: a gold disc with rings, beads and the two words.
function facePicture() {
  const [c, g] = canvas(256, 256);
  const R = 128;
  const grad = g.createRadialGradient(96, 88, 4, 128, 128, R);
  grad.addColorStop(0, '#fff7c0');
  grad.addColorStop(0.45, '#ffd23a');
  grad.addColorStop(0.85, '#d99a08');
  grad.addColorStop(1, '#8a5a00');
  g.fillStyle = grad;
  g.fillRect(0, 0, 256, 256);
  const ring = (r, w, colour) => { g.beginPath(); g.arc(128, 128, r, 0, 2 * Math.PI); g.lineWidth = w; g.strokeStyle = colour; g.stroke(); };
  ring(R - 22, 9, '#a86e00');
  ring(R - 30, 4, '#fff1a0');
  for (let i = 0; i < 24; i++) {
    const a = (i / 24) * 2 * Math.PI;
    g.beginPath();
    g.arc(128 + Math.cos(a) * (R - 10), 128 + Math.sin(a) * (R - 10), 4, 0, 2 * Math.PI);
    g.fillStyle = i % 2 ? '#ffe680' : '#b57a00';
    g.fill();
  }
  g.textAlign = 'center';
  g.textBaseline = 'middle';
  for (const [word, px, dy] of [['CHANUKAH', 50, -26], ['GELT', 62, 30]]) {
    fitWord(g, word, px, 256 * 0.7);
    g.fillStyle = '#7a4a00';
    g.fillText(word, 128 + 3, 128 + dy + 4);
    g.fillStyle = '#fff6c4';
    g.fillText(word, 128, 128 + dy);
  }
  return c;
}

// A soft round glow, or a four-pointed star with a soft fade.
function spritePicture(star) {
  const [c, g] = canvas(64, 64);
  const r = g.createRadialGradient(32, 32, 0, 32, 32, 32);
  r.addColorStop(0, star ? 'rgba(255,255,240,1)' : 'rgba(255,248,200,1)');
  r.addColorStop(star ? 0.25 : 0.4, star ? 'rgba(255,240,180,0.6)' : 'rgba(255,220,120,0.45)');
  r.addColorStop(1, 'rgba(255,210,100,0)');
  g.fillStyle = r;
  if (!star) { g.fillRect(0, 0, 64, 64); return c; }
  g.beginPath();
  g.moveTo(32, 0); g.quadraticCurveTo(36, 28, 64, 32); g.quadraticCurveTo(36, 36, 32, 64);
  g.quadraticCurveTo(28, 36, 0, 32); g.quadraticCurveTo(28, 28, 32, 0);
  g.fill();
  return c;
}

// o: id (the host's big-coin id), scene or parent, x, y (centre height), z, size (0.9), light (false: none),
// lightI (1.6), reach, reachY (1.3), onTake(value).
export function makeBigCoin(THREE, o = {}) {
  const host = globalThis.GH_BIG;
  const parent = o.parent || o.scene;
  const hidden = !!(host && o.id && safe(() => host.hide(o.id)));
  const rec = { group: null, got: false, update: () => false, dispose() {} };
  if (hidden || !parent) return rec;

  const size = o.size ?? 0.9, r = size / 2, thick = 0.22 * size;
  const owned = []; // geometries, materials and textures to release
  const keep = (x) => { owned.push(x); return x; };
  const group = new THREE.Group();
  group.position.set(o.x || 0, o.y || 0, o.z || 0);
  const coin = new THREE.Group();
  group.add(coin);

  const rimTex = keep(new THREE.CanvasTexture(rimPicture()));
  rimTex.colorSpace = THREE.SRGBColorSpace;
  rimTex.wrapS = THREE.RepeatWrapping;
  const rim = new THREE.Mesh(keep(new THREE.CylinderGeometry(r, r, thick, 96, 1, true)), keep(new THREE.MeshStandardMaterial({
    map: rimTex, color: '#ffd05a', metalness: 0.95, roughness: 0.16, emissive: '#7a4a00', emissiveIntensity: 0.5,
  })));
  rim.rotation.x = Math.PI / 2;
  coin.add(rim);
  const faceTex = keep(new THREE.CanvasTexture(facePicture()));
  faceTex.colorSpace = THREE.SRGBColorSpace;
  const faceMat = keep(new THREE.MeshStandardMaterial({
    map: faceTex, emissiveMap: faceTex, emissive: 0xffffff, emissiveIntensity: 0.35, metalness: 0.6, roughness: 0.28,
  }));
  const faceGeo = keep(new THREE.CircleGeometry(r, 48));
  for (const side of [1, -1]) {
    const face = new THREE.Mesh(faceGeo, faceMat);
    face.position.z = (side * thick) / 2;
    if (side < 0) face.rotation.y = Math.PI; // turned half round so the words read the right way
    coin.add(face);
  }

  const glowTex = keep(new THREE.CanvasTexture(spritePicture(false)));
  const glowMat = keep(new THREE.SpriteMaterial({ map: glowTex, color: '#ffd76a', blending: THREE.AdditiveBlending, depthWrite: false, transparent: true }));
  const glow = new THREE.Sprite(glowMat);
  glow.scale.setScalar(2.6 * size);
  group.add(glow);
  const starTex = keep(new THREE.CanvasTexture(spritePicture(true)));
  const sparkles = [];
  for (let i = 0; i < 5; i++) {
    const m = keep(new THREE.SpriteMaterial({ map: starTex, blending: THREE.AdditiveBlending, depthWrite: false, transparent: true }));
    const s = new THREE.Sprite(m);
    group.add(s);
    sparkles.push(s);
  }
  let light = null;
  const lightI = o.lightI ?? 1.6;
  if (o.light !== false) {
    light = new THREE.PointLight('#ffcf55', lightI, 5 * size, 1.6);
    group.add(light);
  }
  parent.add(group);

  const reach = o.reach ?? Math.max(0.75, r + 0.45), reachY = o.reachY ?? 1.3;
  let t = Math.random() * 10, gone = 0, done = false;
  rec.group = group;
  rec.update = (dt, px, py, pz) => {
    if (done) return false;
    t += dt;
    let took = false;
    if (!rec.got && Math.hypot(px - group.position.x, pz - group.position.z) < reach && Math.abs(py - group.position.y) < reachY) {
      rec.got = true;
      took = true;
      const paid = host ? safe(() => host.take(o.id)) : true;
      const value = host ? host.value : 50;
      if (paid && o.onTake) safe(() => o.onTake(value));
    }
    const k = rec.got ? Math.min(1, (gone += dt) / 0.9) : 0;
    coin.rotation.y += dt * (2.2 + 24 * k);
    coin.position.y = Math.sin(2 * t) * 0.06 * (size / 0.9) + 1.2 * k;
    coin.scale.setScalar(Math.max(0.001, 1 - k * k));
    const pulse = Math.sin(4.5 * t);
    glowMat.opacity = rec.got ? Math.max(0, 0.85 * (1 - k) + 0.6 * Math.sin(3.1 * k) * (1 - k)) : 0.65 + 0.2 * pulse;
    if (light) light.intensity = lightI * (0.85 + 0.15 * pulse) * (1 - k);
    sparkles.forEach((s, i) => {
      const a = 1.3 * i + 1.5 * t, kk = 0.5 + 0.5 * Math.sin(5 * t + 2.6 * i);
      const rr = rec.got ? r * (1.4 + 3 * k) : 1.35 * r;
      s.position.set(Math.cos(a) * rr, Math.sin(1.3 * a) * 1.1 * r + coin.position.y, Math.sin(a) * rr);
      s.scale.setScalar(size * (0.18 + 0.22 * kk));
      s.material.opacity = (0.4 + 0.6 * kk) * (1 - k);
    });
    if (k >= 1) { done = true; rec.dispose(); }
    return took;
  };
  rec.dispose = () => {
    group.visible = false;
    if (group.parent) group.parent.remove(group);
    for (const x of owned.splice(0)) safe(() => x.dispose());
  };
  return rec;
}

function safe(fn) {
  try { return fn(); } catch (e) { console.error(e); return undefined; }
}
