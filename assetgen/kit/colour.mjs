// Colour arithmetic for the kit: parse and format hex colours, mix them, and derive the darker and lighter
// partners of a base colour used by the two-tone shading.

export function parseHex(hex) {
  const m = /^#?([0-9a-f]{6})([0-9a-f]{2})?$/i.exec(hex);
  if (!m) throw new Error(`kit: not a colour: ${hex}`);
  const n = parseInt(m[1], 16);
  return [(n >> 16) & 255, (n >> 8) & 255, n & 255, m[2] ? parseInt(m[2], 16) / 255 : 1];
}

export function toHex([r, g, b]) {
  return '#' + [r, g, b].map((v) => Math.max(0, Math.min(255, Math.round(v))).toString(16).padStart(2, '0')).join('');
}

// a + (b - a) * t, per channel.
export function mix(a, b, t) {
  const x = parseHex(a), y = parseHex(b);
  return toHex(x.map((v, i) => v + (y[i] - v) * t));
}

// The shadow partner: darker and a little cooler (towards the night blue), as winter light falls.
export const shade = (c, amount = 0.32) => mix(mix(c, '#000000', amount), '#1b2145', amount * 0.35);
// The highlight partner: lighter and a little warmer (towards candle light).
export const light = (c, amount = 0.3) => mix(mix(c, '#ffffff', amount), '#ffe9b0', amount * 0.3);

// The same colour at another opacity, as CSS; takes '#rrggbb' or 'rgb(a)(r,g,b[,a])'.
export function rgba(c, alpha) {
  const m = /^rgba?\(\s*([\d.]+)\s*,\s*([\d.]+)\s*,\s*([\d.]+)/.exec(c);
  const [r, g, b] = m ? m.slice(1, 4).map(Number) : parseHex(c);
  return `rgba(${r},${g},${b},${alpha})`;
}
