// Plugs both boss fights into the game: the entity kinds (boss, dark fireball, the elephant's menorah), the
// player's fireballs reaching the boss, the castle's slow motion, fight record and outro in the level step,
// the lava run and the fight music among the step's checks, the elephant's finish, Resume's music, and the
// debug handle's `testBolt` and `testSky`.
import { LV, game } from '../state.js';
import { ENT_KINDS } from './entities.js';
import { LINKS } from './links.js';
import { PLUGS } from '../world/plugs.js';
import { FLOW_HOOKS } from '../flow/run.js';
import { finishLevel } from '../flow/level-end.js';
import { GH } from '../core/debug.js';
import { updateFX } from './fx.js';
import { makeBoss, bossUpdate, bossFireHit } from './boss.js';
import { darkfireUpdate } from './boss-bridge.js';
import { makeMenorahEnd, elephantAfter } from './boss-elephant.js';
import { bossOf, boltAt, fightMusic, isCastle, resumeBossMusic, yhdStep } from './boss-fight.js';
import { lavaStep, skySplit } from './boss-lava.js';
import { fightTime, yhStep } from './boss-outro.js';

// The castle's part of the step before the player: the outro owns the step while it runs; otherwise the
// fight record steps and the level step goes on.
function castleStep(dt) {
  if (!isCastle()) return false;
  if (game.yh) {
    yhStep(dt);
    yhdStep(dt);
    updateFX(dt);
    return true;
  }
  yhdStep(dt);
  return false;
}

function castleChecks(dt) {
  if (!isCastle()) return;
  lavaStep(dt);
  fightMusic();
}

// The elephant's level ends 5.2 s after it is gone (the castle ends from its outro alone).
function afterElephant(dt) {
  const b = bossOf();
  if (b && b.yetzer === false && b.state === 'gone' && elephantAfter(b, dt)) finishLevel();
}

export function plugBoss() {
  ENT_KINDS.boss = { make: makeBoss, update: bossUpdate };
  ENT_KINDS.darkfire = { update: darkfireUpdate };
  ENT_KINDS.menorahEnd = { make: makeMenorahEnd };
  LINKS.bossFire = bossFireHit;
  PLUGS.timeScale = fightTime;
  PLUGS.bossOutro = castleStep;
  PLUGS.checks.push(castleChecks);
  PLUGS.afterBoss = afterElephant;
  FLOW_HOOKS.bossMusic = resumeBossMusic;
  // For tests: a harmless bolt on the bridge at world x, the sky split at screen x; only during a fight.
  GH.testBolt = (x) => { if (LV && LV.yhd) boltAt(x, false); };
  GH.testSky = (x) => { if (LV && LV.yhd) skySplit(x, null, 5); };
}
