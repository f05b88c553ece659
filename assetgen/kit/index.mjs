// The shared drawing kit, in one import: palette, colour arithmetic, seeded randomness and noise, the
// outlined two-tone shape drawing, and pixel measuring.
export * from './palette.mjs';
export * from './colour.mjs';
export * from './random.mjs';
export * from './draw.mjs';
export * from './crop.mjs';
export * from './sprite.mjs';
export * from './text.mjs';
export * from './tiling.mjs';
export * from './settle.mjs';
