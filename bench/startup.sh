#!/usr/bin/env bash
# Start-up of the simulator against an empty Qt window: exec until the X server has seen both of
# the simulator's windows (one for the empty program) drawn, 10 runs of each taken in turn on
# one Xvfb. Prints both medians and their ratio. Several builds are run in turn, so that their
# figures are taken under the same load.
#   usage: bench/startup.sh [BUILD...]      (BUILD defaults to ./build)
set -euo pipefail

builds=()
for build in "${@:-build}"; do builds+=("$(cd "$build" && pwd)"); done
runs=${RUNS:-10}

if [ -z "${UNARIO_STARTUP_UNDER_XVFB:-}" ]; then
    exec env UNARIO_STARTUP_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "${builds[@]}"
fi

watch=${builds[0]}/bench/paint_watch
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

empty=()
# The first runs of each fill the page cache and are not counted.
"$watch" 1 "${builds[0]}/bench/empty_window" > /dev/null
for build in "${builds[@]}"; do (cd "$build/samples" && "$watch" 2 "$build/app/unario") > /dev/null; done
for ((run = 0; run < runs; ++run)); do
    empty+=("$("$watch" 1 "${builds[0]}/bench/empty_window")")
    for index in "${!builds[@]}"; do
        build=${builds[index]}
        (cd "$build/samples" && "$watch" 2 "$build/app/unario") >> "$runtime/simulator.$index"
    done
done

empty_median=$(printf '%s\n' "${empty[@]}" | median)
echo "empty Qt window:  ${empty[*]} ms, median ${empty_median} ms"
for index in "${!builds[@]}"; do
    simulator_median=$(median < "$runtime/simulator.$index")
    echo "${builds[index]}: $(tr '\n' ' ' < "$runtime/simulator.$index")ms, median ${simulator_median} ms," \
        "ratio $(awk -v a="$simulator_median" -v b="$empty_median" 'BEGIN { printf "%.2f", a / b }')"
done
