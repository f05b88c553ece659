// Calls from the actors into parts of the game that plug in beside them (pipes, level end, boss fight,
// Family Play). Each part sets its entry here when it loads; a missing entry does nothing.
export const LINKS = {
  checkPipes: null, // () — the player's pipe entry test
  flagUpdate: null, // (dt) — the player's update while on the flag pole
  bossFire: null,   // (boss, ball) — a fireball reached the boss
  famOut: null,     // () — a Family Play member's death has played out
  buttonsTaken: null, // () → true while a set piece holds the player's buttons
};

export function link(name, ...args) {
  const fn = LINKS[name];
  return typeof fn === 'function' ? fn(...args) : undefined;
}
