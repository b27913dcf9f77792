#!/usr/bin/env bash
# The voice's readiness and the memory of the real simulator, started in the samples folder on
# one Xvfb: milliseconds from the console's first paint to the voice ready (module loaded,
# analyser and voice set up) and the resident memory 5 s after start. Several builds are run in turn, so that their figures are taken under the same load.
#   usage: bench/voice_ready.sh [BUILD...]      (BUILD defaults to ./build)
set -euo pipefail

runs=${RUNS:-9}
builds=()
for build in "${@:-build}"; do builds+=("$(cd "$build" && pwd)"); done

if [ -z "${UNARIO_VOICE_READY_UNDER_XVFB:-}" ]; then
    exec env UNARIO_VOICE_READY_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "${builds[@]}"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy QT_LOGGING_RULES="unario.startup.info=true"
export QT_MESSAGE_PATTERN="%{time process} %{message}"
unset QT_QPA_PLATFORM

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run: "PAINT_TO_VOICE_MS RSS_MIB".
measure() {
    local build=$1 log=$work/log
    (cd "$build/samples" && exec "$build/app/unario" 2> "$log") &
    local pid=$! started=$SECONDS
    while ! grep -q -e "voice ready" -e "no voice" "$log" 2> /dev/null && ((SECONDS - started < 10)); do sleep 0.02; done
    sleep 5
    local rss
    rss=$(awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2> /dev/null || true
    awk -v rss="$rss" '/console painted/ { paint = $1 } /voice ready/ { voice = $1 }
        END { if (!voice) { print "error: no voice ready line" > "/dev/stderr"; exit 1 }
              printf "%.0f %s\n", (voice - paint) * 1000, rss }' "$log"
}

# The first run of each fills the page cache and is not counted.
for build in "${builds[@]}"; do measure "$build" > /dev/null; done
for ((run = 0; run < runs; ++run)); do
    for index in "${!builds[@]}"; do measure "${builds[index]}" >> "$work/figures.$index"; done
done
for index in "${!builds[@]}"; do
    figures=$work/figures.$index
    echo "${builds[index]}: first paint to voice ready $(cut -d' ' -f1 "$figures" | median) ms," \
        "resident after 5 s $(cut -d' ' -f2 "$figures" | median) MiB (medians of $runs)"
done
