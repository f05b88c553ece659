// The controls script: publishes GHInput, the twelve game buttons read from keyboard, touch pad and controllers.
import { createInput } from './create-input.js';

let storage = null;
try { storage = window.localStorage; } catch (e) { /* storage blocked: settings stay at their defaults */ }

window.GHInput = createInput({ win: window, doc: document, nav: navigator, storage });
