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
tempo=${2:-1}
# On an X server of its own, whose process (ROULETTES_X_PID) is measured.
tests/on_x11.sh "${SCREEN:-2560x1600}" sh -c 'build/bin/window_pace "$1" "$(date +%s.%N)" "$2"' - "$program" "$tempo"
