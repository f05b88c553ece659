// Drives recordings in the real page from node: a headless browser over the staged tree, pages on the
// stepped clock (clock.js) at a recording's window size, the recording started through the game's own
// player (GH.replay), its steps run as fast as the machine allows, and the goal read back.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serveTree } from '../../tests/lib/static-server.mjs';
import { launchBrowser } from '../../tests/lib/browser.mjs';
import { installReplayClock } from './clock.js';

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const RECORDINGS = path.join(ROOT, 'web/recordings');
export const DEFAULT_SIZE = [640, 360];
const BOOT_FRAMES = 3600; // the loading screen must have given way to the title by then

export const readRecording = (file) => JSON.parse(fs.readFileSync(file, 'utf8'));

// Every recording file in the folder, by name.
export function recordingFiles(dir = RECORDINGS) {
  return fs.readdirSync(dir).filter((f) => f.endsWith('.json')).sort().map((f) => path.join(dir, f));
}

// Writes a recording with its fields in a fixed order and its steps on one line.
export function writeRecording(file, rec) {
  const order = ['name', 'start', 'char', 'seed', 'size', 'goal', 'steps'];
  const out = {};
  for (const k of order) if (rec[k] !== undefined) out[k] = rec[k];
  for (const k of Object.keys(rec)) if (!(k in out)) out[k] = rec[k];
  const text = JSON.stringify(out, null, 2).replace(/\[\s+(-?\d+),\s+(-?\d+)\s+\]/g, '[$1, $2]');
  fs.writeFileSync(file, `${text}\n`);
}

// The browser and the server of the staged tree; close() ends both.
export async function startSession() {
  const server = await serveTree();
  const browser = await launchBrowser();
  return { browser, url: server.url, close: async () => { await browser.close(); await server.close(); } };
}

// A page on the stepped clock at window size [w, h], with its console errors collected in `errors` (and
// `crashed` set should its renderer die).
export async function openReplayPage(session, [width, height] = DEFAULT_SIZE) {
  const context = await session.browser.newContext({ viewport: { width, height }, deviceScaleFactor: 1 });
  await context.addInitScript(installReplayClock, 1);
  const page = await context.newPage();
  const errors = [];
  const rp = { context, page, errors, size: [width, height], crashed: false, close: () => context.close() };
  page.on('console', (m) => { if (m.type() === 'error' && !m.text().startsWith('Failed to load resource')) errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('crash', () => { rp.crashed = true; errors.push('the page crashed'); });
  return rp;
}

// Loads the game afresh in the page (an empty save) and runs it until the title shows.
export async function bootGame(rp, session) {
  await rp.page.goto(session.url, { waitUntil: 'domcontentloaded', timeout: 120000 });
  await rp.page.evaluate(() => { try { localStorage.clear(); } catch { /* none */ } });
  // A few frames of the title first, so the game's frame loop has taken its first (empty) frame.
  const ok = await rp.page.evaluate((max) => {
    const c = window.__replayClock, atTitle = () => !!window.GH && GH.scene === 'title';
    return c.run(max, () => c.frames() >= 3 && atTitle()).then(atTitle);
  }, BOOT_FRAMES);
  if (!ok) throw new Error('replay: the game did not reach its title');
}

// Starts recording `rec` in a booted page (the page's Math.random seeded from it too).
export async function startRecording(rp, rec) {
  await rp.page.evaluate((r) => { window.__replayClock.seed(r.seed); GH.replay.start(r); }, rec);
}

// Runs up to n frames; `until` (a page-side function given as text, over GH) ends the run early. Resolves to
// the number of frames run.
export function runFrames(rp, n, until = null) {
  return rp.page.evaluate(([k, src]) => {
    const stop = src ? (0, eval)(`(${src})`) : null;
    return window.__replayClock.run(k, stop ? () => !!stop(window.GH) : null);
  }, [n, until ? String(until) : null]);
}

// Runs the rest of the recording that is playing. Resolves to the frames it took.
export async function finishRecording(rp) {
  const { total, step } = await rp.page.evaluate(() => GH.replay.state());
  return runFrames(rp, total - step + 1, (G) => !G.replay.state().on);
}

// Whether the recording's goal has been met in the page: the flag reached, the boss beaten (his outro
// begun), or a big coin taken.
export function goalMet(rp, goal) {
  return rp.page.evaluate((g) => {
    if (!g) return true;
    if (g.coin) return !!(window.GH_BIG && GH_BIG.has(g.coin));
    if (g.flag) return !!(GH.P && GH.P.flag) || ['clear', 'tally'].includes(GH.game.state) || GH.scene === 'map';
    if (g.boss) return !!GH.game.yh || GH.scene === 'finale';
    return false;
  }, goal || null);
}

// Boots a fresh game in the page and plays all of the recording's steps (for going on from its end).
export async function replayRecording(rp, session, rec) {
  await bootGame(rp, session);
  await startRecording(rp, { ...rec, steps: rec.steps || '' });
  await runFrames(rp, await rp.page.evaluate(() => GH.replay.state().total));
}

// While recording: plays `run` (a run of the recording's text) after what has been played, ended early
// when `until` holds (as in runFrames), and keeps only the steps played. Resolves to their number.
export async function playOn(rp, run, until = null) {
  const left = await rp.page.evaluate((r) => { GH.replay.extend(r); return GH.replay.state().total - GH.replay.state().step; }, run);
  const ran = await runFrames(rp, left, until);
  await rp.page.evaluate(() => GH.replay.cut());
  return ran;
}

// Plays `rec` from its start in a booted page: { frames, ms, met }.
export async function playRecording(rp, rec) {
  const t0 = Date.now();
  await startRecording(rp, rec);
  const frames = await finishRecording(rp);
  return { frames, ms: Date.now() - t0, met: await goalMet(rp, rec.goal) };
}
