// The main script's entry. Until the game is built it paints a holding screen so the page shows it runs.
const cv = document.getElementById('cv');
const ctx = cv.getContext('2d', { alpha: false });
function paint() {
  cv.width = innerWidth; cv.height = innerHeight;
  ctx.fillStyle = '#0b0f2a'; ctx.fillRect(0, 0, cv.width, cv.height);
  ctx.fillStyle = '#ffe27a'; ctx.textAlign = 'center'; ctx.font = '700 32px sans-serif';
  ctx.fillText('Gelthaven', cv.width / 2, cv.height / 2);
}
addEventListener('resize', paint);
paint();
