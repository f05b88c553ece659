// The settings: touch-pad layout, size, see-through and visibility, music and sound, gentle play, the
// controller setup, the keys page, and erasing progress (armed first). Back goes where the settings were
// opened from.
import { VW, VH } from '../../core/canvas.js';
import { go } from '../../core/scenes.js';
import { starSky, dimBG } from '../../core/backdrop.js';
import { updateMuteEmoji } from '../../core/overlay.js';
import { sceneData } from '../../state.js';
import { resetSave } from '../save.js';
import { txt } from '../../render/drawers.js';
import { renderLevel } from '../../render/frame.js';
import { gentleOn, setGentle } from '../../actors/gentle.js';
import { menuList, menuWidth, sure, disarm } from './menu-kit.js';
import { backToPause } from './pause.js';

const SIZES = { 0.8: 'small', 1: 'medium', 1.2: 'large' };
const SHOW = ['auto', 'on', 'off'];
// The settings' values in Yiddish.
const YI = { small: 'קליין', medium: 'מיטל', large: 'גרויס', auto: 'אויטאמאטיש', on: 'אן', off: 'אויס' };

// The next value of each cycling setting.
export const nextSize = (v) => (v === 0.8 ? 1 : v === 1 ? 1.2 : 0.8);
export const nextOpacity = (v) => (v >= 0.8 ? 0.3 : Math.round((v + 0.15) * 100) / 100);
export const nextShow = (v) => SHOW[(SHOW.indexOf(v) + 1) % SHOW.length];

const input = () => globalThis.GHInput || null;
const audio = () => globalThis.GHAudio || null;

// Changes one touch-pad setting, stores it and shows the pad anew.
function padSetting(key, value) {
  const i = input();
  if (!i || !i.cfg) return;
  i.cfg[key] = value;
  if (i.saveCfg) i.saveCfg();
  if (i.relayout) i.relayout();
  if (i.applyVisibility) i.applyVisibility();
}

// The backdrop of the settings' pages: the paused level, dimmed, when they were opened from the pause
// menu, else the star sky.
export function settingsBackdrop() {
  if (sceneData.back === 'pause') { renderLevel({ hud: false }); dimBG(0.7); } else starSky();
}

export function goBack(back = sceneData.back || 'title') {
  if (back === 'pause') backToPause();
  else go(back);
}

// Erases the progress (storing a fresh record that another open window takes too) and starts the page again.
export function resetProgress() {
  resetSave();
  location.reload();
}

export function settingsItems() {
  const cfg = (input() && input().cfg) || { swap: false, size: 1, opacity: 0.45, show: 'auto' };
  const a = audio();
  const musicOn = a ? a.musicOn !== false : true, muted = a ? !!a.muted : false;
  return [
    { yi: `קנעפלעך זייט: ${cfg.swap ? 'A B X Y לינקס' : 'A B X Y רעכטס'}`,
      en: `Buttons: ${cfg.swap ? 'A B X Y left · arrows right' : 'Arrows left · A B X Y right'}`,
      fn: () => padSetting('swap', !cfg.swap) },
    { yi: `גרייס: ${YI[SIZES[cfg.size] || 'medium']}`, en: `Button size: ${SIZES[cfg.size] || 'medium'}`,
      fn: () => padSetting('size', nextSize(cfg.size)) },
    { yi: `זעבארקייט: ${Math.round(cfg.opacity * 100)}%`, en: `Button see-through: ${Math.round(cfg.opacity * 100)}%`,
      fn: () => padSetting('opacity', nextOpacity(cfg.opacity)) },
    { yi: `קנעפלעך אויפן עקראן: ${YI[cfg.show] || cfg.show}`, en: `Touch buttons: ${cfg.show}`,
      fn: () => padSetting('show', nextShow(cfg.show)) },
    { yi: `מוזיק: ${YI[musicOn ? 'on' : 'off']}`, en: `Music: ${musicOn ? 'on' : 'off'}`,
      fn: () => a && a.setMusicOn && a.setMusicOn(!musicOn) },
    { yi: `קלאנגען: ${YI[muted ? 'off' : 'on']}`, en: `Sound: ${muted ? 'off' : 'on'}`,
      fn() { if (a && a.setMuted) { a.ensure && a.ensure(); a.setMuted(!muted); } updateMuteEmoji(); } },
    { yi: `זאנפטע שפיל: ${YI[gentleOn() ? 'on' : 'off']}`, en: `Gentle play: ${gentleOn() ? 'on' : 'off'}`,
      fn: () => setGentle(!gentleOn()) },
    { yi: 'קלאווישן', en: 'Keys', fn: () => go('keys', { back: sceneData.back }) },
    { yi: '🎮 קאנטראלער', en: 'Game controller setup', fn: () => go('remap', { back: sceneData.back }) },
    sure('reset', { yi: 'אנהייבן פון אנפאנג', en: 'Reset progress', fn: resetProgress },
      { yi: 'נאכאמאל דריקן', en: 'Tap again to erase progress!' }, true),
    { yi: 'צוריק', en: 'Back', fn: () => goBack() },
  ];
}

export const settingsScene = {
  enter() {
    disarm();
  },
  draw() {
    settingsBackdrop();
    txt('סעטינגס · Settings', VW / 2, 14, 12, '#ffe27a', 'center');
    const items = settingsItems();
    const rowH = Math.min(18, (VH - 30) / items.length);
    const w = menuWidth(260);
    menuList(items, VW / 2 - w / 2, 24, w, rowH, { back: () => goBack() });
  },
};
