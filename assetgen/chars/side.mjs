export function drawSide() {}
