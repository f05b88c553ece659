// The procedural tile painter: every tile code drawn from a theme's colours alone. It stands in for the
// real-material tiles while the texture atlas is missing and draws the codes the atlas does not cover.
// Every function paints one tile into a context at (0, 0), p = 16u device pixels square.

const CAVE_FLAT = new Set(['cave', 'fort', 'temple']);

// Variant bits: 1 open top, 2 open left, 4 open right.
export function paintGround(c, th, themeName, variant, u) {
  const p = 16 * u;
  c.fillStyle = th.ground[0]; c.fillRect(0, 0, p, p);
  c.fillStyle = th.ground[1];
  if (th.checker) {
    c.fillRect(0, 0, p / 2, p / 2); c.fillRect(p / 2, p / 2, p / 2, p / 2);
  } else if (th.wood) {
    for (let i = 0; i < 4; i++) c.fillRect(0, (4 * i + 3.5) * u, p, 0.6 * u);
    c.fillRect(((variant & 1) ? 5 : 11) * u, 0, 0.6 * u, p);
  } else if (th.cloudFloor || th.snowy) {
    blob(c, 4 * u, 6 * u, 3 * u); blob(c, 11 * u, 12 * u, 3.5 * u);
  } else if (th.roofTiles) {
    for (let r = 0; r < 4; r++) for (let i = -1; i < 3; i++) {
      c.beginPath(); c.arc((i * 8 + (r % 2) * 4 + 4) * u, (r * 4 + 4) * u, 4 * u, 0, Math.PI); c.fill();
    }
  } else {
    for (let r = 0; r < 3; r++) {
      const off = r % 2 ? 4 : 0;
      for (let i = -1; i < 3; i++) c.fillRect((i * 8 + off + 0.5) * u, (r * 5.3 + 0.6) * u, 7 * u, 4.3 * u);
    }
    c.fillStyle = th.ground[0];
    for (let r = 0; r < 3; r++) c.fillRect(0, (r * 5.3 + 4.9) * u, p, 0.9 * u);
  }
  c.fillStyle = th.ground[2];
  c.fillRect(3 * u, 9 * u, u, u); c.fillRect(12 * u, 4 * u, u, u);
  if (variant & 2) c.fillRect(0, 0, 1.2 * u, p);
  if (variant & 4) c.fillRect(p - 1.2 * u, 0, 1.2 * u, p);
  if (!(variant & 1)) return;
  if (CAVE_FLAT.has(themeName) || th.flatTop) {
    c.fillStyle = th.top2; c.fillRect(0, 0, p, 4 * u);
    c.fillStyle = th.top; c.fillRect(0, 0, p, 3 * u);
    c.fillStyle = 'rgba(255,255,255,.35)'; c.fillRect(0, 0, p, 0.7 * u);
  } else {
    c.fillStyle = th.top2; c.fillRect(0, 0, p, 6 * u);
    c.fillStyle = th.top; c.fillRect(0, 0, p, 4.5 * u);
    for (let i = 0; i < 4; i++) { c.beginPath(); c.arc((2 + 4 * i) * u, 4.5 * u, 1.6 * u, 0, Math.PI * 2); c.fill(); }
    c.fillStyle = 'rgba(255,255,255,.35)'; c.fillRect(0, 0, p, 0.8 * u);
  }
}

function blob(c, x, y, r) { c.beginPath(); c.ellipse(x, y, r, r * 0.7, 0, 0, Math.PI * 2); c.fill(); }

export function paintBrick(c, th, u) {
  const p = 16 * u;
  c.fillStyle = th.brick[1]; c.fillRect(0, 0, p, p);
  for (let r = 0; r < 4; r++) {
    const off = r % 2 ? 4 : 0;
    for (let i = -1; i < 2; i++) {
      const x = (i * 8 + off + 0.5) * u, y = (r * 4 + 0.5) * u;
      c.fillStyle = th.brick[0]; c.fillRect(x, y, 7 * u, 3 * u);
      c.fillStyle = th.brick[2]; c.fillRect(x, y, 7 * u, 0.7 * u);
    }
  }
  outline(c, p, u);
}

