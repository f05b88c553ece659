// The long festive table: a white cloth to the floor with folds, a green and gold runner, a place setting
// at every seat and at the head (charger, plate, soup plate, cutlery, napkin), the covered challos at the
// head, and the chairs: upholstered ones, wooden high chairs with a tray, Ruver's at the head, the baby's
// bouncer. Cups, candlesticks and centrepieces stand in the picture batch (hangings.js).
import { SUKKA, TABLE, TABLE_LEN, RUVER_CHAIR_Z, seating } from './layout.js';

const F = SUKKA.floor;

// A place setting: the charger and plate as flat discs at their tops (their rims are a centimetre, too thin
// to show), the soup plate a low drum without a bottom, napkin and cutlery.
function setting(THREE, batch, M, x, z, discs) {
  batch.geometry(M.charger, discs.charger.clone(), x, F + TABLE.top + 0.011, z);
  batch.geometry(M.plate, discs.plate.clone(), x, F + TABLE.top + 0.02, z);
  batch.geometry(M.plate, discs.soupSide.clone(), x, F + TABLE.top + 0.03, z);
  batch.geometry(M.plate, discs.soupTop.clone(), x, F + TABLE.top + 0.045, z);
  batch.box(M.napkin, 0.06, 0.02, 0.16, x + (x < TABLE.x ? -0.2 : 0.2), F + TABLE.top + 0.01, z);
  for (const dz of [-0.2, 0.2]) batch.box(M.alu, 0.015, 0.006, 0.18, x, F + TABLE.top + 0.005, z + dz);
}

// An upholstered chair whose seat is at 0.42 m, its back away from the table (dir: +1 = faces +x).
function chair(batch, M, x, z, dir, backZ) {
  batch.box(M.chair, 0.46, 0.08, 0.46, x, F + 0.42, z);
  if (backZ === undefined) batch.box(M.chair, 0.07, 0.55, 0.44, x - dir * 0.22, F + 0.72, z);
  else batch.box(M.chair, 0.46, 0.6, 0.07, x, F + 0.75, backZ);
  for (const [dx, dz] of [[-0.2, -0.2], [0.2, -0.2], [-0.2, 0.2], [0.2, 0.2]]) batch.box(M.chairFrame, 0.04, 0.42, 0.04, x + dx, F + 0.21, z + dz);
}

// A wooden high chair: seat at `seat` m, long legs, a tray toward the table.
function highChair(batch, M, x, z, dir, seat) {
  batch.box(M.highChair, 0.4, 0.05, 0.4, x, F + seat, z);
  batch.box(M.highChair, 0.05, 0.45, 0.38, x - dir * 0.2, F + seat + 0.24, z);
  batch.box(M.highChair, 0.28, 0.03, 0.42, x + dir * 0.3, F + seat + 0.22, z);
  for (const [dx, dz] of [[-0.18, -0.18], [0.18, -0.18], [-0.18, 0.18], [0.18, 0.18]]) batch.box(M.highChair, 0.04, seat, 0.04, x + dx * 1.2, F + seat / 2, z + dz * 1.2);
}

export function buildTable(THREE, scene, batch, M) {
  const cz = TABLE.head + TABLE_LEN / 2;
  batch.box(M.cloth, TABLE.w + 0.06, TABLE.top, TABLE_LEN + 0.06, TABLE.x, F + TABLE.top / 2, cz);
  for (let z = TABLE.head + 0.3; z < TABLE.head + TABLE_LEN; z += 0.45) {
    for (const side of [-1, 1]) batch.box(M.cloth, 0.03, TABLE.top - 0.02, 0.12, TABLE.x + side * (TABLE.w / 2 + 0.035), F + TABLE.top / 2, z);
  }
  batch.box(M.runner, 0.5, 0.006, TABLE_LEN, TABLE.x, F + TABLE.top + 0.003, cz);
  for (const dx of [-0.26, 0.26]) batch.box(M.runnerGold, 0.03, 0.008, TABLE_LEN, TABLE.x + dx, F + TABLE.top + 0.004, cz);
  const up = (g) => g.rotateX(-Math.PI / 2);
  const discs = {
    charger: up(new THREE.CircleGeometry(0.16, 14)),
    plate: up(new THREE.CircleGeometry(0.13, 14)),
    soupSide: new THREE.CylinderGeometry(0.1, 0.07, 0.03, 10, 1, true),
    soupTop: up(new THREE.CircleGeometry(0.1, 10)),
  };
  for (const s of seating()) {
    if (s.side === 'floor') continue;
    if (s.side === 'head') {
      setting(THREE, batch, M, TABLE.x, TABLE.head + 0.32, discs);
      chair(batch, M, TABLE.x, RUVER_CHAIR_Z, 0, RUVER_CHAIR_Z - 0.25);
      continue;
    }
    setting(THREE, batch, M, s.x + s.dir * 0.72, s.z, discs);
    if (s.high) highChair(batch, M, s.x, s.z, s.dir, s.idle ? 0.64 : 0.62);
    else chair(batch, M, s.x, s.z, s.dir);
    if (s.id === 'nuvela') { // the baby's bouncer just behind her chair
      batch.box(M.velvet, 0.36, 0.1, 0.6, s.x + 0.56, F + 0.12, s.z + 0.34, 0.3);
    }
  }
  for (const d of Object.values(discs)) d.dispose();
  // the covered challos at the head
  batch.box(M.velvet, 0.5, 0.1, 0.3, TABLE.x - 0.05, F + TABLE.top + 0.05, TABLE.head + 0.55);
  batch.box(M.runnerGold, 0.5, 0.012, 0.03, TABLE.x - 0.05, F + TABLE.top + 0.1, TABLE.head + 0.55);
  // a soft shadow under the table
  const shadow = new THREE.Mesh(new THREE.PlaneGeometry(TABLE.w + 0.8, TABLE_LEN + 0.8), M.blob);
  shadow.rotation.x = -Math.PI / 2;
  shadow.position.set(TABLE.x, F + 0.01, cz);
  shadow.renderOrder = 1;
  scene.add(shadow);
}
