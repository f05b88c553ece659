// Makes and re-makes recordings by playing: replays a recording from its start in the real page, then plays
// the segments given (buttons held for a number of steps, or until a condition holds), appends what was
// played, saves the file and shows where the player stands (a text map of the tiles around the player, and
// a screenshot on request). See README.md beside this file.
//
//   node tools/replay/record.mjs FILE --new --level 1-1 [--room ID | --place NAME [--mode gate]]
//        [--char ruver] [--seed 1] [--size 640x360] [--goal flag | boss | coin:ID] [--name TEXT]
//   node tools/replay/record.mjs FILE [--add SEGMENT]... [--undo [N] | --to STEPS] [--shot out.png] [--dry] [--brief]
//   node tools/replay/record.mjs FILE --search "SEGMENTS" --want CONDITION [--keep] [--jobs 3]
//
// SEGMENT: buttons joined by "+" ("-" for none), "*", a number of steps, and optionally "?" and a condition
// that ends the segment as soon as it holds: "right+B*600?P.x>1500". A condition is JavaScript over G (the
// page's debug handle), P, LV, game, ENTS, col and row (the player's centre column and feet row),
// near(kind, col) (the entity of that kind nearest to that column), and in a place ps (the place's state)
// and w (its walker: x, z, yaw). --undo drops the last N runs (1), --to keeps only the first STEPS steps,
// before anything is played. --search tries every way of playing the segments (space-separated, with
// [[a,b,c]] standing for each of a, b and c in turn), each from the recording's end in a page of its own,
// prints how each ended and whether CONDITION holds there, and with --keep appends the first that holds.
import fs from 'node:fs';
import path from 'node:path';
import { parseSteps, formatSteps } from '../../web/game/replay/steps.js';
import {
  startSession, openReplayPage, replayRecording, playOn, goalMet, readRecording, writeRecording, DEFAULT_SIZE,
} from './driver.mjs';

