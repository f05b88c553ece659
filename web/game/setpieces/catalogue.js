// Every set piece of the game, one import a file; each file registers itself with the tables of
// registry.js. A new set piece adds its file and one line here.
import './film.js';
