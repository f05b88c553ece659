// The castle's molten materials: the lava surface and the glowing cracks laid over the basalt (the same
// crack lines as the basalt cell, so the glow sits on them).
import * as kit from '../kit/index.mjs';

const { tilingNoise, paintPixels, ramp, wrapped, seeded } = kit;

export function lava(ctx, ox, oy, n) {
  const a = tilingNoise('lava', n, 3, 4), b = tilingNoise('lava-veins', n, 6, 3);
  const col = ramp([[0, '#8a1206'], [0.35, '#d8380c'], [0.6, '#ff7a18'], [0.85, '#ffc040'], [1, '#fff2a0']]);
  paintPixels(ctx, ox, oy, n, (x, y) => {
    const vein = 1 - Math.abs(b(x, y) - 0.5) * 2;          // bright ridges where the noise crosses its middle
    return col(a(x, y) * 0.55 + vein ** 3 * 0.5);
  });
  // dark cooling crusts
  wrapped(ctx, ox, oy, n, (c) => {
    const r = seeded('lava-crust');
    for (let i = 0; i < 7; i++) {
      const x = r.range(0, n), y = r.range(0, n);
      c.save(); c.globalAlpha = 0.55;
      kit.shape(c, kit.ellipse(x, y, r.range(14, 26), r.range(8, 14), r.range(0, 3)), { fill: '#3a0c06', shadow: '#1e0604', depth: 3, outline: false });
      c.restore();
    }
  });
}

// Transparent except for orange-white cracks along the basalt cell lines.
export function basaltGlow(ctx, ox, oy, n) {
  wrapped(ctx, ox, oy, n, (c) => {
    const r = seeded('basalt-cells');
    for (let i = 0; i < 9; i++) {
      const x = r.range(0, n), y = r.range(0, n);
      const pts = Array.from({ length: 6 }, (_, k) => [x + Math.cos(k * Math.PI / 3) * 40, y + Math.sin(k * Math.PI / 3) * 40]);
      kit.strokePath(c, kit.poly(pts), 'rgba(255,90,20,0.55)', 7);
      kit.strokePath(c, kit.poly(pts), '#ffb040', 3);
      kit.strokePath(c, kit.poly(pts), '#fff0b0', 1.2);
    }
  });
}
