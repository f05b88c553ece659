// Places where the parts that live inside a level plug into the level runtime: the entities, the player,
// pickups, pipes, level end, boss fights, set pieces and room shows each set their entry here when they load.
// An empty entry does nothing, so the runtime works before its neighbours exist.

export const PLUGS = {
  // Loading a level
  loadPictures: null,  // (idx) — the level's pictures now, the next level's later, and its end castle
  resetSetPieces: null, // () — take down any film, stop set-piece sounds, hide their buttons
  hush: null,          // (on) — set-piece hums fall silent while the pause menu shows (on) and sound again (off)
  spawnEnt: null,      // (def) — make the entity of a definition (or of a sign) and add it to ENTS
  hangCoins: null,     // () — hang the box coins out, remove the coins already taken
  makePlayer: null,    // (x, feetY) → the player record
  carryForm: null,     // (form) — apply the form carried over from the last level
  // One level step, in its order
  timeScale: null,     // (dt) → dt — boss-fight slow motion and hit-stop
  tally: null,         // (dt) — the level-end tally
  bossOutro: null,     // (dt) → true while the boss outro runs (it then owns the step)
  frozenStep: null,    // (dt) — blink timers of a form change while the world stands still
  pipeStep: null,      // (dt) — the pipe move in progress
  takeover: [],        // [(dt) → true when this scripted set piece drove the step]
  player: null,        // (dt) — the player update
  checks: [],          // [(dt)] — set-piece checks, the room's big coin, lava, room shows
  entUpdate: null,     // (e, dt) — one entity's step
  afterBoss: null,     // (dt) — finishes the level some time after a won boss fight
  leaveRoom: null,     // () — the player leaves the room: its show stops what must not go on outside it
  // Tile reactions
  defeat: null,        // (e, how) — an enemy is beaten
  takeCoin: null,      // (cx, cy) — a loose coin knocked out of its cell is taken
  boxCoin: null,       // (cx, cy) — a box or one-coin brick pays its coin
  spawnItem: null,     // (item, cx, cy, fromBelow) — an item rises out of the box at (cx, cy)
  boxes: {},           // tile code → (cx, cy): the street set pieces started by a head bump ("F", "L", …)
};

// Calls the entry `name` when it is set.
export function plug(name, ...args) {
  const fn = PLUGS[name];
  return typeof fn === 'function' ? fn(...args) : undefined;
}
