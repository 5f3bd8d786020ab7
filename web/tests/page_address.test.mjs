// What the page's address asks for (web/page_address.js on its own), on addresses made at
// random (asked what the fuzz target asks of its inputs) as well as by hand: nothing throws, a
// seed is a seed or nothing, and a pupil's name comes back as it was put in the address.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { addressPieces, addressProblem, settingsOf } from '../../fuzz/page_address_fuzz.mjs';

// A small generator of its own, so that a failure names the seed that made it.
function randomNumbers(seed) {
  let state = seed >>> 0;
  return (below) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state % below;
  };
}

test('any address gives settings of their kinds, a seed only in range', () => {
  for (let run = 0; run < 2000; run += 1) {
    const random = randomNumbers(run);
    let search = random(2) ? '?' : '';
    for (let count = random(12); count > 0; count -= 1) search += addressPieces[random(addressPieces.length)];
    assert.equal(addressProblem(search), '', `run ${run}: ${JSON.stringify(search)}`);
  }
});

test('a seed in range comes back, any other is no seed', () => {
  const cases = [
    ['?practice&seed=0', 0],
    ['?practice&seed=4294967295', 4294967295],
    ['?practice&seed=007', 7],
    ['?seed=12&practice', 12],
    ['?practice&seed=1&seed=2', 1, 'the first of two'],
    ['?practice&seed=4294967296', null, 'one past the largest'],
    ['?practice&seed=99999999999', null],
    ['?practice&seed=00000000001', null, 'more than ten digits'],
    ['?practice&seed=-1', null],
    ['?practice&seed=1e3', null],
    ['?practice&seed=0x10', null],
    ['?practice&seed=+1', null, "'+' is a space in an address"],
    ['?practice&seed=%201', null],
    ['?practice&seed=１', null, 'a digit outside ASCII'],
    ['?practice&seed=', null],
    ['?practice', null],
  ];
  for (const [search, seed, why] of cases) {
    assert.equal(settingsOf(search).seed, seed, why ?? search);
    assert.equal(settingsOf(search).practice, search.includes('practice'), search);
  }
  const random = randomNumbers(28);
  for (let run = 0; run < 1000; run += 1) {
    const seed = random(0x10000) * 0x10000 + random(0x10000);
    assert.equal(settingsOf(`?practice&seed=${seed}`).seed, seed);
  }
});

test('a pupil\'s name put in the address comes back as it was', () => {
  const characters = ['a', 'Z', ' ', '&', '=', '+', '%', '?', '#', ',', '"', "'", 'é', 'ß', '李', '😀', '\u200b'];
  const random = randomNumbers(64);
  for (let run = 0; run < 1000; run += 1) {
    let name = '';
    for (let count = 1 + random(20); count > 0; count -= 1) name += characters[random(characters.length)];
    assert.equal(settingsOf(`?practice&pupil=${encodeURIComponent(name)}&nowait`).pupil, name, name);
  }
  assert.equal(settingsOf('?pupil=Ann+Lee').pupil, 'Ann Lee', "'+' typed in an address is a space");
  assert.deepEqual({ ...settingsOf('') }, { pupil: '', practice: false, seed: null, checkUp: false, clock: '', nowait: false });
});
