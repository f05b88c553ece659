// Every set piece of the game, one import a file; each file registers itself with the tables of
// registry.js. A new set piece adds its file and one line here.
import './film.js';
import './street-flip.js';
import './street-door.js';
import './street-ladder.js';
import './street-ostrel.js';
import './street-gate.js';
import './street-drone.js';
import './sky-ladder.js';
import './chomp.js';
import './fight.js';
import './swings.js';
import './dance.js';
import './tiblo.js';
import './sedra.js';
import './gallery.js';
import './paint.js';
import './hostess.js';
import './king.js';
import './copier.js';
import './band.js';
import './studio.js';
import './dips.js';
