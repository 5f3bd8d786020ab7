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

// The RGBA pixels of one of the replay tool's frames: indexed colour of 1, 2, 4 or 8 bits a
// pixel, not interlaced.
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
  const depth = chunks.IHDR[8];
  if (![1, 2, 4, 8].includes(depth) || chunks.IHDR[9] !== 3 || chunks.IHDR[12] !== 0)
    throw new Error('a frame that is not indexed colour without interlace');
  const filtered = inflateSync(Buffer.concat(data));
  // Filters work on bytes, each against the byte before (one pixel or more) and the row above.
  const stride = Math.ceil((width * depth) / 8);
  const bytes = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y += 1) {
    const filter = filtered[y * (stride + 1)];
    const row = filtered.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x += 1) {
      const left = x > 0 ? bytes[y * stride + x - 1] : 0;
      const up = y > 0 ? bytes[(y - 1) * stride + x] : 0;
      const upLeft = x > 0 && y > 0 ? bytes[(y - 1) * stride + x - 1] : 0;
      bytes[y * stride + x] = (row[x] + predictor(filter, left, up, upLeft)) & 0xff;
    }
  }
  // Pixels packed into a byte stand leftmost in its high bits.
  const perByte = 8 / depth;
  const mask = (1 << depth) - 1;
  const rgba = new Uint8Array(width * height * 4);
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) {
      const byte = bytes[y * stride + Math.floor(x / perByte)];
      const index = (byte >> ((perByte - 1 - (x % perByte)) * depth)) & mask;
      const at = (y * width + x) * 4;
      chunks.PLTE.copy(rgba, at, index * 3, index * 3 + 3);
      rgba[at + 3] = 255;
    }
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
