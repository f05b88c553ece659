// The numbers the cloud ladder and the airliner share.
export const SKY_TOP = -136;     // world y of the cloud at the top of the ladder
export const SKY_CAM = -274;     // the camera's top edge while the player is up in the sky
export const SKY_COME = 6.8;     // seconds the plane takes to arrive
export const PLANE_COIN = 'plane';
