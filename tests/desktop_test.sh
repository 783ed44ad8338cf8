#!/usr/bin/env bash
# desktop_test.sh install|package BUILD APP_ID WINDOW_CLASS PROGRAM_DIR PROGRAM...
# install: installs the build into a fresh prefix and checks what a desktop
#   finds there: the launcher on the PATH and each program in the suite's
#   own folder, the installed launcher becoming each installed program, a
#   desktop entry with an action per program and a metainfo, both passing
#   their validators, the icon in every size and the copyright file; on X11
#   (run it under tests/on_x11.sh) the launcher's and a program's windows
#   carry the class the entry names and an icon. The metainfo's release is
#   the commit's day, names the homepage and shows a screenshot of each
#   program only where the build was told where they are, and does so,
#   still valid, when told.
# package: makes the Debian package with CPack as a packager would and
#   checks it: everything under /usr, the launcher, each program, the
#   desktop files, icons and copyright file inside, a Depends line with the
#   Qt libraries that dpkg-shlibdeps found besides the font the windows are
#   laid out in and Qt's Czech texts, and no homepage or e-mail address that
#   the build was not given, none at all by default.
set -euo pipefail
check=$1 build=$2 id=$3 window_class=$4 program_dir=$5
shift 5
source_dir=$(cd "$(dirname "$0")/.." && pwd -P)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# A setting of the build, empty when not given.
configured() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

# window_class TITLE COMMAND...: starts COMMAND on the X server the check
# runs on (tests/on_x11.sh) and prints the WM_CLASS and the first line of
# the _NET_WM_ICON of its window TITLE once the window manager manages it;
# nothing when none comes within a minute (with the rest of the suite
# running beside it, a window once took longer than 20 s to come). xprop
# -spy prints the root window's properties as they are, then each one as it
# changes: the window manager's list of windows among them.
window_class() {
  local title=$1 class="" icon="" pid spy changes line
  shift
  exec {changes}< <(exec timeout 60 xprop -root -spy 2>/dev/null)
  spy=$!
  "$@" >/dev/null 2>&1 &
  pid=$!
  while read -r -u "$changes" line; do
    [[ $line == _NET_CLIENT_LIST\(* ]] || continue
    class=$(xprop -name "$title" WM_CLASS 2>/dev/null) && break
  done
  icon=$(xprop -name "$title" _NET_WM_ICON 2>/dev/null | head -n 1 || true)
  kill "$pid" "$spy" 2>/dev/null || true
  wait "$pid" "$spy" 2>/dev/null || true
  exec {changes}<&-
  echo "$class"
  echo "$icon"
}

# The day in UTC of a time in seconds since 1970.
day() { date -u -d "@$1" +%F; }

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
  grep -qx "StartupWMClass=$window_class" "$entry" || fail "desktop entry names another window class"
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
  # A taskbar ties each window to the entry by its class, and shows its icon.
  for started in "Roulettes $work/bin/roulettes" "Hypocykloida $work/bin/roulettes inner_tracer"; do
    read -r title command <<<"$started"
    shown=$(window_class "$title" $command)
    grep -q "^WM_CLASS(STRING) = \".*\", \"$window_class\"\$" <<<"$shown" ||
      fail "the window $title of '$command' has the class '$shown', not $window_class"
    grep -q "^_NET_WM_ICON(CARDINAL) = " <<<"$shown" || fail "the window $title has no icon"
  done

  license_check "$work/share/doc/roulettes/copyright"
  metainfo_check "$metainfo" "$(configured ROULETTES_HOMEPAGE_URL)" "$(configured ROULETTES_SCREENSHOTS_URL)" "$@"
  echo "installed and valid: launcher, $# programs, desktop entry, metainfo, icons, copyright"
}

# The Debian copyright file in its machine-readable form, with the license
# text of LICENSE.
license_check() {
  local copyright=$1
  [ -f "$copyright" ] || fail "no copyright file"
  head -n 1 "$copyright" | grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
    fail "copyright file is not in the machine-readable format"
  grep -qx "Copyright: 2026 The Roulettes authors" "$copyright" || fail "copyright holder"
  [ "$(grep -c '^License: Expat$' "$copyright")" -eq 2 ] || fail "copyright file names no Expat license"
  diff <(sed -n '/^Permission/,$p' "$source_dir/LICENSE") \
    <(sed -n '/^ Permission/,$p' "$copyright" | sed 's/^ \.$//; s/^ //') >/dev/null ||
    fail "copyright file's license text differs from LICENSE"
}

