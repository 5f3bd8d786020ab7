// What a key press is to the lesson, as the console would report it: 27 ESC, 13 Enter, 8
// Backspace, 9 Tab, the character of a printable key (from the layout, so Shift+digit gives
// its sign), 0 for a key with no character (cursor, function and editing keys). Null for a
// press the lesson never sees: a modifier or lock key alone, a Ctrl/Cmd or Alt shortcut (the
// browser's), F5, F11 and F12 (reload, full screen and the developer tools stay the browser's),
// or a key of an input method's composition.
'use strict';

const consoleKeyCodes = { Escape: 27, Enter: 13, Backspace: 8, Tab: 9 };
const keysWithoutPress = new Set([
  'Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'OS', 'Hyper', 'Super', 'Fn', 'FnLock',
  'CapsLock', 'NumLock', 'ScrollLock', 'Symbol', 'SymbolLock', 'Dead', 'Process',
  'Unidentified', 'Compose',
]);
const browserKeys = new Set(['F5', 'F11', 'F12']);

function switchesFullScreen(event) {
  return event.altKey && !event.ctrlKey && !event.metaKey && event.key === 'Enter';
}

function consoleKey(event) {
  if (event.isComposing || event.keyCode === 229 || browserKeys.has(event.key)) return null;
  // Keypad digits are digits whether Num Lock is on or not.
  const keypadDigit = /^Numpad([0-9])$/.exec(event.code);
  if (keypadDigit) return keypadDigit[1].charCodeAt(0);
  const printable = event.key.length === 1 && event.key >= ' ' && event.key <= '~';
  // AltGr reports Ctrl and Alt together; the character it gives is the pupil's.
  const altGraph = event.ctrlKey && event.altKey && printable;
  if ((event.ctrlKey || event.metaKey || event.altKey) && !altGraph) return null;
  if (event.key in consoleKeyCodes) return consoleKeyCodes[event.key];
  if (printable) return event.key.charCodeAt(0);
  if (keysWithoutPress.has(event.key)) return null;
  return 0;
}
