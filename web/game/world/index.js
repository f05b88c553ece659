// The level runtime in one import: building and loading levels and rooms, tile queries, collision,
// tile reactions, the camera, the level step and the places where the other parts plug in.
export { buildLevel, buildRoom, lvKey } from './build.js';
export { TILE, tile, setTile, solid, findGround, groundAhead, overlap } from './tiles.js';
export { moveX, moveY } from './collide.js';
export { headBump, bumpTile, breakBrick, hitBlock } from './bump.js';
export { updateCamera, jumpCamera } from './camera.js';
export { loadLevel } from './load.js';
export { levelStep } from './step.js';
export { PLUGS, plug } from './plugs.js';
