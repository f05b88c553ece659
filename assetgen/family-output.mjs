// The writer a family draws into: out.picture encodes a canvas, out.file writes bytes, out.extra writes
// beside the served tree. Everything lands in a private work folder; the runner moves it into place only
// after the family finished, so a failure never leaves a half-written tree.
import fs from 'node:fs';
import path from 'node:path';

const ENCODERS = {
  webp: (canvas, quality) => canvas.encodeSync('webp', quality),
  jpg: (canvas, quality) => canvas.encodeSync('jpeg', quality),
  png: (canvas) => canvas.encodeSync('png'),
};

// A served path is relative, forward-slashed and stays inside the tree.
export function checkRelativePath(rel) {
  if (typeof rel !== 'string' || !rel || rel.startsWith('/') || rel.includes('\\') ||
      rel.split('/').some((p) => p === '' || p === '.' || p === '..')) {
    throw new Error(`assetgen: "${rel}" is not a plain relative path`);
  }
  return rel;
}

export function createFamilyOutput(workDir) {
  const files = [], extras = [], pictures = [];
  const write = (base, rel, bytes) => {
    const to = path.join(base, checkRelativePath(rel));
    fs.mkdirSync(path.dirname(to), { recursive: true });
    fs.writeFileSync(to, bytes);
  };
  const out = {
    file(rel, bytes) {
      if (files.includes(rel)) throw new Error(`assetgen: ${rel} written twice`);
      write(path.join(workDir, 'out'), rel, bytes);
      files.push(rel);
    },
    extra(name, bytes) {
      if (extras.includes(name)) throw new Error(`assetgen: extra ${name} written twice`);
      write(path.join(workDir, 'extra'), name, bytes);
      extras.push(name);
    },
    // Encodes canvas as webp (default), png or jpg; quality 0-100 for the lossy two.
    picture(rel, canvas, { format = 'webp', quality = 90, extra = false } = {}) {
      const encode = ENCODERS[format];
      if (!encode) throw new Error(`assetgen: unknown picture format ${format} for ${rel}`);
      const bytes = encode(canvas, quality);
      if (extra) out.extra(rel, bytes); else out.file(rel, bytes);
      pictures.push({ path: rel, width: canvas.width, height: canvas.height, extra });
    },
  };
  return { out, record: () => ({ files: [...files], extras: [...extras], pictures: [...pictures] }) };
}
