#!/usr/bin/env bash
# A program window's peak resident memory while it traces (inner_tracer 1 : 3
# to its end) beside that of the smallest Qt Widgets window, a label and a
# button, both on one Xvfb: what the program adds to what Qt takes.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/build-env
tools/install-deps test
cmake -S . -B build >/dev/null
cmake --build build --target window_pace minimal_window -j"$(nproc)" >/dev/null
tests/on_x11.sh 1920x1080 sh -c \
  "build/bin/minimal_window; build/bin/window_pace inner_tracer | grep -E 'peak|CPU'"
