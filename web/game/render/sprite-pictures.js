// The pictures of enemies and items by key: the loaded picture (or its recoloured copy made at boot) when
// there is one, else a painted stand-in drawn once on a small canvas in the picture's proportions.
import { IMG, SPR } from '../core/pictures.js';
import { mk } from '../core/util.js';
import { drawable } from './drawers.js';

const PX = 4; // canvas pixels per world unit of a painted stand-in

// The recoloured copies stand only when their source loaded (a failed source leaves a blank copy).
const COPIES = {
  blue1: () => drawable(IMG.soldier1) && SPR.blue1,
  blue2: () => drawable(IMG.soldier2) && SPR.blue2,
  goldJug: () => (drawable(IMG.megajar) || drawable(IMG.jug)) && SPR.goldJug,
  blueJug: () => (drawable(IMG.minijar) || drawable(IMG.jug)) && SPR.blueJug,
};

function soldier(plume, step) {
  return [16, 24, (g) => {
    const legA = step ? 2.5 : 0, legB = step ? -2.5 : 0;
    g.fillStyle = '#6b4a2a';                                    // sandals and legs
    g.fillRect(5.5 + legA, 17, 2, 6.5); g.fillRect(8.5 + legB, 17, 2, 6.5);
    g.fillStyle = '#f0c8a0';
    g.fillRect(5.5 + legA, 17, 2, 4); g.fillRect(8.5 + legB, 17, 2, 4);
    g.fillStyle = '#b5332b';                                    // tunic
    g.beginPath(); g.moveTo(4, 10); g.lineTo(12, 10); g.lineTo(13, 18); g.lineTo(3, 18); g.closePath(); g.fill();
    g.fillStyle = '#d9a441';                                    // bronze chest plate and belt
    g.fillRect(4.5, 10.5, 7, 4); g.fillStyle = '#7a4a1c'; g.fillRect(4, 14.5, 8, 1.2);
    g.fillStyle = '#f0c8a0';                                    // face, looking left
    g.beginPath(); g.arc(7.5, 7, 3.2, 0, Math.PI * 2); g.fill();
    g.fillStyle = '#1c1c28'; g.fillRect(5.3, 6.2, 1, 1.2);
    g.fillStyle = '#d9a441';                                    // helmet with its cheek guard
    g.beginPath(); g.arc(8, 6, 3.6, Math.PI, 0); g.fill(); g.fillRect(9.2, 6, 2.4, 3.6);
    g.fillStyle = plume;                                        // crest
    g.beginPath(); g.ellipse(9, 2.4, 5, 1.8, -0.2, 0, Math.PI * 2); g.fill();
    g.strokeStyle = '#8a6a3a'; g.lineWidth = 0.8;               // spear
    g.beginPath(); g.moveTo(2, 4); g.lineTo(2, 21); g.stroke();
    g.fillStyle = '#c8ccd4';
    g.beginPath(); g.moveTo(2, 1); g.lineTo(3, 4.5); g.lineTo(1, 4.5); g.closePath(); g.fill();
    g.fillStyle = '#f0c8a0'; g.beginPath(); g.arc(2.6, 12, 1.3, 0, Math.PI * 2); g.fill();
  }];
}

function jug(body, dark, light) {
  return [12, 16, (g) => {
    g.fillStyle = body;
    g.beginPath(); g.ellipse(6, 10.5, 5, 5.3, 0, 0, Math.PI * 2); g.fill();
    g.fillRect(4, 2.5, 4, 5);
    g.fillStyle = dark; g.fillRect(3.4, 1.5, 5.2, 1.8);
    g.strokeStyle = dark; g.lineWidth = 1.1;
    g.beginPath(); g.arc(9.3, 7, 2.2, -1.2, 1.4); g.stroke();
    g.fillRect(2.5, 11, 7, 1);
    g.fillStyle = light; g.beginPath(); g.ellipse(4, 9, 1.2, 2.4, 0.3, 0, Math.PI * 2); g.fill();
  }];
}

