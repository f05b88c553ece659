// The people of the classroom: the 25 boys as cut-outs by their seat, table and gaze (with what lies in
// front of each and their contact shadows), breathing and swaying; and the teacher at his lectern, a keyed
// film with his still picture as the fall-back, turning a little toward the viewer.
import { makeBatch } from '../batch3d.js';
import { litMaterial } from '../room3d.js';
import { bakeLight } from '../bakedlight3d.js';
import { SPOTS, SEATING, READER, TINTS, TABLE_H, BENCH_H, RUVER_AT, RUVER } from './layout.js';
import { drawSoftShadow } from './pictures.js';
import { makeCards } from './cards.js';

const FACING = { left: Math.PI / 2, back: Math.PI, right: -Math.PI / 2 }; // the card's angle in each row
const INWARD = { left: [1, 0], back: [0, -1], right: [-1, 0] };         // from a spot toward its table

// Whether a picture whose boy looks `gaze` ("R", "L", "F") must be mirrored, at angle a and (x, z), so
// he looks toward the teacher: s is his right-hand direction (cos a, −sin a) dotted with the way to him.
export function mirrorFor(gaze, a, x, z) {
  const s = Math.cos(a) * (RUVER_AT.x - x) - Math.sin(a) * (RUVER_AT.z - z);
  return (gaze === 'R' && s < 0) || (gaze === 'L' && s > 0);
}

// The angle of a cut-out in its row and whether to mirror it.
export function cardPose(fig, row, x, z) {
  let a;
  if (row === 'left') a = FACING.left - 0.08;
  else if (row === 'right') a = FACING.right + 0.08;
  else if (fig.gaze === 'F' && !fig.sleep) a = Math.atan2(RUVER_AT.x - x, RUVER_AT.z - z);
  else a = FACING.back;
  return { a, mirror: mirrorFor(fig.gaze, a, x, z) };
}

// Builds the boys; returns { people, ready (their pictures in), update(t), dispose() }.
export function buildBoys(THREE, scene, renderer, tex, figs, rng) {
  const byImg = new Map(figs.map((f) => [f.img, f]));
  const batch = makeBatch(THREE);
  const std = (color, o = {}) => litMaterial(THREE, renderer, { color, roughness: 0.7, ...o });
  const M = {
    page: std('#f3ead6'), cover: std('#5a2a22'), cover2: std('#2e3e5a'), note: std('#f7f7f2'), pen: std('#1f3f80'),
    bottle: std('#bfe3f5', { transparent: true, opacity: 0.6, roughness: 0.1 }),
    soft: new THREE.MeshBasicMaterial({ map: tex.drawn('soft', 64, 64, drawSoftShadow), transparent: true, depthWrite: false,
      polygonOffset: true, polygonOffsetFactor: -2, polygonOffsetUnits: -2 }),
  };
  const people = [];
  const cards = makeCards(THREE, renderer, tex);
  const addCard = (fig, x, y, z, a, mirror, tint, scale, standing) => {
    const h = fig.h * scale;
    const card = cards.add({ img: fig.img, x, y, z, a, mirror, tint, w: h * fig.ar, h });
    people.push({ card, h, sleep: !!fig.sleep, write: !!fig.write, standing, phase: rng() * 6.28 });
  };

  SEATING.forEach((img, i) => {
    const fig = byImg.get(img);
    if (!fig) return;
    const spot = SPOTS[i];
    const [ix, iz] = INWARD[spot.row];
    const { a, mirror } = cardPose(fig, spot.row, spot.x, spot.z);
    const tint = TINTS[i % TINTS.length];
    const standing = fig.kind === 'stand';
    if (standing) {
      addCard(fig, spot.x - ix * 0.42, 0, spot.z - iz * 0.42, a, mirror, tint, 1, true);
      batch.plane(M.soft, 0.7, 0.45, spot.x - ix * 0.42, 0.004, spot.z - iz * 0.42, -Math.PI / 2, 0, 0, { unit: true, receive: false });
    } else {
      const scale = fig.sleep ? 1 : 0.97 + ((37 * i) % 6) / 100;
      const y = TABLE_H - fig.base * fig.h * scale;
      const back = fig.sleep ? -0.12 : 0.02;
      addCard(fig, spot.x - ix * back, y, spot.z - iz * back, a, mirror, tint, scale, false);
      // forearms on the table, the boy on his bench
      batch.plane(M.soft, 0.62, 0.34, spot.x + ix * 0.14, TABLE_H + 0.003, spot.z + iz * 0.14, -Math.PI / 2, 0, ix ? Math.PI / 2 : 0, { unit: true, receive: false });
      batch.plane(M.soft, 0.55, 0.4, spot.x - ix * 0.25, BENCH_H + 0.003, spot.z - iz * 0.25, -Math.PI / 2, 0, ix ? Math.PI / 2 : 0, { unit: true, receive: false });
    }
    // what lies in front of him
    const px = spot.x + ix * 0.36, pz = spot.z + iz * 0.36, y0 = TABLE_H;
    const turn = (rng() - 0.5) * 0.5 + (ix ? Math.PI / 2 : 0);
    const side = (k) => [px + iz * k, pz - ix * k];
    const gemara = (at, ry) => {
      batch.box(M.cover, 0.42, 0.012, 0.3, at[0], y0 + 0.006, at[1], ry);
      batch.geometry(M.page, new THREE.BoxGeometry(0.2, 0.025, 0.28), at[0], y0 + 0.024, at[1], 0, ry, 0);
    };
    if (!standing) {
      if (fig.write) {
        batch.box(M.note, 0.2, 0.008, 0.27, px, y0 + 0.004, pz, turn);
        batch.geometry(M.pen, new THREE.CylinderGeometry(0.004, 0.004, 0.14, 6), px + 0.05, y0 + 0.012, pz, Math.PI / 2, turn + 0.6, 0);
        gemara(side(0.28), turn + 0.3);
      } else if (!fig.sefer) {
        gemara(fig.sleep ? side(0.3) : [px, pz], turn + (fig.sleep ? 0.6 : 0));
      }
      const [bx, bz] = side(-0.3), [wx, wz] = side(-0.22), [nx, nz] = side(0.3);
      if (i % 3 === 0) batch.box(M.cover2, 0.16, 0.05, 0.23, bx, y0 + 0.025, bz, turn + 0.2);
      if (i % 4 === 1) batch.geometry(M.bottle, new THREE.CylinderGeometry(0.035, 0.035, 0.22, 10), wx, y0 + 0.11, wz);
      if (i % 5 === 2 && !fig.write) {
        batch.box(M.note, 0.2, 0.008, 0.27, nx, y0 + 0.004, nz, turn - 0.2);
        batch.geometry(M.pen, new THREE.CylinderGeometry(0.004, 0.004, 0.14, 6), nx, y0 + 0.012, nz, Math.PI / 2, turn, 0);
      }
    }
  });

  const reader = byImg.get(READER.img);
  if (reader) {
    addCard(reader, READER.x, 0, READER.z, READER.angle, mirrorFor(reader.gaze, READER.angle, READER.x, READER.z), READER.tint, 1, true);
    batch.plane(M.soft, 0.7, 0.45, READER.x, 0.004, READER.z, -Math.PI / 2, 0, 0, { unit: true, receive: false });
  }
  bakeLight(THREE, renderer, scene, batch.build(scene).filter((m) => m.material.isMeshLambertMaterial));
  const ready = cards.build(scene);

  return {
    people,
    ready,
    dispose: () => cards.dispose(),
    // Breathing, a slow sway, and the writers' small fast jitter.
    update(t) {
      for (const p of people) {
        const breathe = p.sleep ? 1 + Math.sin(1.6 * t + p.phase) * 0.018 : 1 + Math.sin(2.3 * t + p.phase) * 0.006;
        let roll = Math.sin(0.7 * t + p.phase) * (p.standing ? 0.012 : 0.006);
        if (p.write) roll += Math.sin(7 * t + p.phase) * 0.003;
        cards.pose(p.card, p.h * breathe, roll);
      }
      cards.commit();
    },
  };
}

