// The painters of the texture atlas's cells, in the game's order. Each paints one square cell at (ox, oy);
// the cells the game repeats as they are tile seamlessly (noise that repeats, shapes wrapped round the edges).
import * as kit from '../kit/index.mjs';

const { PALETTE: C, tilingNoise, paintPixels, ramp, wrapped, seeded, shade, light } = kit;

// Noise ground: two to four colour stops picked by fractal noise, with optional fine grain.
function noiseCell(seed, stops, { cells = 4, grain = 0 } = {}) {
  return (ctx, ox, oy, n) => {
    const noise = tilingNoise(seed, n, cells), fine = tilingNoise(`${seed}/fine`, n, 32, 2), col = ramp(stops);
    paintPixels(ctx, ox, oy, n, (x, y) => {
      const [r, g, b] = col(noise(x, y));
      const k = 1 + (fine(x, y) - 0.5) * grain;
      return [r * k, g * k, b * k];
    });
  };
}

// Blobs (pebbles, stones, speckles) scattered with wrap-round.
function scatter(seed, count, drawOne) {
  return (ctx, ox, oy, n) => wrapped(ctx, ox, oy, n, (c) => {
    const r = seeded(seed);
    for (let i = 0; i < count; i++) drawOne(c, r, r.range(0, n), r.range(0, n));
  });
}

const layer = (...painters) => (ctx, ox, oy, n) => painters.forEach((p) => p(ctx, ox, oy, n));

function blob(c, x, y, rx, ry, fill, outline = C.ink, width = 2) {
  kit.shape(c, kit.ellipse(x, y, rx, ry), { fill, shadow: shade(fill, 0.25), depth: Math.min(rx, ry) * 0.35, outline, width });
}

// Rows of bricks or blocks with mortar; rows and courses divide the cell evenly so it tiles.
function masonry({ rows, perRow, fill, mortar, seed, jitter = 0.08, offset = 0.5, round = 4 }) {
  return (ctx, ox, oy, n) => {
    ctx.fillStyle = mortar;
    ctx.fillRect(ox, oy, n, n);
    wrapped(ctx, ox, oy, n, (c) => {
      const r = seeded(seed), h = n / rows, w = n / perRow, gap = Math.max(3, n / 64);
      for (let row = 0; row < rows; row++) {
        for (let i = -1; i <= perRow; i++) {
          const x = i * w + (row % 2) * w * offset, y = row * h;
          const tone = r.range(-jitter, jitter);
          const f = tone > 0 ? light(fill, tone) : shade(fill, -tone);
          kit.shape(c, kit.rect(x + gap / 2, y + gap / 2, w - gap, h - gap, round), { fill: f, shadow: shade(f, 0.22), highlight: true, depth: gap * 1.2, outline: false });
        }
      }
    });
  };
}

function planks({ fill, seed, count = 4, vertical = false }) {
  return (ctx, ox, oy, n) => {
    const grain = tilingNoise(seed, n, 2, 3), col = ramp([[0, shade(fill, 0.18)], [0.5, fill], [1, light(fill, 0.12)]]);
    const w = n / count;
    paintPixels(ctx, ox, oy, n, (x, y) => {
      const [u, v] = vertical ? [x, y] : [y, x];
      const band = Math.floor(u / w);
      const t = grain((v * 0.25 + band * 37) % n, (u * 4) % n) + Math.sin((v / n) * Math.PI * 2 * (2 + band)) * 0.08;
      const [r, g, b] = col(t);
      const edge = u % w < 3 || u % w > w - 3 ? 0.55 : 1;
      return [r * edge, g * edge, b * edge];
    });
    // a nail at each plank end, wrapped so the pattern repeats
    wrapped(ctx, ox, oy, n, (c) => {
      for (let i = 0; i < count; i++) {
        const a = i * w + w / 2, b = (i * 97) % n;
        const [x, y] = vertical ? [a, b] : [b, a];
        kit.shape(c, kit.ellipse(x - 8, y, 2.6), { fill: C.silverDeep, shadow: false, outline: false });
        kit.shape(c, kit.ellipse(x + 8, y, 2.6), { fill: C.silverDeep, shadow: false, outline: false });
      }
    });
  };
}

// A 4 × 4 grid of bevelled box faces, one per tile, as ? boxes and spent boxes use.
function boxes(fill, rim, { rivets = true } = {}) {
  return (ctx, ox, oy, n) => {
    const t = n / 4;
    for (let j = 0; j < 4; j++) {
      for (let i = 0; i < 4; i++) {
        const x = ox + i * t, y = oy + j * t;
        ctx.fillStyle = rim; ctx.fillRect(x, y, t, t);
        kit.shape(ctx, kit.rect(x + 3, y + 3, t - 6, t - 6, 5), { fill, shadow: shade(fill, 0.28), highlight: true, depth: 6, outline: shade(rim, 0.4), width: 2 });
        if (rivets) for (const [a, b] of [[10, 10], [t - 10, 10], [10, t - 10], [t - 10, t - 10]]) blob(ctx, x + a, y + b, 3, 3, light(fill, 0.2), shade(rim, 0.4), 1.2);
      }
    }
  };
}

