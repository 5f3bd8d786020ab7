#!/usr/bin/env bash
# `cmake --install` into a scratch prefix: exactly the expected files, programs that name
# themselves by their installed names, a manual page for every option, and icons that are
# crisp (only the lesson's own colours, no blend of them) at the sizes their folders say.
# Arguments: the build folder, the project's version, the application ID.
set -euo pipefail
build=$1 version=$2 app_id=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
expected="bin/fractions-lesson
bin/fractions-lesson-replay
share/applications/$app_id.desktop
share/doc/fractions-lesson/changelog.gz
share/doc/fractions-lesson/copyright
share/icons/hicolor/128x128/apps/$app_id.png
share/icons/hicolor/16x16/apps/$app_id.png
share/icons/hicolor/24x24/apps/$app_id.png
share/icons/hicolor/256x256/apps/$app_id.png
share/icons/hicolor/32x32/apps/$app_id.png
share/icons/hicolor/48x48/apps/$app_id.png
share/icons/hicolor/64x64/apps/$app_id.png
share/icons/hicolor/scalable/apps/$app_id.svg
share/man/man6/fractions-lesson-replay.6.gz
share/man/man6/fractions-lesson.6.gz
share/metainfo/$app_id.metainfo.xml"
installed=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
[[ $installed == "$expected" ]] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$installed"))"

for program in fractions-lesson fractions-lesson-replay; do
  said=$("$prefix/bin/$program" --version)
  [[ $(head -n 1 <<<"$said") == "$program $version" && $said == *$'\n'"License GPLv3+: "* ]] ||
    fail "$program --version says '$said'"
done
status=0
usage=$("$prefix/bin/fractions-lesson-replay" --no-such-option 2>&1) || status=$?
((status == 2)) || fail "a bad option ended with $status"
[[ $usage == "fractions-lesson-replay: unknown option '--no-such-option'"$'\n'"usage: fractions-lesson-replay "* ]] ||
  fail "the replay tool does not name itself as installed: $usage"

# Every option a program's usage lists has a heading in that program's part of the manual page.
page=$(gzip -dc "$prefix/share/man/man6/fractions-lesson.6.gz")
for program in fractions-lesson fractions-lesson-replay; do
  part=$(awk -v part=".SS $program" '$0 == part { inside = 1; next }
    /^\.S[SH] / { inside = 0 } inside' <<<"$page")
  for option in $("$prefix/bin/$program" --help | sed -n 's/^  --\([a-z-]*\).*/\1/p'); do
    grep -Eq "^\.B[IR]? .*\\\\-\\\\-${option//-/\\\\-}([ \"]|$)" <<<"$part" ||
      fail "the manual page has no heading for $program --$option"
  done
done

entry=$prefix/share/applications/$app_id.desktop
[[ -x "$prefix/bin/$(sed -n '/^\[Desktop Entry\]/,/^\[/s/^Exec=//p' "$entry")" ]] ||
  fail "the menu entry starts no installed program"
# Each action's command, from its own section.
action_exec() { sed -n "/^\[Desktop Action $1\]/,/^\[/s/^Exec=//p" "$entry"; }
for action in "more-practice:--practice:More practice" "check-up:--check-up:Check-up"; do
  IFS=: read -r id option name <<<"$action"
  command=$(action_exec "$id")
  [[ $command == "fractions-lesson $option" && -x "$prefix/bin/${command% *}" ]] ||
    fail "the menu entry's action \"$name\" does not start fractions-lesson $option: $command"
done
[[ $(sed -n 's/^Icon=//p' "$entry") == "$app_id" ]] || fail "the menu entry names another icon"

# Black, with LIGHTRED boxes in WHITE borders, opaque to the edge.
for size in 16 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png
  [[ $(identify -format '%w x %h' "$icon") == "$size x $size" ]] || fail "$icon is not $size px"
  colours=$(convert "$icon" -depth 8 -format '%c' histogram:info:- |
    sed -E 's/.*(#[0-9A-F]{8}).*/\1/' | LC_ALL=C sort | tr '\n' ' ')
  [[ $colours == "#000000FF #FF5555FF #FFFFFFFF " ]] ||
    fail "the $size px icon has the colours $colours: not pixel for pixel"
done
svg=$prefix/share/icons/hicolor/scalable/apps/$app_id.svg
python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$svg" ||
  fail "the scalable icon is no well-formed XML"
echo "installed: $(wc -l <<<"$installed") files, programs and icons right"
