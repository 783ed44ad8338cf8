#!/usr/bin/env bash
# desktop_test.sh install|package BUILD APP_ID PROGRAM_DIR PROGRAM...
# install: installs the build into a fresh prefix and checks what a desktop
#   finds there: the launcher on the PATH and each program in the suite's
#   own folder, the installed launcher becoming each installed program, a
#   desktop entry with an action per program and a metainfo with a
#   screenshot of each, both passing their validators, and the icon in
#   every size.
# package: makes the Debian package with CPack as a packager would and
#   checks it: everything under /usr, the launcher, each program, the
#   desktop files and icons inside, and a Depends line with the Qt libraries
#   that dpkg-shlibdeps found, besides the font the windows are laid out in.
set -euo pipefail
check=$1 build=$2 id=$3 program_dir=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

install_check() {
  cmake --install "$build" --prefix "$work" >/dev/null
  entry=$work/share/applications/$id.desktop
  metainfo=$work/share/metainfo/$id.metainfo.xml
  icons=$work/share/icons/hicolor

  [ -x "$work/bin/roulettes" ] || fail "no launcher in bin"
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
  help=$("$work/bin/roulettes" --help)
  for program in "$@"; do
    program_file=$work/$program_dir/$program
    [ -x "$program_file" ] || fail "$program not installed in $program_dir"
    action=${program//_/-}
    grep -q "\(^\|;\)$action;" <<<"$actions" || fail "no action for $program"
    exec_line=$(sed -n "/^\[Desktop Action $action\]/,/^\$/s/^Exec=//p" "$entry")
    [ "$exec_line" = "roulettes $program" ] || fail "action $action runs '$exec_line'"
    grep -q "^  $program " <<<"$help" || fail "roulettes --help does not list $program"
    grep -q "/$program.png</image>" "$metainfo" || fail "no screenshot of $program"

    # The installed launcher finds the program beside its own folder and
    # becomes it.
    QT_QPA_PLATFORM=offscreen "$work/bin/roulettes" "$program" 2>/dev/null &
    pid=$!
    for _ in $(seq 100); do
      [ "$(readlink "/proc/$pid/exe" || true)" = "$program_file" ] && break
      sleep 0.05
    done
    running=$(readlink "/proc/$pid/exe" || true)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ "$running" = "$program_file" ] || fail "roulettes $program ran '$running', not $program_file"
  done
  echo "installed and valid: launcher, $# programs, desktop entry, metainfo, icons"
}

package_check() {
  (cd "$build" && cpack -G DEB -B "$work" >/dev/null 2>&1) || fail "cpack failed"
  deb=$(ls "$work"/roulettes_*.deb)
  files=$(dpkg-deb -c "$deb" | awk '{print $6}')
  depends=$(dpkg-deb -f "$deb" Depends)

  [ "$(dpkg-deb -f "$deb" Package)" = roulettes ] || fail "package name"
  [ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"
  [ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "section"
  grep -qv '^\./usr/' <<<"$files" && fail "files outside /usr: $(grep -v '^\./usr/' <<<"$files" | head -3)"
  for path in bin/roulettes share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
      share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png; do
    grep -qx "\./usr/$path" <<<"$files" || fail "no /usr/$path in the package"
  done
  for program in "$@"; do
    grep -qx "\./usr/$program_dir/$program" <<<"$files" || fail "no $program in the package"
  done
  depends_on=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
  for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libgif7 fonts-liberation2; do
    grep -qxF "$package" <<<"$depends_on" || fail "Depends lacks $package: $depends"
  done
  echo "$(basename "$deb"), $(du -k "$deb" | cut -f1) KiB; Depends: $depends"
}

"${check}_check" "$@"
