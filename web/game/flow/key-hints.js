// Texts that name controller buttons ("Hold B or Y to run") said with the keyboard's keys instead
// ("Hold Shift or C to run") while the player is using the keyboard.

// The keys of each button the texts name (X is the X key itself).
const KEYS = { A: 'Z/Space', B: 'Shift', Y: 'C' };

// `text` with every button name it gives as a word replaced by that button's keys, while the keyboard was
// used last (`source` is the input's last source); as it is otherwise.
export function withKeys(text, source = globalThis.GHInput && globalThis.GHInput.lastSource) {
  if (source !== 'keys' || !text) return text;
  return String(text).replace(/(^|[^\w/])([ABY])(?![\w/])/g, (m, before, b) => before + KEYS[b]);
}