// The key shader: the film keyed on pure green (spill clamped), or the still picture's own alpha.
const KEY_VERT = `varying vec2 vUv;
void main() { vUv = uv; gl_Position = projectionMatrix * modelViewMatrix * vec4(position, 1.0); }`;
// Over either, his open mouth: a dark ellipse at `mouth` (picture fractions from the top left) whose
// height follows `open`.
const KEY_FRAG = `uniform sampler2D map; uniform float keyed; uniform vec2 mouth; uniform vec2 mouthR; uniform float open;
varying vec2 vUv;
void main() {
  vec4 c = texture2D(map, vUv);
  float a = c.a;
  if (keyed > 0.5) {
    float m = max(c.r, c.b);
    a = 1.0 - smoothstep(0.08, 0.22, c.g - m);
    c.g = min(c.g, m + 0.03);
  }
  vec2 d = (vec2(vUv.x, 1.0 - vUv.y) - mouth) / vec2(mouthR.x, max(1e-4, mouthR.y * open));
  float r = dot(d, d);
  if (open > 0.05 && r < 1.0) { c.rgb = mix(vec3(0.12, 0.04, 0.04), vec3(0.29, 0.12, 0.12), r); a = 1.0; }
  if (a < 0.05) discard;
  gl_FragColor = vec4(c.rgb * 0.93, a);
  #include <colorspace_fragment>
}`;

