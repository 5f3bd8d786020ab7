#!/usr/bin/env bash
# The lesson program in a real window, on virtual X displays (Xvfb) of the sizes schools have:
# each with a small window manager (evilwm) that honours full screen and closes windows as a
# desktop does, and without one, as a kiosk session runs the lesson. Keys are sent with
# xdotool, screenshots taken with ImageMagick. Each display is a session of its own, and the
# sessions run at once.
# At every size the lesson covers the whole display and shows the replay tool's frame of the
# first pause as large as it can crisply: at a whole-number scale pixel for pixel, sharply
# scaled equal to what sharp-reference computes. Alt+Enter gives a 640 x 480 window that
# grows back when shrunk, and is no key. The pointer is hidden over the full-screen picture
# and shown over the window; under openbox, icewm and fluxbox too, where leaving full screen
# leaves the pointer in place. A second start brings the running lesson to the front.
# Also: --scale whole, --window --start questions, the
# icon and class name, ESC, closing the window, SIGTERM and SIGINT ending with 1, and a typed
# answer echoing with a caret and stored as edited.
# Usage: window_end_to_end.sh LESSON LESSON_REPLAY WINDOW_PROBE SHARP_REFERENCE POINTER_SHOWN
# ICONS (the folder of the menu's icons, 16.png .. 256.png).
# Exits 77 when a tool is missing.
set -uo pipefail

lesson=$1
replay=$2
probe=$3
sharp_reference=$4
pointer_shown=$5
icons=$6

source "$(dirname "$0")/support/x_session.sh"
require_tools Xvfb evilwm openbox icewm fluxbox xdotool xprop xmessage import compare convert

# The replay tool's frame before the first trace line that starts with PREFIX, for KEYS and
# the replay's ARGUMENTS.
replay_frame() {
  local name=$1 keys=$2 prefix=$3
  shift 3
  printf '%b' "$keys" | "$replay" --trace "$work/$name.trace" --frames "$work/$name" "$@" >/dev/null
  local line
  line=$(grep -n -m1 "^$prefix" "$work/$name.trace" | cut -d: -f1)
  printf '%s/%s/%05d.png' "$work" "$name" "$line"
}
pause_frame=$(replay_frame lesson '\033' 'getch ')
question_frame=$(replay_frame question '\n' 'gets ' --screen ask_question_1)
for frame in "$pause_frame" "$question_frame"; do
  if [[ ! -f $frame ]]; then
    echo "FAIL: the replay tool wrote no frame $frame"
    exit 1
  fi
done

# FRAME as the window must show it at WIDTH x HEIGHT, into OUT: at a whole-number scale by
# ImageMagick's nearest-neighbour sampling, at any other size as sharp-reference makes it.
scaled_picture() {
  local frame=$1 width=$2 height=$3 out=$4
  if ((width % 640 == 0 && width / 640 * 480 == height)); then
    convert "$frame" -sample "${width}x${height}" "$out"
  else
    "$sharp_reference" --frame "$frame" --width "$width" --height "$height" --output "$out.ppm" &&
      convert "$out.ppm" "$out"
  fi
}

# Whether the window, at X Y WIDTH HEIGHT on the screen, shows PICTURE at LEFT TOP inside it
# with black all around: every screen pixel of the window is compared, except a rectangle
# "X0,Y0 X1,Y1" of the window when HIDDEN gives one (where a caret may blink).
window_shows() {
  local picture=$1 left=$2 top=$3 x=$4 y=$5 width=$6 height=$7 hidden=${8:-}
  local hide=()
  [[ -n $hidden ]] && hide=(-fill black -draw "rectangle $hidden")
  shot || return 1
  convert "$work/shot.png" -crop "${width}x${height}+${x}+${y}" +repage "${hide[@]}" "$work/seen.png"
  convert -size "${width}x${height}" xc:black "$picture" -geometry "+${left}+${top}" -composite \
    "${hide[@]}" "$work/expected.png"
  compare -metric AE "$work/seen.png" "$work/expected.png" null: 2>"$work/differing"
}

screen_width=
screen_height=
managed=

# An X display of SIZE (WIDTHxHEIGHT), with the small window manager when the second argument
# is "managed", or with the one it names.
open_display() {
  start_display "$1"
  screen_width=${1%x*}
  screen_height=${1#*x}
  managed=
  case ${2:-} in
    "") ;;
    managed) managed=managed && start_window_manager ;;
    *) managed=managed && start_window_manager "$2" ;;
  esac
}

