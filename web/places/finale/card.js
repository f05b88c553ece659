// The finale's page furniture: the full-window layer with its canvas, the loading layer, the start-tap layer,
// the round skip button and the end card with its buttons (replay, continue and, when the family's game is
// done, the wide button back to everybody's total).

const GOLD = 'linear-gradient(#ffe28a,#d9a02a)';

function el(tag, css, parent, text) {
  const e = document.createElement(tag);
  e.style.cssText = css;
  if (text != null) e.textContent = text;
  if (parent) parent.appendChild(e);
  return e;
}

const keyCap = (text) => `<span style="display:inline-block;background:#2a1a08;color:#ffeec4;border-radius:4px;padding:0 6px;margin:0 4px;font-size:.8em;line-height:1.4">${text}</span>`;

// handlers: onSkip, onReplay, onContinue, onTotals, onStartTap; totals: whether the third button shows.
export function ui({ onSkip, onReplay, onContinue, onTotals, onStartTap, totals }) {
  const root = el('div', 'position:fixed;inset:0;z-index:30;background:#000;touch-action:none;overflow:hidden;user-select:none', document.body);
  root.id = 'finale';
  const canvas = el('canvas', 'position:absolute;inset:0;width:100%;height:100%;display:block', root);
  const loading = el('div', 'position:absolute;inset:0;background:#000;color:#d9c7a0;display:flex;align-items:center;justify-content:center;font:700 42px Rubik,sans-serif;letter-spacing:6px', root, '...');
  const tap = el('div', 'position:absolute;inset:0;background:rgba(0,0,0,.55);display:none;align-items:center;justify-content:center;color:#fff3d0;font-size:120px;cursor:pointer', root, '▶');
  tap.id = 'finale-tap';
  const skip = el('button', 'position:absolute;top:14px;right:14px;width:52px;height:52px;border-radius:50%;border:2px solid rgba(255,230,170,.7);background:rgba(20,12,4,.45);color:#ffe9b0;font-size:22px;cursor:pointer', root, '⏭');
  skip.id = 'finale-skip';
  skip.title = 'איבערשפּרינגען · Skip';
  const card = el('div', 'position:absolute;inset:0;display:none;opacity:0;align-items:flex-end;justify-content:center;padding-bottom:9vh;background:radial-gradient(ellipse at 50% 85%,rgba(0,0,0,.75),rgba(0,0,0,0) 60%)', root);
  card.id = 'finale-card';
  const row = el('div', 'display:flex;gap:28px;align-items:center;flex-wrap:wrap;justify-content:center', card);
  const round = (text, filled, label) => {
    const b = el('button', `width:84px;height:84px;border-radius:50%;border:4px solid #f3c451;font-size:38px;cursor:pointer;
      box-shadow:0 0 18px rgba(255,200,90,.6);${filled ? `background:${GOLD};color:#3a2406` : 'background:rgba(30,18,6,.8);color:#ffe08a'}`, row, text);
    b.title = label;
    return b;
  };
  const replay = round('⟲', true, 'נאָכאַמאָל · Replay');
  replay.id = 'finale-replay';
  const cont = round('▶', false, 'ווייטער · Continue');
  cont.id = 'finale-continue';
  let back = null;
  if (totals) {
    back = el('button', `padding:12px 26px;border-radius:18px;border:3px solid #f3c451;background:${GOLD};color:#3a2406;cursor:pointer;
      font:700 20px Rubik,sans-serif;line-height:1.5`, row);
    back.id = 'finale-totals';
    back.innerHTML = `<div dir="rtl">דריק${keyCap('Enter')}צוריק צו אלעמענס סך הכל</div><div>Press${keyCap('Enter')}to go back to everybody's total</div>`;
  }
  const press = (b, fn) => b && b.addEventListener('pointerdown', (e) => { e.stopPropagation(); fn(); });
  press(replay, onReplay);
  press(cont, onContinue);
  press(back, onTotals);
  press(tap, onStartTap);
  press(skip, onSkip);
  root.addEventListener('pointerdown', () => { if (card.style.display === 'none' && tap.style.display === 'none') onSkip(); });

  return {
    root, canvas,
    loaded: () => loading.remove(),
    showStartTap: (on) => { tap.style.display = on ? 'flex' : 'none'; },
    showSkip: (on) => { skip.style.display = on ? 'block' : 'none'; },
    showCard(fade) {
      card.style.display = 'flex';
      card.style.transition = `opacity ${fade}s`;
      requestAnimationFrame(() => { card.style.opacity = '1'; });
    },
    hideCard: () => { card.style.display = 'none'; card.style.opacity = '0'; card.style.transition = ''; },
    remove: () => root.remove(),
  };
}
