// The frame of a walkable place: its full-window overlay, the WebGL renderer with the shared settings,
// the field of view by the window's shape, the frame-time watch that drops the resolution once on a slow
// machine, and the tear-down that releases everything a scene holds.
import { isTouch } from './controls3d.js';
import { DT_MAX } from './walk3d.js';

// The overlay: a fixed element over the whole window (level 40), black, no scrolling or selection, holding
// the full-size canvas. Returns { overlay, canvas }.
export function makeOverlay(id) {
  const overlay = document.createElement('div');
  overlay.id = id;
  overlay.style.cssText = 'position:fixed;inset:0;z-index:40;background:#000;touch-action:none;user-select:none;'
    + '-webkit-user-select:none;font-family:Rubik,Arial,sans-serif;overflow:hidden';
  const canvas = document.createElement('canvas');
  canvas.style.cssText = 'position:absolute;inset:0;width:100%;height:100%;display:block;touch-action:none';
  overlay.appendChild(canvas);
  document.body.appendChild(overlay);
  return { overlay, canvas };
}

// A button on the overlay: text, CSS position, and what a press does.
export function overlayButton(overlay, text, css, onPress) {
  const b = document.createElement('button');
  b.textContent = text;
  b.style.cssText = 'position:absolute;z-index:4;padding:8px 14px;border:0;border-radius:12px;background:rgba(16,20,34,.72);'
    + `color:#fff;font:600 15px Rubik,Arial,sans-serif;cursor:pointer;${css}`;
  b.addEventListener('pointerdown', (e) => { e.stopPropagation(); e.preventDefault(); onPress(); });
  overlay.appendChild(b);
  return b;
}

// A card of lines in the middle of the overlay that shows for a while and then fades: show(lines, seconds, t)
// with lines of [text, font, colour] (each line runs in its own direction, a Yiddish one right to left, its
// "!" after the last word), hide(t), and tick(t) once a frame.
export function hintCard(overlay, css = 'top:20%') {
  const el = document.createElement('div');
  el.style.cssText = 'position:absolute;left:50%;transform:translateX(-50%);z-index:3;text-align:center;color:#fff;'
    + `background:rgba(12,10,8,.62);padding:10px 18px;border-radius:14px;pointer-events:none;width:max-content;max-width:90vw;${css}`;
  overlay.appendChild(el);
  let until = Infinity;
  return {
    el,
    show(lines, seconds, t) {
      el.replaceChildren(...lines.map(([words, font, colour]) => {
        const d = document.createElement('div');
        d.textContent = words;
        d.dir = 'auto';
        d.style.cssText = `font:${font};color:${colour};margin:2px 0`;
        return d;
      }));
      el.style.transition = 'none';
      el.style.opacity = '1';
      until = t + seconds;
    },
    hide(t) { until = Math.min(until, t); },
    tick(t) {
      if (t < until || el.style.opacity === '0') return;
      el.style.transition = 'opacity 1s';
      el.style.opacity = '0';
    },
  };
}

export const pixelRatio = () => Math.min(window.devicePixelRatio || 1, isTouch() ? 1.4 : 2);
export const fovFor = (w, h) => (w / h < 1.2 ? 76 : 64);

// Whether WebGL runs on the processor (a software renderer such as SwiftShader): there the places leave out
// their costliest touches (prefiltered reflections, the softest shadow filter) to keep their frame rate.
export function isSoftwareGL(renderer) {
  try {
    const gl = renderer.getContext();
    const info = gl.getExtension('WEBGL_debug_renderer_info');
    const name = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
    return /swiftshader|llvmpipe|software|softpipe/i.test(name);
  } catch {
    return false;
  }
}

// Whether this browser's WebGL runs on the processor, asked of a throw-away context before the real one is
// made (antialiasing can only be chosen when a context is created).
export function probeSoftwareGL() {
  const c = document.createElement('canvas');
  const gl = c.getContext('webgl2') || c.getContext('webgl');
  if (!gl) return false;
  const soft = isSoftwareGL({ getContext: () => gl });
  const lose = gl.getExtension('WEBGL_lose_context');
  if (lose) lose.loseContext();
  return soft;
}

// The share of the window's pixels a software renderer draws (the page scales the picture up): its cost grows
// with the pixels drawn, and at 1280 x 720 this is what keeps such a room near 60 frames a second.
export const SOFT_PIXEL_RATIO = 0.5;

// The renderer on canvas: high-performance, sRGB output. On a graphics card: antialiased, soft shadow maps
// (drawn only when asked through shadowMap.needsUpdate, since the rooms' lights and most of what casts stand
// still; o.cheap, a place that paints its light and shadows in, never gets them). On a software renderer
// (renderer.software): no antialiasing, no shadow maps, and SOFT_PIXEL_RATIO, since those cost most there.
export function makeRenderer(THREE, canvas, o = {}) {
  const soft = probeSoftwareGL();
  const r = new THREE.WebGLRenderer({ canvas, antialias: !soft, powerPreference: 'high-performance' });
  r.outputColorSpace = THREE.SRGBColorSpace;
  r.software = soft || isSoftwareGL(r);
  r.shadowMap.enabled = !o.cheap && !r.software;
  r.shadowMap.type = THREE.PCFSoftShadowMap;
  r.shadowMap.autoUpdate = false;
  r.shadowMap.needsUpdate = true;
  r.setPixelRatio(r.software ? SOFT_PIXEL_RATIO : pixelRatio());
  r.setSize(window.innerWidth, window.innerHeight, false);
  return r;
}