covers_display_showing() {
  local picture=$1 left=$2 top=$3
  rm -f "$work/differing"
  [[ $(geometry) == "0 0 $screen_width $screen_height " ]] &&
    window_shows "$picture" "$left" "$top" 0 0 "$screen_width" "$screen_height"
}

windowed_shows() {
  local picture=$1 hidden=${2:-}
  local g
  rm -f "$work/differing"
  read -r -a g <<<"$(geometry)"
  ((${#g[@]} == 4 && g[2] == 640 && g[3] == 480)) &&
    window_shows "$picture" 0 0 "${g[0]}" "${g[1]}" 640 480 "$hidden"
}

# Whether the pointer is "shown" or "hidden" where it is.
pointer_is() {
  "$pointer_shown"
  case $? in
    0) [[ $1 == shown ]] ;;
    1) [[ $1 == hidden ]] ;;
    *) return 1 ;;
  esac
}

# Keys as a keyboard sends them. A window manager gives the keyboard to the window it
# raises, so keys go to the window; without one, they go where the X server sends them, and
# the pointer is moved off the window first: the lesson must have the keyboard by itself.
send_keys() {
  if [[ $managed == managed ]]; then
    press "$@"
  else
    xdotool mousemove 0 0 key "$@"
  fi
}

# What the last comparison found, for a failure's message.
differing() {
  if [[ -s $work/differing ]]; then
    echo "$(cat "$work/differing") pixels differ"
  else
    echo "picture not compared"
  fi
}

# Full screen covers the display and shows the first pause at LEFT TOP, WIDTH x HEIGHT;
# bare modifiers and Alt+Enter are no keys; Alt+Enter gives a 640 x 480 window at scale 1,
# which asks the window manager to keep it no smaller, and without one grows back when
# shrunk; Alt+Enter covers the display again; ESC ends with 1.
check_full_screen_and_window() {
  local left=$1 top=$2 width=$3 height=$4
  echo "== ${screen_width}x$screen_height: the first pause full screen, windowed, full screen again; ESC"
  scaled_picture "$pause_frame" "$width" "$height" "$work/full.png"
  start "$lesson"
  eventually covers_display_showing "$work/full.png" "$left" "$top" ||
    fail "full screen: not the whole display showing the first pause at $left,$top ${width}x$height ($(geometry); $(differing))"
  xdotool mousemove $((screen_width / 2)) $((screen_height / 2))
  eventually pointer_is hidden || fail "the pointer shows over the full-screen picture"
  # Had a modifier or Alt+Enter gone to the lesson, it would have left the first pause.
  send_keys shift ctrl alt super alt+Return
  eventually windowed_shows "$pause_frame" ||
    fail "Alt+Enter: no 640 x 480 window showing the first pause at scale 1 ($(geometry); $(differing))"
  # Without a window manager the keys were sent from the corner (send_keys).
  [[ $managed != managed ||
    $(xdotool getmouselocation) == "x:$((screen_width / 2)) y:$((screen_height / 2)) "* ]] ||
    fail "leaving full screen moved the pointer: $(xdotool getmouselocation)"
  xdotool mousemove $((screen_width / 2)) $((screen_height / 2))
  eventually pointer_is shown || fail "no pointer over the window"
  if [[ $managed == managed ]]; then
    xprop -id "$window" WM_NORMAL_HINTS | grep -q 'program specified minimum size: 640 by 480' ||
      fail "the window asks for no minimum size of 640 x 480: $(xprop -id "$window" WM_NORMAL_HINTS)"
  else
    # The geometry asked on the same connection comes back only once the X server has made
    # the window 320 x 240: any 640 x 480 seen after it is the program's own.
    xdotool windowsize "$window" 320 240 getwindowgeometry "$window" >/dev/null
    eventually windowed_shows "$pause_frame" ||
      fail "a window shrunk to 320 x 240 does not grow back to 640 x 480 ($(geometry))"
  fi
  send_keys alt+Return
  eventually covers_display_showing "$work/full.png" "$left" "$top" ||
    fail "Alt+Enter again: not full screen over the whole display ($(geometry); $(differing))"
  send_keys Escape
  ends_with 1 "ESC at the first pause"
  [[ ! -s $work/out ]] || fail "ESC at the first pause printed: $(cat "$work/out")"
}

