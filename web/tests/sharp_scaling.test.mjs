// The page's picture size follows the desktop window's sharp rule, case for case: both are held
// to one table, tests/sharp_scaling_cases.csv (web/lesson_layout.js on its own).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import vm from 'node:vm';

const layout = vm.createContext({});
vm.runInContext(readFileSync(new URL('../lesson_layout.js', import.meta.url), 'utf8'), layout);

test('the picture in a space of device pixels is the size the window would give it', () => {
  const [, ...rows] = readFileSync(new URL('../../tests/sharp_scaling_cases.csv', import.meta.url), 'utf8')
    .split('\n').filter((line) => line !== '');
  assert.ok(rows.length > 0);
  for (const row of rows) {
    const [width, height, pictureWidth, pictureHeight] = row.split(',', 4).map(Number);
    const placed = layout.placeSurface(width, height);
    assert.deepEqual({ ...placed }, { width: pictureWidth, height: pictureHeight }, row);
  }
});
