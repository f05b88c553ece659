// Words the actors and pickups share, kept apart so each of their files can be read and tested alone: the
// foe kinds and whether Family Play is on.
import { save } from '../flow/save.js';

// The entity kinds that are foes: stomped, burnt, stamped on and knocked over by shells.
export const FOES = new Set(['soldier', 'hoplite', 'flyer', 'shield']);

// Whether Family Play is on.
export const famOn = () => !!(save.fam && save.fam.on);
