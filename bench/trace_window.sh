#!/usr/bin/env bash
# Times inner_tracer's real window under Xvfb: start-up to first expose, the
# full 1 : 3 trace against 10.8 s, and the CPU share while tracing.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps test
cmake -S . -B build >/dev/null
cmake --build build --target window_trace -j"$(nproc)" >/dev/null
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c 'build/bin/window_trace "$(date +%s.%N)"'
