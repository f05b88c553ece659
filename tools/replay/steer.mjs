// Plays on from a recording's end where holding buttons by hand would take hundreds of segments: a small
// policy looks at the game every few steps and chooses the buttons for the next few, which are appended
// to the recording like any others (see README.md beside this file).
//
//   node tools/replay/steer.mjs FILE babies          catch the copy room's crawling babies
//   node tools/replay/steer.mjs FILE walk "x,z x,z"  walk a place's walker through the points (metres)
//   node tools/replay/steer.mjs FILE fight           stomp the castle's boss until his outro begins
//   (add --dry to save nothing)
import { formatSteps } from '../../web/game/replay/steps.js';
import { startSession, openReplayPage, replayRecording, playOn, readRecording, writeRecording } from './driver.mjs';

const CHUNK = { babies: 6, walk: 4, fight: 3 }; // steps between looks
const MAX_LOOKS = 3000;

// Each policy: look() runs in the page and describes the game; choose(view, memory) gives the buttons
// for the next chunk, or null when done.
const POLICIES = {
  babies: {
    look: () => {
      const c = GH.LV.copy, P = GH.P, cx = P.x + P.w / 2;
      const open = c ? c.babies.filter((b) => !b.got && b.mode === 'crawl').sort((a, b) => Math.abs(a.x - cx) - Math.abs(b.x - cx)) : [];
      return { phase: c && c.phase, dx: open.length ? open[0].x - cx : null };
    },
    choose: (v) => {
      if (!['copy', 'pop', 'play'].includes(v.phase)) return null;
      if (v.dx === null || Math.abs(v.dx) <= 4) return [];
      return [v.dx > 0 ? 'right' : 'left'];
    },
  },
  walk: {
    look: () => {
      const ps = GH.placeState(), w = ps && ps.walker;
      return w ? { x: w.x, z: w.z, yaw: w.yaw } : null;
    },
    choose: (v, m) => {
      if (!v) return null;
      while (m.i < m.way.length) {
        const [tx, tz] = m.way[m.i], d = Math.hypot(tx - v.x, tz - v.z);
        if (d >= (m.i === m.way.length - 1 ? 0.25 : 0.45)) break;
        m.i++;
      }
      if (m.i >= m.way.length) return null;
      const [tx, tz] = m.way[m.i];
      let err = Math.atan2(-(tx - v.x), -(tz - v.z)) - v.yaw; // the walker goes along (−sin yaw, −cos yaw)
      err = Math.atan2(Math.sin(err), Math.cos(err));
      const keys = err > 0.08 ? ['left'] : err < -0.08 ? ['right'] : [];
      if (Math.abs(err) < 0.5) keys.push('up');
      return keys;
    },
  },
  fight: {
    look: () => {
      const b = GH.ENTS.find((e) => e.kind === 'boss'), P = GH.P, a = GH.LV.arena;
      return b && {
        state: b.state, inv: b.inv || 0, dx: b.x + b.w / 2 - (P.x + P.w / 2), ground: !!P.onGround,
        px: P.x + P.w / 2, lo: 16 * a.x0, hi: 16 * a.x1, over: !!GH.game.yh, lost: !!P.dead,
      };
    },
    // Keeps away while he cannot be hurt or is in the air; else closes in on foot and jumps onto him
    // from 36-75 px, steering onto him in the air.
    choose: (v, m) => {
      if (!v || v.over || v.lost) return null;
      const to = v.dx > 0 ? 'right' : 'left', away = v.dx > 0 ? 'left' : 'right';
      const open = ['walk', 'throw', 'call', 'dizzy'].includes(v.state) && v.inv <= 0;
      let keys;
      if (m.jump > 0) { m.jump--; keys = [to, 'A']; }
      else if (!v.ground) keys = open ? [to, 'A'] : [away];
      else if (['castle', 'rise'].includes(v.state)) keys = [];
      else if (!open) keys = Math.abs(v.dx) < 110 ? [away] : [];
      else if (Math.abs(v.dx) > 75) keys = [to];
      else if (Math.abs(v.dx) >= 36) { m.jump = 6; keys = [to, 'A']; }
      else keys = [away];
      return keys.filter((k) => !(k === 'left' && v.px < v.lo + 20) && !(k === 'right' && v.px > v.hi - 20));
    },
  },
};

async function main() {
  const [file, name, arg] = process.argv.slice(2).filter((a) => a !== '--dry');
  const policy = POLICIES[name];
  if (!file || !policy) throw new Error('usage: steer.mjs FILE babies | walk "x,z x,z ..." | fight [--dry]');
  const memory = { i: 0, jump: 0, way: name === 'walk' ? String(arg || '').trim().split(/\s+/).map((p) => p.split(',').map(Number)) : [] };
  const rec = readRecording(file);
  const session = await startSession();
  try {
    const rp = await openReplayPage(session, rec.size);
    await replayRecording(rp, session, rec);
    let looks = 0;
    for (; looks < MAX_LOOKS; looks++) {
      const keys = policy.choose(await rp.page.evaluate(policy.look), memory);
      if (!keys) break;
      await playOn(rp, formatSteps([{ buttons: keys, n: CHUNK[name] }]));
    }
    rec.steps = await rp.page.evaluate(() => GH.replay.played());
    const st = await rp.page.evaluate(() => ({ step: GH.replay.state().step, scene: GH.scene, lives: GH.game.lives }));
    console.log(`${name}: ${looks} looks, now at step ${st.step} (${st.scene}, ${st.lives} lives)${looks >= MAX_LOOKS ? ' — gave up' : ''}`);
    if (!process.argv.includes('--dry')) writeRecording(file, rec);
  } finally {
    await session.close();
  }
}

main().catch((e) => { console.error(e.message || e); process.exit(1); });
