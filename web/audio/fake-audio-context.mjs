// A recording stand-in for the Web Audio API, for unit tests: nodes remember their settings, parameters
// their automation, and the context every source it created, on a clock the test moves by hand.

export class FakeParam {
  constructor(value) { this.value = value; this.events = []; }
  setValueAtTime(v, t) { this.events.push(['set', v, t]); this.value = v; return this; }
  linearRampToValueAtTime(v, t) { this.events.push(['lin', v, t]); return this; }
  exponentialRampToValueAtTime(v, t) {
    if (!(v > 0)) throw new RangeError('exponential ramp to a value that is not positive');
    this.events.push(['exp', v, t]);
    return this;
  }
  setTargetAtTime(v, t, k) { this.events.push(['target', v, t, k]); return this; }
  cancelScheduledValues(t) { this.events.push(['cancel', t]); return this; }
}

class FakeNode {
  constructor(kind) { this.kind = kind; this.outputs = []; }
  connect(n) { this.outputs.push(n); return n; }
  disconnect() { this.outputs = []; }
}

class FakeSource extends FakeNode {
  start(t = 0) {
    if (this.startAt !== undefined) throw new Error('started twice');
    this.startAt = t;
  }
  stop(t = 0) { this.stopAt = t; }
}

export class FakeAudioContext {
  constructor() {
    this.currentTime = 0;
    this.sampleRate = 8000;
    this.state = 'running';
    this.destination = new FakeNode('destination');
    this.sources = [];
    this.decoded = 0;
  }
  createGain() { const g = new FakeNode('gain'); g.gain = new FakeParam(1); return g; }
  createBiquadFilter() {
    const f = new FakeNode('filter');
    f.type = 'lowpass';
    f.frequency = new FakeParam(350);
    f.Q = new FakeParam(1);
    return f;
  }
  createOscillator() {
    const o = new FakeSource('osc');
    o.type = 'sine';
    o.frequency = new FakeParam(440);
    this.sources.push(o);
    return o;
  }
  createBufferSource() {
    const s = new FakeSource('buffer');
    s.buffer = null;
    s.loop = false;
    this.sources.push(s);
    return s;
  }
  createBuffer(channels, length, sampleRate) {
    const data = new Float32Array(length);
    return { numberOfChannels: channels, length, sampleRate, duration: length / sampleRate, getChannelData: () => data };
  }
  decodeAudioData(bytes) {
    this.decoded++;
    if (bytes.byteLength === 0) return Promise.reject(new Error('not audio'));
    return Promise.resolve(this.createBuffer(1, 800, this.sampleRate));
  }
  resume() { this.state = 'running'; return Promise.resolve(); }
}

// The note number nearest to a frequency.
export function noteOf(hz) {
  return Math.round(69 + 12 * Math.log2(hz / 440));
}

// The first frequency set on an oscillator (undefined for other sources).
export function startFreq(osc) {
  if (!osc.frequency) return undefined;
  const e = osc.frequency.events.find((x) => x[0] === 'set');
  return e ? e[1] : osc.frequency.value;
}

// Follows the first outputs from node to the node that feeds target (a bus feeding the master, say).
export function feederOf(node, target) {
  while (node && !node.outputs.includes(target)) node = node.outputs[0];
  return node;
}
