#!/usr/bin/env bash
# tests/on_x11.sh WIDTHxHEIGHT COMMAND...: runs COMMAND on an X server of its
# own (Xvfb, a screen of that size) under a window manager (openbox), and
# exits with its status. Every test and benchmark that needs a real X server
# gets it here. There windows are made full screen, resized and given their
# frames in the window manager's own time, as on a desktop, where the
# offscreen platform does all that at once. Xvfb picks a free display itself
# (-displayfd), so that tests running side by side cannot collide.
# COMMAND gets DISPLAY, QT_QPA_PLATFORM=xcb and ROULETTES_X_PID, the X
# server's process, for a benchmark to measure.
set -euo pipefail
size=$1
shift
work=$(mktemp -d)
xvfb="" wm="" spy=""
trap 'kill $spy $wm $xvfb 2>/dev/null || true; wait $spy $wm $xvfb 2>/dev/null || true; rm -r "$work"' EXIT
# Xvfb writes its display's number once it takes connections; reading it
# from a pipe waits for just that, or for Xvfb's end.
mkfifo "$work/display"
Xvfb -displayfd 1 -screen 0 "${size}x24" -nolisten tcp >"$work/display" 2>/dev/null &
xvfb=$!
display=""
read -r display <"$work/display" || true
[ -n "$display" ] || { echo "on_x11.sh: Xvfb gave no display" >&2; exit 1; }
export DISPLAY=:$display QT_QPA_PLATFORM=xcb ROULETTES_X_PID=$xvfb
# The window manager is there once it names itself on the root window.
# xprop -spy prints the root window's properties as they are, then each
# one as it changes (naming the property would miss it: its atom is made
# by the window manager).
exec {changes}< <(exec timeout 60 xprop -root -spy 2>/dev/null)
spy=$!
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
managed=false
while read -r -u "$changes" line; do
  [[ $line == "_NET_SUPPORTING_WM_CHECK(WINDOW): window id"* ]] && { managed=true; break; }
done
kill "$spy" 2>/dev/null || true
exec {changes}<&-
$managed || { echo "on_x11.sh: no window manager came up" >&2; exit 1; }
"$@"
