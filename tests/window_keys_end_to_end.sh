#!/usr/bin/env bash
# Which keys the lesson takes in a real window (a virtual X display with a small window
# manager, keys sent with xdotool): only keys pressed once a pause or a prompt is shown. A
# second Enter after an answer and a key during the wait that follows are dropped; Space three
# times during the "EXAMPLE 1" card passes no pause; a held key passes one pause; a German
# layout types "4/5" at an answer and "/" at a pause; SIGHUP ends with status 1 after closing
# the surface once, unless the hang-up was ignored (nohup); a flood of 10,000 typed keys is
# worked through, and a close request behind one is answered.
# Usage: window_keys_end_to_end.sh WINDOW_KEYS_PROBE LESSON LESSON_REPLAY. Exits 77 when a tool
# is missing.
set -uo pipefail

probe=$1
lesson=$2
replay=$3

source "$(dirname "$0")/support/x_session.sh"
require_tools Xvfb evilwm xdotool import convert compare setxkbmap

# At 640 x 480 the surface fills the screen at scale 1: surface pixels are screen pixels.
start_display 640x480
start_window_manager

pixels() { convert "$work/shot.png" "$@" -depth 8 txt:- | grep -v '^#'; }
# The pause message, in WHITE on the pause line.
pause_shown() { shot && [[ $(pixels -crop 500x20+75+450 +repage) == *'#FFFFFF'* ]]; }
pause_gone() { shot && [[ $(pixels -crop 500x20+75+450 +repage) != *'#FFFFFF'* ]]; }
# The answer's caret, under the cell after `typed` characters from column 40 (surface x 312).
caret_after() {
  local typed=$1
  shot && [[ $(pixels -crop "8x2+$((312 + 8 * typed))+14" +repage | grep -ci '#FFFFFF') == 16 ]]
}
# The keys the lesson took at its pauses and the answers it read, in order, from the trace.
taken() { grep -E '^(getch|gets) ' "$work/out" | tr '\n' ' '; }
took() { [[ $(taken) == "$1" ]]; }

echo "== a second Enter after an answer, and a key during the wait after it, are dropped"
start "$probe" answers
eventually caret_after 0 || fail "the first prompt shows no caret"
to_window type 4/5
press Return Return
eventually took 'gets "4/5" ' || fail "the first answer was not read as \"4/5\": $(taken)"
press 7  # while the lesson waits before the second prompt
eventually caret_after 0 || fail "the second prompt shows no caret"
press 3 Return
eventually took 'gets "4/5" gets "3" ' || fail "the second answer was not read as \"3\": $(taken)"
eventually pause_shown || fail "no pause after the second answer"
press Escape
ends_with 1 "ESC at the pause after the answers"

echo "== Space three times during the EXAMPLE 1 card passes no pause, in the lesson"
# The replay tool's frames of example 1: the card (its first wait) and the first pause.
printf '\033' | "$replay" --screen show_example_1 --trace "$work/example_1.trace" \
  --frames "$work/example_1" >/dev/null
frame_at() { printf '%s/example_1/%05d.png' "$work" "$(grep -n -m1 "^$1" "$work/example_1.trace" | cut -d: -f1)"; }
card=$(frame_at delay)
first_pause=$(frame_at getch)
shows() { shot && compare -metric AE "$work/shot.png" "$1" null: 2>/dev/null; }
start "$lesson" --start example-1
eventually shows "$card" || fail "the lesson from example 1 does not show its card"
press space space space
eventually shows "$first_pause" || fail "the first pause of example 1 is not shown and kept"
press Escape
ends_with 1 "ESC at the first pause of example 1"

echo "== the same, with every key the pauses take traced; a held key passes one pause"
start "$probe" example-1
eventually grep -q '^delay 2000' "$work/out" || fail "the card was not shown"
press space space space
eventually pause_shown || fail "the first pause of example 1 is not shown"
took '' || fail "keys pressed during the card were taken at the pauses: $(taken)"
# Held through the first pause and the drawing after it, until the second pause is shown.
to_window keydown space
eventually pause_gone || fail "the held Space did not pass the first pause"
eventually pause_shown || fail "the second pause of example 1 is not shown"
xdotool keyup space
press Escape
ends_with 1 "ESC at the second pause of example 1"
[[ $(taken) == 'getch 32 getch 27 ' ]] || fail "the pauses took: $(taken), expected Space then ESC"

echo "== a German layout types \"4/5\" at an answer, and its \"/\" (Shift+7) is \"/\" at a pause"
setxkbmap de
start "$probe" answers
eventually caret_after 0 || fail "the prompt shows no caret (German layout)"
to_window type 4/5
press Return
eventually took 'gets "4/5" ' || fail "with a German layout the answer was read as: $(taken)"
eventually caret_after 0 || fail "the second prompt shows no caret (German layout)"
press Return
eventually pause_shown || fail "no pause after the second answer (German layout)"
to_window type /
ends_with 0 "the German layout's run to its end"
took 'gets "4/5" gets "" getch 47 ' || fail "with a German layout the keys were taken as: $(taken)"
setxkbmap us

echo "== SIGHUP at a prompt closes the surface once and ends with 1; nohup keeps it running"
start "$probe" answers
eventually caret_after 0 || fail "the prompt shows no caret (SIGHUP)"
kill -HUP "$program_pid"
ends_with 1 "SIGHUP at a prompt"
[[ $(grep -c '^closegraph$' "$work/out") == 1 && $(tail -1 "$work/out") == 'exit 1' ]] ||
  fail "SIGHUP: the trace does not end with one closegraph and exit 1: $(tail -3 "$work/out")"
start nohup "$probe" answers
eventually caret_after 0 || fail "the prompt shows no caret (nohup)"
kill -HUP "$program_pid"
press 5 Return
eventually took 'gets "5" ' || fail "a hang-up ignored by nohup stopped the lesson: $(taken)"
kill -TERM "$program_pid"
ends_with 1 "SIGTERM after an ignored hang-up"

echo "== a flood of 10,000 typed keys into an answer, then Enter; another, then a close request"
# Each flood is sent in full before the next key: the window works through it behind.
flood=$(printf '1234567890%.0s' {1..1000})
start "$probe" answers
eventually caret_after 0 || fail "the prompt shows no caret (flood)"
to_window type --delay 0 "$flood"
press Return
# Column 40 leaves room for 41 characters: the rest of the flood is dropped.
eventually took "gets \"${flood:0:41}\" " || fail "the flood's answer was read as: $(taken)"
eventually caret_after 0 || fail "the prompt after the flood shows no caret"
to_window type --delay 0 "$flood"
press ctrl+alt+Escape  # the window manager's close: a delete request to the window
ends_with 1 "closing the window after a key flood"
took "gets \"${flood:0:41}\" " || fail "an answer was read after closing behind the flood: $(taken)"

stop_started
if ((failures)); then
  echo "$failures checks failed; screenshots and logs kept in $work"
  exit 1
fi
echo "all window key checks passed"
