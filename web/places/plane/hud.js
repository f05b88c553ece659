// What the cabin shows over the 3D view: the exit, seats and sit buttons, the caption at the top, messages
// in the middle, the controls hint at the bottom, and the seat map (a round portrait per seat, the player's
// ringed gold, the papered seats pale yellow, the rest light blue).
import { overlayButton } from '../room3d.js';
import { AIRLINE, COL_NAMES, PAPER } from './layout.js';

function box(overlay, css) {
  const d = document.createElement('div');
  d.style.cssText = `position:absolute;z-index:3;pointer-events:none;text-align:center;color:#fff;${css}`;
  overlay.appendChild(d);
  return d;
}

// lines: [text, font, colour, rtl]
function fill(el, lines) {
  el.innerHTML = '';
  for (const [text, font, colour, rtl] of lines) {
    const d = document.createElement('div');
    d.textContent = text;
    if (rtl) d.dir = 'rtl';
    d.style.cssText = `font:${font};color:${colour || '#fff'};margin:2px 0`;
    el.appendChild(d);
  }
}

// o: overlay, onExit, onSit, onSeats. Returns the record the cabin drives.
export function makeHud(o) {
  const { overlay } = o;
  const exit = overlayButton(overlay, '🚪 ארויס · Exit', 'left:12px;top:12px', o.onExit);
  exit.id = 'pcabinExit';
  overlayButton(overlay, '💺 זיצן · Seats', 'right:12px;top:12px', o.onSeats);
  const sit = overlayButton(overlay, '', 'right:16px;bottom:18px;font-size:17px;padding:12px 18px;background:rgba(40,60,120,.85)', o.onSit);
  sit.id = 'pcabinSit';
  sit.style.display = 'none';
  const caption = box(overlay, 'left:50%;top:10px;transform:translateX(-50%);'
    + 'background:rgba(12,16,32,.55);padding:3px 14px;border-radius:12px;white-space:nowrap');
  const message = box(overlay, 'left:50%;top:24%;transform:translateX(-50%);background:rgba(12,16,32,.68);padding:12px 20px;'
    + 'border-radius:16px;max-width:90vw;display:none');
  const hint = box(overlay, 'left:50%;bottom:16px;transform:translateX(-50%);font:500 13px Rubik,Arial,sans-serif;color:#dfe6ee;'
    + 'background:rgba(12,16,32,.5);padding:5px 12px;border-radius:10px;max-width:70vw');
  const hud = { sit, caption, message, hint, map: null, until: { message: 0, hint: 0 } };

  hud.setSeated = (seated) => {
    const [yi, en] = seated ? ['זיץ 1A · אנגעשנאלט', 'Seat 1A · seat belt on'] : ['ביזנעס קלאס · גיי צום זיץ 1A ⭐', 'Business class · walk to seat 1A ⭐'];
    fill(caption, [[yi, '600 15px Rubik,Arial,sans-serif', '#fff', true], [en, '500 13px Rubik,Arial,sans-serif', '#dfe6ee']]);
    sit.textContent = seated ? '⬆ שטיי אויף · Stand' : '💺 זעץ זיך · Sit in 1A';
  };
  // the page is restyled only when an element's showing changes, not every frame
  const show = (el, on) => {
    const display = on ? 'block' : 'none';
    if (el.style.display !== display) el.style.display = display;
  };
  hud.showSit = (on) => show(sit, on);
  hud.say = (lines, seconds, t) => { fill(message, lines); show(message, true); hud.until.message = t + seconds; };
  // the controls line: [Yiddish, English]
  hud.hint = ([yi, en], seconds, t) => {
    fill(hint, [[yi, '500 13px Rubik,Arial,sans-serif', '#dfe6ee', true], [en, '500 13px Rubik,Arial,sans-serif', '#dfe6ee']]);
    show(hint, true);
    hud.until.hint = t + seconds;
  };
  hud.tick = (t) => {
    if (t >= hud.until.message) show(message, false);
    if (t >= hud.until.hint) show(hint, false);
  };

  // The seat map: built on first showing, a tap on it hides it.
  hud.toggleMap = (seats) => {
    if (hud.map) { hud.map.remove(); hud.map = null; return; }
    const faces = globalThis.GH_FACES_VERSION || 1;
    const panel = document.createElement('div');
    panel.id = 'pcabinSeats';
    panel.style.cssText = 'position:absolute;z-index:5;left:50%;top:50%;transform:translate(-50%,-50%);background:rgba(14,22,44,.94);'
      + 'border-radius:18px;padding:14px 18px;color:#fff;font:500 14px Rubik,Arial,sans-serif;text-align:center';
    const rows = [];
    for (let r = 0; r < 6; r++) {
      const cells = COL_NAMES.map((col, c) => {
        const s = seats.find((x) => x.row === r && x.col === col);
        const mine = r === 0 && c === 0;
        const ring = mine ? '#ffd34d' : s && PAPER.has(s.id) ? '#f3e9b8' : '#9cc0f5';
        const img = s && s.id ? `<img src="assets/chars/${s.id}/portrait.webp?v=${faces}" alt="" style="width:100%;height:100%;object-fit:cover">` : (mine ? '⭐' : '');
        const gap = c === 1 || c === 3 ? '<td style="width:18px"></td>' : '';
        return `${gap}<td><div style="width:40px;height:40px;border-radius:50%;overflow:hidden;border:3px solid ${ring};`
          + `background:#243456;display:flex;align-items:center;justify-content:center">${img}</div></td>`;
      }).join('');
      rows.push(`<tr><td style="padding-right:8px;color:#cfe0ff">${r + 1}</td>${cells}</tr>`);
    }
    const head = COL_NAMES.map((c, i) => `${i === 1 || i === 3 ? '<td></td>' : ''}<td>${c}</td>`).join('');
    panel.innerHTML = `<div style="font:700 17px Rubik,Arial,sans-serif">${AIRLINE}</div><div style="color:#cfe0ff;margin-bottom:6px">ביזנעס · Business</div>`
      + `<table style="margin:auto;border-spacing:4px"><tr><td></td>${head}</tr>${rows.join('')}</table>`
      + '<div dir="rtl" style="margin-top:8px;color:#dfe6ee">⭐ 1A = דו · 📄 ריי 6: די עקראנען פארדעקט</div>'
      + '<div style="color:#dfe6ee">⭐ 1A = you · 📄 row 6: screens covered</div>';
    panel.addEventListener('pointerdown', (e) => { e.stopPropagation(); hud.toggleMap(); });
    overlay.appendChild(panel);
    hud.map = panel;
  };
  return hud;
}
