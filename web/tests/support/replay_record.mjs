// The results record the native replay tool writes for a series of runs into one file.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { replayTool } from './replay_frames.mjs';

// `runs`: each { keys, clock, pupil?, more? } (`more`: further options, as ['--check-up']);
// gives the file's bytes after all of them.
export function replayRecord(runs) {
  const folder = mkdtempSync(path.join(tmpdir(), 'lesson-record-'));
  try {
    const file = path.join(folder, 'results.csv');
    for (const { keys, clock, pupil, more = [] } of runs) {
      const options = ['--results', file, '--clock', clock, ...(pupil ? ['--pupil', pupil] : []), ...more];
      const run = spawnSync(replayTool, options, { input: Buffer.from(keys, 'latin1') });
      if (run.error) throw run.error;
    }
    return readFileSync(file);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
