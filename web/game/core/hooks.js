// Entry points that later parts of the game hand to the skeleton: the finale's start (used by the page
// address switch `finale`). Each is null until its part has loaded.
export const hooks = { startFinale: null };
