// In the real page, the levels and rooms scripts publish their globals in load order: the builder, World 1,
// the room table and themes, and the room tunes made from the songs script's tunes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serveTree } from './lib/static-server.mjs';
import { launchBrowser, openPage } from './lib/browser.mjs';

test('the page publishes the levels, the rooms and the room tunes', async () => {
  const server = await serveTree();
  const browser = await launchBrowser();
  try {
    const { page } = await openPage(browser, server.url);
    await page.waitForLoadState('load');
    const seen = await page.evaluate(() => ({
      builder: typeof GH_BUILDER,
      levels: GH_LEVELS.map((f) => f()).map((L) => `${L.name} ${L.w} ${L.rows.flat().filter((c) => c === 'o').length}`),
      rooms: Object.keys(GH_ROOMS).length,
      toystore: GH_ROOMS.toystore.build().pipes.map((p) => p.x),
      themes: Object.keys(GH_ROOM_THEMES).length,
      tunes: ['room_cozy', 'room_night', 'room_cellar', 'room_heaven', 'room_toys', 'room_royal', 'room_dance', 'room_mini', 'mega']
        .filter((k) => GH_SONGS[k] && GH_SONGS[k].lead && GH_SONGS[k].lead.length),
      cozyShares: GH_SONGS.room_cozy && GH_SONGS.room_cozy.lead === GH_SONGS.map.lead,
    }));
    assert.deepEqual(seen, {
      builder: 'function',
      levels: ['1-1 208 19', '1-2 196 18', '1-3 200 20', '1-4 200 17', '1-5 192 20'],
      rooms: 26,
      toystore: [2, 39],
      themes: 23,
      tunes: ['room_cozy', 'room_night', 'room_cellar', 'room_heaven', 'room_toys', 'room_royal', 'room_dance', 'room_mini', 'mega'],
      cozyShares: true,
    });
  } finally {
    await browser.close();
    await server.close();
  }
});
