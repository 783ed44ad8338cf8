#!/usr/bin/env bash
# install_test.sh BUILD APP_ID PROGRAM_DIR PROGRAM...
# Installs the build into a fresh prefix and checks what a desktop finds
# there: the launcher on the PATH and each program in the suite's own folder,
# the installed launcher becoming each installed program, a desktop entry
# with an action per program and a metainfo with a screenshot of each, both
# passing their validators, and the icon in every size.
set -euo pipefail
build=$1 id=$2 program_dir=$3
shift 3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icons=$prefix/share/icons/hicolor

[ -x "$prefix/bin/roulettes" ] || fail "no launcher in bin"
desktop-file-validate "$entry" || fail "desktop entry does not validate"
report=$(appstreamcli validate --no-net "$metainfo") || fail "metainfo does not validate: $report"
grep -q '^Categories=Education;' "$entry" || fail "not in the Education menu"
grep -qx "Icon=$id" "$entry" || fail "desktop entry names another icon"
[ -f "$icons/scalable/apps/$id.svg" ] || fail "no scalable icon"
for size in 16 24 32 48 64 128 256; do
  file "$icons/${size}x$size/apps/$id.png" | grep -q "PNG image data, $size x $size," || fail "no $size px icon"
done

actions=$(sed -n 's/^Actions=//p' "$entry")
[ "$(tr -cd ';' <<<"$actions" | wc -c)" -eq $# ] || fail "actions '$actions' are not one per program"
help=$("$prefix/bin/roulettes" --help)
for program in "$@"; do
  installed=$prefix/$program_dir/$program
  [ -x "$installed" ] || fail "$program not installed in $program_dir"
  action=${program//_/-}
  grep -q "\(^\|;\)$action;" <<<"$actions" || fail "no action for $program"
  exec_line=$(sed -n "/^\[Desktop Action $action\]/,/^\$/s/^Exec=//p" "$entry")
  [ "$exec_line" = "roulettes $program" ] || fail "action $action runs '$exec_line'"
  grep -q "^  $program " <<<"$help" || fail "roulettes --help does not list $program"
  grep -q "/$program.png</image>" "$metainfo" || fail "no screenshot of $program"

  # The installed launcher finds the program beside its own folder and
  # becomes it.
  QT_QPA_PLATFORM=offscreen "$prefix/bin/roulettes" "$program" 2>/dev/null &
  pid=$!
  for _ in $(seq 100); do
    [ "$(readlink "/proc/$pid/exe" || true)" = "$installed" ] && break
    sleep 0.05
  done
  running=$(readlink "/proc/$pid/exe" || true)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ "$running" = "$installed" ] || fail "roulettes $program ran '$running', not $installed"
done
echo "installed and valid: launcher, $# programs, desktop entry, metainfo, icons"
