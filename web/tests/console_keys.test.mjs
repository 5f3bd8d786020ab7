// Which key presses reach the lesson, and as what code (web/console_keys.js on its own).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import vm from 'node:vm';

const keys = vm.createContext({});
vm.runInContext(readFileSync(new URL('../console_keys.js', import.meta.url), 'utf8'), keys);

const press = (key, code, more = {}) => ({
  key, code, keyCode: 0, isComposing: false, ctrlKey: false, altKey: false, metaKey: false, shiftKey: false, ...more,
});

test('key presses give the console codes the desktop gives, characters from the layout', () => {
  const cases = [
    [press('k', 'KeyK'), 107],
    [press('K', 'KeyK', { shiftKey: true }), 75],
    [press('#', 'Digit3', { shiftKey: true }), 35, 'Shift+3 types the sign the layout shows'],
    [press('/', 'NumpadDivide'), 47],
    [press('7', 'Numpad7'), 55],
    [press('Home', 'Numpad7'), 55, 'a keypad digit with Num Lock off is still the digit'],
    [press(' ', 'Space'), 32],
    [press('Enter', 'Enter'), 13],
    [press('Enter', 'NumpadEnter'), 13],
    [press('Escape', 'Escape'), 27],
    [press('Backspace', 'Backspace'), 8],
    [press('Tab', 'Tab'), 9],
    [press('@', 'KeyQ', { ctrlKey: true, altKey: true }), 64, 'AltGr types its character'],
    [press('ArrowLeft', 'ArrowLeft'), 0, 'a key with no character is still one press'],
    [press('F1', 'F1'), 0],
    [press('F5', 'F5'), null, 'F5 reloads, as in any page'],
    [press('F11', 'F11'), null, "F11 is the browser's full screen"],
    [press('F12', 'F12'), null, 'F12 opens the developer tools'],
    [press('Delete', 'Delete'), 0],
    [press('é', 'Digit2'), 0, 'a character outside ASCII types nothing'],
    [press('Shift', 'ShiftLeft', { shiftKey: true }), null, 'a modifier alone is no press'],
    [press('CapsLock', 'CapsLock'), null],
    [press('Dead', 'BracketLeft'), null, 'a dead key waits for the character it makes'],
    [press('c', 'KeyC', { ctrlKey: true }), null, "Ctrl shortcuts are the browser's"],
    [press('v', 'KeyV', { metaKey: true }), null],
    [press('ArrowLeft', 'ArrowLeft', { altKey: true }), null],
    [press('a', 'KeyA', { isComposing: true }), null, "an input method's composition is its own"],
    [press('Process', 'KeyA', { keyCode: 229 }), null],
  ];
  for (const [event, expected, why] of cases)
    assert.equal(keys.consoleKey(event), expected, why ?? `${event.key} (${event.code})`);
});

test('Alt+Enter alone switches full screen', () => {
  assert.equal(keys.switchesFullScreen(press('Enter', 'Enter', { altKey: true })), true);
  assert.equal(keys.switchesFullScreen(press('Enter', 'NumpadEnter', { altKey: true })), true);
  assert.equal(keys.switchesFullScreen(press('Enter', 'Enter')), false);
  assert.equal(keys.switchesFullScreen(press('Enter', 'Enter', { altKey: true, ctrlKey: true })), false);
});
