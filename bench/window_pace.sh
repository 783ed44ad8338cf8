#!/usr/bin/env bash
# Times an animating program's real window under Xvfb and openbox: start-up
# to first expose, the whole animation against its timer's pace, and the
# CPU share meanwhile of the program and of the X server.
# window_pace.sh [PROGRAM [TEMPO]]: PROGRAM is inner_tracer (1 : 3, 1080
# ticks of 10 ms, the default) or wheel_animator ("Start", 252 ticks of
# 50 ms); TEMPO, as a link writes it (0.25, 0.5, 1, 2, 5, 10), opens the
# figure from a link at that tempo: at 10 inner_tracer's ticks take 1.08 s.
# SCREEN=1920x1080 sets the screen (2560x1600 by default), QT_SCALE_FACTOR=2
# measures a screen scaled to 200 %, ROULETTES_ZOOM=200 the window zoomed
# to 200 %, ROULETTES_FULL_SCREEN=1 the window filling the screen (F11).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/build-env
tools/install-deps test
cmake -S . -B build >/dev/null
cmake --build build --target window_pace -j"$(nproc)" >/dev/null
program=${1:-inner_tracer}
screen=${SCREEN:-2560x1600}
# A display of its own, and its server's process to measure.
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 "${screen}x24" -nolisten tcp 2>/dev/null &
server=$!
wm=""
trap 'kill $wm $server 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
tempo=${2:-1}
ROULETTES_X_PID=$server build/bin/window_pace "$program" "$(date +%s.%N)" "$tempo"
