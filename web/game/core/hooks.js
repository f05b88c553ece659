// Entry points that later parts of the game hand to the skeleton: the finale's start (used by the page
// address switch `finale`) and its early loading of the flight's map tiles (for the last boss fight's
// start). Each is null until its part has loaded.
export const hooks = { startFinale: null, prefetchFinale: null };
