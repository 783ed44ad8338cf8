#!/usr/bin/env bash
# Runs inner_roller's real window under Xvfb: "OK" on 2147483647 : 1, 100 : 1
# and 52 : 1, with the event loop's longest gap and the drawing's time, then
# the CPU share while the 1000 ms timers add circles.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/build-env
tools/install-deps test
cmake -S . -B build >/dev/null
cmake --build build --target roller_window -j"$(nproc)" >/dev/null
tests/on_x11.sh 1280x1024 build/bin/roller_window