// A lit surface's material: physically based on a graphics card; on a software renderer the far cheaper
// diffuse one with the same picture and colour (roughness, metalness and reflections left out).
export function litMaterial(THREE, renderer, params) {
  if (!renderer.software) return new THREE.MeshStandardMaterial(params);
  const { roughness, metalness, envMapIntensity, ...rest } = params;
  return new THREE.MeshLambertMaterial(rest);
}

// Reading sRGB pictures costs a software renderer about as much as the rest of a pixel's work: there every
// material under root (shader materials aside) gets its pictures as they are stored and turns them to linear
// light in its shader instead. Call it again after adding to the scene; what is done already is skipped.
export function decodeColoursInShader(THREE, renderer, root) {
  if (!renderer.software) return;
  const srgb = (t) => t && t.colorSpace === THREE.SRGBColorSpace;
  const linearise = (t) => {
    t.colorSpace = THREE.NoColorSpace;
    if (t.image) t.needsUpdate = true;
  };
  root.traverse((o) => {
    for (const m of [].concat(o.material || [])) {
      if (m.isShaderMaterial || m.userData.coloursInShader) continue;
      const map = srgb(m.map) || (m.map && m.map.userData.coloursInShader);
      const emissive = srgb(m.emissiveMap) || (m.emissiveMap && m.emissiveMap.userData.coloursInShader);
      if (!map && !emissive) continue;
      for (const t of [map && m.map, emissive && m.emissiveMap]) {
        if (t && !t.userData.coloursInShader) { linearise(t); t.userData.coloursInShader = true; }
      }
      m.userData.coloursInShader = true;
      m.onBeforeCompile = (shader) => {
        if (map) {
          shader.fragmentShader = shader.fragmentShader.replace('#include <map_fragment>',
            '#ifdef USE_MAP\n\tdiffuseColor *= sRGBTransferEOTF( texture2D( map, vMapUv ) );\n#endif');
        }
        if (emissive) {
          shader.fragmentShader = shader.fragmentShader.replace('#include <emissivemap_fragment>',
            '#ifdef USE_EMISSIVEMAP\n\ttotalEmissiveRadiance *= sRGBTransferEOTF( texture2D( emissiveMap, vEmissiveMapUv ) ).rgb;\n#endif');
        }
      };
      m.customProgramCacheKey = () => `coloursInShader${map ? 1 : 0}${emissive ? 1 : 0}`;
      m.needsUpdate = true;
    }
  });
}

// Keeps the renderer and camera at the window's size; fit(fov) each frame (fov: a fixed field of view,
// else the one the window's shape asks for).
export function viewFitter(renderer, cam) {
  let w0 = 0, h0 = 0;
  return (fov) => {
    const w = window.innerWidth, h = Math.max(1, window.innerHeight);
    if (w !== w0 || h !== h0) { renderer.setSize(w, h, false); w0 = w; h0 = h; }
    cam.aspect = w / h;
    cam.fov = fov ?? fovFor(w, h);
    cam.updateProjectionMatrix();
  };
}

// The frame-time watch: an average of frame times (ms); after 90 frames above slowMs, the pixel ratio drops
// once: to 1 at most, and on a software renderer to three quarters of what it was. Unless given, slow is 40 ms,
// and 22 ms on a software renderer (a room that cannot keep a 60 Hz display there draws fewer pixels).
export function makeFrameWatch(renderer, slowMs = renderer.software ? 22 : 40) {
  const w = { avg: 16, n: 0, dropped: false };
  w.tick = (ms) => {
    w.avg = 0.95 * w.avg + 0.05 * ms;
    w.n++;
    if (!w.dropped && w.n > 90 && w.avg > slowMs) {
      w.dropped = true;
      const now = renderer.getPixelRatio();
      renderer.setPixelRatio(renderer.software ? now * 0.75 : Math.min(now, 1));
    }
  };
  return w;
}

// A place's frame loop: while alive() holds, every animation frame steps st by the time since the last one
// (from st.last, capped at DT_MAX seconds) and feeds st.watch when it has one; an error of a frame is logged
// and the loop goes on.
export function startFrames(st, alive, step) {
  const frame = (now) => {
    if (!alive()) return;
    st.raf = requestAnimationFrame(frame);
    const ms = now - st.last;
    st.last = now;
    try {
      step(st, Math.min(DT_MAX, Math.max(0, ms / 1000)));
      if (st.watch) st.watch.tick(ms);
    } catch (e) {
      console.error(e);
    }
  };
  st.raf = requestAnimationFrame(frame);
}

// Runs each release step in its own guard, so one failing step does not stop the rest.
export function releaseAll(steps) {
  for (const step of steps) {
    try { step(); } catch (e) { console.error(e); }
  }
}

// Disposes every geometry, material and texture the scene holds, the environment map and the renderer,
// and asks the renderer to drop its WebGL context.
export function disposeScene(scene, renderer) {
  const seen = new Set();
  const drop = (x) => { if (x && !seen.has(x)) { seen.add(x); try { x.dispose(); } catch (e) { console.error(e); } } };
  scene.traverse((o) => {
    drop(o.geometry);
    for (const m of [].concat(o.material || [], o.customDepthMaterial || [])) {
      for (const v of Object.values(m)) if (v && v.isTexture) drop(v);
      if (m.uniforms) for (const u of Object.values(m.uniforms)) if (u && u.value && u.value.isTexture) drop(u.value);
      drop(m);
    }
    if (o.shadow && o.shadow.map) drop(o.shadow.map);
  });
  if (scene.environment) drop(scene.environment);
  if (scene.background && scene.background.isTexture) drop(scene.background);
  if (renderer) {
    releaseAll([() => renderer.dispose(), () => renderer.forceContextLoss()]);
  }
}
