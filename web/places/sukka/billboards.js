// Many small upright pictures in one draw: flower balls, fruit, lanterns, chandeliers, cups, candlesticks
// and the soft glows round the lights. Each is a quad that the vertex shader turns about the vertical to
// face the camera, with its own cell of one picture sheet; glows are drawn additively and twinkle.
import { storedColour } from '../stored3d.js';

const VERT = `
attribute vec3 aPos;
attribute vec2 aSize;
attribute vec4 aRect;
attribute float aPhase;
uniform float uTime;
uniform float uTwinkle;
varying vec2 vUv;
varying float vGlow;
void main() {
  vec3 toCam = cameraPosition - aPos;
  toCam.y = 0.0;
  vec3 fwd = normalize(toCam + vec3(1e-4, 0.0, 0.0));
  vec3 right = vec3(fwd.z, 0.0, -fwd.x);
  vec3 p = aPos + right * (position.x * aSize.x) + vec3(0.0, position.y * aSize.y, 0.0);
  vUv = aRect.xy + uv * aRect.zw;
  vGlow = 1.0 - uTwinkle * (0.5 + 0.5 * sin(uTime * 3.1 + aPhase));
  gl_Position = projectionMatrix * viewMatrix * vec4(p, 1.0);
}`;

const FRAG = `
uniform sampler2D map;
uniform vec3 uTint;
varying vec2 vUv;
varying float vGlow;
void main() {
  vec4 c = texture2D(map, vUv);
#ifdef ADDITIVE
#ifdef STORED
  c.rgb *= c.rgb; // added in stored values: the glow's faint edge kept as faint as in linear light
#endif
  gl_FragColor = vec4(c.rgb * uTint * vGlow, c.a * vGlow);
#else
  if (c.a < 0.5) discard;
  gl_FragColor = vec4(c.rgb * uTint * vGlow, 1.0);
#endif
#ifndef STORED
  #include <tonemapping_fragment>
  #include <colorspace_fragment>
#endif
}`;

// items: [{ x, y, z (the quad's bottom middle), w, h, rect: [u, v, du, dv] in the sheet (v from the bottom),
// phase }]. o: additive (glows), twinkle (0…1), tint. With a map read as stored (stored3d.js) the batch
// works in stored values, tint included (cheaper on a software renderer). Returns { mesh, update(t), dispose() }.
export function makeBillboards(THREE, map, items, o = {}) {
  // every quad's four corners written out (not instanced: a software renderer draws instances one by one)
  const quad = new THREE.PlaneGeometry(1, 1);
  quad.translate(0, 0.5, 0);
  const n = items.length, corner = quad.attributes.position.array, cornerUv = quad.attributes.uv.array;
  const position = new Float32Array(n * 12), uv = new Float32Array(n * 8), pos = new Float32Array(n * 12);
  const size = new Float32Array(n * 8), rect = new Float32Array(n * 16), phase = new Float32Array(n * 4), index = [];
  items.forEach((it, i) => {
    position.set(corner, i * 12);
    uv.set(cornerUv, i * 8);
    for (let k = 0; k < 4; k++) {
      const v = i * 4 + k;
      pos.set([it.x, it.y, it.z], v * 3);
      size.set([it.w, it.h], v * 2);
      rect.set(it.rect || [0, 0, 1, 1], v * 4);
      phase[v] = it.phase ?? i * 1.7;
    }
    for (const k of quad.index.array) index.push(i * 4 + k);
  });
  const stored = !!map.userData.coloursInShader;
  const geo = new THREE.BufferGeometry();
  geo.setIndex(index);
  geo.setAttribute('position', new THREE.BufferAttribute(position, 3));
  geo.setAttribute('uv', new THREE.BufferAttribute(uv, 2));
  geo.setAttribute('aPos', new THREE.BufferAttribute(pos, 3));
  geo.setAttribute('aSize', new THREE.BufferAttribute(size, 2));
  geo.setAttribute('aRect', new THREE.BufferAttribute(rect, 4));
  geo.setAttribute('aPhase', new THREE.BufferAttribute(phase, 1));
  const mat = new THREE.ShaderMaterial({
    vertexShader: VERT,
    fragmentShader: FRAG,
    uniforms: {
      map: { value: map }, uTime: { value: 0 }, uTwinkle: { value: o.twinkle || 0 },
      uTint: { value: stored ? storedColour(THREE, o.tint || '#ffffff') : new THREE.Color(o.tint || '#ffffff') },
    },
    // programs of their own: a software renderer runs both sides of a branch
    defines: { ...(o.additive ? { ADDITIVE: 1 } : {}), ...(stored ? { STORED: 1 } : {}) },
    transparent: !!o.additive,
    depthWrite: !o.additive,
    blending: o.additive ? THREE.AdditiveBlending : THREE.NormalBlending,
  });
  const mesh = new THREE.Mesh(geo, mat);
  mesh.frustumCulled = false;
  // pictures before the roof covering and walls behind them (their hidden pixels are then skipped), glows last
  mesh.renderOrder = o.additive ? 5 : -1;
  mesh.userData.turns = true;
  quad.dispose();
  return {
    mesh,
    update(t) { mat.uniforms.uTime.value = t; },
    dispose() { geo.dispose(); mat.dispose(); },
  };
}

// The sheet cell of a deco item as a rect for makeBillboards (v counted from the sheet's bottom).
export function sheetRect(layout, id) {
  const c = layout.items[id];
  return [c.x / layout.w, 1 - (c.y + c.h) / layout.h, c.w / layout.w, c.h / layout.h];
}