// A `?` box (spent when `used`), with its shine at `shine` (0..1 of the diagonal) or none when null.
export function paintBox(c, used, shine, u) {
  const p = 16 * u;
  const g = c.createLinearGradient(0, 0, 0, p);
  g.addColorStop(0, used ? '#a8703a' : '#ffe27a'); g.addColorStop(1, used ? '#6e4320' : '#f0a020');
  c.fillStyle = g; c.beginPath(); c.roundRect(0.5 * u, 0.5 * u, 15 * u, 15 * u, 2.5 * u); c.fill();
  c.strokeStyle = '#5a3410'; c.lineWidth = u; c.stroke();
  c.fillStyle = used ? '#4b2e14' : '#8a5a10';
  for (const [x, y] of [[3, 3], [13, 3], [3, 13], [13, 13]]) { c.beginPath(); c.arc(x * u, y * u, 0.9 * u, 0, 7); c.fill(); }
  if (used) return;
  c.fillStyle = '#fff4d0'; c.font = `900 ${11 * u}px sans-serif`; c.textAlign = 'center'; c.textBaseline = 'middle';
  c.fillText('?', 8 * u, 8.6 * u);
  if (shine != null) shineBand(c, shine, u);
}

// A soft white band across the diagonal at fraction f (0 = top-left corner, 1 = bottom-right).
export function shineBand(c, f, u) {
  const p = 16 * u, d = f * 2 * p;
  c.save(); c.beginPath(); c.rect(u, u, p - 2 * u, p - 2 * u); c.clip();
  c.strokeStyle = 'rgba(255,255,255,.55)'; c.lineWidth = 2.5 * u;
  c.beginPath(); c.moveTo(d, 0); c.lineTo(0, d); c.stroke();
  c.restore();
}

export function paintStone(c, th, u, crate) {
  const p = 16 * u;
  if (crate) {
    c.fillStyle = '#b8864a'; c.fillRect(0, 0, p, p);
    c.strokeStyle = '#7a5428'; c.lineWidth = 1.6 * u;
    c.strokeRect(1.5 * u, 1.5 * u, 13 * u, 13 * u);
    c.beginPath(); c.moveTo(2 * u, 2 * u); c.lineTo(14 * u, 14 * u); c.moveTo(14 * u, 2 * u); c.lineTo(2 * u, 14 * u); c.stroke();
    outline(c, p, u);
    return;
  }
  c.fillStyle = th.stone[0]; c.fillRect(0, 0, p, p);
  bevel(c, p, u, th.stone[2], th.stone[1]);
}

export function paintShelf(c, u) {
  const p = 16 * u;
  c.fillStyle = '#5a3418'; c.fillRect(0, 0, p, p);
  const spines = ['#b83a3a', '#3a6ab8', '#3a9a5a', '#d8a030', '#7a3ab0', '#c85a2a'];
  for (let s = 0; s < 2; s++) {
    for (let i = 0; i < 6; i++) {
      const h = 5 + ((i * 7 + s * 3) % 3);
      c.fillStyle = spines[(i + s * 2) % 6];
      c.fillRect((1 + i * 2.4) * u, (s * 8 + 7.5 - h) * u, 2 * u, h * u);
      c.fillStyle = '#ffd76a'; c.fillRect((1 + i * 2.4) * u, (s * 8 + 7.5 - h + 1) * u, 2 * u, 0.5 * u);
    }
    c.fillStyle = '#7a4a22'; c.fillRect(0, (s * 8 + 7.5) * u, p, 0.8 * u);
  }
  outline(c, p, u);
}

export function paintBouncy(c, u) {
  c.fillStyle = '#ff7ab8'; c.beginPath(); c.roundRect(0.5 * u, 0.5 * u, 15 * u, 15 * u, 3 * u); c.fill();
  c.strokeStyle = '#b8346e'; c.lineWidth = u; c.stroke();
  c.fillStyle = '#fff'; c.font = `700 ${10 * u}px sans-serif`; c.textAlign = 'center'; c.textBaseline = 'middle';
  c.fillText('★', 8 * u, 8.5 * u);
}

