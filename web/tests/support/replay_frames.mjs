// The native replay tool's frames for the same keys, as RGBA hashes in the order it made them.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { inflateSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';

import { frameHash } from './frame_hash.mjs';

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const replayTool = process.env.LESSON_REPLAY ?? path.join(repository, 'build/lesson-replay');

// The RGBA pixels of one of the replay tool's frames: 8-bit indexed colour, not interlaced.
export function decodeFrame(png) {
  const chunks = {};
  const data = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IDAT') data.push(body);
    else chunks[type] = body;
    at += 12 + length;
  }
  const width = chunks.IHDR.readUInt32BE(0);
  const height = chunks.IHDR.readUInt32BE(4);
  if (chunks.IHDR[8] !== 8 || chunks.IHDR[9] !== 3 || chunks.IHDR[12] !== 0)
    throw new Error('a frame that is not 8-bit indexed colour without interlace');
  const filtered = inflateSync(Buffer.concat(data));
  const indices = Buffer.alloc(width * height);
  for (let y = 0; y < height; y += 1) {
    const filter = filtered[y * (width + 1)];
    const row = filtered.subarray(y * (width + 1) + 1, (y + 1) * (width + 1));
    for (let x = 0; x < width; x += 1) {
      const left = x > 0 ? indices[y * width + x - 1] : 0;
      const up = y > 0 ? indices[(y - 1) * width + x] : 0;
      const upLeft = x > 0 && y > 0 ? indices[(y - 1) * width + x - 1] : 0;
      indices[y * width + x] = (row[x] + predictor(filter, left, up, upLeft)) & 0xff;
    }
  }
  const rgba = new Uint8Array(width * height * 4);
  for (let i = 0; i < indices.length; i += 1) {
    chunks.PLTE.copy(rgba, i * 4, indices[i] * 3, indices[i] * 3 + 3);
    rgba[i * 4 + 3] = 255;
  }
  return rgba;
}

function predictor(filter, left, up, upLeft) {
  switch (filter) {
  case 0: return 0;
  case 1: return left;
  case 2: return up;
  case 3: return (left + up) >> 1;
  case 4: {
    const p = left + up - upLeft;
    const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
    return pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
  }
  default: throw new Error(`PNG filter ${filter}`);
  }
}

// Runs the replay tool on `keys` (a string of bytes), with `options` before them, and gives its
// exit status and the hashes of its frames before each wait and read, in order.
export function replayFrames(keys, options = []) {
  const folder = mkdtempSync(path.join(tmpdir(), 'lesson-frames-'));
  try {
    const run = spawnSync(replayTool, ['--frames', folder, ...options], { input: Buffer.from(keys, 'latin1') });
    if (run.error) throw run.error;
    const frames = readdirSync(folder).filter((name) => /^\d{5}\.png$/.test(name)).sort();
    return {
      status: run.status,
      frames: frames.map((name) => frameHash(decodeFrame(readFileSync(path.join(folder, name))))),
    };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
