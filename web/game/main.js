// The main script: reads the save record, registers the scenes and boots the game. Bundled into the
// classic script js/game.js, the last one the page loads.
import { SCENES } from './state.js';
import { readSave } from './flow/save.js';
import { followOtherWindows } from './flow/save-sync.js';
import { CHARS, charPictures } from './actors/chars.js';
import { loadingScene } from './core/loading-scene.js';
import { publishDebugHandle } from './core/debug.js';
import { plugActors } from './actors/plugs.js';
import { plugFlow } from './flow/plug-flow.js';
import { plugBoss } from './actors/boss-plug.js';
import { plugFamily } from './flow/plug-family.js';
import { plugEntityDrawing } from './render/entities.js';
import { plugCastleStage } from './render/castle-stage.js';
import { plugPipes } from './world/plug-pipes.js';
import { plugSetPieces } from './setpieces/plug.js';
import { plugPlaces } from './places/plug-places.js';
import { plugFinale } from './places/finale-host.js';
import { plugReplay } from './replay/plug-replay.js';
import { boot } from './core/boot.js';

readSave();
followOtherWindows();

Object.assign(SCENES, { loading: loadingScene });
plugActors();
plugFlow();
plugBoss();
plugFamily();
plugEntityDrawing();
plugFinale();
plugCastleStage();
plugPipes();
plugSetPieces();
plugPlaces();
plugReplay();

publishDebugHandle();
boot({ memberPictures: CHARS.map((c) => charPictures(c.id, globalThis.GH_FACES_VERSION)) });
