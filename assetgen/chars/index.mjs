// The 23 family members: for each, the front idle, the back view, running, jumping and a square portrait,
// plus a side-on idle for the three youngest, into assets/chars/<id>/. All drawn by one parametric figure
// from the table in people.mjs.
import { PEOPLE, SIDE_IDLE } from './people.mjs';
import { standingPicture, sidePicture, portraitPicture } from './render.mjs';
import { settle } from '../kit/index.mjs';

// Every picture of one person: [file name, draw].
export function picturesOf(person) {
  const list = [
    ['idle', () => standingPicture(person, 'front').canvas],
    ['back', () => standingPicture(person, 'back').canvas],
    ['run', () => sidePicture(person, 'run').canvas],
    ['jump', () => sidePicture(person, 'jump').canvas],
    ['portrait', () => portraitPicture(person).canvas],
  ];
  if (SIDE_IDLE.includes(person.id)) list.push(['idle_side', () => sidePicture(person, 'stand').canvas]);
  return list;
}

export default {
  name: 'chars',
  async make(out) {
    for (const person of PEOPLE) {
      for (const [name, draw] of picturesOf(person)) {
        out.picture(`assets/chars/${person.id}/${name}.webp`, draw(), { format: 'webp', quality: 92 });
        await settle();
      }
    }
  },
};
