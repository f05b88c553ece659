// The lie-flat seat pods, all merged by material (a handful of draw calls for the whole cabin): the curved
// shell and privacy wall, the blue woven seat, the leather headrest with its white cover, belt straps, the
// oak side console with an amber lamp, the shell of the pod ahead with the screen's black frame, the
// footwell ottoman, a literature pocket with its card, headphones, an amenity kit and a folded blanket on
// most seats, a white pillow on the player's empty seat, and the service panel with reading lights and an
// air nozzle above. Returns the screens' places for the screens module.
import { makeBatch } from '../batch3d.js';
import { SCREEN } from './layout.js';
import { paintedMaterial, glowMaterial } from './paint.js';

export function buildSeats(THREE, scene, tex, seats) {
  const M = {
    shell: paintedMaterial(THREE, 0xece6da),
    wall: paintedMaterial(THREE, 0xd9d2c4),
    fabric: paintedMaterial(THREE, 0xffffff, tex.fabric()),
    leather: paintedMaterial(THREE, 0xffffff, tex.leather()),
    white: paintedMaterial(THREE, 0xf7f6f2),
    oak: paintedMaterial(THREE, 0xffffff, tex.oak()),
    black: paintedMaterial(THREE, 0x1b1c22),
    strap: paintedMaterial(THREE, 0x3a3d48),
    blanket: paintedMaterial(THREE, 0x8a5a8f),
    kit: paintedMaterial(THREE, 0xc9a35a),
    amber: glowMaterial(THREE, 0xffb347),
    lamp: glowMaterial(THREE, 0xfff1c8),
  };
  const b = makeBatch(THREE);
  const wood = { tile: 0.6 }, cloth = { tile: 0.25 };
  const screens = [];
  for (const s of seats) {
    const { x, z } = s;
    // the console and privacy wall stand on the side away from the aisle (the window, or between the pair)
    const side = s.col === 'A' || s.col === 'G' ? -1 : 1;
    const mine = s.row === 0 && s.col === 'A';
    // shell: back wall, the two sides, the curved top edge of the privacy wall
    b.box(M.shell, 0.94, 1.15, 0.1, x, 0.575, z - 0.5);
    // by a window the wall stays below the window's sill; between the middle pair it is a privacy screen
    const wallH = Math.abs(x) > 1 ? 0.78 : 1.05;
    b.box(M.wall, 0.05, wallH, 1.2, x + side * 0.445, wallH / 2, z + 0.05);
    b.box(M.shell, 0.05, 0.5, 1.0, x - side * 0.445, 0.25, z + 0.15);
    b.box(M.shell, 0.07, 0.06, 1.2, x + side * 0.445, wallH + 0.02, z + 0.05);
    // the console: oak top, amber lamp, the literature pocket with a card
    b.box(M.shell, 0.22, 0.6, 1.3, x + side * 0.3, 0.3, z + 0.05);
    b.box(M.oak, 0.24, 0.03, 1.32, x + side * 0.3, 0.615, z + 0.05, 0, wood);
    b.box(M.amber, 0.05, 0.05, 0.05, x + side * 0.32, 0.655, z - 0.35);
    b.box(M.black, 0.01, 0.22, 0.3, x - side * 0.445, 0.4, z + 0.3);
    b.box(M.white, 0.012, 0.12, 0.16, x - side * 0.45, 0.5, z + 0.3);
    // the seat: cushion, back (leaning back), leather headrest with its white cover, belt straps
    b.box(M.fabric, 0.56, 0.12, 0.66, x - side * 0.06, 0.4, z + 0.08, 0, cloth);
    b.geometry(M.fabric, new THREE.BoxGeometry(0.56, 0.78, 0.12), x - side * 0.06, 0.82, z - 0.36, -0.12, 0, 0, cloth);
    b.geometry(M.leather, new THREE.BoxGeometry(0.46, 0.2, 0.1), x - side * 0.06, 1.28, z - 0.4, -0.12, 0, 0, cloth);
    b.geometry(M.white, new THREE.PlaneGeometry(0.36, 0.14), x - side * 0.06, 1.27, z - 0.345, -0.12, 0, 0);
    for (const dx of [-0.18, 0.18]) b.box(M.strap, 0.05, 0.01, 0.3, x - side * 0.06 + dx, 0.465, z + 0.12);
    // the shell of the pod ahead: the screen's black frame and the footwell ottoman below it
    b.box(M.wall, 0.7, 1.1, 0.08, x - side * 0.06, 0.55, z + SCREEN.ahead + 0.08);
    b.box(M.black, 0.58, 0.38, 0.04, x - side * 0.06, SCREEN.y, z + SCREEN.ahead + 0.02);
    b.box(M.fabric, 0.5, 0.38, 0.42, x - side * 0.06, 0.19, z + 0.92, 0, cloth);
    screens.push({ seat: s, x: x - side * 0.06, y: SCREEN.y, z: z + SCREEN.ahead - 0.001 });
    // on the seat: a pillow on the player's seat, else a folded blanket, headphones and an amenity kit
    if (mine) {
      b.box(M.white, 0.42, 0.12, 0.28, x - side * 0.06, 0.52, z - 0.15);
    } else if ((s.row + s.col.charCodeAt(0)) % 5 !== 0) {
      b.box(M.blanket, 0.36, 0.06, 0.3, x - side * 0.06, 0.41, z + 0.95);
    }
    b.geometry(M.black, new THREE.TorusGeometry(0.07, 0.012, 4, 10, Math.PI), x + side * 0.3, 0.64, z + 0.4, 0, Math.PI / 2, 0);
    b.box(M.kit, 0.16, 0.05, 0.1, x + side * 0.3, 0.655, z + 0.15);
    // the service panel above: reading lights and the air nozzle
    const py = Math.abs(x) > 1 ? 1.96 : 2.0;
    b.box(M.wall, 0.3, 0.03, 0.22, x, py, z + 0.15);
    for (const dx of [-0.07, 0.07]) b.geometry(M.lamp, new THREE.CircleGeometry(0.025, 8), x + dx, py - 0.017, z + 0.12, Math.PI / 2);
    b.geometry(M.black, new THREE.CylinderGeometry(0.02, 0.025, 0.03, 8), x, py - 0.03, z + 0.22);
  }
  return { meshes: b.build(scene), materials: M, screens };
}