check_whole_scale_only() {
  local left=$1 top=$2
  echo "== ${screen_width}x$screen_height: --scale whole keeps scale 1"
  start "$lesson" --scale whole
  eventually covers_display_showing "$pause_frame" "$left" "$top" ||
    fail "--scale whole: not the first pause at scale 1 at $left,$top ($(geometry); $(differing))"
  kill -TERM "$program_pid"
  ends_with 1 "SIGTERM with --scale whole"
}

check_window_from_questions() {
  echo "== ${screen_width}x$screen_height: --window --start questions shows question 1 in a window"
  start "$lesson" --window --start questions
  # The answer's caret blinks under column 40 of row 1: surface x 312..319, y 14..15.
  eventually windowed_shows "$question_frame" "312,14 319,15" ||
    fail "--window --start questions: no 640 x 480 window showing question 1 ($(geometry); $(differing))"
  press ctrl+alt+Escape  # the window manager's close: a delete request to the window
  ends_with 1 "closing the window at question 1"
}

# Every size of the icon, each exactly the file the menu shows, all opaque; and the lesson's
# own class name.
check_icon_and_class() {
  echo "== the window's icon and class name"
  start "$lesson"
  eventually covers_display_showing "$work/full.png" 171 0 || fail "no first pause for the icon"
  [[ $(xprop -id "$window" -notype WM_CLASS) == 'WM_CLASS = "fractions-lesson", "fractions-lesson"' ]] ||
    fail "class name: $(xprop -id "$window" WM_CLASS)"
  local sizes
  # -len: xprop cuts a property at its own limit, below all sizes of the icon.
  sizes=$(xprop -len 4000000 -id "$window" -notype -f _NET_WM_ICON 32c _NET_WM_ICON |
    awk -F'= ' -v folder="$work" '{ n = split($2, v, ", ")
      for (i = 1; i + 1 <= n; i += 2 + side * side) {
        side = v[i]
        if (v[i + 1] != side) { print "a " side " x " v[i + 1] " icon"; exit 1 }
        file = folder "/icon-" side ".ppm"
        print "P3", side, side, 255 > file
        for (p = i + 2; p < i + 2 + side * side; p++) {
          if (int(v[p] / 16777216) != 255) { print "a clear pixel in the " side " px icon"; exit 1 }
          rgb = v[p] % 16777216
          print int(rgb / 65536), int(rgb / 256) % 256, rgb % 256 > file
        }
        close(file)
        printf "%s ", side
      } }')
  if [[ $sizes == "16 24 32 48 64 128 256 " ]]; then
    for side in $sizes; do
      convert "$icons/$side.png" -alpha off "$work/menu-icon-$side.ppm"
      compare -metric AE "$work/icon-$side.ppm" "$work/menu-icon-$side.ppm" null: 2>"$work/differing" ||
        fail "the window's $side px icon is not the menu's ($(differing))"
    done
  else
    fail "the window's icon sizes: $sizes"
  fi
  press Escape
  ends_with 1 "ESC at the first pause"
}

check_leaving() {
  echo "== closing the window and SIGTERM at a pause"
  start "$lesson"
  eventually covers_display_showing "$work/full.png" 0 32 || fail "no first pause to close at"
  press ctrl+alt+Escape
  ends_with 1 "closing the window at the first pause"
  start "$lesson"
  eventually covers_display_showing "$work/full.png" 0 32 || fail "no first pause for SIGTERM"
  kill -TERM "$program_pid"
  ends_with 1 "SIGTERM at the first pause"
}

# The probe at 1280 x 1024: column 40 of row 1 is surface x 312; at scale 2 below 32 black
# rows, screen x 624, y 32. After N characters the caret lies under the next cell: screen
# x 624 + 16 N, y 60..63.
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

check_typing() {
  echo "== typing an answer: echo, caret, Backspace, ESC; then closing the window during a wait"
  start "$probe"
  press 1 2 BackSpace 3 Escape 1 space 3 slash 4
  to_window type 'é'  # not ASCII: ignored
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
}

managed_1280x1024() {
  open_display 1280x1024 managed
  check_full_screen_and_window 0 32 1280 960
  check_leaving
  check_typing
}
kiosk_1280x1024() {
  open_display 1280x1024
  check_full_screen_and_window 0 32 1280 960
}
managed_1366x768() {
  open_display 1366x768 managed
  check_full_screen_and_window 171 0 1024 768  # a whole scale of 1 would fill 63 %: sharp
  check_whole_scale_only 363 144
}
kiosk_1366x768() {
  open_display 1366x768
  check_full_screen_and_window 171 0 1024 768
  check_icon_and_class
}
managed_1920x1080() {
  open_display 1920x1080 managed
  check_full_screen_and_window 320 60 1280 960  # scale 2 fills 89 % of 1440 x 1080
  check_window_from_questions
}
kiosk_1920x1080() {
  open_display 1920x1080
  check_full_screen_and_window 320 60 1280 960
}

