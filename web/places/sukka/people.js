// The family at the table as picture cut-outs: each seated side view stands with its measured head over
// the seat and its feet lifted as the person's own are, warm-tinted in front and a dark silhouette from
// behind; on the women's side the pictures are mirrored to look across at the men (except those drawn
// looking left). The idle children show the top of their standing picture with legs made of shapes.
// The seated ones' cards are drawn together in one sheet (cardsheet.js). Each frame everyone turns a little
// toward the camera; the singers sway on the song's beat and loudness.
import { SUKKA, seating } from './layout.js';
import { bakedMesh } from './baked.js';
import { makeCardSheet, cardMaterial } from './cardsheet.js';

const F = SUKKA.floor;
const TURN_MAX = 0.95;
const wrap = (a) => Math.atan2(Math.sin(a), Math.cos(a));

// One card of its own (the idle children's, cropped to the top `repeat` of their standing picture): a unit
// plane with its bottom middle at the origin.
function card(THREE, map, repeat, stored) {
  const geo = new THREE.PlaneGeometry(1, 1);
  geo.translate(0, 0.5, 0);
  map.repeat.set(1, repeat);
  map.offset.set(0, 1 - repeat);
  const mesh = new THREE.Mesh(geo, cardMaterial(THREE, map, stored));
  mesh.renderOrder = -2; // before the table, chairs and walls behind, whose hidden pixels are then skipped
  mesh.userData.person = true;
  return mesh;
}

// An idle child's legs: thighs from the seat toward the table, shins down, shoes; the baby's point forward.
// One mesh of boxes with their colours (one draw for the pair).
function legs(THREE, colour, shoes, seat, flat) {
  const boxes = [];
  for (const dz of [-0.05, 0.05]) {
    boxes.push([0.1, seat + 0.04, dz, 0.24, 0.08, 0.08, colour]);
    if (!flat) boxes.push([0.22, seat - 0.08, dz, 0.07, 0.22, 0.07, colour], [0.25, seat - 0.2, dz, 0.12, 0.05, 0.08, shoes || colour]);
  }
  const places = boxes.map(([x, y, z, w, h, d]) => ({ position: new THREE.Vector3(x, y, z), quaternion: new THREE.Quaternion(), scale: new THREE.Vector3(w, h, d) }));
  return bakedMesh(THREE, new THREE.BoxGeometry(1, 1, 1), new THREE.MeshBasicMaterial(), places, boxes.map((b) => b[6]));
}

// meta: the manifest's people record (ratio, head, look); stored: see card. Returns { list, update(dt, t, cam, song) }.
export function buildPeople(THREE, scene, tex, meta, charsVersion, stored) {
  const list = [], seated = [];
  const loader = new THREE.TextureLoader(); // the idle children's standing pictures (released with the scene)
  for (const s of seating()) {
    const m = meta[s.id];
    if (!s.idle && !m) continue; // a person without picture measures is left out
    const group = new THREE.Group();
    group.rotation.order = 'YXZ';
    group.position.set(s.x, F, s.z);
    const inner = new THREE.Group(); // carries the bounce and the breathing
    group.add(inner);
    let rest = 0;
    if (s.idle) {
      const seat = s.side === 'floor' ? 0.16 : s.high ? 0.64 : 0.42;
      const map = loader.load(`assets/chars/${s.id}/idle.webp?v=${charsVersion}`, (t) => {
        c.scale.x = (c.scale.y * t.image.width) / (t.image.height * s.cf);
      });
      map.colorSpace = THREE.SRGBColorSpace;
      const c = card(THREE, map, s.cf, stored);
      c.scale.set((s.h - seat) * 0.3 / s.cf, s.h - seat, 1);
      c.position.y = seat;
      inner.add(c);
      const l = legs(THREE, s.legs, s.shoes, seat, s.side === 'floor');
      l.rotation.y = -Math.PI / 2; // legs reach out in front of the picture
      l.updateMatrix();
      inner.add(l);
      rest = 0.6 * (s.dir || 1);
    } else {
      const w = s.h * m.ratio;
      const anchor = new THREE.Object3D(); // where the card stands in the sheet's one draw
      const mirror = s.side === 'women' && !s.lookLeft ? -1 : 1;
      anchor.scale.set(w * mirror, s.h, 1);
      anchor.position.set((0.5 - m.head) * w * mirror, s.lift || 0, 0);
      inner.add(anchor);
      seated.push({ anchor, file: `people/${s.id}.webp` });
    }
    scene.add(group);
    list.push({ s, group, inner, rest, turn: 0, phase: (list.length * 2.39) % (Math.PI * 2) });
  }
  const sheet = makeCardSheet(THREE, tex, seated, stored);
  scene.add(sheet.mesh);

  return {
    list,
    // song: { playing, beat (radians of the beat clock), loud (0…1) }
    update(dt, t, cam, song) {
      const k = Math.min(1, dt * 6);
      for (const p of list) {
        const g = p.group;
        const toCam = Math.atan2(cam.position.x - g.position.x, cam.position.z - g.position.z);
        const want = Math.max(-TURN_MAX, Math.min(TURN_MAX, wrap(toCam - p.rest)));
        p.turn += (want - p.turn) * k;
        let roll, bounce = 0, extra = 0, breath = 1;
        if (p.s.sing && song.playing) {
          roll = Math.sin(song.beat / 2 + p.phase) * 0.035 * (0.4 + song.loud);
          bounce = Math.abs(Math.sin(song.beat + 0.2 * p.phase)) * 0.012 * (0.3 + song.loud);
          extra = Math.sin(song.beat / 4 + p.phase) * 0.03;
        } else {
          roll = Math.sin(0.6 * t + p.phase) * 0.006;
          breath = 1 + 0.004 * Math.sin(2.2 * t + p.phase);
        }
        g.rotation.set(0, p.rest + p.turn + extra, roll);
        p.inner.position.y = bounce;
        p.inner.scale.y = breath;
        g.updateMatrixWorld(true);
      }
      sheet.update();
    },
  };
}