// The teacher: lectern and card on the stage; the film when it plays, else the still; his mouth opened by
// the recording's loudness at the mouth point of the picture shown (`setMouth` hands over the manifest's
// points). Returns { group, video, play, playing, setMouth(points), update(t, cam, loud, open), dispose }.
export function buildTeacher(THREE, scene, renderer, tex, version) {
  const group = new THREE.Group();
  group.position.set(RUVER_AT.x, RUVER_AT.y, RUVER_AT.z);
  const wood = litMaterial(THREE, renderer, { map: tex.file('floor.jpg', { repeat: true }), color: '#7a5234', roughness: 0.5 });
  const L = RUVER.lectern;
  const lectern = new THREE.Mesh(new THREE.BoxGeometry(L.w, L.h, L.d), wood);
  lectern.position.set(L.x, L.h / 2, 0.25);
  const slab = new THREE.Mesh(new THREE.BoxGeometry(L.w + 0.08, 0.04, L.d + 0.1), wood);
  slab.position.set(L.x, L.h + 0.02, 0.25);
  slab.rotation.x = 0.12;
  for (const m of [lectern, slab]) { m.castShadow = m.receiveShadow = true; group.add(m); }

  const still = tex.file(RUVER.img);
  const video = document.createElement('video');
  video.muted = true;
  video.loop = true;
  video.playsInline = true;
  video.preload = 'auto';
  video.crossOrigin = 'anonymous';
  video.setAttribute('playsinline', '');
  const mp4 = video.canPlayType('video/mp4; codecs="avc1.4D401E"');
  const webm = video.canPlayType('video/webm; codecs="vp9"');
  if (mp4) video.src = `assets/yeshiva/${RUVER.mp4}?v=${version}`;
  else if (webm) video.src = `assets/yeshiva/${RUVER.webm}?v=${version}`;
  // The film's picture is uploaded only when the video shows a new frame (it runs at 12 a second). A software
  // renderer gets every second frame through a half-size canvas: its own upload of a video frame can come out
  // black, and reading a frame out of the video costs it about a third of a frame.
  const frame2d = renderer.software ? document.createElement('canvas') : null;
  if (frame2d) { frame2d.width = 240; frame2d.height = 360; }
  const film = new THREE.Texture(frame2d || video);
  film.colorSpace = THREE.SRGBColorSpace;
  film.minFilter = THREE.LinearFilter;
  film.generateMipmaps = false;
  const perFrame = !video.requestVideoFrameCallback;
  let alive = true, gotFrame = false, frames = 0, shownAt = 0, mouthAt = null;
  const grab = () => {
    if (frame2d && frames++ % 2) return;
    if (frame2d) frame2d.getContext('2d').drawImage(video, 0, 0, frame2d.width, frame2d.height);
    film.needsUpdate = true;
  };
  const onFrame = (now, meta) => {
    grab();
    gotFrame = true;
    shownAt = meta ? meta.mediaTime : video.currentTime;
    if (alive) video.requestVideoFrameCallback(onFrame);
  };
  if (!perFrame) video.requestVideoFrameCallback(onFrame);
  const mat = new THREE.ShaderMaterial({
    uniforms: {
      map: { value: still }, keyed: { value: 0 },
      mouth: { value: new THREE.Vector2(0.5, 0.5) }, mouthR: { value: new THREE.Vector2(0, 0) }, open: { value: 0 },
    },
    vertexShader: KEY_VERT, fragmentShader: KEY_FRAG, transparent: true, side: THREE.DoubleSide,
  });
  const card = new THREE.Mesh(new THREE.PlaneGeometry(RUVER.h * RUVER.ar, RUVER.h), mat);
  const pivot = new THREE.Group();
  pivot.position.set(0, RUVER.lift, 0);
  card.position.set(0, RUVER.h / 2, 0);
  pivot.add(card);
  group.add(pivot);
  scene.add(group);
  const play = () => { if (video.src && video.paused) video.play().catch(() => {}); };
  play();

  return {
    group, video, play,
    playing: () => !!video.src && !video.paused && video.readyState >= 2,
    setMouth(points) {
      if (!points || !points.film || !points.film.length) return;
      mouthAt = points;
      mat.uniforms.mouthR.value.set(points.r[0], points.r[1]);
    },
    update(t, cam, loud, open = 0) {
      // the still stays until the film has shown a picture (a browser may play it without ever giving one)
      const filmOn = !!video.src && !video.paused && video.readyState >= 2 && (perFrame || gotFrame);
      if (filmOn && perFrame) { grab(); shownAt = video.currentTime; }
      mat.uniforms.map.value = filmOn ? film : still;
      mat.uniforms.keyed.value = filmOn ? 1 : 0;
      if (mouthAt) {
        const n = mouthAt.film.length;
        const p = filmOn ? mouthAt.film[((Math.floor(shownAt * mouthAt.fps + 1e-3) % n) + n) % n] : mouthAt.still;
        mat.uniforms.mouth.value.set(p[0], p[1]);
        mat.uniforms.open.value = open;
      }
      const want = Math.atan2(cam.position.x - group.position.x, cam.position.z - group.position.z);
      group.rotation.y = Math.max(-0.5, Math.min(0.5, want));
      if (filmOn) { pivot.rotation.set(0, 0, 0); return; }
      pivot.rotation.z = Math.sin(1.1 * t) * 0.012 + Math.sin(3.1 * t) * 0.006 * loud;
      pivot.rotation.x = -0.025 * loud + Math.sin(0.8 * t) * 0.008;
    },
    dispose() {
      alive = false;
      try { video.pause(); } catch { /* already stopped */ }
      video.removeAttribute('src');
      try { video.load(); } catch { /* nothing to unload */ }
      film.dispose();
    },
  };
}
