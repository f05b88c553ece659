// The pieces of the walkable 3D places that follow the player: the player card (the chosen family member
// as a flat picture that always turns to the camera, with a soft round shadow), the third-person camera
// that keeps out of walls, and the choice of meshes that make good camera walls.

const RATIO0 = { idle: 0.3, run: 0.65, back: 0.32, jump: 0.5 };

// A soft round shadow spot, 64 × 64.
function blobTexture(THREE) {
  const c = document.createElement('canvas');
  c.width = c.height = 64;
  const g = c.getContext('2d');
  const r = g.createRadialGradient(32, 32, 0, 32, 32, 32);
  r.addColorStop(0, 'rgba(0,0,0,0.62)');
  r.addColorStop(0.5, 'rgba(0,0,0,0.32)');
  r.addColorStop(1, 'rgba(0,0,0,0)');
  g.fillStyle = r;
  g.fillRect(0, 0, 64, 64);
  return new THREE.CanvasTexture(c);
}

// The player card of member charId in scene. o: height (m), glow (0.35), castShadow (true), floorY(x, z).
export function makePlayer3D(THREE, scene, charId, o = {}) {
  const id = charId || 'ruver';
  const H = o.height || (globalThis.GH_CHAR_H3 && globalThis.GH_CHAR_H3[id]) || 1.62;
  const fv = globalThis.GH_FACES_VERSION || 1;
  const pics = {};
  const loader = new THREE.TextureLoader();
  for (const k of Object.keys(RATIO0)) {
    const p = { tex: null, ratio: RATIO0[k], ok: false, failed: false };
    p.tex = loader.load(`assets/chars/${id}/${k}.webp?v=${fv}`, (t) => {
      const img = t.image;
      if (img && img.height) p.ratio = img.width / img.height;
      p.ok = true;
    }, undefined, () => { p.failed = true; });
    p.tex.colorSpace = THREE.SRGBColorSpace;
    p.tex.anisotropy = 4;
    pics[k] = p;
  }
  const geo = new THREE.PlaneGeometry(1, 1);
  geo.translate(0, 0.5, 0);
  const mat = new THREE.MeshStandardMaterial({
    map: pics.idle.tex, emissiveMap: pics.idle.tex, emissive: 0xffffff, emissiveIntensity: o.glow ?? 0.35,
    roughness: 0.85, metalness: 0, transparent: true, alphaTest: 0.5, side: THREE.DoubleSide,
  });
  const mesh = new THREE.Mesh(geo, mat);
  mesh.castShadow = o.castShadow !== false;
  mesh.customDepthMaterial = new THREE.MeshDepthMaterial({ map: pics.idle.tex, alphaTest: 0.5, depthPacking: THREE.RGBADepthPacking });
  mesh.renderOrder = 2;
  scene.add(mesh);

  const blobTex = blobTexture(THREE);
  const blobGeo = new THREE.PlaneGeometry(0.85, 0.6);
  blobGeo.rotateX(-Math.PI / 2);
  const blobMat = new THREE.MeshBasicMaterial({
    map: blobTex, transparent: true, depthWrite: false, polygonOffset: true, polygonOffsetFactor: -2, polygonOffsetUnits: -2,
  });
  const blob = new THREE.Mesh(blobGeo, blobMat);
  blob.renderOrder = 1;
  scene.add(blob);

  let facing = 1, shown = null;
  const rec = {
    mesh, blob, face: 1, walkT: 0, visible: true,
    // (x, y, z) the feet; moving the signed speed (m/s); turn > 0 left; cam the camera; air in the air;
    // yaw the way the player faces (walking toward (−sin yaw, −cos yaw)).
    update(dt, x, y, z, moving, turn, cam, air, yaw) {
      if (turn > 0.05) facing = -1;
      else if (turn < -0.05) facing = 1;
      rec.face = facing;
      const walking = Math.abs(moving) > 0.15;
      if (walking) rec.walkT += dt * Math.min(1.6, Math.abs(moving) / 1.4);
      let cx = cam.position.x - x, cz = cam.position.z - z;
      const cl = Math.hypot(cx, cz) || 1;
      cx /= cl; cz /= cl;
      const fromBehind = yaw !== undefined && pics.back.ok && !pics.back.failed
        && (-Math.sin(yaw) * cx - Math.cos(yaw) * cz) < -0.35 && moving > -0.15;
      let pic;
      if (fromBehind) pic = 'back';
      else if (air) pic = 'jump';
      else if (walking) pic = Math.floor(rec.walkT * 7) % 2 === 1 ? 'run' : 'idle';
      else pic = 'idle';
      if (pic !== shown) {
        shown = pic;
        mat.map = mat.emissiveMap = pics[pic].tex;
        mesh.customDepthMaterial.map = pics[pic].tex;
        mat.needsUpdate = true;
        mesh.customDepthMaterial.needsUpdate = true;
      }
      const step = Math.sin(rec.walkT * 14);
      const onFoot = walking && !air;
      const bob = onFoot ? Math.abs(step) * 0.035 : 0;
      mesh.scale.set(H * pics[pic].ratio * (fromBehind ? 1 : facing), H * (1 - 0.25 * bob) * (air && fromBehind ? 1.04 : 1), 1);
      mesh.position.set(x, y + bob + (air && fromBehind ? 0.05 : 0), z);
      mesh.rotation.set(0, Math.atan2(cam.position.x - x, cam.position.z - z), onFoot && fromBehind ? step * 0.045 : 0, 'YXZ');
      const fy = o.floorY ? o.floorY(x, z) : y;
      blob.position.set(x, fy + 0.012, z);
      blob.rotation.y = Math.atan2(cx, cz);
      blob.scale.setScalar(air ? 0.75 : 1);
    },
    setVisible(v) {
      rec.visible = !!v;
      mesh.visible = blob.visible = rec.visible;
    },
    dispose() {
      scene.remove(mesh);
      scene.remove(blob);
      geo.dispose(); mat.dispose(); mesh.customDepthMaterial.dispose();
      blobGeo.dispose(); blobMat.dispose(); blobTex.dispose();
      for (const p of Object.values(pics)) p.tex.dispose();
    },
  };
  return rec;
}

