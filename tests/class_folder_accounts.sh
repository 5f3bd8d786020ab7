#!/usr/bin/env bash
# The class folder on a shared machine, set up by the README's own commands and used by real
# accounts: two pupils and a teacher, made for the test and removed after it. Each pupil's runs
# land in the folder; the teacher's summary and report read both; no pupil can read, change or
# remove the other's file.
# Usage: class_folder_accounts.sh LESSON LESSON_REPLAY README KEYS. Exits 77 when accounts
# cannot be made here (not root).
set -uo pipefail

lesson=$1 replay=$2 readme=$3 keys=$4

if (($(id -u) != 0)); then
  echo "SKIP: only root can make the throw-away accounts this test runs as"
  exit 77
fi

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Everything the accounts reach lives in a folder every account may enter: the build tree may
# be in a folder they cannot.
root=$(mktemp -d)
chmod 0755 "$root"
made_users=()
made_group=
remove_everything() {
  for user in "${made_users[@]}"; do userdel "$user" >/dev/null 2>&1; done
  if [[ -n $made_group ]]; then groupdel "$made_group" >/dev/null 2>&1; fi
  rm -rf "$root"
}
trap remove_everything EXIT
trap 'exit 1' INT TERM HUP

# Names of their own, so that nothing of the machine's is touched.
tag=$$
teachers=flteach$tag
ann=flann$tag ben=flben$tag teacher=flteacher$tag
groupadd "$teachers" || { echo "FAIL: cannot make the group $teachers"; exit 1; }
made_group=$teachers
mkdir -m 0755 "$root/home"
make_account() {  # LOGIN FULL-NAME [GROUP]
  useradd --no-create-home --home-dir "$root/home/$1" --comment "$2" --shell /bin/sh \
    ${3:+--groups "$3"} "$1" || { echo "FAIL: cannot make the account $1"; exit 1; }
  made_users+=("$1")
  install -d -o "$1" -g "$(id -gn "$1")" -m 0700 "$root/home/$1"
}
make_account "$ann" Ann
make_account "$ben" Ben
make_account "$teacher" "Ms Teacher" "$teachers"

install -d -m 0755 "$root/bin"
install -m 0755 "$lesson" "$root/bin/lesson"
install -m 0755 "$replay" "$root/bin/lesson-replay"
install -m 0644 "$keys" "$root/bin/keys"

# The README's set-up, as its technician types it, in this test's own tree: /srv and /etc
# under $root, its group the test's teachers.
mapfile -t setup < <(sed -n '/^### A class on a shared machine/,/^### /{s/^    //p}' "$readme")
if ((${#setup[@]} != 3)); then
  echo "FAIL: the README's set-up is not its three commands: ${setup[*]}"
  exit 1
fi
(
  umask 022
  for command in "${setup[@]}"; do
    command=${command//sudo /}
    command=${command//\/srv\//$root\/srv\/}
    command=${command//\/etc\//$root\/etc\/}
    command=${command//-g teachers/-g $teachers}
    eval "$command" >/dev/null || exit 1
  done
) || { echo "FAIL: the README's set-up failed"; exit 1; }
class=$root/srv/fractions-lesson/class

# The machine's settings file is the README's, in a mount namespace of the run's own where
# that can be had; elsewhere the session's variable names the same folder.
if unshare --mount --propagation private -- \
  mount -t overlay overlay -o "lowerdir=$root/etc:/etc" /etc 2>/dev/null; then
  machine=(unshare --mount --propagation private -- sh -c \
    'mount -t overlay overlay -o "lowerdir=$0/etc:/etc" /etc && exec "$@"' "$root")
  session=()
else
  echo "note: no private mount namespace here: FRACTIONS_LESSON_CLASS_FOLDER names the folder"
  machine=()
  session=("FRACTIONS_LESSON_CLASS_FOLDER=$class")
fi

# Runs "$@" as ACCOUNT, with its groups, its own environment and a strict umask; standard
# output and error go to $root/out and $root/err.
as() {
  local account=$1
  shift
  "${machine[@]}" setpriv --reuid="$account" --regid="$(id -g "$account")" --init-groups \
    --reset-env -- env "${session[@]}" sh -c 'umask 077; exec "$@"' sh "$@" \
    >"$root/out" 2>"$root/err"
}

# Each pupil: a start with no display (its record goes to the class folder unasked), then a
# whole lesson through the replay tool, into the same file.
for pupil in "$ann" "$ben"; do
  name=$(getent passwd "$pupil" | cut -d: -f5)
  file=$class/$pupil.csv
  as "$pupil" "$root/bin/lesson"
  status=$?
  ((status == 255)) || fail "$name: a start with no display ended with $status: $(cat "$root/err")"
  grep -q "results file" "$root/err" && fail "$name: $(cat "$root/err")"
  [[ -s $file ]] || fail "$name's start with no display left nothing in the class folder"
  as "$pupil" "$root/bin/lesson-replay" --pupil "$name" --results "$file" <"$root/bin/keys"
  status=$?
  ((status == 0)) || fail "$name: the replayed lesson ended with $status"
  [[ -s $root/err ]] && fail "$name: the replayed lesson said: $(cat "$root/err")"
  made=$(stat -c '%U %G %a' "$file" 2>/dev/null)
  [[ $made == "$pupil $teachers 640" ]] || fail "$name's file is '$made', not '$pupil $teachers 640'"
  [[ -e $root/home/$pupil/.local/share/fractions-lesson/results.csv ]] &&
    fail "$name's runs went to the home folder"
done

# The teacher reads both pupils from the folder, given no file.
as "$teacher" "$root/bin/lesson" --results-summary
status=$?
((status == 0)) || fail "the teacher's summary ended with $status: $(cat "$root/err")"
for name in Ann Ben; do
  grep -A3 "^$name\$" "$root/out" | grep -q "10 of 10 .* finished" ||
    fail "the teacher's summary lacks $name's lesson: $(cat "$root/out")"
done
report=$root/home/$teacher/report.html
as "$teacher" "$root/bin/lesson" --results-report --output "$report"
status=$?
((status == 0)) || fail "the teacher's report ended with $status: $(cat "$root/err")"
grep -q " of 2 pupils\." "$report" || fail "the teacher's report does not count two pupils"
for name in Ann Ben; do
  grep -q "<h2 class=\"name\">$name</h2>" "$report" || fail "the teacher's report lacks $name"
done

# The teachers read the pupils' files and change none.
as "$teacher" sh -c "echo x >>'$class/$ann.csv'" && fail "the teacher could change Ann's file"

# No pupil reads, changes, removes, renames or links the other's file, or lists the folder.
for pair in "$ann $ben" "$ben $ann"; do
  read -r pupil other <<<"$pair"
  file=$class/$other.csv
  cp -p "$file" "$root/before"
  for attempt in "cat '$file'" "echo x >>'$file'" ": >'$file'" "rm -f '$file'" \
    "mv '$file' '$class/$pupil-taken.csv'" "ln '$file' '$class/$pupil-linked.csv'" "ls '$class'"; do
    as "$pupil" sh -c "$attempt" && fail "$pupil could: $attempt"
  done
  cmp -s "$root/before" "$file" || fail "$pupil changed $other's file"
done

exit $((failures > 0))
