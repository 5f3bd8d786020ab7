// The page's address (web/page_address.js) on any text, run as the fuzz check runs every target:
//   node fuzz/page_address_fuzz.mjs -max_total_time=SECONDS [-artifact_prefix=PREFIX] CORPUS...
// Each input is an address of the corpus changed at random, by pieces of addresses and by any
// UTF-16 code unit, lone surrogates too. Its settings must be of their kinds, with a seed only
// in range. An input that breaks that is written to PREFIX and its hash, and the run ends with 1.
// The page's tests ask the same of addresses of their own (addressProblem).
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';

const page = vm.createContext({ URLSearchParams });
vm.runInContext(readFileSync(new URL('../web/page_address.js', import.meta.url), 'utf8'), page);
export const settingsOf = (search) => page.pageAddressSettings(search);

// What is wrong with the settings the page reads from `search`, or '' when nothing is.
export function addressProblem(search) {
  let settings;
  try {
    settings = settingsOf(search);
  } catch (error) {
    return `reading it threw ${error}`;
  }
  for (const name of ['pupil', 'clock'])
    if (typeof settings[name] !== 'string') return `${name} is not text`;
  for (const name of ['practice', 'nowait', 'checkUp'])
    if (typeof settings[name] !== 'boolean') return `${name} is not true or false`;
  if (settings.seed === null) return '';
  if (!Number.isInteger(settings.seed) || settings.seed < 0 || settings.seed > 0xFFFFFFFF)
    return `the seed ${settings.seed} is out of range`;
  if (settings.seed !== Number(new URLSearchParams(search).get('seed')))
    return `the seed ${settings.seed} is not the one given`;
  return '';
}

// The pieces an address is made of, the ones that take some reading among them.
export const addressPieces = ['practice', 'seed', 'pupil', 'clock', 'nowait', 'check-up', '=', '&', '?', '+',
  '%', '%2', '%26', '%3D', '%FF', '%E2%82', '0', '7', '4294967295', '4294967296', '-', ' ', 'é', '😀', '\u0000',
  ';', '#'];

function changedAtRandom(text, seeds) {
  const at = () => Math.floor(Math.random() * (text.length + 1));
  for (let edits = 1 + Math.floor(Math.random() * 8); edits > 0; edits -= 1) {
    const where = at();
    switch (Math.floor(Math.random() * 4)) {
      case 0:
        text = text.slice(0, where) + addressPieces[Math.floor(Math.random() * addressPieces.length)] + text.slice(where);
        break;
      case 1:
        text = text.slice(0, where) + String.fromCharCode(Math.floor(Math.random() * 0x10000)) + text.slice(where);
        break;
      case 2:
        text = text.slice(0, where) + text.slice(where + 1 + Math.floor(Math.random() * 4));
        break;
      default: {
        const other = seeds[Math.floor(Math.random() * seeds.length)];
        text = text.slice(0, where) + other.slice(Math.floor(Math.random() * (other.length + 1)));
      }
    }
  }
  return text;
}

function run(argumentsGiven) {
  let seconds = 60;
  let prefix = './';
  const folders = [];
  for (const argument of argumentsGiven) {
    if (argument.startsWith('-max_total_time=')) seconds = Number(argument.slice('-max_total_time='.length));
    else if (argument.startsWith('-artifact_prefix=')) prefix = argument.slice('-artifact_prefix='.length);
    else if (!argument.startsWith('-')) folders.push(argument);
  }
  const seeds = [''];
  for (const folder of folders)
    for (const name of readdirSync(folder)) seeds.push(readFileSync(join(folder, name), 'utf8'));
  const end = Date.now() + seconds * 1000;
  let runs = 0;
  while (Date.now() < end) {
    for (let batch = 0; batch < 1000; batch += 1, runs += 1) {
      const search = runs < seeds.length ? seeds[runs] : changedAtRandom(seeds[runs % seeds.length], seeds);
      const problem = addressProblem(search);
      if (problem) {
        const artifact = prefix + createHash('sha1').update(search).digest('hex');
        writeFileSync(artifact, search);
        console.log(`${JSON.stringify(search)}: ${problem}\nwritten to ${artifact}`);
        return 1;
      }
    }
  }
  console.log(`stat::number_of_executed_units: ${runs}`);
  return 0;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) process.exitCode = run(process.argv.slice(2));