const clamp = (v, a, b) => Math.max(a, Math.min(b, v));

// Swings of the camera round the player, tried in this order when there is no room behind (radians).
const SWINGS = [0, 0.6, -0.6, 1.2, -1.2, 1.6, -1.6, 2.2, -2.2, Math.PI];
const ROOMY = 0.75;     // the share of the wanted distance that counts as room enough
const SWING_BACK = 2;   // radians a second the swing eases back once there is room behind again

// Places the camera cam behind and above the feet (x, y, z) looking the way yaw faces; st keeps its ray
// caster, whether it has been placed and its swing. Where a wall stands right behind the player (a back to
// the wall), the camera swings round to the side with the most room, so that the first picture, and those
// after it, show the player and the way ahead rather than the player's back; it swings back behind once
// there is room there again. Options as listed in the README of the places.
export function thirdPersonCam(THREE, st, cam, dt, x, y, z, yaw, pitch, o = {}) {
  const dist = o.dist ?? 2.6, head = o.head ?? 1.3, pitch0 = o.pitch0 ?? 0, minDist = o.minDist ?? 0.7;
  const elev = clamp((o.elev ?? 0.3) - (pitch - pitch0), -0.15, 1.0);
  const target = new THREE.Vector3(x, y + head, z);
  const b = o.box;
  const inBox = (p) => {
    if (!b) return;
    const m = b.m ?? 0.18;
    p.x = clamp(p.x, b.x0 + m, b.x1 - m);
    p.z = clamp(p.z, b.z0 + m, b.z1 - m);
    if (b.y1 !== undefined) p.y = Math.min(p.y, b.y1 - m);
  };
  // Where the camera would stand swung by `off` round the player: its spot, the ray's distance, whether a
  // wall cut it short, and the level distance from the player it keeps (wantH) and gets inside the box (gotH).
  // The last swing probed is kept, so the one the camera then takes is not cast again.
  let last = null;
  const probe = (off) => {
    if (last && last.off === off) return last;
    const a = yaw + off;
    const dir = new THREE.Vector3(Math.sin(a) * Math.cos(elev), Math.sin(elev), Math.cos(a) * Math.cos(elev));
    let d = dist, hit = false;
    if (o.occl && o.occl.length) {
      st.ray ||= new THREE.Raycaster();
      st.ray.set(target, dir);
      st.ray.near = 0;
      st.ray.far = dist + 0.3;
      const hits = st.ray.intersectObjects(o.occl, false);
      if (hits.length) { hit = true; d = Math.max(minDist, Math.min(dist, hits[0].distance - 0.3)); }
    }
    const want = target.clone().addScaledVector(dir, d);
    if (hit && o.riseOnHit) want.y += Math.min(o.riseOnHit, (dist - d) * 0.6);
    const wantH = Math.hypot(want.x - x, want.z - z);
    let gotH = wantH;
    if (b) {
      inBox(want);
      gotH = Math.hypot(want.x - x, want.z - z);
    }
    last = { off, want, d, hit, wantH, gotH };
    return last;
  };
  const enough = ROOMY * dist * Math.cos(elev);
  const pick = () => {
    let best = SWINGS[0], bestRoom = -1;
    for (const off of SWINGS) {
      const room = probe(off).gotH;
      if (room >= enough) return off;
      if (room > bestRoom + 0.05) { best = off; bestRoom = room; }
    }
    return best;
  };
  if (!st.placed) st.swing = pick();
  else if (st.swing) {
    if (probe(0).gotH >= enough) st.swing -= Math.sign(st.swing) * Math.min(Math.abs(st.swing), SWING_BACK * dt);
    else if (probe(st.swing).gotH < enough) st.swing = pick();
  } else if (probe(0).gotH < minDist + 0.3) st.swing = pick();
  const { want, d, hit, wantH, gotH } = probe(st.swing || 0);
  if (b) {
    if (gotH < 0.85 * wantH) want.y = Math.max(want.y, target.y + Math.min(b.rise ?? 1.3, (wantH - gotH) * 0.9));
    if (b.y1 !== undefined) want.y = Math.min(want.y, b.y1 - (b.m ?? 0.18));
  }
  if (o.yMin !== undefined) want.y = Math.max(want.y, o.yMin);
  if (!st.placed) {
    cam.position.copy(want);
    st.placed = true;
  } else {
    cam.position.lerp(want, Math.min(1, dt * (hit ? 16 : 8)));
    inBox(cam.position);
  }
  const squeeze = Math.min(wantH > 1e-6 ? gotH / wantH : 1, d / dist);
  const ahead = (o.ahead ?? 0.9) * squeeze * squeeze;
  cam.lookAt(x - Math.sin(yaw) * ahead, y + (o.lookY ?? 1.15), z - Math.cos(yaw) * ahead);
}

// The meshes of scene that make good camera walls: walls (over 1.35 m high and over 0.5 m across) and
// roofs (under 0.6 m thick, over 1.2 m both ways, bottom above 1.7 m). skip(mesh) leaves a mesh out.
export function pickOccluders(THREE, scene, skip) {
  const out = [];
  const box = new THREE.Box3(), size = new THREE.Vector3();
  scene.updateMatrixWorld(true);
  scene.traverse((m) => {
    if (!m.isMesh || m.isInstancedMesh || m.isSkinnedMesh || (skip && skip(m))) return;
    const mat = Array.isArray(m.material) ? m.material[0] : m.material;
    if (mat && ((mat.transparent && !mat.alphaTest) || mat.blending === THREE.AdditiveBlending)) return;
    const pos = m.geometry && m.geometry.attributes.position;
    if (!pos || pos.count > 6000) return;
    box.setFromObject(m);
    box.getSize(size);
    if (size.x > 60 || size.z > 60) return;
    const across = Math.max(size.x, size.z);
    const wall = size.y > 1.35 && across > 0.5;
    const roof = size.y < 0.6 && size.x > 1.2 && size.z > 1.2 && box.min.y > 1.7;
    if (wall || roof) out.push(m);
  });
  return out;
}