const soil = layer(noiseCell('soil', [[0, '#5b3a24'], [0.5, '#7a5033'], [1, '#94653f']], { grain: 0.25 }),
  scatter('soil-pebbles', 26, (c, r, x, y) => blob(c, x, y, r.range(4, 9), r.range(3, 7), r.pick(['#a08670', '#8c7460', '#b39a7c']), '#3a2616', 1.5)));

const caverock = layer(noiseCell('caverock', [[0, '#2a2f45'], [0.5, '#3d4360'], [1, '#59607c']], { cells: 3, grain: 0.3 }),
  scatter('caverock-cracks', 10, (c, r, x, y) => kit.inkLine(c, [[x, y], [x + r.range(-30, 30), y + r.range(10, 30)], [x + r.range(-40, 40), y + r.range(30, 50)]], '#1b1f30', 2, '#1b1f30', 0)));

const sandstone = (ctx, ox, oy, n) => {
  const noise = tilingNoise('sandstone', n, 4), col = ramp([[0, '#c98e55'], [0.45, '#dfae72'], [1, '#efcb92']]);
  paintPixels(ctx, ox, oy, n, (x, y) => col(noise(x, y) * 0.5 + 0.5 * (0.5 + 0.5 * Math.sin((y / n) * Math.PI * 12 + noise(x, y) * 6))));
};

const limestone = masonry({ rows: 4, perRow: 2, fill: '#e6dcc6', mortar: '#a89b82', seed: 'limestone', jitter: 0.06 });
const oak = planks({ fill: '#b07a45', seed: 'oak' });

const checker = (ctx, ox, oy, n) => {
  const t = n / 4;
  for (let j = 0; j < 4; j++) for (let i = 0; i < 4; i++) {
    const dark = (i + j) % 2 === 1;
    kit.shape(ctx, kit.rect(ox + i * t, oy + j * t, t, t), { fill: dark ? '#2d3550' : '#eee6d6', shadow: dark ? '#232a42' : '#d8cfbd', highlight: true, depth: 5, outline: false });
  }
};

const snow = layer(noiseCell('snow', [[0, '#c7d6ec'], [0.5, '#e8f0fa'], [1, '#ffffff']], { cells: 3, grain: 0.06 }),
  scatter('snow-sparkle', 40, (c, r, x, y) => { c.fillStyle = r.chance(0.5) ? '#ffffff' : '#bfe2ff'; c.fillRect(x, y, 3, 3); }));

const roof = (ctx, ox, oy, n) => {
  ctx.fillStyle = C.roofDeep; ctx.fillRect(ox, oy, n, n);
  wrapped(ctx, ox, oy, n, (c) => {
    const rows = 6, per = 5, h = n / rows, w = n / per;
    for (let row = rows; row >= -1; row--) {
      for (let i = -1; i <= per; i++) {
        const x = i * w + (row % 2) * w / 2, y = row * h;
        kit.shape(c, kit.poly([[x + 2, y], [x + w - 2, y], [x + w - 4, y + h + 6], [x + w / 2, y + h + 12], [x + 4, y + h + 6]], 1),
          { fill: (row + i) % 3 ? C.roof : light(C.roof, 0.1), shadow: C.roofDeep, depth: 5, outline: '#3a1818', width: 2 });
      }
    }
  });
};

const cobble = (ctx, ox, oy, n) => {
  ctx.fillStyle = '#4a4440'; ctx.fillRect(ox, oy, n, n);
  wrapped(ctx, ox, oy, n, (c) => {
    const r = seeded('cobble');
    for (let j = 0; j < 6; j++) for (let i = 0; i < 6; i++) {
      const x = (i + 0.5 + (j % 2) * 0.5) * (n / 6) + r.range(-4, 4), y = (j + 0.5) * (n / 6) + r.range(-4, 4);
      blob(c, x, y, r.range(17, 20), r.range(15, 18), r.pick(['#9a8f86', '#a89d92', '#8c8279', '#b2a79a']), '#2e2a28', 2);
    }
  });
};

const cloud = layer(noiseCell('cloud', [[0, '#d9e6f6'], [0.5, '#f4f8fd'], [1, '#ffffff']], { cells: 3 }),
  scatter('cloud-puffs', 14, (c, r, x, y) => {
    c.save(); c.globalAlpha = 0.6; blob(c, x, y, r.range(20, 34), r.range(14, 22), '#ffffff', false); c.restore();
  }));