function parseArgs(argv) {
  const o = { add: [] };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    const val = () => { if (i + 1 >= argv.length) throw new Error(`${a} needs a value`); return argv[++i]; };
    if (a === '--new') o.new = true;
    else if (a === '--dry') o.dry = true;
    else if (a === '--brief') o.brief = true;
    else if (a === '--add') o.add.push(val());
    else if (a === '--keep') o.keep = true;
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

// The first n steps of the runs.
function firstSteps(runs, n) {
  const out = [];
  for (const r of runs) {
    if (n <= 0) break;
    out.push({ buttons: r.buttons, n: Math.min(r.n, n) });
    n -= r.n;
  }
  return out;
}

// "right+B*600?P.x>1500" → { run: "right+B*600", until: "P.x>1500" }; a run of 0 steps → null.
function parseSegment(seg) {
  const q = seg.indexOf('?');
  const run = q < 0 ? seg : seg.slice(0, q);
  if (/\*0+$/.test(run)) return null;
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
  // In a place: where the player stands there (a walker's metres and heading, or the pool yard's units).
  const ps = G.placeState();
  if (ps) {
    const w = ps.walker, pl = ps.player, r2 = (v) => Math.round(v * 100) / 100;
    out.place = w ? { x: r2(w.x), z: r2(w.z), yaw: r2(w.yaw), auto: !!ps.auto, seated: !!ps.seated }
      : pl ? { phase: ps.phase, x: Math.round(pl.x), y: Math.round(pl.y), vx: Math.round(pl.vx), vy: Math.round(pl.vy), ground: !!pl.onGround, swim: !!pl.swimming }
        : { phase: ps.phase };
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

// The page-side source of a condition over the game (see the header).
function condSource(cond) {
  return `(G) => { const { P, LV, game, ENTS } = G;
    const col = P ? (P.x + P.w / 2) / 16 : 0, row = P ? (P.y + P.h) / 16 : 0;
    const near = (kind, c) => ENTS.filter((e) => e.kind === kind).sort((a, b) => Math.abs(a.x / 16 - c) - Math.abs(b.x / 16 - c))[0] || null;
    const ps = G.placeState(), w = ps && ps.walker;
    return (${cond}); }`;
}

// "a [[1,2]] b [[x,y]]" → every text with each choice made: a 1 b x, a 1 b y, a 2 b x, a 2 b y.
function expandChoices(text) {
  const m = /\[\[([^\]]*)\]\]/.exec(text);
  if (!m) return [text];
  const before = text.slice(0, m.index), after = text.slice(m.index + m[0].length);
  return m[1].split(',').flatMap((c) => expandChoices(`${before}${c}${after}`));
}

// Plays the segments after what has been played; returns the steps each took.
async function playSegments(rp, segs) {
  const took = [];
  for (const seg of segs) took.push(await playOn(rp, seg.run, seg.until ? condSource(seg.until) : null));
  return took;
}

const condHolds = (rp, cond) => rp.page.evaluate((src) => !!(0, eval)(`(${src})`)(window.GH), condSource(cond));

function summary(st) {
  if (st.place) return `step ${st.step} ${st.scene} gelt ${st.gelt} ${JSON.stringify(st.place)}`;
  return `step ${st.step} ${st.scene}${st.room ? ` room ${st.room}` : ''} lives ${st.lives} gelt ${st.gelt} col ${st.col} row ${st.feetRow}`
    + ` vx ${st.vx} vy ${st.vy}${st.ground ? ' ground' : ' air'} form ${st.form}${st.dead ? ' DEAD' : ''}${st.flag ? ` flag ${st.flag}` : ''}`;
}

// Tries every way of playing the template from the recording's end, `jobs` pages at a time; the first way
// (in the listed order) whose end meets `want` is returned with its steps.
async function search(session, rec, o) {
  const ways = expandChoices(o.search.trim()).map((t) => t.split(/\s+/).map(parseSegment).filter(Boolean));
  const jobs = Math.max(1, Number(o.jobs || 3));
  const results = new Array(ways.length);
  let next = 0, best = -1;
  const worker = async () => {
    const rp = await openReplayPage(session, rec.size);
    try {
      while (next < ways.length && (best < 0 || next < best)) {
        const i = next++;
        await replayRecording(rp, session, rec);
        await playSegments(rp, ways[i]);
        const ok = await condHolds(rp, o.want);
        results[i] = { ok, st: await status(rp), steps: await rp.page.evaluate(() => GH.replay.played()) };
        if (ok && (best < 0 || i < best)) best = i;
        console.log(`${String(i).padStart(3)} ${ok ? 'YES' : ' no'}  ${ways[i].map((w) => w.run + (w.until ? `?${w.until}` : '')).join(' ')}  -> ${summary(results[i].st)}`);
      }
    } finally {
      await rp.close();
    }
  };
  await Promise.all(Array.from({ length: Math.min(jobs, ways.length) }, worker));
  return best < 0 ? null : { i: best, ...results[best] };
}

async function main() {
  const o = parseArgs(process.argv.slice(2));
  const file = path.resolve(o.file);
  const rec = o.new ? newRecording(o) : readRecording(file);
  if (o.new && fs.existsSync(file) && !o.dry) throw new Error(`${o.file} exists already`);
  if (o.undo) {
    const runs = parseSteps(rec.steps);
    rec.steps = formatSteps(runs.slice(0, Math.max(0, runs.length - o.undo)));
  }
  if (o.to) rec.steps = formatSteps(firstSteps(parseSteps(rec.steps), Number(o.to)));
  const segs = o.add.map(parseSegment).filter(Boolean);

  const session = await startSession();
  try {
    if (o.search) {
      if (!o.want) throw new Error('--search needs --want CONDITION');
      const found = await search(session, rec, o);
      console.log(found ? `first that holds: ${found.i}` : 'none holds');
      if (found && o.keep) {
        rec.steps = found.steps;
        writeRecording(file, rec);
        console.log(`kept ${found.i}: ${summary(found.st)}`);
      }
      return;
    }
    const rp = await openReplayPage(session, rec.size);
    const t0 = Date.now();
    await replayRecording(rp, session, rec);
    const took = await playSegments(rp, segs);
    if (!o.brief) segs.forEach((seg, i) => console.log(`${seg.run}${seg.until ? ` ?${seg.until}` : ''}: ${took[i]} steps`));
    rec.steps = await rp.page.evaluate(() => GH.replay.played());
    const st = await status(rp);
    const met = await goalMet(rp, rec.goal);
    console.log(`${rec.name}: step ${st.step} (${(st.step / 60).toFixed(1)} s of game, ${((Date.now() - t0) / 1000).toFixed(1)} s to play), goal ${JSON.stringify(rec.goal)} ${met ? 'MET' : 'not yet'}`);
    console.log(summary(st));
    if (st.map && !o.brief) console.log(st.map.join('\n'));
    if (rp.errors.length) console.log('page errors:', rp.errors.slice(0, 5).join('\n'));
    if (o.show) console.log(JSON.stringify(await rp.page.evaluate((src) => (0, eval)(`(${src})`)(window.GH), condSource(o.show))));
    if (o.shot) await rp.page.screenshot({ path: o.shot });
    if (!o.dry) writeRecording(file, rec);
  } finally {
    await session.close();
  }
}

main().catch((e) => { console.error(e.message || e); process.exit(1); });
