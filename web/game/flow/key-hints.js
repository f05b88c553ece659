// The keyboard's keys beside the controller buttons a text names ("Hold B or Y to run"), shown while the
// player is using the keyboard; the texts themselves stay as they are.

// The keys of each button the texts name (X is the X key itself, so it needs no line).
const KEYS = { A: 'Z/Space', B: 'Shift', Y: 'C' };

// The keys line for `text`: "קלאווישן · Keys: B = Shift, Y = C"; empty unless the keyboard was used last
// and the text names a button. `source` is the input's last source.
export function keysFor(text, source = globalThis.GHInput && globalThis.GHInput.lastSource) {
  if (source !== 'keys' || !text) return '';
  const named = [...new Set(String(text).match(/\b[ABXY]\b/g) || [])].filter((b) => KEYS[b]);
  return named.length ? `קלאווישן · Keys: ${named.map((b) => `${b} = ${KEYS[b]}`).join(', ')}` : '';
}