const darkplank = planks({ fill: '#5a3a26', seed: 'darkplank' });

const grass = layer(noiseCell('grass', [[0, '#3d6e33'], [0.5, '#5e9a4a'], [1, '#7cb85a']], { cells: 4, grain: 0.2 }),
  scatter('grass-blades', 160, (c, r, x, y) => kit.inkLine(c, [[x, y], [x + r.range(-4, 4), y - r.range(6, 12)]], r.pick(['#8fce6a', '#4f8a3e', '#a6dc7c']), 2, '#2f5a28', 0)),
  scatter('grass-flowers', 10, (c, r, x, y) => blob(c, x, y, 3, 3, r.pick([C.cream, C.goldLight, C.pink]), '#2f5a28', 1)));

const brick = masonry({ rows: 8, perRow: 4, fill: C.brick, mortar: '#d6c6b0', seed: 'brick', jitter: 0.12, round: 3 });
const crateGold = boxes(C.gold, C.goldDeep);
const crateUsed = boxes('#9a7a56', '#6b5138', { rivets: true });

const granite = layer(noiseCell('granite', [[0, '#6d6f78'], [0.5, '#8e9099'], [1, '#b3b4bb']], { cells: 6, grain: 0.5 }),
  scatter('granite-fleck', 220, (c, r, x, y) => { c.fillStyle = r.pick(['#3a3c44', '#e2e2e6', '#a0707a']); c.fillRect(x, y, r.range(2, 4), r.range(2, 4)); }));

const beam = (ctx, ox, oy, n) => {
  // a riveted steel-and-wood ledge, one beam per tile row
  const t = n / 4;
  for (let j = 0; j < 4; j++) {
    const y = oy + j * t;
    kit.shape(ctx, kit.rect(ox - 16, y, n + 32, t), { fill: '#a0643a', shadow: '#6e4020', depth: 8, lightDir: [0, -1], outline: false });
    ctx.fillStyle = '#4b4f5c'; ctx.fillRect(ox, y, n, 8); ctx.fillRect(ox, y + t - 8, n, 8);
    for (let i = 0; i < 8; i++) blob(ctx, ox + i * (n / 8) + n / 16, y + t / 2, 4, 4, C.silver, C.ink, 1.5);
  }
};

const BOOK_COLOURS = [C.red, C.blue, C.green, C.plum, C.teal, C.gold, C.brown, '#2f3a5a', C.orange, C.cream];
const books = (ctx, ox, oy, n) => {
  const t = n / 4, r = seeded('books');
  for (let j = 0; j < 4; j++) {
    const y = oy + j * t;
    ctx.fillStyle = '#3a2416'; ctx.fillRect(ox, y, n, t);
    let x = ox;
    while (x < ox + n) {
      const w = Math.min(r.range(9, 18), ox + n - x), h = r.range(t * 0.62, t * 0.86);
      if (w < 5) break;
      const col = r.pick(BOOK_COLOURS);
      kit.shape(ctx, kit.rect(x, y + t - 8 - h, w, h, 1.5), { fill: col, shadow: shade(col, 0.3), depth: 2.5, outline: '#1e120a', width: 1.5 });
      ctx.fillStyle = C.goldLight; ctx.fillRect(x + 2, y + t - 8 - h * 0.75, w - 4, 2);
      x += w;
    }
    ctx.fillStyle = C.wood; ctx.fillRect(ox, y + t - 8, n, 8);
    ctx.fillStyle = C.woodDeep; ctx.fillRect(ox, y + t - 2, n, 2);
  }
};

export const basaltPainter = layer(noiseCell('basalt', [[0, '#120c0c'], [0.5, '#251a19'], [1, '#3b2c29']], { cells: 4, grain: 0.35 }),
  scatter('basalt-cells', 9, (c, r, x, y) => {
    const pts = Array.from({ length: 6 }, (_, i) => [x + Math.cos(i * Math.PI / 3) * 40, y + Math.sin(i * Math.PI / 3) * 40]);
    kit.strokePath(c, kit.poly(pts), '#0a0606', 3);
  }));

// TEXN order: the game finds cell i at column i mod 6, row floor(i / 6).
export const CELLS = [
  ['soil', soil, true], ['caverock', caverock, true], ['sandstone', sandstone, false], ['limestone', limestone, false],
  ['oak', oak, false], ['checker', checker, false], ['snow', snow, true], ['roof', roof, false],
  ['cobble', cobble, false], ['cloud', cloud, false], ['darkplank', darkplank, false], ['grass', grass, true],
  ['brick', brick, true], ['crateGold', crateGold, true], ['crateUsed', crateUsed, true], ['granite', granite, true],
  ['beam', beam, true], ['books', books, true], ['basalt', basaltPainter, true],
];
