// Walk-up prompts: a door, a ladder or a gate the player stands at shows an arrow bobbing above it and an
// on-screen button at the bottom centre of the page. A pointer-down on the button acts at once; the keys,
// pad or controller act on a fresh press of up, or on up held without down when it was not held on the
// previous step (so holding up while walking in works, once per hold).
import { P, tNow } from '../state.js';

export const PROMPTS = {
  climb: { id: 'bClimb', text: '🪜 קלעטער · Climb', colour: '#2f8f3e' },
  door: { id: 'bDoor', text: '🚪 עפן די טיר · Open', colour: '#7a4a26' },
  gate: { id: 'bGate', text: '🌿 גיי אריין · Go in', colour: '#2f8f3e' },
};
const FLOOR = 16 * 12;   // the top of the floor row
const ON_FLOOR = 3;      // pixels the feet may be off it

const buttons = {};      // kind → its page element, made on first need
let asked = new Set();   // kinds asked for during this step
let tapped = null;       // the kind whose button was pressed since the last step
let upBefore = false;    // up held on the previous step
let arrows = [];         // arrows to draw this frame: {x, y}

function button(kind) {
  if (buttons[kind] || typeof document === 'undefined') return buttons[kind] || null;
  const k = PROMPTS[kind], el = document.createElement('button');
  el.id = k.id;
  el.textContent = k.text;
  Object.assign(el.style, {
    position: 'fixed', left: '50%', transform: 'translateX(-50%)', bottom: 'calc(64px + env(safe-area-inset-bottom, 0px))',
    zIndex: 7, display: 'none', padding: '10px 22px', border: '2px solid rgba(255,255,255,.85)', borderRadius: '22px',
    background: k.colour, color: '#fff', font: '700 18px Rubik, sans-serif', boxShadow: '0 3px 10px rgba(0,0,0,.35)',
  });
  el.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    e.stopPropagation();
    const audio = globalThis.GHAudio;
    if (audio && audio.ensure) { try { audio.ensure(); } catch { /* audio may stay locked */ } }
    tapped = kind;
  });
  document.body.appendChild(el);
  buttons[kind] = el;
  return el;
}

const show = (kind, on) => {
  const el = on ? button(kind) : buttons[kind];
  if (el) el.style.display = on ? 'block' : 'none';
};

// Asked once per step by a set piece whose door, ladder or gate (arrow at world x, y) the player is at
// (`near`, the piece's own test). Shows the prompt while the player stands with the feet at feetY (the
// floor unless told); returns true on the step the player acts.
export function walkUp(kind, x, y, near, feetY = FLOOR) {
  const p = P;
  const standing = near && p && !p.dead && p.onGround && Math.abs(p.y + p.h - feetY) <= ON_FLOOR;
  if (!standing) return false;
  asked.add(kind);
  arrows.push({ x, y });
  const input = globalThis.GHInput || {};
  const held = input.held || {}, pressed = input.pressed || {};
  const act = tapped === kind || pressed.up || (held.up && !held.down && !upBefore);
  if (act) tapped = null;
  return !!act;
}

// Ends a step's prompts: buttons not asked for hide, the others show.
export function endPrompts() {
  for (const kind of Object.keys(PROMPTS)) show(kind, asked.has(kind));
  const held = (globalThis.GHInput && globalThis.GHInput.held) || {};
  upBefore = !!held.up;
  asked = new Set();
  tapped = null;
}

// Draws the arrows asked for since the last drawing, in world units.
export function drawPromptArrows(c) {
  const bob = 2 * Math.sin(6 * tNow);
  c.fillStyle = '#fff'; c.strokeStyle = 'rgba(10,12,40,.9)'; c.lineWidth = 1;
  for (const a of arrows) {
    c.beginPath(); c.moveTo(a.x - 5, a.y - 4 + bob); c.lineTo(a.x + 5, a.y - 4 + bob); c.lineTo(a.x, a.y + 4 + bob);
    c.closePath(); c.fill(); c.stroke();
  }
  arrows = [];
}

// Hides every prompt (level load, hand-over).
export function hidePrompts() {
  for (const kind of Object.keys(buttons)) show(kind, false);
  asked = new Set();
  arrows = [];
  tapped = null;
}
