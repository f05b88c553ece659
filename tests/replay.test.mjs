// Every recording in web/recordings played in the real page on the stepped clock, through the keyboard:
// each level's recording reaches its flag (the castle's, the end of the boss fight) and each big coin's
// takes its coin. The recordings together cover every level and all 18 big coins, so a change that makes
// one of them unreachable fails here (re-record with tools/replay/record.mjs when a layout changes on
// purpose). Two pages play side by side, each booting the game afresh for every recording.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { BIG_IDS } from '../web/game/pickups/big.js';
import {
  startSession, openReplayPage, bootGame, playRecording, recordingFiles, readRecording, runFrames,
} from '../tools/replay/driver.mjs';

const LEVELS = ['1-1', '1-2', '1-3', '1-4', '1-5'];
const PAGES = 2;
const recordings = recordingFiles().map((file) => ({ file: path.basename(file), rec: readRecording(file) }));

let session;
const idle = [];   // pages waiting for a recording
const waiting = []; // recordings waiting for a page
let opened = 0;

// A page of the recording's size: an idle one when there is one, else a new one while fewer than PAGES
// exist, else the next one to come free (re-opened at the size wanted).
async function takePage(size) {
  const i = idle.findIndex((p) => p.size.join() === size.join());
  if (i >= 0) return idle.splice(i, 1)[0];
  if (opened < PAGES) { opened++; return openReplayPage(session, size); }
  const p = idle.length ? idle.shift() : await new Promise((r) => waiting.push(r));
  await p.close();
  return openReplayPage(session, size);
}
// A page back from a recording; one that crashed is closed and a fresh one takes its place.
async function givePage(p) {
  if (p.crashed) {
    await p.close().catch(() => {});
    p = await openReplayPage(session, p.size);
  }
  const next = waiting.shift();
  if (next) next(p); else idle.push(p);
}

before(async () => { session = await startSession(); });
after(async () => { for (const p of idle) await p.close(); await session?.close(); });

test('the recordings cover every level to its end and every big coin', () => {
  const ends = recordings.filter(({ rec }) => rec.goal.flag || rec.goal.boss).map(({ rec }) => rec.start.level);
  assert.deepEqual([...new Set(ends)].sort(), LEVELS);
  const fromStart = recordings.filter(({ rec }) => (rec.goal.flag || rec.goal.boss) && !rec.start.room && !rec.start.place);
  assert.equal(fromStart.length, recordings.filter(({ rec }) => rec.goal.flag || rec.goal.boss).length, 'a level is played from its start');
  assert.ok(recordings.find(({ rec }) => rec.start.level === '1-5' && rec.goal.boss), 'the castle is played through its fight');
  assert.deepEqual(recordings.filter(({ rec }) => rec.goal.coin).map(({ rec }) => rec.goal.coin).sort(), [...BIG_IDS].sort());
});

describe('each recording reaches its goal', { concurrency: PAGES }, () => {
  for (const { file, rec } of recordings) {
    test(file, async () => {
      const size = rec.size || [640, 360];
      const rp = await takePage(size);
      try {
        await bootGame(rp, session);
        const r = await playRecording(rp, rec);
        const state = await rp.page.evaluate(() => ({ scene: GH.scene, lives: GH.game.lives, x: GH.P && Math.round(GH.P.x) }));
        assert.ok(r.met, `${file}: goal ${JSON.stringify(rec.goal)} not met after ${r.frames} frames (${JSON.stringify(state)})`);
        assert.ok(state.lives >= 5, `${file}: no life is lost on the way`);
        assert.deepEqual(rp.errors, [], `${file}: the page logged no errors`);
      } finally {
        await givePage(rp);
      }
    });
  }
});

// A slow machine (every file arriving late, in a different order) plays the same frames as a fast one.
test('late loads do not change what a recording does', async () => {
  const { rec } = recordings.find((r) => r.rec.start.room) || recordings[0];
  const where = async (delay) => {
    const rp = await openReplayPage(session, rec.size || [640, 360]);
    try {
      if (delay) {
        let n = 0;
        await rp.page.route('**/*', async (route) => { await new Promise((r) => setTimeout(r, 20 + 37 * (n++ % 5))); await route.continue(); });
      }
      await bootGame(rp, session);
      await playRecording(rp, rec);
      await runFrames(rp, 30);
      return rp.page.evaluate(() => ({ x: GH.P.x, y: GH.P.y, vx: GH.P.vx, scene: GH.scene, room: GH.LV.room || null, ents: GH.ENTS.length }));
    } finally {
      await rp.close();
    }
  };
  assert.deepEqual(await where(true), await where(false));
});
