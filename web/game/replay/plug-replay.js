// Plugs the recordings' player into the skeleton: its entry points on the debug handle, for the replay
// tools and tests.
import { GH } from '../core/debug.js';
import { startReplay, stopReplay, replayState, extendReplay, cutReplay, playedSteps } from './player.js';

export function plugReplay() {
  GH.replay = {
    start: startReplay, stop: stopReplay, state: replayState, extend: extendReplay, cut: cutReplay, played: playedSteps,
  };
}
