// The HTML layer over the canvas: the toast strip (with the controller toasts), the sound button and the keys
// button. The on-screen pad itself belongs to the controls script (GHInput); the rotate hint is pure page style.

const TOAST_MS = 2600;
let toastTimer = 0;
let toastTop = false;

// Puts the toast strip at the top of the window instead of the bottom (for scenes whose menu reaches down
// to the bottom edge); a toast that is showing moves at once.
export function placeToast(top, doc = globalThis.document) {
  toastTop = !!top;
  const el = doc && doc.getElementById('toast');
  if (el) el.classList.toggle('high', toastTop);
}

// Shows text in the toast strip for 2.6 s; a newer message replaces the older at once and restarts the time.
export function toast(text, doc = document) {
  const el = doc.getElementById('toast');
  if (!el) return;
  el.textContent = text;
  el.classList.toggle('high', toastTop);
  el.classList.add('show');
  clearTimeout(toastTimer);
  toastTimer = setTimeout(() => el.classList.remove('show'), TOAST_MS);
}

// Sets the sound button's emoji from the audio engine's mute setting.
export function updateMuteEmoji(doc = document) {
  const el = doc.getElementById('bMute');
  const audio = globalThis.GHAudio;
  if (el) el.textContent = audio && audio.muted ? '🔇' : '🔊';
}

// A pointer press on el runs fn and is kept from reaching the canvas or anything below.
function onPress(el, fn) {
  if (!el) return;
  el.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    e.stopPropagation();
    try { fn(); } catch (err) { console.error(err); }
  });
}

// Toasts for a controller plugged in or lost (the controls announce each controller once).
export const PAD_TOASTS = {
  connect: '🎮 קאנטראלער פארבונדן · Controller connected',
  disconnect: '🎮 קאנטראלער אפגעשלאסן · Controller disconnected',
};

// Wires the on-screen pad (through GHInput), the controller toasts, the sound button and the keys button;
// sets the emoji.
export function buildOverlay(doc = document) {
  const input = globalThis.GHInput, audio = globalThis.GHAudio;
  if (input && input.buildOverlay) input.buildOverlay();
  if (input && input.on) for (const [event, text] of Object.entries(PAD_TOASTS)) input.on(event, () => toast(text, doc));
  onPress(doc.getElementById('bMute'), () => {
    if (audio) {
      audio.ensure();
      audio.setMuted(!audio.muted);
    }
    updateMuteEmoji(doc);
  });
  onPress(doc.getElementById('bKeys'), () => input && input.toggleKeys && input.toggleKeys());
  updateMuteEmoji(doc);
}
