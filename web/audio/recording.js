// A recorded sound file of the tree: fetched once, decoded once on the game's audio context. A failed
// fetch or decode is logged and may be retried by a later `load`.

// Decodes bytes on ctx, with both the promise and the older callback form of decodeAudioData.
function decodeOn(ctx, bytes) {
  return new Promise((resolve, reject) => {
    const p = ctx.decodeAudioData(bytes, resolve, reject);
    if (p && typeof p.then === 'function') p.then(resolve, reject);
  });
}

export function createRecording(url, fetchFn) {
  let bytes = null, buffer = null, fetching = false, decoding = false;
  const rec = {
    url,
    get buffer() { return buffer; },
    get hasBytes() { return !!bytes; },
    // Fetches the file unless it is decoded, fetched or on its way; onBytes runs when the bytes arrive.
    load(onBytes) {
      if (buffer || bytes || fetching || !fetchFn) return;
      fetching = true;
      Promise.resolve()
        .then(() => fetchFn(url))
        .then((res) => {
          if (!res.ok) throw new Error(`HTTP ${res.status}`);
          return res.arrayBuffer();
        })
        .then((b) => {
          fetching = false;
          bytes = b;
          if (onBytes) onBytes();
        }, (e) => {
          fetching = false;
          console.warn(`audio: ${url} not loaded (${e.message || e})`);
        });
    },
    // Decodes a copy of the fetched bytes once; onDecoded runs when the buffer is ready. A failed decode
    // drops the bytes so that a later `load` fetches the file again.
    decode(ctx, onDecoded) {
      if (buffer || decoding || !bytes || !ctx) return;
      decoding = true;
      let pending;
      try { pending = decodeOn(ctx, bytes.slice(0)); } catch (e) { pending = Promise.reject(e); }
      pending.then((b) => {
        decoding = false;
        buffer = b;
        bytes = null;
        if (onDecoded) onDecoded();
      }, (e) => {
        decoding = false;
        bytes = null;
        console.warn(`audio: ${url} not decoded (${(e && e.message) || e})`);
      });
    },
  };
  return rec;
}
