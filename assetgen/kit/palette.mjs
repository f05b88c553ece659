// The game's warm winter palette: every drawn colour comes from here, so all families share one look.
// Each entry is a base colour; shade() and light() in colour.mjs give its two-tone partners.

export const PALETTE = {
  // outline and ink
  ink: '#2b1d2e',          // the dark outline around every shape
  inkSoft: '#4a3848',
  // night and sky
  night: '#1b2145', nightDeep: '#10132e', dusk: '#3b3a78', twilight: '#6a5aa0',
  skyDay: '#8fc3ea', skyPale: '#cfe6f5', cloud: '#f4f1ea',
  star: '#fff4c4', moon: '#fbefc8',
  // snow and ice
  snow: '#f6f8fc', snowShade: '#c9d6ea', ice: '#a9d8ee', iceDeep: '#5f9fc8',
  // Chanukah blue and silver
  blue: '#2f5fb3', blueDeep: '#1f3f80', blueLight: '#7fa8e6',
  silver: '#c8cfd8', silverDeep: '#8c96a6',
  // gold, flame and candle light
  gold: '#f2b634', goldDeep: '#c9861c', goldLight: '#ffe07a',
  flame: '#ff9a2e', flameCore: '#fff2a8', flameRed: '#e8512a',
  candle: '#f8efe0', wax: '#eadcc4',
  // warm materials
  wood: '#9a6238', woodDeep: '#6b3f22', woodLight: '#c48a56',
  brick: '#b45a3c', brickDeep: '#7e3826', stone: '#b9ab9a', stoneDeep: '#857766', stoneLight: '#d8ccbc',
  roof: '#7d3b3b', roofDeep: '#562626',
  grass: '#5e9a4a', grassDeep: '#3d6e33', pine: '#2f6a4f', pineDeep: '#1e4a37',
  earth: '#8a6142', earthDeep: '#5e3f2a',
  // fabrics and accents
  red: '#d4453a', redDeep: '#9c2c26', green: '#4f9a5a', cream: '#f6e7c8', brown: '#7a4e2e',
  plum: '#7b3f6e', teal: '#2f8f8a', orange: '#ef8b2c', pink: '#f29bb0', white: '#ffffff', black: '#141018',
  // food
  dough: '#e9b86a', doughDeep: '#b97c34', jam: '#c8283c', sugar: '#fbf6ee', potato: '#d79a44', potatoDeep: '#9b6226',
  oil: '#f5d35a',
  // skin tones for people
  skin: '#f1c9a5', skinDeep: '#d9a57f', skinWarm: '#e7b48c',
};

// The soldiers' plume red: the one colour family the game recolours (see plume.mjs for the test).
export const PLUME = { base: '#e0242c', deep: '#a8121c', light: '#ff5a5a' };
