// The pool yard's controls: keys (capture listeners on the window, so the game's own input never sees
// them), the game's on-screen pad and controllers through GHInput, taps on the screen, and the ways out
// (Esc, the Select button). Each frame the place reads one record of what is held and what was pressed.

const KEYS = {
  ArrowLeft: 'left', KeyA: 'left', ArrowRight: 'right', KeyD: 'right', ArrowDown: 'down', KeyS: 'down',
  ArrowUp: 'jump', KeyW: 'jump', Space: 'jump', KeyZ: 'jump', KeyX: 'jump',
};
const NO_DEFAULT = new Set(['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Space', 'Tab', 'Backspace']);

// o: target (the window), surface (the element taps land on), onLeave(). Returns { read(), dispose() }.
export function makePoolInput(o) {
  const keys = { left: false, right: false, down: false, jump: false };
  let jumpLatch = false, tapLatch = false, padJump = false, padSelect = false;
  const off = [];
  const on = (target, type, fn, opt) => { target.addEventListener(type, fn, opt); off.push(() => target.removeEventListener(type, fn, opt)); };

  on(o.target, 'keydown', (e) => {
    e.stopPropagation();
    if (NO_DEFAULT.has(e.code)) e.preventDefault();
    if (e.code === 'Escape') { o.onLeave(); return; }
    const k = KEYS[e.code];
    if (!k) return;
    if (k === 'jump' && !keys.jump && !e.repeat) jumpLatch = true;
    keys[k] = true;
  }, true);
  // Releases go on to the game's input too, so a key held when the place opened does not stay held there.
  on(o.target, 'keyup', (e) => {
    const k = KEYS[e.code];
    if (k) keys[k] = false;
  }, true);
  on(o.target, 'blur', () => { for (const k of Object.keys(keys)) keys[k] = false; });
  on(o.surface, 'pointerdown', (e) => { e.preventDefault(); tapLatch = true; });

  return {
    // This frame's input: left, right, down, jumpHeld (held), jump, tap, select (pressed this frame).
    read() {
      const input = globalThis.GHInput, held = (input && input.held) || {};
      const padJumpNow = !!(held.A || held.X || held.up);
      const selectNow = !!held.select;
      const r = {
        left: keys.left || !!held.left,
        right: keys.right || !!held.right,
        down: keys.down || !!held.down,
        jumpHeld: keys.jump || padJumpNow,
        jump: jumpLatch || (padJumpNow && !padJump),
        tap: tapLatch,
        select: selectNow && !padSelect,
      };
      padJump = padJumpNow;
      padSelect = selectNow;
      jumpLatch = tapLatch = false;
      return r;
    },
    dispose() { for (const f of off.splice(0)) { try { f(); } catch { /* already gone */ } } },
  };
}
