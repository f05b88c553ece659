// Plugs the player, the entities and the pickups into the level runtime, and publishes the globals the
// place modules and the finale read (GH_BIG, GH_COIN2D, GH_FAMONCE, GH_CHAR_H3, GH_REAL_H).
import { PLUGS } from '../world/plugs.js';
import { LV } from '../state.js';
import { GH_CHAR_H3, GH_REAL_H } from './chars.js';
import { makePlayer, playerUpdate } from './player.js';
import { setForm, blinkTick } from './player-forms.js';
import { spawnEnt, entUpdate } from './entities.js';
import { defeat } from './enemies.js';
import { spawnItem } from './items.js';
import { getCoin, hangBoxCoins, dropTakenCoins } from '../pickups/coins.js';
import { GH_BIG, bigStep } from '../pickups/big.js';
import { GH_FAMONCE } from '../pickups/famonce.js';
import { GH_COIN2D } from '../pickups/coin2d.js';

const payCell = (cx, cy) => getCoin(cx * 16 + 8, cy * 16 + 8, false, cx, cy);

export function plugActors() {
  Object.assign(PLUGS, {
    spawnEnt,
    hangCoins() { hangBoxCoins(); dropTakenCoins(); },
    makePlayer,
    carryForm: (form) => { if (form) setForm(form); },
    frozenStep: blinkTick,
    player: playerUpdate,
    entUpdate,
    defeat,
    takeCoin: payCell,
    boxCoin: payCell,
    spawnItem,
  });
  PLUGS.checks.push((dt) => { if (LV && LV.room) bigStep(dt); });
  Object.assign(globalThis, { GH_BIG, GH_COIN2D, GH_FAMONCE, GH_CHAR_H3, GH_REAL_H });
}
