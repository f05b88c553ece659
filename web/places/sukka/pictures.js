// Small pictures of the sukkah drawn on canvases when the place opens: linen, oak boards, the bamboo mat
// of the roof covering (with gaps for the light), the ornamental board (a gold vine with grapes round a
// pomegranate on green velvet), nine little framed pictures in one sheet, the rug, the stucco and the soft
// round glow of the lights, and one paper chain link. Light is painted in: the warm side is lighter, the shade darker.

// A seeded random generator, so every visit draws the same pictures.
function rnd(seed) {
  let s = seed >>> 0;
  return () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = Math.imul(s ^ (s >>> 15), s | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

export function drawLinen(g, w, h) {
  g.fillStyle = '#f4ead4';
  g.fillRect(0, 0, w, h);
  const r = rnd(3);
  for (let y = 0; y < h; y += 2) { g.fillStyle = `rgba(150,120,80,${0.04 + r() * 0.05})`; g.fillRect(0, y, w, 1); }
  for (let x = 0; x < w; x += 2) { g.fillStyle = `rgba(255,255,255,${0.03 + r() * 0.05})`; g.fillRect(x, 0, 1, h); }
  const fold = g.createLinearGradient(0, 0, w, 0);
  for (let i = 0; i <= 8; i++) fold.addColorStop(i / 8, i % 2 ? 'rgba(120,90,50,0.10)' : 'rgba(255,250,235,0.08)');
  g.fillStyle = fold;
  g.fillRect(0, 0, w, h);
}

export function drawOak(g, w, h) {
  const r = rnd(7);
  const boards = 4;
  for (let i = 0; i < boards; i++) {
    const x = (i * w) / boards, tone = 150 + r() * 30;
    g.fillStyle = `rgb(${tone},${tone * 0.68},${tone * 0.42})`;
    g.fillRect(x, 0, w / boards, h);
    for (let k = 0; k < 26; k++) {
      g.strokeStyle = `rgba(90,55,25,${0.12 + r() * 0.15})`;
      g.beginPath();
      const gx = x + r() * (w / boards);
      g.moveTo(gx, 0);
      g.bezierCurveTo(gx + r() * 6 - 3, h / 3, gx + r() * 6 - 3, (2 * h) / 3, gx + r() * 4 - 2, h);
      g.stroke();
    }
    g.fillStyle = 'rgba(60,35,15,0.7)';
    g.fillRect(x, 0, 2, h);
  }
}

// The bamboo mat: slats across with dark gaps (alpha 0) where the sky shows.
export function drawMat(g, w, h) {
  g.clearRect(0, 0, w, h);
  const r = rnd(11);
  for (let y = 0; y < h; y += 8) {
    const t = 170 + r() * 40;
    g.fillStyle = `rgb(${t},${t * 0.82},${t * 0.5})`;
    g.fillRect(0, y, w, 6);
    g.fillStyle = 'rgba(90,70,30,0.35)';
    for (let x = r() * 40; x < w; x += 30 + r() * 40) g.fillRect(x, y, 2, 6);
    if (r() < 0.5) { g.clearRect(r() * w, y + 1, 10 + r() * 30, 4); }
  }
  g.fillStyle = 'rgb(120,90,50)';
  for (let x = 16; x < w; x += 64) g.fillRect(x, 0, 3, h); // the ties
}

// Gold vine with leaves and grapes round a pomegranate, on green velvet, in a gold frame.
export function drawBoard(g, w, h) {
  const v = g.createRadialGradient(w / 2, h / 2, 10, w / 2, h / 2, w * 0.7);
  v.addColorStop(0, '#2f6b45');
  v.addColorStop(1, '#123523');
  g.fillStyle = v;
  g.fillRect(0, 0, w, h);
  g.strokeStyle = '#e6c25a';
  g.lineWidth = 10;
  g.strokeRect(5, 5, w - 10, h - 10);
  g.lineWidth = 3;
  g.strokeRect(18, 18, w - 36, h - 36);
  const cx = w / 2, cy = h / 2;
  g.lineWidth = 5;
  g.beginPath();
  for (let a = 0; a <= Math.PI * 2 + 0.01; a += 0.05) {
    const rr = Math.min(w, h) * 0.32 + Math.sin(a * 6) * 10;
    const x = cx + Math.cos(a) * rr * (w / h), y = cy + Math.sin(a) * rr;
    if (a === 0) g.moveTo(x, y); else g.lineTo(x, y);
  }
  g.stroke();
  for (let i = 0; i < 12; i++) {
    const a = (i / 12) * Math.PI * 2, rr = Math.min(w, h) * 0.32;
    const x = cx + Math.cos(a) * rr * (w / h), y = cy + Math.sin(a) * rr;
    g.fillStyle = i % 2 ? '#f4d67a' : '#c99a2e';
    if (i % 3 === 0) {
      for (let k = 0; k < 6; k++) { g.beginPath(); g.arc(x + (k % 3) * 7 - 7, y + Math.floor(k / 3) * 7 + 6, 4, 0, 7); g.fill(); }
    } else {
      g.beginPath(); g.ellipse(x, y, 12, 6, a, 0, 7); g.fill();
    }
  }
  g.fillStyle = '#e6c25a';
  g.beginPath(); g.arc(cx, cy + 6, 30, 0, 7); g.fill();
  g.beginPath(); g.moveTo(cx - 14, cy - 20); g.lineTo(cx - 6, cy - 36); g.lineTo(cx, cy - 24); g.lineTo(cx + 6, cy - 36); g.lineTo(cx + 14, cy - 20); g.fill();
  g.fillStyle = '#b0302e';
  g.beginPath(); g.arc(cx, cy + 6, 22, 0, 7); g.fill();
}

// Nine little pictures in a 3 × 3 sheet, each in its frame: painted scenes and two old photographs.
export function drawFramed(g, w, h) {
  const cw = w / 3, ch = h / 3;
  const scenes = [
    ['#f2b36a', '#6a8fb8', '#3d5a3a'], ['#87b8e0', '#e8d9a8', '#8a6a40'], ['#f6c08a', '#c96a4a', '#5a3a2a'],
    ['#a0c4e8', '#4f7a48', '#2d4a2a'], ['sepia'], ['#e8b0a0', '#8a4f6a', '#3a2a3a'],
    ['sepia'], ['#b8d8f0', '#f2f2f0', '#6a7a8a'], ['#ffd890', '#d8943a', '#6a3a1a'],
  ];
  scenes.forEach((s, i) => {
    const x = (i % 3) * cw, y = Math.floor(i / 3) * ch;
    g.fillStyle = i % 2 ? '#c9a24a' : '#6a4226';
    g.fillRect(x, y, cw, ch);
    const ix = x + 10, iy = y + 10, iw = cw - 20, ih = ch - 20;
    if (s[0] === 'sepia') {
      g.fillStyle = '#d8c8a4'; g.fillRect(ix, iy, iw, ih);
      g.fillStyle = '#7a6448';
      for (let k = 0; k < 4; k++) { // people standing in a row
        const px = ix + iw * (0.2 + k * 0.2);
        g.beginPath(); g.arc(px, iy + ih * 0.38, iw * 0.06, 0, 7); g.fill();
        g.fillRect(px - iw * 0.07, iy + ih * 0.46, iw * 0.14, ih * 0.5);
      }
      return;
    }
    const sky = g.createLinearGradient(0, iy, 0, iy + ih);
    sky.addColorStop(0, s[1]); sky.addColorStop(1, s[0]);
    g.fillStyle = sky; g.fillRect(ix, iy, iw, ih);
    g.fillStyle = s[2];
    g.beginPath(); g.moveTo(ix, iy + ih);
    for (let k = 0; k <= 8; k++) g.lineTo(ix + (iw * k) / 8, iy + ih * (0.62 + 0.12 * Math.sin(i + k * 1.3)));
    g.lineTo(ix + iw, iy + ih); g.fill();
    if (i % 3 === 0) { g.fillStyle = '#fff2c0'; g.beginPath(); g.arc(ix + iw * 0.7, iy + ih * 0.3, iw * 0.08, 0, 7); g.fill(); }
  });
}

export function drawRug(g, w, h) {
  g.fillStyle = '#7a1f2a'; g.fillRect(0, 0, w, h);
  g.strokeStyle = '#d9b25a'; g.lineWidth = 8; g.strokeRect(12, 12, w - 24, h - 24);
  g.strokeStyle = '#1f3a5a'; g.lineWidth = 14; g.strokeRect(34, 34, w - 68, h - 68);
  g.fillStyle = 'rgba(217,178,90,0.6)';
  for (let y = 70; y < h - 60; y += 40) for (let x = 70; x < w - 60; x += 40) { g.beginPath(); g.arc(x, y, 6, 0, 7); g.fill(); }
}

export function drawStucco(g, w, h) {
  g.fillStyle = '#c9a27a'; g.fillRect(0, 0, w, h);
  const r = rnd(5);
  for (let i = 0; i < 900; i++) { g.fillStyle = `rgba(${r() < 0.5 ? '255,240,220' : '110,80,50'},${0.08 + r() * 0.1})`; g.fillRect(r() * w, r() * h, 2 + r() * 3, 2 + r() * 3); }
}

// A soft round glow, white in the middle (tinted by its material), clear at the rim.
export function drawGlow(g, w, h) {
  const r = g.createRadialGradient(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
  r.addColorStop(0, 'rgba(255,255,255,1)');
  r.addColorStop(0.25, 'rgba(255,236,190,0.55)');
  r.addColorStop(1, 'rgba(255,220,160,0)');
  g.fillStyle = r;
  g.fillRect(0, 0, w, h);
}

// One paper chain link seen flat: a white loop (the chain's colours come from its vertices) on nothing.
export function drawLink(g, w, h) {
  g.strokeStyle = '#ffffff';
  g.lineWidth = w * 0.2;
  g.beginPath();
  g.ellipse(w / 2, h / 2, w * 0.39, h * 0.39, 0, 0, Math.PI * 2);
  g.stroke();
}
