// Plugs the recordings' player into the skeleton: the title's demo, and the player's entry points on the
// debug handle for the replay tools and tests.
import { GH } from '../core/debug.js';
import { startReplay, stopReplay, replayState, extendReplay, cutReplay, playedSteps } from './player.js';
import { plugDemo, demoOn } from './demo.js';

export function plugReplay() {
  GH.replay = {
    start: startReplay, stop: stopReplay, state: replayState, extend: extendReplay, cut: cutReplay, played: playedSteps,
    demo: demoOn,
  };
  plugDemo();
}
