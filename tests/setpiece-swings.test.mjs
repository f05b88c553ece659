// The swings' geometry and timing: the bar stays below the heads-up bar however wide the screen, the
// pusher's hands touch the children only around the back end of the swing, and the chains creak at every
// turning point but the first.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { sounds } from './actor-fixture.mjs';
import { SWING, swingLayout, swingPhase, swingsState, swingsStep } from '../web/game/setpieces/swings.js';

test('the top bar never rises above the top line, on a narrow or a very wide screen', () => {
  for (const [vw, vh] of [[300, 192], [900, 192], [2400, 192]]) {
    const L = swingLayout(vw, vh, 0);
    const bar = L.at(0, SWING.beam + 0.03, 0).y;
    assert.ok(bar >= SWING.top - 1e-9, `${vw}×${vh}: bar at ${bar}`);
    assert.ok(L.pic.x <= 0 && L.pic.x + L.pic.w >= vw && L.pic.y <= 0 && L.pic.y + L.pic.h >= vh, 'the picture covers the screen');
  }
});

test('hands rest on the children around the back of the swing only; at the front the arms hang at rest', () => {
  const at = (f) => swingPhase(f * SWING.per);
  const cases = [
    // [phase of the swing (0 = back), contact at least, contact at most, reach at least, reach at most]
    [0, 0.99, 1, 0.99, 1], [0.5, 0, 0, 0, 0], [0.35, 0, 0, 0, 0], [-0.2, 0, 0, 0.3, 1], [0.1, 0.5, 1, 0.9, 1],
  ];
  for (const [f, c0, c1, r0, r1] of cases) {
    const { contact, reach, a } = at(f);
    assert.ok(contact >= c0 && contact <= c1, `contact ${contact} at ${f}`);
    assert.ok(reach >= r0 && reach <= r1, `reach ${reach} at ${f}`);
    if (f === 0) assert.ok(a < 0, 'at the back the swings lean toward the pusher');
  }
});

test('a creak at every turning point but the very first', () => {
  globalThis.GHAudio = { ...globalThis.GHAudio, track: 'playground', playTrack() {} };
  sounds.length = 0;
  const s = swingsState();
  for (let t = 0; t < 2 * SWING.per - 0.01; t += 1 / 60) swingsStep(1 / 60, s);
  assert.equal(sounds.filter((n) => n === 'creak').length, 3);
});
