#!/usr/bin/env bash
# Times the launcher under Xvfb: from its start to its window on screen with
# every tile's picture (the window shows only once they all are drawn).
# Ten runs; prints each and the median.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/build-env
tools/install-deps test
cmake -S . -B build >/dev/null
cmake --build build --target launcher_start -j"$(nproc)" >/dev/null
tests/on_x11.sh 1280x1024 bash -c '
  times=()
  for run in $(seq 10); do times+=($(LAUNCHED=$(date +%s.%N) build/bin/launcher_start 2>/dev/null)); done
  echo "launcher on screen with its pictures, ms after start: ${times[*]}"
  echo "median: $(printf "%s\n" "${times[@]}" | sort -n | sed -n 5p) ms"
'
