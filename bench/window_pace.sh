#!/usr/bin/env bash
# Times an animating program's real window under Xvfb: start-up to first
# expose, the whole animation against its timer's pace, and the CPU share
# meanwhile. window_pace.sh [PROGRAM [TEMPO]]: PROGRAM is inner_tracer (1 : 3,
# 1080 ticks of 10 ms, the default) or wheel_animator ("Start", 252 ticks of
# 50 ms); TEMPO, as a link writes it (0.25, 0.5, 1, 2, 5, 10), opens the
# figure from a link at that tempo: at 10 inner_tracer's ticks take 1.08 s.
# QT_SCALE_FACTOR=2 measures a screen scaled to 200 %, ROULETTES_ZOOM=200
# the window zoomed to 200 %.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/build-env
tools/install-deps test
cmake -S . -B build >/dev/null
cmake --build build --target window_pace -j"$(nproc)" >/dev/null
program=${1:-inner_tracer}
tempo=${2:-1}
xvfb-run -a -s "-screen 0 2560x1600x24" sh -c "build/bin/window_pace $program \"\$(date +%s.%N)\" $tempo"
