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
  const tap = el('div', 'position:absolute;inset:0;background:rgba(0,0,0,.55);display:none;flex-direction:column;align-items:center;justify-content:center;gap:2vh;color:#fff3d0;cursor:pointer;text-align:center;font-family:Rubik,sans-serif', root);
  tap.id = 'finale-tap';
  tap.innerHTML = `<div dir="rtl" style="font:400 min(9vw,72px) 'Suez One',serif;color:#ffe27a">געלטהייוון</div>
    <div style="font:700 min(4.5vw,34px) Rubik,sans-serif;letter-spacing:2px">Gelthaven</div>
    <div style="font-size:min(20vw,120px);line-height:1">▶</div>
    <div dir="rtl" style="font:700 min(4vw,26px) Rubik,sans-serif">דריק א קנעפל אדער טאפ</div>
    <div style="font:400 min(3.6vw,22px) Rubik,sans-serif;opacity:.85">Press a key or tap</div>`;
  const skip = el('button', 'position:absolute;top:14px;right:14px;width:52px;height:52px;border-radius:50%;border:2px solid rgba(255,230,170,.7);background:rgba(20,12,4,.45);color:#ffe9b0;font-size:22px;cursor:pointer', root, '⏭');
  skip.id = 'finale-skip';
  skip.title = 'איבערשפּרינגען · Skip';
  // The end card: replay at the bottom left, continue (and the family's totals) at the bottom right, over
  // the night's dark hills so nothing of the House, its gate or the greeting is covered. Each button has its
  // label in both languages and its keys; the arrow keys move the highlight, Enter takes it.
  const card = el('div', 'position:absolute;left:0;right:0;bottom:0;display:none;opacity:0;justify-content:space-between;align-items:flex-end;padding:0 3vw 4vh;pointer-events:none', root);
  card.id = 'finale-card';
  const group = () => el('div', 'display:flex;gap:18px;align-items:flex-end;pointer-events:auto', card);
  const left = group(), right = group();
  const choices = [];
  const labelled = (parent, button, yi, en, keys) => {
    const box = el('div', 'display:flex;flex-direction:column;align-items:center;gap:6px;padding:10px 12px 8px;border-radius:16px;background:rgba(8,6,20,.62);color:#ffeec4;font:700 15px Rubik,sans-serif;text-align:center', parent);
    box.appendChild(button);
    el('div', 'font-size:17px', box, yi).dir = 'rtl';
    const line = el('div', 'font-weight:400', box);
    line.innerHTML = `${en}${keys.map(keyCap).join('')}<span data-enter style="display:none">${keyCap('Enter')}</span>`;
    choices.push({ button, box, enter: line.querySelector('[data-enter]') });
    return button;
  };
  const round = (text, label) => {
    const b = el('button', `width:76px;height:76px;border-radius:50%;border:4px solid #f3c451;font-size:34px;cursor:pointer;
      box-shadow:0 0 18px rgba(255,200,90,.6)`, null, text);
    b.title = label;
    return b;
  };
  const replay = labelled(left, round('⟲', 'נאָכאַמאָל · Replay'), 'נאָכאַמאָל', 'Replay', ['Space']);
  replay.id = 'finale-replay';
  let back = null;
  if (totals) {
    back = el('button', `padding:12px 26px;border-radius:18px;border:3px solid #f3c451;cursor:pointer;
      font:700 20px Rubik,sans-serif;line-height:1.5`, right);
    back.id = 'finale-totals';
    back.innerHTML = `<div dir="rtl">דריק${keyCap('Enter')}צוריק צו אלעמענס סך הכל</div><div>Press${keyCap('Enter')}to go back to everybody's total</div>`;
    choices.push({ button: back, box: back, enter: null });
  }
  const cont = labelled(right, round('▶', 'ווייטער · Continue'), 'ווייטער', 'Continue', ['Esc']);
  cont.id = 'finale-continue';
  // The highlighted choice, the only one filled with gold and framed: continue first (the family's totals
  // when that button is there).
  let chosen = 0;
  const highlight = (i) => {
    chosen = (i + choices.length) % choices.length;
    choices.forEach((c, j) => {
      const on = j === chosen;
      c.box.style.outline = on ? '3px solid #fff3d0' : 'none';
      c.box.style.outlineOffset = '3px';
      c.button.style.background = on ? GOLD : 'rgba(30,18,6,.8)';
      c.button.style.color = on ? '#3a2406' : '#ffe08a';
      if (c.enter) c.enter.style.display = on ? 'inline' : 'none';
    });
  };
  const first = () => highlight(choices.findIndex((c) => c.button === (back || cont)));
  first();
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
      first();
      card.style.display = 'flex';
      card.style.transition = `opacity ${fade}s`;
      requestAnimationFrame(() => { card.style.opacity = '1'; });
    },
    // The arrow keys move the highlight by step; chosenId() is the highlighted button's id.
    moveChoice: (step) => highlight(chosen + step),
    chosenId: () => choices[chosen].button.id,
    hideCard: () => { card.style.display = 'none'; card.style.opacity = '0'; card.style.transition = ''; },
    remove: () => root.remove(),
  };
}