const PAINTERS = {
  soldier1: soldier('#e0302a', 0),
  soldier2: soldier('#e0302a', 1),
  blue1: soldier('#3a78e0', 0),
  blue2: soldier('#3a78e0', 1),
  soldierFlat: [16, 8, (g) => {
    g.fillStyle = '#b5332b'; g.beginPath(); g.ellipse(8, 6, 7.5, 2, 0, 0, Math.PI * 2); g.fill();
    g.fillStyle = '#d9a441'; g.beginPath(); g.ellipse(8, 4.2, 4.5, 2.2, 0, Math.PI, 0); g.fill();
    g.fillStyle = '#e0302a'; g.beginPath(); g.ellipse(9, 2, 4, 1.2, 0, 0, Math.PI * 2); g.fill();
  }],
  shieldImg: [16, 16, (g) => {
    g.fillStyle = '#8a5a1e'; g.beginPath(); g.arc(8, 8, 7.8, 0, Math.PI * 2); g.fill();
    g.fillStyle = '#d9a441'; g.beginPath(); g.arc(8, 8, 6.4, 0, Math.PI * 2); g.fill();
    g.strokeStyle = '#8a5a1e'; g.lineWidth = 0.8;
    g.beginPath(); g.arc(8, 8, 4, 0, Math.PI * 2); g.stroke();
    g.fillStyle = '#fff0b0'; g.beginPath(); g.arc(8, 8, 1.6, 0, Math.PI * 2); g.fill();
  }],
  jug: jug('#c4713a', '#7a3e18', '#f0b27a'),
  goldJug: jug('#f2c230', '#a8780e', '#fff3a8'),
  blueJug: jug('#4aa0f0', '#1f4f9a', '#c8ecff'),
  dreidel: [12, 16, (g) => {
    g.fillStyle = '#6b4a2a'; g.fillRect(5, 0, 2, 4);
    g.fillStyle = '#3a6ad0';
    g.beginPath(); g.moveTo(1, 4); g.lineTo(11, 4); g.lineTo(11, 10); g.lineTo(6, 16); g.lineTo(1, 10); g.closePath(); g.fill();
    g.fillStyle = '#ffd34a'; g.font = 'bold 6px sans-serif'; g.textAlign = 'center'; g.textBaseline = 'middle';
    g.fillText('\u05E0', 6, 7.5);
  }],
  donut: [16, 12, (g) => {
    g.fillStyle = '#d79a52'; g.beginPath(); g.ellipse(8, 7, 7.5, 4.8, 0, 0, Math.PI * 2); g.fill();
    g.fillStyle = '#f48fb1'; g.beginPath(); g.ellipse(8, 6, 6.5, 3.8, 0, 0, Math.PI * 2); g.fill();
    g.fillStyle = '#8a5a2a'; g.beginPath(); g.ellipse(8, 6, 2, 1.2, 0, 0, Math.PI * 2); g.fill();
    for (const [x, y, col] of [[4, 5, '#fff'], [11, 4.5, '#6ad0ff'], [6, 8, '#ffe14a'], [11.5, 7.5, '#fff']]) {
      g.fillStyle = col; g.fillRect(x, y, 1.2, 0.7);
    }
  }],
  lamp: [16, 12, (g) => {
    g.fillStyle = '#b8793a';
    g.beginPath(); g.ellipse(7, 9, 6.5, 2.8, 0, 0, Math.PI * 2); g.fill();
    g.beginPath(); g.moveTo(11, 8); g.lineTo(15.5, 6.5); g.lineTo(15, 9); g.closePath(); g.fill();
    g.fillStyle = '#5a3a1a'; g.beginPath(); g.ellipse(6, 7.5, 2, 0.8, 0, 0, Math.PI * 2); g.fill();
    g.fillStyle = '#ffb02a'; g.beginPath(); g.ellipse(15, 4.5, 1.2, 2.6, 0, 0, Math.PI * 2); g.fill();
    g.fillStyle = '#fff3b0'; g.beginPath(); g.ellipse(15, 5.3, 0.6, 1.2, 0, 0, Math.PI * 2); g.fill();
  }],
  gelt: [16, 16, (g) => {
    g.fillStyle = '#b8860b'; g.beginPath(); g.arc(8, 8, 7.8, 0, Math.PI * 2); g.fill();
    g.fillStyle = '#ffd24a'; g.beginPath(); g.arc(8, 8, 6.4, 0, Math.PI * 2); g.fill();
    g.fillStyle = '#b8860b'; g.font = 'bold 8px sans-serif'; g.textAlign = 'center'; g.textBaseline = 'middle';
    g.fillText('\u05D2', 8, 8.5);
  }],
};

const made = new Map();

// The painted stand-in of key (null when there is none), made on first use.
export function painted(key) {
  if (made.has(key)) return made.get(key);
  const p = PAINTERS[key];
  let pic = null;
  if (p) {
    const [w, h, paint] = p;
    pic = mk(w * PX, h * PX);
    const g = pic.getContext('2d');
    g.scale(PX, PX);
    paint(g);
  }
  made.set(key, pic);
  return pic;
}

// The picture to draw for key: loaded or recoloured when there is one, else painted.
export function pic(key) {
  const src = COPIES[key] ? COPIES[key]() : IMG[key];
  return drawable(src) ? src : painted(key);
}
