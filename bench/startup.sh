#!/usr/bin/env bash
# Start-up of the simulator against an empty Qt window: exec until the X server has seen both of
# the simulator's windows (one for the empty program) drawn, 10 runs of each taken in turn on
# one Xvfb. Prints both medians and their ratio.
#   usage: bench/startup.sh [BUILD]      (BUILD defaults to ./build)
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
runs=10

if [ -z "${UNARIO_STARTUP_UNDER_XVFB:-}" ]; then
    exec env UNARIO_STARTUP_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi

watch=$build/bench/paint_watch
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

empty=()
simulator=()
# The first runs of each fill the page cache and are not counted.
"$watch" 1 "$build/bench/empty_window" > /dev/null
(cd "$build/samples" && "$watch" 2 "$build/app/unario") > /dev/null
for ((run = 0; run < runs; ++run)); do
    empty+=("$("$watch" 1 "$build/bench/empty_window")")
    simulator+=("$(cd "$build/samples" && "$watch" 2 "$build/app/unario")")
done

empty_median=$(printf '%s\n' "${empty[@]}" | median)
simulator_median=$(printf '%s\n' "${simulator[@]}" | median)
echo "empty Qt window:  ${empty[*]} ms"
echo "unario:           ${simulator[*]} ms"
echo "median: empty window ${empty_median} ms, unario ${simulator_median} ms, ratio $(awk -v a="$simulator_median" -v b="$empty_median" 'BEGIN { printf "%.2f", a / b }')"
