#!/usr/bin/env bash
# The lesson program in a real window: a virtual X display (Xvfb) with a small window manager
# (evilwm) that honours full screen and closes windows as a desktop does, keys sent with
# xdotool, screenshots taken with ImageMagick. The window must show the replay tool's frame
# of the first pause at a whole-number scale, Alt+Enter must give a window and be no key,
# ESC, closing the window and SIGTERM must end with status 1, and a typed answer must echo
# with a caret and be stored as edited.
# Usage: window_end_to_end.sh LESSON LESSON_REPLAY WINDOW_PROBE. Exits 77 when a tool is missing.
set -uo pipefail

lesson=$1
replay=$2
probe=$3
title="Subtracting Fractions with Borrowing"

source "$(dirname "$0")/support/x_session.sh"
require_tools Xvfb evilwm xdotool import compare convert

work=$(mktemp -d)
trap 'stop_started; if ((failures == 0)); then rm -rf "$work"; fi' EXIT

# The screen: 1280 x 1024 takes the surface at scale 2, 1280 x 960, 32 rows of black above
# and below.
start_display 1280x1024
start_window_manager

# The frame the replay tool shows at its first pause.
printf '\033' | "$replay" --trace "$work/trace" --frames "$work/frames" >/dev/null
first_pause=$(grep -n -m1 '^getch ' "$work/trace" | cut -d: -f1)
pause_frame=$(printf '%s/frames/%05d.png' "$work" "$first_pause")
if [[ ! -f $pause_frame ]]; then
  echo "FAIL: the replay tool wrote no frame for its first pause"
  exit 1
fi

# Whether the window, at X Y WIDTH HEIGHT on the screen, shows `frame` scaled by SCALE at
# LEFT TOP inside it with black all around: every screen pixel of the window is compared.
window_shows() {
  local frame=$1 scale=$2 left=$3 top=$4 x=$5 y=$6 width=$7 height=$8
  shot || return 1
  convert "$work/shot.png" -crop "${width}x${height}+${x}+${y}" +repage "$work/seen.png"
  convert -size "${width}x${height}" xc:black \( "$frame" -sample "$((scale * 100))%" \) \
    -geometry "+${left}+${top}" -composite "$work/expected.png"
  compare -metric AE "$work/seen.png" "$work/expected.png" null: 2>"$work/differing"
}

full_screen_shows_pause_frame() {
  [[ $(geometry) == "0 0 1280 1024 " ]] && window_shows "$pause_frame" 2 0 32 0 0 1280 1024
}

windowed_shows_pause_frame() {
  local g
  read -r -a g <<<"$(geometry)"
  ((${#g[@]} == 4 && g[2] == 640 && g[3] == 480)) &&
    window_shows "$pause_frame" 1 0 0 "${g[0]}" "${g[1]}" 640 480
}


echo "== the first pause, full screen and windowed; bare modifiers and Alt+Enter are no keys; ESC"
start "$lesson"
eventually full_screen_shows_pause_frame ||
  fail "full screen: the window does not show the first pause at scale 2 ($(cat "$work/differing") pixels differ)"
# Had a modifier or Alt+Enter gone to the lesson, it would have left the first pause.
press shift ctrl alt super alt+Return
eventually windowed_shows_pause_frame ||
  fail "Alt+Enter: no 640 x 480 window showing the first pause at scale 1 ($(geometry); $(cat "$work/differing") pixels differ)"
press Escape
ends_with 1 "ESC at the first pause"
[[ ! -s $work/out ]] || fail "ESC at the first pause printed: $(cat "$work/out")"

echo "== closing the window at a pause"
start "$lesson"
eventually full_screen_shows_pause_frame || fail "the second run does not reach the first pause"
press ctrl+alt+Escape  # the window manager's close: a delete request to the window
ends_with 1 "closing the window at the first pause"

echo "== SIGTERM at a pause"
start "$lesson"
eventually full_screen_shows_pause_frame || fail "the third run does not reach the first pause"
kill -TERM "$program_pid"
ends_with 1 "SIGTERM at the first pause"

echo "== typing an answer: echo, caret, Backspace, ESC; then closing the window during a wait"
# Column 40 of row 1 is surface x 312; at scale 2 below 32 black rows, screen x 624, y 32.
# After N characters the caret lies under the next cell: screen x 624 + 16 N, y 60..63.
# The pixels of a part of the last screenshot, one "x,y: (...) #RRGGBB ..." line each.
pixels() { convert "$work/shot.png" "$@" -depth 8 txt:- | grep -v '^#'; }
caret_is() {
  local colour=$1 typed=$2
  shot || return 1
  local caret
  caret=$(pixels -crop "16x4+$((624 + 16 * typed))+60" +repage)
  [[ $(grep -ci "$colour" <<<"$caret") == 64 ]]
}
echo_has_white() { [[ $(pixels -crop 40x28+624+32 +repage) == *'#FFFFFF'* ]]; }
# The echo's five cells and the caret's cell hold the only white on the screen.
nothing_white_beyond_echo() {
  [[ $(pixels -fill black -draw "rectangle 624,32 719,63") != *'#FFFFFF'* ]]
}
start "$probe"
press 1 2 BackSpace 3 Escape 1 space 3 slash 4
xdotool windowfocus --sync "$window" type 'é'  # not ASCII: ignored
eventually caret_is '#FFFFFF' 5 || fail "no white caret after the typed text"
echo_has_white || fail "the typed text does not echo at column 40 of row 1"
nothing_white_beyond_echo || fail "white outside the echo and its caret"
eventually caret_is '#000000' 5 || fail "the caret does not blink"
press Return
eventually grep -q '^answer' "$work/out" || fail "Enter did not end the answer"
grep -qx 'answer "1 3/4"' "$work/out" || fail "the answer was stored as: $(cat "$work/out")"
press ctrl+alt+Escape
ends_with 1 "closing the window during a ten-minute wait"

echo "== SIGINT while an answer is read"
start "$probe"
press 7
eventually caret_is '#FFFFFF' 1 || fail "the second answer shows no caret after its first character"
kill -INT "$program_pid"
ends_with 1 "SIGINT while an answer is read"
[[ ! -s $work/out ]] || fail "an answer was stored after SIGINT: $(cat "$work/out")"

stop_started
if ((failures)); then
  echo "$failures checks failed; screenshots and logs kept in $work"
  exit 1
fi
echo "all window checks passed"
