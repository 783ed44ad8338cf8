#!/usr/bin/env bash
# package_test.sh BUILD APP_ID PROGRAM_DIR PROGRAM...
# Makes the Debian package with CPack as a packager would and checks it:
# everything under /usr, the launcher, each program, the desktop files and
# icons inside, and a Depends line with the Qt libraries that dpkg-shlibdeps
# found, besides the font that the windows are laid out in.
set -euo pipefail
build=$1 id=$2 program_dir=$3
shift 3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$out" >/dev/null 2>&1) || fail "cpack failed"
deb=$(ls "$out"/roulettes_*.deb)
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
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2; do
  grep -qxF "$package" <<<"$depends_on" || fail "Depends lacks $package: $depends"
done
echo "$(basename "$deb"), $(du -k "$deb" | cut -f1) KiB; Depends: $depends"
