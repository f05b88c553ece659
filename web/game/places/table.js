// The visited places the main script hands the player over to: one row per place (host scene, module
// path, entries, version, big coin, loading caption), and the module slots, empty until a module's first
// successful load and reused for every later visit in this page.

export const SUKKA_V = 62;
export const POOL_V = 25;
export const YESHIVA_V = 26;
export const PLANE_V = 64;
export const FINALE_V = 45;
export const STAGE3D_V = 4;

// name → row. `close` is the module's own close entry (at once, no walk-out), which the controller exit and
// the debug handle's leave entries use; `state` the module's entry that returns its live state record (for
// the replay tools); `lr` says whether the host watches the controller exit; `big` is the place's big coin.
export const PLACES = {
  roof: {
    scene: 'roof', module: 'js/sukka/roof.js', open: 'openRoof', close: 'close', version: SUKKA_V,
    state: 'roofState', slot: 'sukkaMod', big: 'roof338', lr: true, fill: '#0d1018',
  },
  pool: {
    scene: 'pool', module: 'js/pool/pool.js', open: 'openPool', close: 'close', version: POOL_V,
    state: 'poolState', slot: 'poolMod', big: 'pool', lr: true, fill: '#0b1a24',
  },
  classroom: {
    scene: 'classroom', module: 'js/yeshiva/class.js', open: 'openClass', close: 'closeClass', version: YESHIVA_V,
    state: 'classState', slot: 'yeshivaMod', big: 'classroom', lr: false, fill: '#120c06',
    caption: [['ישיבה...', 12, '#ffe27a', 700], ['Loading the classroom', 8, '#fff', 500]],
  },
  plane: {
    scene: 'plane', module: 'js/plane/cabin.js', open: 'openPlane', close: 'closePlane', version: PLANE_V,
    state: 'cabinState', slot: 'planeMod', big: 'plane', lr: true, fill: '#0b2a5b',
    caption: [['עראפלאן...', 12, '#fff', 700], ['Boarding Skylark Airways', 8, '#cfe0ff', 700]],
  },
};

// The loaded modules, by slot name (the finale's slot is filled by the finale's host through the same
// loader; the dance layer's host fills the dance layer's and three.js's).
export const MODS = { sukkaMod: null, poolMod: null, yeshivaMod: null, planeMod: null, finaleMod: null, stageMod: null, threeMod: null };
