// The figure's sound on a page: plays the samples the module made (the
// news' `sound`, each chunk at its frame on the module's clock, frame 0
// when the page opened its program) through Web Audio, as buffers at the
// module's own rate: a chunk that goes on from the last one is played right
// after it, without a gap; a new passage a moment after it falls due. As
// browsers require, nothing plays before the first key or click on the page
// once the sound is on; what came before is not played, nor what the page
// could not take in time (a tab in the background). The module decides
// what sounds and when; this only plays it. No audio worklet: buffers, which
// need nothing from the server.

const RATE = 22050;
// How far ahead of its moment a new passage is started, in seconds: room
// for a tick that comes a little late.
const LEAD = 0.06;
// A passage that ended longer ago than this is not played late.
const STALE = 0.2;

export class Sound {
  // `now()`: the module's clock in milliseconds. With `keep`, every chunk
  // is kept for the test seam, played or not.
  constructor(now, keep) {
    Object.assign(this, {now, on: false, context: null, end: -1, when: 0, kept: keep ? [] : null});
    for (const type of ['keydown', 'pointerdown']) addEventListener(type, () => this.start(), {capture: true});
  }

  // Whether the sound is on, after every event; a key or a click that
  // turned it on starts it at once.
  follow(on) {
    this.on = on;
    if (on && navigator.userActivation?.isActive) this.start();
  }

  start() {
    if (!this.on || this.context) return;
    try {
      this.context = new AudioContext({sampleRate: RATE, latencyHint: 'interactive'});
    } catch {
      this.context = new AudioContext({latencyHint: 'interactive'});
    }
  }

  play(chunks) {
    for (const {at, samples} of chunks) {
      // The module's memory is not the page's to keep.
      const copy = Int16Array.from(samples);
      if (this.kept) this.kept.push({at, samples: copy});
      this.schedule(at, copy);
    }
  }

  schedule(at, samples) {
    const context = this.context;
    if (!context || context.state !== 'running') return;
    const frames = samples.length / 2;
    let when = this.when;
    if (at !== this.end || when < context.currentTime) {
      const due = (at / RATE * 1000 - this.now()) / 1000;  // seconds from now
      if (due + frames / RATE < -STALE) return;
      when = context.currentTime + LEAD + Math.max(0, due);
    }
    const buffer = context.createBuffer(2, frames, RATE);
    const [left, right] = [buffer.getChannelData(0), buffer.getChannelData(1)];
    for (let i = 0; i < frames; ++i) {
      left[i] = samples[2 * i] / 32768;
      right[i] = samples[2 * i + 1] / 32768;
    }
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    source.start(when);
    this.end = at + frames;
    this.when = when + frames / RATE;
  }

  // Every chunk kept, laid at its frames from frame 0, as the little-endian
  // bytes of a WAV file's samples, in base64.
  keptBase64() {
    const last = Math.max(0, ...this.kept.map(({at, samples}) => at + samples.length / 2));
    const all = new Int16Array(2 * last);
    for (const {at, samples} of this.kept) all.set(samples, 2 * at);
    const bytes = new Uint8Array(all.buffer);
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }
}
