// The cabin windows, all of them quads in one plain mesh drawn by one shader: the rounded reveal, the thin bezel,
// the pane with faint reflections, a pull-down blind at one of six heights, and the view. The view is a
// distant picture looked at through the glass: it is sampled by the direction from the eye, so it shifts as
// a far view does; on the ground the airport scrolls by with the speed, once airborne the sky above the
// clouds drifts and sinks with the altitude while two layers of soft clouds (a noise picture) stream aft past the window.
import { CABIN } from './layout.js';

const W = 0.4, H = 0.56, GAP = 0.53;
const BLINDS = [0, 0, 0.12, 0.3, 0.55, 0.85];

// Window places: every GAP metres on both sides, none over the door; the blind by a fixed pattern from the
// place, the left windows beside 1A always open.
export function windowPlaces() {
  const out = [];
  let i = 0;
  for (let z = 3.0; z > CABIN.aft + 0.4; z -= GAP, i++) {
    for (const side of [-1, 1]) {
      if (side < 0 && z > 1.9) continue;
      const open = side < 0 && z >= -1.2 && z <= 1.5;
      out.push({ side, z, blind: open ? 0 : BLINDS[(i * 5 + (side > 0 ? 3 : 0)) % 6] });
    }
  }
  return out;
}

const VERT = `
attribute float aBlind;
attribute float aSide;
varying vec2 vUv;
varying vec3 vWorld;
varying float vBlind;
varying float vSide;
void main() {
  vUv = uv;
  vBlind = aBlind;
  vSide = aSide;
  vec4 w = modelMatrix * vec4(position, 1.0);
  vWorld = w.xyz;
  gl_Position = projectionMatrix * viewMatrix * w;
}`;

const FRAG = `
uniform sampler2D uGround;
uniform sampler2D uSky;
uniform sampler2D uNoise;
uniform float uGroundU;
uniform float uSkyU;
uniform float uSkyV;
uniform float uAir;
uniform float uDrift;
uniform float uClouds;
varying vec2 vUv;
varying vec3 vWorld;
varying float vBlind;
varying float vSide;

float box(vec2 p, vec2 b, float r) {
  vec2 q = abs(p) - b + r;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
  vec2 m = (vUv - 0.5) * vec2(${W.toFixed(2)}, ${H.toFixed(2)});
  float outer = box(m, vec2(${(W / 2).toFixed(3)}, ${(H / 2).toFixed(3)}), 0.1);
  if (outer > 0.0) discard;
  float pane = box(m, vec2(0.115, 0.19), 0.075);
  vec3 col;
  if (pane > 0.014) {
    float k = smoothstep(0.0, 0.06, pane);
    col = mix(vec3(0.80, 0.79, 0.76), vec3(0.94, 0.93, 0.90), k);
  } else if (pane > 0.0) {
    col = vec3(0.42, 0.43, 0.46);
  } else {
    vec3 d = normalize(vWorld - cameraPosition);
    float along = atan(d.z * vSide, abs(d.x));
    float elev = asin(clamp(d.y, -1.0, 1.0));
    float u = along * 0.5 + vSide * 0.25;
    vec3 ground = texture2D(uGround, vec2(u + vSide * uGroundU, clamp(0.42 + elev * 0.75, 0.02, 0.98))).rgb;
    vec3 sky = texture2D(uSky, vec2(u + vSide * uSkyU, clamp(0.58 - uSkyV + elev * 0.75, 0.02, 0.98))).rgb;
    col = mix(ground, sky, uAir);
    vec2 c = vec2(along * 0.6 + vSide * uDrift, elev * 1.2);
    float far = smoothstep(0.5, 0.78, texture2D(uNoise, c * 1.4 + 0.37).r);
    float near = smoothstep(0.55, 0.8, texture2D(uNoise, vec2(c.x * 0.7 + vSide * uDrift * 0.6, c.y * 0.7)).r);
    col = mix(col, vec3(0.96, 0.97, 1.0), far * 0.6 * uAir * uClouds);
    col = mix(col, vec3(1.0), near * 0.8 * uAir * uClouds);
    col += 0.05 * smoothstep(0.02, 0.0, abs(m.x + m.y * 0.6 - 0.03));
    float top = 0.19 - vBlind * 0.38;
    if (m.y > top) col = m.y < top + 0.012 ? vec3(0.55, 0.56, 0.6) : vec3(0.9, 0.89, 0.86);
  }
  gl_FragColor = vec4(col, 1.0);
  #include <colorspace_fragment>
}`;

// The windows as one mesh added to scene (every quad written out: a software renderer draws the copies of
// an instanced draw one by one); returns { mesh, uniforms, places }.
export function buildWindows(THREE, scene, tex) {
  const places = windowPlaces();
  const quad = new THREE.PlaneGeometry(W, H);
  const uniforms = {
    uGround: { value: tex.view('win-ground.webp') }, uSky: { value: tex.view('win-sky.webp') }, uNoise: { value: tex.clouds() },
    uGroundU: { value: 0 }, uSkyU: { value: 0 }, uSkyV: { value: 0.38 }, uAir: { value: 0 }, uDrift: { value: 0 }, uClouds: { value: 1 },
  };
  const mat = new THREE.ShaderMaterial({ uniforms, vertexShader: VERT, fragmentShader: FRAG });
  const corners = quad.attributes.position.count;
  const pos = [], uv = [], blind = [], side = [], index = [];
  const m4 = new THREE.Matrix4(), q = new THREE.Quaternion(), up = new THREE.Vector3(0, 1, 0), one = new THREE.Vector3(1, 1, 1);
  const v = new THREE.Vector3();
  const x = CABIN.tubeR - 0.025;
  places.forEach((p, i) => {
    q.setFromAxisAngle(up, -p.side * Math.PI / 2);
    m4.compose(new THREE.Vector3(p.side * x, CABIN.tubeY + 0.02, p.z), q, one);
    for (let k = 0; k < corners; k++) {
      v.fromBufferAttribute(quad.attributes.position, k).applyMatrix4(m4);
      pos.push(v.x, v.y, v.z);
      uv.push(quad.attributes.uv.getX(k), quad.attributes.uv.getY(k));
      blind.push(p.blind);
      side.push(p.side);
    }
    for (let k = 0; k < quad.index.count; k++) index.push(i * corners + quad.index.getX(k));
  });
  quad.dispose();
  const geo = new THREE.BufferGeometry();
  geo.setAttribute('position', new THREE.Float32BufferAttribute(pos, 3));
  geo.setAttribute('uv', new THREE.Float32BufferAttribute(uv, 2));
  geo.setAttribute('aBlind', new THREE.Float32BufferAttribute(blind, 1));
  geo.setAttribute('aSide', new THREE.Float32BufferAttribute(side, 1));
  geo.setIndex(index);
  const mesh = new THREE.Mesh(geo, mat);
  mesh.frustumCulled = false;
  scene.add(mesh);
  return { mesh, uniforms, places };
}
