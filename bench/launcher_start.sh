#!/usr/bin/env bash
# Times the start of a program's window (inner_tracer) and of the launcher
# (with every tile's picture: it shows once they all are drawn) beside the
# smallest Qt Widgets window, on one X server under a window manager: from
# the process's start to its window on the screen, the CPU time it took by
# then (which a busy machine moves less) and the peak resident memory by
# then. Ten rounds, the three taken in turn in each, so that the machine's
# load falls on all alike; prints each run, the medians and the ratios to
# the minimal window.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/build-env
tools/install-deps test
cmake -S . -B build >/dev/null
cmake --build build --target launcher_start program_start minimal_window -j"$(nproc)" >/dev/null
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
tests/on_x11.sh 1280x1024 bash -c '
  export XDG_CONFIG_HOME=$(mktemp -d) XDG_RUNTIME_DIR=$(mktemp -d)
  run() { LAUNCHED=$(date +%s.%N) "$@" 2>/dev/null; }
  declare -A ms cpu mb
  for round in $(seq 10); do
    for what in minimal program launcher; do
      case $what in
        minimal) read -r t c m < <(run build/bin/minimal_window start) ;;
        program) read -r t c m < <(run build/bin/program_start inner_tracer) ;;
        launcher) read -r t c m < <(run build/bin/launcher_start) ;;
      esac
      ms[$what]+="$t " cpu[$what]+="$c " mb[$what]+="$m "
    done
  done
  median() { printf "%s\n" $1 | sort -n | sed -n 5,6p | awk "{ s += \$1 } END { printf \"%.1f\", s / NR }"; }
  base_ms=$(median "${ms[minimal]}") base_cpu=$(median "${cpu[minimal]}") base_mb=$(median "${mb[minimal]}")
  for what in minimal program launcher; do
    t=$(median "${ms[$what]}") c=$(median "${cpu[$what]}") m=$(median "${mb[$what]}")
    echo "$what: on screen after ${ms[$what]}ms; CPU ${cpu[$what]}ms; peak ${mb[$what]}MB"
    awk -v w="$what" -v t="$t" -v c="$c" -v m="$m" -v bt="$base_ms" -v bc="$base_cpu" -v bm="$base_mb" \
      "BEGIN { printf \"  %s median: %.0f ms (%.2f×), CPU %.0f ms (%.2f×), %.1f MB (%+.1f MB) against the minimal window\n\", w, t, t / bt, c, c / bc, m, m - bm }"
  done
'
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
