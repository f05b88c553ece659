// The sound conventions of the places: voices through an HRTF panner at their source, the listener moved
// with the camera, the loudness of a voice for swaying people, a short room echo, and the tap-to-hear layer
// shown while the browser keeps the audio context suspended.

// An HRTF panner at pos facing dir (inverse distance), connected to dest. o: ref, rolloff, max, inner,
// outer, outerGain.
export function makePanner(ctx, pos, dir, dest, o = {}) {
  const p = ctx.createPanner();
  p.panningModel = 'HRTF';
  p.distanceModel = 'inverse';
  p.refDistance = o.ref ?? 1;
  p.rolloffFactor = o.rolloff ?? 1;
  p.maxDistance = o.max ?? 30;
  p.coneInnerAngle = o.inner ?? 360;
  p.coneOuterAngle = o.outer ?? 360;
  p.coneOuterGain = o.outerGain ?? 0;
  set3(p, 'position', pos, 'setPosition');
  set3(p, 'orientation', dir, 'setOrientation');
  p.connect(dest);
  return p;
}

function set3(node, name, [x, y, z], method) {
  const X = node[`${name}X`];
  if (X) { X.value = x; node[`${name}Y`].value = y; node[`${name}Z`].value = z; }
  else if (node[method]) node[method](x, y, z);
}

// Moves the listener to the camera, facing (−sin yaw, 0, −cos yaw) with up (0, 1, 0).
export function moveListener(ctx, cam, yaw) {
  const l = ctx.listener;
  const p = cam.position, fx = -Math.sin(yaw), fz = -Math.cos(yaw);
  if (l.positionX) {
    l.positionX.value = p.x; l.positionY.value = p.y; l.positionZ.value = p.z;
    l.forwardX.value = fx; l.forwardY.value = 0; l.forwardZ.value = fz;
    l.upX.value = 0; l.upY.value = 1; l.upZ.value = 0;
  } else {
    if (l.setPosition) l.setPosition(p.x, p.y, p.z);
    if (l.setOrientation) l.setOrientation(fx, 0, fz, 0, 1, 0);
  }
}

// A convolver with a two-channel impulse of random noise decaying as (1 − i/n)^3.2 over `seconds`, cut where
// it has fallen by 24 dB (a little past half way): the quiet rest would not be heard beside the voice, and
// a convolver's work grows with the impulse's length.
export function roomEcho(ctx, seconds) {
  const n = Math.max(1, Math.round(ctx.sampleRate * seconds));
  const kept = Math.max(1, Math.round(n * (1 - Math.pow(10, -24 / 20 / 3.2))));
  const buf = ctx.createBuffer(2, kept, ctx.sampleRate);
  for (let ch = 0; ch < 2; ch++) {
    const d = buf.getChannelData(ch);
    for (let i = 0; i < kept; i++) d[i] = (Math.random() * 2 - 1) * Math.pow(1 - i / n, 3.2);
  }
  const c = ctx.createConvolver();
  c.buffer = buf;
  return c;
}

// The loudness of what the analyser hears: RMS of every fourth time-domain byte (centred on 128, ±1),
// × gain, capped at 1, smoothed by `smooth` per frame toward it from prev.
export function loudness(analyser, bytes, gain, prev, smooth) {
  analyser.getByteTimeDomainData(bytes);
  let sum = 0, n = 0;
  for (let i = 0; i < bytes.length; i += 4) { const v = (bytes[i] - 128) / 128; sum += v * v; n++; }
  const now = Math.min(1, Math.sqrt(sum / Math.max(1, n)) * gain);
  return prev + (now - prev) * smooth;
}

// The see-through tap layer with 🔊 and two lines; a tap on it calls onTap. Returns { el, show(on) }.
export function tapLayer(overlay, yi, en, onTap) {
  const el = document.createElement('div');
  el.style.cssText = 'position:absolute;inset:0;z-index:6;display:none;flex-direction:column;align-items:center;'
    + 'justify-content:center;background:rgba(0,0,0,.35);color:#fff;text-align:center;cursor:pointer';
  el.innerHTML = '<div style="font-size:54px">🔊</div><div dir="rtl" style="font:600 20px Rubik,Arial,sans-serif;margin-top:8px"></div>'
    + '<div style="font:500 15px Rubik,Arial,sans-serif;opacity:.9;margin-top:4px"></div>';
  el.children[1].textContent = yi;
  el.children[2].textContent = en;
  el.addEventListener('pointerdown', (e) => { e.stopPropagation(); onTap(); });
  overlay.appendChild(el);
  // (written only on a change: the places call show every frame)
  return { el, show(on) { const d = on ? 'flex' : 'none'; if (el.style.display !== d) el.style.display = d; } };
}