# metainfo_check FILE HOMEPAGE SCREENSHOTS PROGRAM...: the installed
# metainfo, then the generator's with a homepage and screenshots given.
metainfo_check() {
  local metainfo=$1 homepage=$2 screenshots=$3
  shift 3
  grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "metainfo names no MIT license"
  grep -q "<metadata_license>CC0-1.0</metadata_license>" "$metainfo" || fail "metainfo's own license"
  if [ -n "$homepage" ]; then
    grep -qF "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "metainfo lacks the homepage $homepage"
  else
    grep -q "<url" "$metainfo" && fail "metainfo names a homepage the build was not given"
  fi
  if [ -n "$screenshots" ]; then
    grep -qF "<image>$screenshots/launcher.png</image>" "$metainfo" || fail "no screenshot of the launcher"
  else
    grep -q "<screenshot" "$metainfo" && fail "metainfo shows screenshots the build was not told of"
  fi

  # The release is the source's day, the same in every build of it.
  local released commit_day
  released=$(sed -n 's/.*<release version="[^"]*" date="\([0-9-]*\)".*/\1/p' "$metainfo")
  if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    commit_day=$(day "$SOURCE_DATE_EPOCH")
  elif [ "$(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null)" = "$source_dir" ]; then
    commit_day=$(day "$(git -C "$source_dir" log -1 --format=%ct)")
  else
    commit_day=$(day "$(stat -c %Y "$source_dir/CMakeLists.txt")")
  fi
  [ "$released" = "$commit_day" ] || fail "released $released, not on the source's day $commit_day"
  local script=$source_dir/desktop/DesktopFiles.cmake generator=$build/bin/desktop-files
  mkdir -p "$work/epoch" "$work/tarball" "$work/told"
  SOURCE_DATE_EPOCH=1234567890 cmake -DGENERATOR="$generator" -DSOURCE_DIR="$source_dir" -DOUT="$work/epoch" \
    -P "$script"
  grep -q 'date="2009-02-13"' "$work/epoch/$id.metainfo.xml" || fail "SOURCE_DATE_EPOCH does not set the release"
  # Unpacked without git, the source's files bear the commit's time.
  touch -d @1700000000 "$work/tarball/CMakeLists.txt"
  cmake -DGENERATOR="$generator" -DSOURCE_DIR="$work/tarball" -DOUT="$work/tarball" -P "$script"
  grep -q 'date="2023-11-14"' "$work/tarball/$id.metainfo.xml" || fail "a source without git is not dated by its files"

  local site=https://roulettes.example.org
  cmake -DGENERATOR="$generator" -DSOURCE_DIR="$source_dir" -DOUT="$work/told" \
    -DHOMEPAGE="$site" -DPICTURES="$site/docs" -P "$script"
  local told=$work/told/$id.metainfo.xml
  report=$(appstreamcli validate --no-net "$told") || fail "metainfo with a homepage does not validate: $report"
  grep -qF "<url type=\"homepage\">$site</url>" "$told" || fail "no homepage when told"
  for program in launcher "$@"; do
    grep -qF "<image>$site/docs/$program.png</image>" "$told" || fail "no screenshot of $program when told"
  done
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
      share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png share/doc/roulettes/copyright; do
    grep -qx "\./usr/$path" <<<"$files" || fail "no /usr/$path in the package"
  done
  for program in "$@"; do
    grep -qx "\./usr/$program_dir/$program" <<<"$files" || fail "no $program in the package"
  done
  depends_on=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
  for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libgif7 fonts-liberation2 \
    qt6-translations-l10n; do
    grep -qxF "$package" <<<"$depends_on" || fail "Depends lacks $package: $depends"
  done

  # Only what the build was given: a homepage, a maintainer's address.
  local homepage email maintainer
  homepage=$(configured ROULETTES_HOMEPAGE_URL)
  email=$(configured ROULETTES_MAINTAINER_EMAIL)
  [ "$(dpkg-deb -f "$deb" Homepage)" = "$homepage" ] || fail "Homepage '$(dpkg-deb -f "$deb" Homepage)', not '$homepage'"
  maintainer="The Roulettes authors${email:+ <$email>}"
  [ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] ||
    fail "Maintainer '$(dpkg-deb -f "$deb" Maintainer)', not '$maintainer'"
  # A build that is told nothing is given none of them.
  cmake -S "$source_dir" -B "$work/default" -DROULETTES_TESTS=OFF -DROULETTES_BENCH=OFF >/dev/null
  build=$work/default
  for setting in ROULETTES_HOMEPAGE_URL ROULETTES_SCREENSHOTS_URL ROULETTES_MAINTAINER_EMAIL; do
    [ -z "$(configured $setting)" ] || fail "a default build has $setting=$(configured $setting)"
  done
  echo "$(basename "$deb"), $(du -k "$deb" | cut -f1) KiB; Depends: $depends"
}

"${check}_check" "$@"
