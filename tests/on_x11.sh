#!/usr/bin/env bash
# tests/on_x11.sh WIDTHxHEIGHT COMMAND...: runs COMMAND on an X server of its
# own (Xvfb, a screen of that size) under a window manager (openbox), and
# exits with its status. There windows are made full screen, resized and
# given their frames in the window manager's own time, as on a desktop,
# where the offscreen platform does all that at once. Xvfb picks a free
# display itself, so that tests running side by side cannot collide.
set -euo pipefail
size=$1
shift
work=$(mktemp -d)
xvfb="" wm=""
trap 'kill $wm $xvfb 2>/dev/null || true; wait $wm $xvfb 2>/dev/null || true; rm -r "$work"' EXIT
: >"$work/display"  # there before Xvfb writes to it, to be read at once
Xvfb -displayfd 1 -screen 0 "${size}x24" -nolisten tcp >"$work/display" 2>/dev/null &
xvfb=$!
display=""
for _ in $(seq 400); do
  display=$(head -n 1 "$work/display")
  [ -n "$display" ] && break
  sleep 0.05
done
[ -n "$display" ] || { echo "on_x11.sh: Xvfb gave no display" >&2; exit 1; }
export DISPLAY=:$display
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# The window manager is there once it names itself on the root window.
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
for _ in $(seq 400); do
  managed && break
  sleep 0.05
done
managed || { echo "on_x11.sh: no window manager came up" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb
"$@"
