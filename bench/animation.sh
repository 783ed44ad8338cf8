#!/usr/bin/env bash
# Prints, for inner_tracer 1 : 3 (until its deltoid is complete, and for its
# 1080 ticks), outer_roller 1 : 2, wheel_animator and outer_tracer 99 : 100:
# the GIF's size, its frames and length, and the time to make it, at 100 %
# and 200 %. Targets: inner_tracer 1 : 3 at most 200 KB made in at most 1 s;
# wheel_animator at most 500 KB.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/build-env
tools/install-deps test
cmake -S . -B build >/dev/null
cmake --build build --target bench_animation -j"$(nproc)" >/dev/null
build/bin/bench_animation
