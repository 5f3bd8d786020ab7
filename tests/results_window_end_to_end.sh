#!/usr/bin/env bash
# The teacher's record kept by the lesson program in a real window, as a teacher would use it:
# pupils in a row, each leaving another way (ESC, closing the window, SIGTERM, the other signals
# that mean leaving), one of them
# started at the questions, with the record in its default place; then the summary shows each
# pupil and how the run ended.
# Usage: results_window_end_to_end.sh LESSON. Exits 77 when a tool is missing.
set -uo pipefail

lesson=$1

source "$(dirname "$0")/support/x_session.sh"
require_tools Xvfb evilwm xdotool python3

export XDG_DATA_HOME=$work/data
record=$XDG_DATA_HOME/fractions-lesson/results.csv

start_display 1280x1024
start_window_manager

# The lesson for one pupil, with any further options; `start` takes a program alone.
as_pupil() {
  printf '#!/usr/bin/env bash\nexec %q --pupil %q %s\n' "$lesson" "$1" "${*:2}" >"$work/lesson-for-pupil"
  chmod +x "$work/lesson-for-pupil"
  start "$work/lesson-for-pupil"
}
# ESC counts only once the title's pause waits for it: pressed again until the program ends.
escape_ended_it() { press Escape 2>/dev/null; ended_within 0.5; }

as_pupil Ann
eventually escape_ended_it || fail "ESC did not end Ann's lesson"
ends_with 1 "Ann: ESC at the title"

as_pupil Ben
press ctrl+alt+Escape  # the window manager's close
ends_with 1 "Ben: the window closed"

as_pupil "Zoë, \"Z\""
kill -TERM "$program_pid"
ends_with 1 "Zoë: SIGTERM"

as_pupil Dan --start questions
kill -TERM "$program_pid"
ends_with 1 "Dan: SIGTERM in question 1"

other_signals=(USR1 USR2 ALRM PIPE)
for signal in "${other_signals[@]}"; do
  as_pupil "Sig$signal"
  kill -"$signal" "$program_pid"
  ends_with 1 "Sig$signal: SIG$signal"
done

[[ -f $record ]] || fail "no record at $record"
rows=$(python3 -c 'import csv, sys; print(len(list(csv.reader(open(sys.argv[1], newline="")))))' "$record")
((rows == 5 + ${#other_signals[@]})) ||
  fail "the record has $rows rows, not a header and $((4 + ${#other_signals[@]})) runs: $(cat "$record")"
ends=$(python3 -c 'import csv, sys
print(" ".join(r["pupil"] + ":" + r["ended"] for r in csv.DictReader(open(sys.argv[1], newline=""))
               if r["row"] == "end" and r["pupil"].startswith("Sig")))' "$record")
[[ $ends == "SigUSR1:signal SigUSR2:signal SigALRM:signal SigPIPE:signal" ]] ||
  fail "the other signals' runs did not end with the end row 'signal': $ends"

"$lesson" --results-summary >"$work/summary" 2>"$work/notes" || fail "the summary ended with $?"
[[ ! -s $work/notes ]] || fail "the summary noted: $(cat "$work/notes")"
for expected in "Ann" "left by ESC at the title" "Ben" "window closed at the title" \
  'Zoë, "Z"' "stopped by a signal at the title" "Dan" "stopped by a signal at question 1"; do
  grep -qF -- "$expected" "$work/summary" || fail "the summary lacks '$expected': $(cat "$work/summary")"
done

((failures == 0)) && echo "PASS"
exit $((failures > 0))
