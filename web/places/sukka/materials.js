// The roof's materials, all cheap and unlit: the merged statics carry their light painted in as vertex
// colours (light.js); the baked bars and links have their shade in their colour. Files come from the
// visit's picture cache; small pictures are drawn on canvases.
import { drawLinen, drawOak, drawMat, drawBoard, drawFramed, drawRug, drawStucco, drawGlow, drawLink } from './pictures.js';
import { drawSoftShadow } from '../yeshiva/pictures.js';

export function makeMaterials(THREE, tex) {
  const lam = (o) => new THREE.MeshBasicMaterial({ vertexColors: true, ...o });
  const rep = { repeat: true };
  return {
    pavers: lam({ map: tex.file('roof-pavers.webp', rep) }),
    membrane: lam({ color: '#8d8f93' }),
    coping: lam({ color: '#b8bcc2' }),
    tar: lam({ color: '#55524f' }),
    brick: lam({ color: '#8a5a44' }),
    tankWood: lam({ color: '#7a5236' }),
    tankRoof: lam({ color: '#4a3a30' }),
    iron: new THREE.MeshBasicMaterial({ color: '#1b1b1e' }),
    alu: lam({ color: '#c9ced4' }),
    stucco: lam({ map: tex.drawn('stucco', 128, 128, drawStucco, rep) }),
    door: lam({ color: '#5a4a3e' }),
    hose: lam({ color: '#2f8a3a' }),
    glass: lam({ color: '#b8d4e4' }),
    binGreen: lam({ color: '#2f5a3a' }),
    canvasBlue: lam({ color: '#2f6fa8' }),
    oak: lam({ map: tex.drawn('oak', 256, 256, drawOak, rep) }),
    linen: lam({ map: tex.drawn('linen', 128, 128, drawLinen, rep) }), // closed boxes: their far faces need not be drawn
    gold: lam({ color: '#eaca82' }),
    mat: lam({ map: tex.drawn('mat', 256, 256, drawMat, rep), alphaTest: 0.45, side: THREE.DoubleSide }),
    bamboo: lam({ color: '#c8a45e' }),
    beam: lam({ color: '#8a6a3e' }),
    board: lam({ map: tex.drawn('board', 256, 160, drawBoard) }),
    framed: lam({ map: tex.drawn('framed', 384, 384, drawFramed) }),
    rug: lam({ map: tex.drawn('rug', 256, 512, drawRug) }),
    drape: lam({ color: '#8e2e45' }),
    cloth: lam({ color: '#fbf8f2' }),
    runner: lam({ color: '#2f6b45' }),
    runnerGold: lam({ color: '#e6c25a' }),
    plate: lam({ color: '#ffffff' }),
    charger: lam({ color: '#d9b25a' }),
    napkin: lam({ color: '#8e2e45' }),
    velvet: lam({ color: '#1f2f5a' }),
    chair: lam({ color: '#e9dcc4' }),
    chairFrame: lam({ color: '#c9a24a' }),
    highChair: lam({ color: '#a8784a' }),
    cord: new THREE.MeshBasicMaterial({ color: '#3a3024', side: THREE.DoubleSide }),
    glowMap: tex.drawn('glow', 64, 64, drawGlow),
    // the paper chains' links as flat loops, in the warm light under the roof
    link: new THREE.MeshBasicMaterial({ color: '#f0dcc0', map: tex.drawn('link', 32, 32, drawLink), alphaTest: 0.5, side: THREE.DoubleSide }),
    blob: new THREE.MeshBasicMaterial({ map: tex.drawn('blob', 64, 64, drawSoftShadow), transparent: true, depthWrite: false }),
  };
}
