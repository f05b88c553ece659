// The real page's first level for page tests: entered through its intro card, and the player put on its
// first loose coin.

// From a scene past loading into the first level, through its intro card.
export async function enterFirstLevel(page) {
  await page.evaluate(() => GH.go('intro', { slot: 0 }));
  await page.waitForFunction(() => GH.scene === 'level', null, { timeout: 5000 });
}

// The player stands still on the level's first loose coin (the leftmost column's topmost), and so takes it.
export const standOnFirstCoin = (page) => page.evaluate(() => {
  for (let x = 0; x < GH.LV.w; x++) {
    for (let y = 0; y < GH.LV.h; y++) {
      if (GH.tile(x, y) === 'o') { Object.assign(GH.P, { x: 16 * x + 2, y: 16 * y, vx: 0, vy: 0 }); return; }
    }
  }
});
