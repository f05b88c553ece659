// Small pictures the classroom draws for itself: shelves of books, coats on hooks, the exit sign, the
// whiteboard's writing, the clock face, the soft contact shadows and the dark seam strips.

// Shelves full of book spines in warm colours, `rows` shelves high.
export function drawShelves(g, w, h, rows = 5) {
  g.fillStyle = '#5a3a22';
  g.fillRect(0, 0, w, h);
  const colours = ['#7a2e2a', '#2e3e5a', '#3c5a3a', '#6b4428', '#1f1d26', '#8a6a2a', '#5a2a4a', '#c9b48a'];
  let seed = 7;
  const rnd = () => ((seed = (seed * 16807) % 2147483647) / 2147483647);
  const rowH = h / rows;
  for (let r = 0; r < rows; r++) {
    const y0 = r * rowH + 6, y1 = (r + 1) * rowH - 8;
    g.fillStyle = '#3a2414';
    g.fillRect(0, y0 - 6, w, 6);
    for (let x = 6; x < w - 8;) {
      const bw = 8 + rnd() * 10, bh = (y1 - y0) * (0.72 + rnd() * 0.26);
      g.fillStyle = colours[Math.floor(rnd() * colours.length)];
      g.fillRect(x, y1 - bh, bw - 1, bh);
      g.fillStyle = 'rgba(230,200,120,0.55)';
      g.fillRect(x + 1, y1 - bh * 0.8, bw - 3, 2);
      g.fillRect(x + 1, y1 - bh * 0.3, bw - 3, 2);
      x += bw;
    }
  }
  g.fillStyle = '#3a2414';
  g.fillRect(0, h - 8, w, 8);
}

// Black coats and two hats hanging on a row of hooks, on a clear background.
export function drawCoats(g, w, h) {
  g.clearRect(0, 0, w, h);
  g.fillStyle = '#6b4428';
  g.fillRect(0, 8, w, 10);
  for (let i = 0; i < 5; i++) {
    const x = 30 + i * ((w - 60) / 4);
    g.fillStyle = '#1f1d26';
    g.beginPath();
    g.moveTo(x - 8, 22);
    g.quadraticCurveTo(x - 30, 40, x - 26 - (i % 2) * 4, h - 6);
    g.lineTo(x + 26, h - 10);
    g.quadraticCurveTo(x + 30, 40, x + 8, 22);
    g.closePath();
    g.fill();
    g.strokeStyle = '#3a3844';
    g.lineWidth = 2;
    g.stroke();
    if (i % 2 === 0) {
      g.fillStyle = '#141018';
      g.beginPath();
      g.ellipse(x, 18, 22, 5, 0, 0, 2 * Math.PI);
      g.fill();
      g.fillRect(x - 12, 2, 24, 16);
    }
  }
}

export function drawExitSign(g, w, h) {
  g.fillStyle = '#fbfbf6';
  g.fillRect(0, 0, w, h);
  g.fillStyle = '#d0121c';
  g.font = `900 ${Math.round(h * 0.62)}px Arial, sans-serif`;
  g.textAlign = 'center';
  g.textBaseline = 'middle';
  g.fillText('EXIT', w / 2, h / 2 + 2);
}

// The whiteboard with the day's lesson in Hebrew letters and a few arrows.
export function drawBoard(g, w, h) {
  g.fillStyle = '#f7f8f6';
  g.fillRect(0, 0, w, h);
  g.strokeStyle = '#b8bcc0';
  g.lineWidth = 10;
  g.strokeRect(5, 5, w - 10, h - 10);
  g.direction = 'rtl';
  g.textAlign = 'right';
  g.fillStyle = '#1f3f80';
  g.font = '700 54px serif';
  g.fillText('איזהו נשך ואיזהו תרבית', w - 40, 80);
  g.fillStyle = '#2b2b2b';
  g.font = '400 40px serif';
  g.fillText('נשך — ביס ← שוועלט אויף', w - 40, 160);
  g.fillText('תרבית — צוגאב', w - 40, 220);
  g.fillStyle = '#9c2c26';
  g.fillText('לווה · מלווה · ערב · סופר', w - 40, 290);
}

// A round clock face at the given time (hands from hours and minutes).
export function drawClock(g, w, h, hours, minutes, seconds) {
  const c = w / 2, r = w / 2 - 4;
  g.clearRect(0, 0, w, h);
  g.fillStyle = '#fbfaf5';
  g.beginPath(); g.arc(c, c, r, 0, 2 * Math.PI); g.fill();
  g.lineWidth = 8; g.strokeStyle = '#2b2b2b'; g.stroke();
  for (let i = 0; i < 12; i++) {
    const a = (i / 12) * 2 * Math.PI;
    g.lineWidth = i % 3 ? 3 : 6;
    g.beginPath();
    g.moveTo(c + Math.sin(a) * r * 0.8, c - Math.cos(a) * r * 0.8);
    g.lineTo(c + Math.sin(a) * r * 0.92, c - Math.cos(a) * r * 0.92);
    g.stroke();
  }
  const hand = (a, len, width, colour) => {
    g.strokeStyle = colour; g.lineWidth = width; g.lineCap = 'round';
    g.beginPath(); g.moveTo(c, c); g.lineTo(c + Math.sin(a) * len, c - Math.cos(a) * len); g.stroke();
  };
  hand(((hours % 12) + minutes / 60) / 12 * 2 * Math.PI, r * 0.5, 8, '#1b1b1b');
  hand((minutes + seconds / 60) / 60 * 2 * Math.PI, r * 0.75, 5, '#1b1b1b');
  hand(seconds / 60 * 2 * Math.PI, r * 0.8, 2, '#c0302a');
}

// A soft dark patch, fading out to its edges (contact shadows).
export function drawSoftShadow(g, w, h) {
  const r = g.createRadialGradient(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
  r.addColorStop(0, 'rgba(0,0,0,0.55)');
  r.addColorStop(0.6, 'rgba(0,0,0,0.3)');
  r.addColorStop(1, 'rgba(0,0,0,0)');
  g.fillStyle = r;
  g.fillRect(0, 0, w, h);
}

// A strip dark along one edge fading to clear (the darkening along seams and corners).
export function drawSeam(g, w, h) {
  const r = g.createLinearGradient(0, 0, 0, h);
  r.addColorStop(0, 'rgba(20,12,6,0.42)');
  r.addColorStop(1, 'rgba(20,12,6,0)');
  g.fillStyle = r;
  g.fillRect(0, 0, w, h);
}

// The sunlight a window throws on the floor (laid on additively): soft-edged, with the lowered blind's slats
// striping its upper half (the top of the picture is the top of the window).
export function drawSunPatch(g, w, h) {
  g.fillStyle = '#000';
  g.fillRect(0, 0, w, h);
  g.filter = 'blur(3px)';
  g.fillStyle = 'rgb(120,92,52)';
  g.fillRect(5, 5, w - 10, h - 10);
  g.fillStyle = '#000';
  for (let i = 0; i < 9; i++) g.fillRect(0, 4 + i * 6.8, w, 4);
  g.filter = 'none';
}
