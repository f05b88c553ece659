// The tile alphabet's groups: which codes bodies collide with and which the MEGA form smashes.

// Codes that stop bodies on every side.
export const SOLID = new Set('#B?USCMPKJFLQDW');

// Codes the MEGA form smashes (a room's exit pipe is spared by the smasher itself).
export const MEGA_BREAK = new Set('B?USCMPKJH');

// Codes a body can stand on: every solid code and the one-way ledge.
export const isSurface = (c) => SOLID.has(c) || c === '=';
