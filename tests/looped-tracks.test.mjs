// The looped recordings as the browser plays them: decoded by Chromium's own decodeAudioData (as the game's
// tracks and places do, looping the whole buffer), each is exactly its loop long, so the encoder's delay and
// padding are dropped and no gap of silence opens at the loop point; and where the file is made to run on
// from its end into its start, the level and the wave carry across the join.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { launchBrowser } from './lib/browser.mjs';
import { serveTree } from './lib/static-server.mjs';
import { LOOP_SECONDS } from '../assetgen/ambience/index.mjs';
import { BPM, BARS } from '../assetgen/sukka/song.mjs';
import { fightSong } from '../assetgen/boss-music/songs.mjs';

const TREE = path.resolve(process.env.GH_BUILD || 'build', 'webroot', 'game');
const fight = fightSong();
const lesson = JSON.parse(fs.readFileSync(path.join(TREE, 'assets/yeshiva/class.json'), 'utf8')).lessonSeconds;

// [file, seconds of one loop, whether its end runs on into its start]
const LOOPS = [
  ['assets/music/playground-evening.mp3', LOOP_SECONDS, true],
  ['assets/music/yh-fight.mp3', (fight.loopBeats * 60) / fight.bpm, true],
  ['assets/sukka/vesamachta.mp3', (BARS * 4 * 60) / BPM, true],
  ['assets/yeshiva/shiur.mp3', lesson, false],
];

let browser, server, page;
before(async () => {
  server = await serveTree(TREE, { '/decode.html': '<!doctype html><title>decode</title>' });
  browser = await launchBrowser();
  page = await (await browser.newContext()).newPage();
  await page.goto(`${server.url}decode.html`);
});
after(async () => { await browser?.close(); await server?.close(); });

test('each looped recording decodes in the browser to exactly one loop and joins without a gap', async () => {
  for (const [file, seconds, seamless] of LOOPS) {
    const got = await page.evaluate(async (url) => {
      const ctx = new OfflineAudioContext(2, 44100, 44100);
      const buf = await ctx.decodeAudioData(await (await fetch(url)).arrayBuffer());
      const x = buf.getChannelData(0), n = x.length, w = Math.round(0.02 * buf.sampleRate);
      const rms = (a, b) => { let s = 0; for (let i = a; i < b; i++) s += x[i] * x[i]; return Math.sqrt(s / (b - a)); };
      return { rate: buf.sampleRate, n, head: rms(0, w), tail: rms(n - w, n), step: Math.abs(x[0] - x[n - 1]) };
    }, server.url + file);
    assert.ok(Math.abs(got.n / got.rate - seconds) < 0.005, `${file}: ${got.n / got.rate} s decoded, one loop is ${seconds} s`);
    if (!seamless) continue;
    // the first and last 20 ms: sound at both (a gap of encoder delay would be silence at the head) and alike
    assert.ok(got.head > 1e-3 && got.tail > 1e-3, `${file}: head ${got.head}, tail ${got.tail}`);
    assert.ok(Math.max(got.head, got.tail) / Math.min(got.head, got.tail) < 4, `${file}: head ${got.head}, tail ${got.tail}`);
    assert.ok(got.step < 0.1, `${file}: a step of ${got.step} at the join`);
  }
});