# Under the window managers of schools' desktops (whose own keys, as icewm's Super, are not
# the lesson's to test): full screen, Alt+Enter to a window with the pointer left where it
# was, full screen again, ESC.
check_full_screen_under() {
  local manager=$1
  echo "== $manager at ${screen_width}x$screen_height: full screen, windowed with the pointer in place, full screen; ESC"
  scaled_picture "$pause_frame" 1280 960 "$work/full.png"
  start "$lesson"
  eventually covers_display_showing "$work/full.png" 320 60 ||
    fail "$manager: not full screen showing the first pause ($(geometry); $(differing))"
  xdotool mousemove 960 540
  press alt+Return
  eventually windowed_shows "$pause_frame" ||
    fail "$manager: Alt+Enter gives no 640 x 480 window showing the first pause ($(geometry); $(differing))"
  [[ $(xdotool getmouselocation) == "x:960 y:540 "* ]] ||
    fail "$manager: leaving full screen moved the pointer from 960,540: $(xdotool getmouselocation)"
  press alt+Return
  eventually covers_display_showing "$work/full.png" 320 60 ||
    fail "$manager: Alt+Enter again is not full screen ($(geometry); $(differing))"
  press Escape
  ends_with 1 "$manager: ESC at the first pause"
}
# A second start for the same account and display brings the running lesson to the front and
# ends with 0, recording nothing; with a runtime folder of its own (another account), a start
# runs a lesson of its own.
active_window_is() {
  [[ $(xprop -root -notype _NET_ACTIVE_WINDOW) == *" $(printf '0x%x' "$1")" ]]
}
check_second_start() {
  echo "== a second start brings the running lesson to the front"
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  start "$lesson" --window
  local first=$window first_pid=$program_pid
  xmessage -name other "another program" 2>"$work/xmessage.log" &
  started+=($!)
  local other
  other=$(visible_window --classname other)
  timeout 10 xdotool windowactivate --sync "$other"
  eventually active_window_is "$other" || fail "another program's window did not come to the front"
  local status=0
  # A second lesson of its own would wait for keys: it is given as long as any check waits.
  timeout 20 "$lesson" --window >"$work/second.out" 2>"$work/second.err" || status=$?
  ((status == 0)) || fail "the second start ended with $status ($(cat "$work/second.err"))"
  [[ $(cat "$work/second.err") == *"a lesson is running already: it was brought to the front" ]] ||
    fail "the second start said: $(cat "$work/second.err")"
  eventually active_window_is "$first" ||
    fail "the running lesson did not come to the front: $(xprop -root _NET_ACTIVE_WINDOW)"
  kill -0 "$first_pid" || fail "the running lesson ended"

  local own_folder=$work/other-account
  mkdir -m 700 "$own_folder"
  XDG_RUNTIME_DIR=$own_folder "$lesson" --window >"$work/out" 2>"$work/err" &
  program_pid=$!
  started+=("$program_pid")
  eventually eval '(($(xdotool search --onlyvisible --name "$title" | wc -l) == 2))' ||
    fail "a start with a runtime folder of its own opened no window of its own"
  window=$(xdotool search --onlyvisible --name "$title" | grep -vx "$first" | head -1)
  press Escape
  ends_with 1 "ESC in the other account's lesson"
  window=$first program_pid=$first_pid
  press Escape
  ends_with 1 "ESC in the running lesson"
  unset XDG_RUNTIME_DIR
}
openbox_1920x1080() {
  open_display 1920x1080 openbox
  check_full_screen_under openbox
  check_second_start
}
icewm_1920x1080() {
  open_display 1920x1080 icewm
  check_full_screen_under icewm
}
fluxbox_1920x1080() {
  open_display 1920x1080 fluxbox
  check_full_screen_under fluxbox
}

in_parallel_sessions managed_1280x1024 kiosk_1280x1024 managed_1366x768 kiosk_1366x768 \
  managed_1920x1080 kiosk_1920x1080 openbox_1920x1080 icewm_1920x1080 fluxbox_1920x1080

stop_started
if ((failures)); then
  echo "$failures checks failed; screenshots and logs kept in $work"
  exit 1
fi
echo "all window checks passed"
