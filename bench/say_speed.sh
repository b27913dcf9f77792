#!/usr/bin/env bash
# `unario-tool say TEXT -o FILE.wav` against `espeak-ng -v ja -w FILE.wav TEXT` on the same text,
# each a whole process until the WAV is written, runs of each taken in turn. Several builds are
# run in turn with them, so that their figures are taken under the same load.
#   usage: bench/say_speed.sh [BUILD...]      (BUILD defaults to ./build)
set -euo pipefail

runs=${RUNS:-15}
text=${TEXT:-次は、市民病院前です。}
builds=()
for build in "${@:-build}"; do builds+=("$(cd "$build" && pwd)"); done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
milliseconds() {
    local start end
    start=$(date +%s%N)
    "$@" > /dev/null
    end=$(date +%s%N)
    awk -v ns=$((end - start)) 'BEGIN { printf "%.1f\n", ns / 1e6 }'
}

# The first run of each fills the page cache and is not counted.
espeak-ng -v ja -w "$work/espeak.wav" "$text"
for build in "${builds[@]}"; do "$build/tools/unario-tool" say "$text" -o "$work/say.wav" > /dev/null; done
for ((run = 0; run < runs; ++run)); do
    milliseconds espeak-ng -v ja -w "$work/espeak.wav" "$text" >> "$work/espeak"
    for index in "${!builds[@]}"; do
        milliseconds "${builds[index]}/tools/unario-tool" say "$text" -o "$work/say.wav" >> "$work/say.$index"
    done
done
espeak=$(median < "$work/espeak")
echo "espeak-ng -w: $espeak ms (median of $runs)"
for index in "${!builds[@]}"; do
    say=$(median < "$work/say.$index")
    echo "${builds[index]}: unario-tool say -o $say ms, $(awk -v a="$say" -v b="$espeak" 'BEGIN { printf "%.2f", a / b }')× espeak-ng -w"
done
