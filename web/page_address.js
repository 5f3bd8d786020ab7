// What the page's address asks for, read in one place whatever it holds: ?pupil=NAME names
// the pupil, ?practice runs a practice set instead of the lesson and &seed=N (0 to
// 4294967295, in decimal) that set, ?check-up runs the check-up; ?clock=TIME fixes the
// record's start and ?nowait ends every wait at once, for tests.
'use strict';

const largestSeed = 0xFFFFFFFF;

function pageAddressSettings(search) {
  const query = new URLSearchParams(search);
  const given = query.get('seed') ?? '';
  const seed = /^[0-9]{1,10}$/.test(given) && Number(given) <= largestSeed ? Number(given) : null;
  return {
    pupil: query.get('pupil') ?? '',
    practice: query.has('practice'),
    seed,  // null when none was given or the one given is no seed
    checkUp: query.has('check-up'),
    clock: query.get('clock') ?? '',
    nowait: query.has('nowait'),
  };
}
