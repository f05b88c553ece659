// The test switches of the page address. All but `arena` are read once after loading and count only with a
// non-empty value; `boss` wins over `finale`.

// Where the game starts for the query string search: {scene: 'title'}, {boss: true} or {finale: options}
// with the options of the finale's start (start time, wait for a tap unless `auto`, end on the totals).
export function startSwitch(search) {
  const q = new URLSearchParams(search);
  const on = (k) => !!q.get(k);
  if (on('boss')) return { boss: true };
  if (on('finale')) {
    const t = parseFloat(q.get('t'));
    return { finale: { t: Number.isFinite(t) ? t : 0, tapToStart: !on('auto'), famTotals: on('famend') } };
  }
  return { scene: 'title' };
}

// Whether levels with a boss arena start the player at the arena: only the exact "arena=1" counts.
export function arenaSwitch(search = globalThis.location ? location.search : '') {
  return new URLSearchParams(search).getAll('arena').includes('1');
}
