// A tile-painting worker thread: paints and encodes the keys it is sent, answering each with its WebP bytes.
import { parentPort } from 'node:worker_threads';
import { makePainter } from './paint.mjs';

const paint = makePainter();
parentPort.on('message', (keys) => {
  for (const key of keys) {
    const [z, x, y] = key.split('/').map(Number);
    const bytes = paint(z, x, y).encodeSync('webp', 74);
    parentPort.postMessage({ key, bytes }, [bytes.buffer]);
  }
  parentPort.postMessage({ done: true });
});
