// Plugs the places' host into the skeleton: the host scenes, the controller-exit hint hidden by every
// scene switch, the dance show's 3D layer, and the hand-over entry points and module loader on the debug
// handle.
import { SCENES, scene } from '../state.js';
import { beforeSwitch } from '../core/scenes.js';
import { GH } from '../core/debug.js';
import { placeScenes } from './scenes.js';
import { lrHide } from './lr-exit.js';
import * as host from './host.js';
import { FAILED_PLACES } from './failed.js';
import { plugStageLayer } from './stage-layer.js';
import { importer } from './load.js';
import { PLACES, MODS } from './table.js';

// The state record of the place whose host scene is current (null when none is open or loaded yet).
function placeState() {
  const row = Object.values(PLACES).find((r) => r.scene === scene);
  const mod = row && MODS[row.slot];
  return mod && mod[row.state] ? mod[row.state]() || null : null;
}

export function plugPlaces() {
  Object.assign(SCENES, placeScenes());
  beforeSwitch.push(lrHide);
  plugStageLayer();
  Object.assign(GH, {
    // The leave entries go out through the place's own close, as the player does.
    enterClassroom: host.enterClassroom, leaveClassroom: () => host.closePlace('classroom'),
    enterRoof: host.enterRoof, leaveRoof: () => host.closePlace('roof'),
    enterPool: host.enterPool, leavePool: () => host.closePlace('pool'),
    enterPlane: host.enterPlane, leavePlane: () => host.closePlace('plane'),
    failedPlaces: () => [...FAILED_PLACES],
    importer, // the module loader: a replay's stepped clock waits for its loads
    placeState, // the open place's live state record, for the replay tools
  });
}
