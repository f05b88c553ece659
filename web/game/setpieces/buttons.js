// A set piece taking the player's buttons and giving them back: while an owner holds them the player's
// update sees no button down (the pause check still runs). Released on every level load.
let owner = null;

export function takeButtons(who) { owner = who; }

// Gives the buttons back when `who` holds them (any owner when who is omitted).
export function releaseButtons(who) {
  if (who === undefined || owner === who) owner = null;
}

export const buttonsTaken = () => owner !== null;