// Column: variant bits 1 open top (the capital), 2 and 4 open sides.
export function paintColumn(c, th, variant, u) {
  const p = 16 * u;
  c.fillStyle = th.col[0]; c.fillRect(0, 0, p, p);
  c.fillStyle = th.col[1];
  for (let i = 0; i < 4; i++) c.fillRect((2 + i * 3.5) * u, 0, 1.2 * u, p);
  if (variant & 2) c.fillRect(0, 0, 1.5 * u, p);
  if (variant & 4) c.fillRect(p - 1.5 * u, 0, 1.5 * u, p);
  if (variant & 1) {
    c.fillStyle = th.col[0]; c.fillRect(0, 0, p, 4.5 * u);
    c.fillStyle = th.col[1]; c.fillRect(0, 4.5 * u, p, 0.8 * u);
    c.strokeStyle = th.col[1]; c.lineWidth = 0.8 * u;
    if (variant & 2) { c.beginPath(); c.arc(2.5 * u, 2.5 * u, 1.6 * u, 0, 6); c.stroke(); }
    if (variant & 4) { c.beginPath(); c.arc(13.5 * u, 2.5 * u, 1.6 * u, 0, 6); c.stroke(); }
  }
}

export function paintLedge(c, th, u) {
  const p = 16 * u;
  if (th.cloud) {
    c.fillStyle = '#ffffff';
    c.beginPath(); c.ellipse(5 * u, 3.5 * u, 5.5 * u, 3 * u, 0, 0, 7); c.fill();
    c.beginPath(); c.ellipse(11 * u, 3.5 * u, 5.5 * u, 3 * u, 0, 0, 7); c.fill();
    return;
  }
  c.fillStyle = th.plat[0]; c.fillRect(0, 0, p, 5 * u);
  c.fillStyle = th.plat[1]; c.fillRect(0, 4 * u, p, u); c.fillRect(7.6 * u, 0, 0.8 * u, 5 * u);
  c.fillStyle = 'rgba(255,255,255,.3)'; c.fillRect(0, 0, p, 0.7 * u);
}

export function paintSpikes(c, u) {
  const p = 16 * u;
  c.fillStyle = '#2e3a30'; c.fillRect(0, 12 * u, p, 4 * u);
  c.fillStyle = '#8fa49a';
  for (let i = 0; i < 3; i++) {
    c.beginPath(); c.moveTo((i * 5.33 + 0.3) * u, 12 * u); c.lineTo((i * 5.33 + 2.67) * u, 3 * u); c.lineTo((i * 5.33 + 5) * u, 12 * u); c.fill();
  }
  c.fillStyle = '#c9d8d0';
  for (let i = 0; i < 3; i++) c.fillRect((i * 5.33 + 2.3) * u, 4.5 * u, 0.6 * u, 6 * u);
}

// Light bands top and left, dark bands bottom and right, and a thin dark outline.
export function bevel(c, p, u, light = 'rgba(255,255,255,.35)', dark = 'rgba(0,0,0,.3)') {
  c.fillStyle = light; c.fillRect(0, 0, p, 1.2 * u); c.fillRect(0, 0, 1.2 * u, p);
  c.fillStyle = dark; c.fillRect(0, p - 1.2 * u, p, 1.2 * u); c.fillRect(p - 1.2 * u, 0, 1.2 * u, p);
  outline(c, p, u);
}

function outline(c, p, u) {
  c.strokeStyle = 'rgba(0,0,0,.45)'; c.lineWidth = 0.5 * u; c.strokeRect(0.25 * u, 0.25 * u, p - 0.5 * u, p - 0.5 * u);
}

// Paints any tile code procedurally. `v` is the code's variant; `shine` the `?` box's shine fraction.
export function paintTile(c, code, v, th, themeName, u, shine = null) {
  switch (code) {
    case '#': return paintGround(c, th, themeName, v, u);
    case 'B': case 'M': return paintBrick(c, th, u);
    case '?': case 'F': case 'L': case 'Q': case 'D': case 'W': return paintBox(c, false, shine, u);
    case 'U': return paintBox(c, true, null, u);
    case 'S': return paintStone(c, th, u, !!th.crate);
    case 'K': return paintShelf(c, u);
    case 'J': return paintBouncy(c, u);
    case 'C': return paintColumn(c, th, v, u);
    case '=': return paintLedge(c, th, u);
    case '^': return paintSpikes(c, u);
    default: return undefined;
  }
}
