// The dance show's 3D layer, host side: the first dance room of a page loads three.js and the layer's
// module together and makes the layer once; every later visit gets the same layer. Until both modules are
// in, the room sees a layer that is neither ready nor failed; a failed load or make counts as failed, so
// the room dances with its 2D dancers, and a dead layer stays dead for the rest of the page.
import { STAGE_LAYER } from '../setpieces/dance.js';
import { withModule } from './load.js';
import { STAGE3D_V } from './table.js';

export const STAGE3D_PATH = 'js/stage3d.js';
export const THREE_PATH = 'js/yeshiva/three.module.js';

let layer = null;

const charsUrl = () => new URL('assets/chars/', globalThis.document ? document.baseURI : 'http://localhost/').href;

// The page's one dance layer, loading it on the first call.
export function stageLayer() {
  if (layer) return layer;
  let inner = null, broken = false, killed = false;
  const fail = (e) => {
    if (broken) return;
    broken = true;
    console.error('stage3d: the dance layer could not be made; the 2D dancers dance', e);
  };
  layer = {
    get ready() { return !!inner && inner.ready; },
    get failed() { return broken || (!!inner && inner.failed); },
    get dead() { return killed || broken || (!!inner && inner.dead); },
    set dead(v) { killed = killed || !!v; },
    get canvas() { return inner ? inner.canvas : null; },
    get software() { return !!inner && inner.software; },
    get inner() { return inner; },
    render(a) {
      if (!inner) throw new Error('stage3d: the dance layer is not loaded');
      return inner.render(a);
    },
  };
  const got = {};
  const make = () => {
    if (!got.THREE || !got.mod || broken) return;
    try { inner = got.mod.makeStage3D(got.THREE, { chars: charsUrl() }); } catch (e) { fail(e); }
  };
  withModule('threeMod', THREE_PATH, null, (m) => { got.THREE = m; make(); }, fail);
  withModule('stageMod', STAGE3D_PATH, STAGE3D_V, (m) => { got.mod = m; make(); }, fail);
  return layer;
}

export function plugStageLayer() {
  STAGE_LAYER.make = stageLayer;
}
