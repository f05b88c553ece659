// Makes and re-makes recordings by playing: replays a recording from its start in the real page, then plays
// the segments given (buttons held for a number of steps, or until a condition holds), appends what was
// played, saves the file and shows where the player stands (a text map of the tiles around the player, and
// a screenshot on request). See README.md beside this file.
//
//   node tools/replay/record.mjs FILE --new --level 1-1 [--room ID | --place NAME [--mode gate]]
//        [--char ruver] [--seed 1] [--size 640x360] [--goal flag | boss | coin:ID] [--name TEXT]
//   node tools/replay/record.mjs FILE [--add SEGMENT]... [--undo [N]] [--shot out.png] [--dry]
//
// SEGMENT: buttons joined by "+" ("-" for none), "*", a number of steps, and optionally "?" and a condition
// (JavaScript over G, the page's debug handle, with P, LV, game and ENTS) that ends the segment as soon
// as it holds: "right+B*600?P.x>1500". --undo drops the last N runs (1) before anything is played.
import fs from 'node:fs';
import path from 'node:path';
import { parseSteps, formatSteps } from '../../web/game/replay/steps.js';
import {
  startSession, openReplayPage, bootGame, startRecording, runFrames, goalMet, readRecording, writeRecording, DEFAULT_SIZE,
} from './driver.mjs';

function parseArgs(argv) {
  const o = { add: [] };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    const val = () => { if (i + 1 >= argv.length) throw new Error(`${a} needs a value`); return argv[++i]; };
    if (a === '--new') o.new = true;
    else if (a === '--dry') o.dry = true;
    else if (a === '--add') o.add.push(val());
    else if (a === '--undo') o.undo = /^\d+$/.test(argv[i + 1] || '') ? +argv[++i] : 1;
    else if (a.startsWith('--')) o[a.slice(2)] = val();
    else if (!o.file) o.file = a;
    else throw new Error(`what is "${a}"?`);
  }
  if (!o.file) throw new Error('which recording file?');
  return o;
}

function newRecording(o) {
  if (!o.level) throw new Error('--new needs --level (the number shown, 1-1 … 1-5)');
  const start = { level: o.level };
  if (o.room) start.room = o.room;
  if (o.place) start.place = o.place;
  if (o.mode) start.mode = o.mode;
  const size = o.size ? o.size.split('x').map(Number) : DEFAULT_SIZE;
  let goal = { flag: true };
  if (o.goal === 'boss') goal = { boss: true };
  else if (o.goal && o.goal.startsWith('coin:')) goal = { coin: o.goal.slice(5) };
  return { name: o.name || path.basename(o.file, '.json'), start, char: o.char || 'ruver', seed: Number(o.seed || 1), size, goal, steps: '' };
}

// "right+B*600?P.x>1500" → { run: "right+B*600", until: "P.x>1500" }.
function parseSegment(seg) {
  const q = seg.indexOf('?');
  const run = q < 0 ? seg : seg.slice(0, q);
  parseSteps(run); // throws on a bad run
  return { run, until: q < 0 ? null : seg.slice(q + 1) };
}

// What the page shows of the player and the tiles around it.
const status = (rp) => rp.page.evaluate(() => {
  const G = window.GH, P = G.P, L = G.LV, st = G.replay.state();
  const out = { scene: G.scene, step: st.step, lives: G.game.lives, gelt: G.game.gelt, level: L && L.name, room: (L && L.room) || null };
  if (P) {
    Object.assign(out, {
      x: Math.round(P.x), y: Math.round(P.y), w: P.w, h: P.h, col: +((P.x + P.w / 2) / 16).toFixed(2), feetRow: +((P.y + P.h) / 16).toFixed(2),
      vx: Math.round(P.vx), vy: Math.round(P.vy), ground: !!P.onGround, face: P.face, form: P.form, dead: !!P.dead, flag: P.flag || 0,
    });
  }
  if (L && L.g && P && G.scene === 'level') {
    const c0 = Math.max(0, Math.floor(P.x / 16) - 14), c1 = Math.min(L.w - 1, c0 + 56);
    const rows = L.g.map((r) => Array.from({ length: c1 - c0 + 1 }, (_, i) => (r[c0 + i] && r[c0 + i] !== ' ' ? r[c0 + i] : '.')));
    const put = (x, y, ch) => { const c = Math.floor(x / 16) - c0, r = Math.floor(y / 16); if (rows[r] && c >= 0 && c < rows[r].length) rows[r][c] = ch; };
    for (const e of G.ENTS) if (e.active !== false && !e.dead && e.kind && !['sign', 'check', 'flag', 'gate'].includes(e.kind)) put(e.x + (e.w || 16) / 2, e.y + (e.h || 16) - 1, e.kind[0].toUpperCase());
    put(P.x + P.w / 2, P.y + P.h - 1, '@');
    const head = Array.from({ length: c1 - c0 + 1 }, (_, i) => ((c0 + i) % 10 === 0 ? String(((c0 + i) / 10) % 10) : ' ')).join('');
    out.map = [`    ${head}   (columns ${c0}-${c1}; a digit marks every tenth)`, ...rows.map((r, i) => `${String(i).padStart(2)}  ${r.join('')}`)];
  }
  return out;
});

async function main() {
  const o = parseArgs(process.argv.slice(2));
  const file = path.resolve(o.file);
  const rec = o.new ? newRecording(o) : readRecording(file);
  if (o.new && fs.existsSync(file) && !o.dry) throw new Error(`${o.file} exists already`);
  if (o.undo) {
    const runs = parseSteps(rec.steps);
    rec.steps = formatSteps(runs.slice(0, Math.max(0, runs.length - o.undo)));
  }
  const segs = o.add.map(parseSegment);

  const session = await startSession();
  try {
    const rp = await openReplayPage(session, rec.size);
    await bootGame(rp, session);
    const t0 = Date.now();
    const queued = { ...rec, steps: rec.steps || '' };
    await startRecording(rp, queued);
    const old = await rp.page.evaluate(() => GH.replay.state().total);
    await runFrames(rp, old);
    for (const seg of segs) {
      const left = await rp.page.evaluate((run) => { GH.replay.extend(run); return GH.replay.state().total - GH.replay.state().step; }, seg.run);
      const until = seg.until ? `(G) => { const { P, LV, game, ENTS } = G; return (${seg.until}); }` : null;
      const ran = await runFrames(rp, left, until);
      await rp.page.evaluate(() => GH.replay.cut());
      console.log(`${seg.run}${seg.until ? ` ?${seg.until}` : ''}: ${ran} steps`);
    }
    rec.steps = await rp.page.evaluate(() => GH.replay.played());
    const st = await status(rp);
    const met = await goalMet(rp, rec.goal);
    console.log(`${rec.name}: step ${st.step} (${(st.step / 60).toFixed(1)} s of game, ${((Date.now() - t0) / 1000).toFixed(1)} s to play), goal ${JSON.stringify(rec.goal)} ${met ? 'MET' : 'not yet'}`);
    const { map, ...rest } = st;
    console.log(JSON.stringify(rest));
    if (map) console.log(map.join('\n'));
    if (rp.errors.length) console.log('page errors:', rp.errors.slice(0, 5).join('\n'));
    if (o.shot) await rp.page.screenshot({ path: o.shot });
    if (!o.dry) writeRecording(file, rec);
  } finally {
    await session.close();
  }
}

main().catch((e) => { console.error(e.message || e); process.exit(1); });
