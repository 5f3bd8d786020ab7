# Helpers for tests of the real window, sourced by the end-to-end scripts: a virtual X display,
# an optional window manager, programs started and checked, keys and screenshots.
# Sourcing it makes the scratch folder `work`, kept when a check failed, and stops every
# program started here when the test exits.

title="Subtracting Fractions with Borrowing"
started=()
failures=0
work=$(mktemp -d)
trap 'stop_started; if ((failures == 0)); then rm -rf "$work"; fi' EXIT

# Only a program still a child of this shell is stopped: the number of one that has ended
# can by now be another's (numbers wrap fast while tests run side by side), such as the X
# server of a session still running.
stop_started() {
  local pid
  for pid in "${started[@]}"; do
    is_child "$pid" || continue
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  started=()
}

is_child() {
  local stat parent
  { stat=$(<"/proc/$1/stat"); } 2>/dev/null || return 1
  # The parent follows the state, after the command's name in parentheses.
  read -r _ parent _ <<<"${stat##*) }"
  ((parent == BASHPID))
}

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Runs "$@" until it succeeds; gives up after about 20 s so that a fault cannot hang the test.
eventually() {
  for _ in $(seq 200); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Exits the test unless the tools are installed; a missing one is a fault of CI's set-up, not
# a reason to skip there.
require_tools() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null && continue
    if [[ -n ${CI:-} ]]; then
      echo "FAIL: $tool is not installed"
      exit 1
    fi
    echo "SKIP: $tool is not installed"
    exit 77
  done
}

# Starts an X server of WIDTHxHEIGHT and points DISPLAY at it, once a client can reach it; the
# test ends at once if it does not come up. Tests run side by side, so the server takes a
# display number drawn at random, not the lowest free one, and counts as up only while the
# display's lock names it: a number just given up by another test's server is not taken while
# that server may still be leaving. One that ends at once (its number was taken) is started
# again on another. It never resets: a server resets when its last client leaves (here the
# first check's), and a client that comes during the reset (the window manager) can be refused.
start_display() {
  local size=$1
  for _ in 1 2 3 4 5; do
    local number
    number=$(shuf -i 200-3999 -n 1)
    Xvfb ":$number" -screen 0 "${size}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    local xvfb=$!
    started+=("$xvfb")
    export DISPLAY=":$number"
    if timeout 5 bash -c 'until xdpyinfo >/dev/null 2>&1 || ! kill -0 "$1" 2>/dev/null; do
        sleep 0.05; done' _ "$xvfb" && kill -0 "$xvfb" 2>/dev/null &&
      [[ $(tr -d ' \n' <"/tmp/.X$number-lock" 2>/dev/null) == "$xvfb" ]]; then
      return
    fi
    kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  done
  echo "FAIL: Xvfb's display $DISPLAY cannot be reached: $(cat "$work/xvfb.log")"
  exit 1
}

# Starts a window manager: the small one (evilwm) unless another is named (openbox, icewm,
# fluxbox: those a school's desktop may run), and waits until it manages the display; the
# test ends at once, with its reason, if it does not (it exits at once when it cannot start,
# e.g. without a font).
start_window_manager() {
  local name=${1:-evilwm}
  local command=("$name")
  # `fixed` is built into every X server; the font packages a fresh machine lacks are not.
  [[ $name == evilwm ]] && command+=(-fn fixed)
  "${command[@]}" >"$work/wm.log" 2>&1 &
  local wm=$!
  started+=("$wm")
  # Each announces itself on the root window once it manages the display (or has ended).
  eventually eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" ||
    ! kill -0 "$wm" 2>/dev/null' || echo "FAIL: $name never announced itself on the root window"
  if ! kill -0 "$wm" 2>/dev/null; then
    echo "FAIL: the window manager did not start: $(cat "$work/wm.log")"
    exit 1
  fi
}

# Whether the program started last has ended within `seconds` (0.5).
ended_within() {
  timeout "${1:-0.5}" tail --pid="$program_pid" -s 0.02 -f /dev/null
}

program_pid=
window=

# Sets `found_window` to the first visible window that `xdotool search` finds by the criteria
# given (e.g. --name TITLE); false when it finds none. A window that goes while it is searched
# (a manager's short-lived one) ends the search with an X error: false too, to be tried again.
find_visible_window() {
  found_window=$(timeout 5 xdotool search --onlyvisible "$@" 2>/dev/null | head -1)
  [[ -n $found_window ]]
}

# The first visible window found by the criteria given, once one shows; nothing after about 20 s.
visible_window() { eventually find_visible_window "$@" && echo "$found_window"; }

# Starts a program (with its arguments) and waits for its window, titled `title`, to show.
# Without one the test ends: every check after it would wait on a window that is not there.
start() {
  "$@" >"$work/out" 2>"$work/err" &
  program_pid=$!
  started+=("$program_pid")
  window=$(visible_window --name "$title") && return
  fail "$1 opened no window titled \"$title\""
  exit 1
}

# Checks that the program ends with `status`; gives up after about 20 s.
ends_with() {
  local status=$1 what=$2
  if ! eventually eval '! kill -0 "$program_pid" 2>/dev/null'; then
    fail "$what: the program did not end"
    return
  fi
  wait "$program_pid"
  local got=$?
  ((got == status)) || fail "$what: exit status $got, expected $status ($(cat "$work/err"))"
}

# "X Y WIDTH HEIGHT " of the window on the screen. xwininfo's, since xdotool counts a
# reparenting manager's frame (openbox, icewm, fluxbox) into the place.
geometry() {
  xwininfo -id "$window" 2>/dev/null | awk '/Absolute upper-left X:/ { x = $NF }
    /Absolute upper-left Y:/ { y = $NF } /^  Width:/ { w = $NF } /^  Height:/ { h = $NF }
    END { if (w != "") printf "%s %s %s %s ", x, y, w, h }'
}

shot() { import -window root "$work/shot.png" 2>/dev/null; }

# Gives the window the keyboard, then does an xdotool action (key, keydown, type) to it; gives
# up after 10 s, so that a window that never takes the focus cannot hang the test.
to_window() { timeout 10 xdotool windowfocus --sync "$window" "$@"; }

press() { to_window key "$@"; }

# Runs each named function as a session of its own, all at once: a subshell with its own
# scratch folder under `work`, its own display and started programs. Each session's output is
# printed when it has ended, in the order given, and its failures count as the caller's.
in_parallel_sessions() {
  local sessions=("$@") pids=() top=$work
  local session
  for session in "${sessions[@]}"; do
    mkdir -p "$top/$session"
    (
      work=$top/$session
      started=()
      failures=0
      trap stop_started EXIT
      "$session"
      exit $((failures > 99 ? 99 : failures))
    ) >"$top/$session.log" 2>&1 &
    pids+=($!)
  done
  local i status
  for i in "${!sessions[@]}"; do
    wait "${pids[i]}"
    status=$?
    echo "=== session ${sessions[i]}"
    cat "$top/${sessions[i]}.log"
    failures=$((failures + status))
  done
}
