#!/usr/bin/env bash
# "record" as a process: refusals leave nothing, two runs give the same bytes, and Ctrl+C
# stops it with no file, not even a hidden one.
#   usage: record_process_test.sh UNARIO_TOOL SAMPLES_DIR
set -euo pipefail
tool=$1
samples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/out"
chmod 700 "$XDG_RUNTIME_DIR"
record=("$tool" record --fare-folder "$samples" --route 12)
fail() { echo "FAIL: $*" >&2; exit 1; }

# Each refusal names its cause and leaves the folder empty.
while IFS='|' read -r arguments message; do
    read -ra extra <<< "$arguments"
    if "${record[@]}" "${extra[@]}" > "$work/stdout" 2> "$work/stderr"; then
        fail "record ${arguments} was not refused"
    fi
    grep -qF -- "$message" "$work/stderr" || fail "record ${arguments}: $(cat "$work/stderr")"
    [ -z "$(ls -A "$work/out")" ] || fail "record ${arguments} left $(ls -A "$work/out")"
done <<CASES
--size 641x360 -o $work/out/a.mp4|641x360 is odd
--size 15x16 -o $work/out/a.mp4|--size needs WIDTHxHEIGHT from 16x16
--size 7682x4320 -o $work/out/a.mp4|--size needs WIDTHxHEIGHT
--fps 0 -o $work/out/a.mp4|--fps needs 1 to 120
--layout side -o $work/out/a.mp4|--layout needs panel, lcd or both
--to 1 -o $work/out/a.mp4|--to must come after --from
-o $work/out/a.avi|needs the suffix .mp4 or .webm
--size 160x90 -o $work/missing/a.mp4|cannot write in
--lcd-settings $work/none.ini -o $work/out/a.mp4|--lcd-settings "$work/none.ini" is not a file
--stop-request-at 1,x -o $work/out/a.mp4|--stop-request-at needs seconds of the video from 0 to 86400
--stop-request-at 86401 -o $work/out/a.mp4|--stop-request-at needs seconds
CASES

# A folder without the route's fares.
mkdir "$work/empty"
if "$tool" record --fare-folder "$work/empty" --route 12 -o "$work/out/a.mp4" 2> "$work/stderr"; then
    fail "a route without fares was recorded"
fi
[ -z "$(ls -A "$work/out")" ] || fail "a route without fares left $(ls -A "$work/out")"

# Two runs, the same bytes, in both containers.
for suffix in mp4 webm; do
    for run in 1 2; do
        "${record[@]}" --to 2 --speed 10 --size 320x180 --fps 10 -o "$work/out/$run.$suffix" 2> "$work/stderr" \
            || fail "record to $suffix: $(cat "$work/stderr")"
    done
    grep -q "frame .* of .*real time" "$work/stderr" || fail "no progress line: $(cat "$work/stderr")"
    cmp "$work/out/1.$suffix" "$work/out/2.$suffix" || fail "two $suffix runs differ"
    rm "$work/out/1.$suffix" "$work/out/2.$suffix"
done

# The driver's stop request at a time: its chime and the LCD's "次 とまります" change the file.
for request in "" "--stop-request-at 1"; do
    # shellcheck disable=SC2086
    "${record[@]}" --to 2 --speed 60 --size 320x180 --fps 10 $request -o "$work/out/request${request:+ed}.mp4" \
        2> "$work/stderr" || fail "record $request: $(cat "$work/stderr")"
done
cmp -s "$work/out/request.mp4" "$work/out/requested.mp4" && fail "a stop request at 1 s left the video as it was"
rm "$work/out/request.mp4" "$work/out/requested.mp4"

# A full disk (a file size limit, its signal ignored, so that the write fails as on a full
# disk): one line saying so, exit 2, and nothing left. WebM is written as it goes, so there the
# disk is found full before the end; MP4 holds its data until it finishes.
for suffix in mp4 webm; do
    status=0
    ( ulimit -f 16; trap '' XFSZ; exec "${record[@]}" --to 3 --speed 10 --size 640x360 -o "$work/out/full.$suffix" ) \
        > "$work/stdout" 2> "$work/stderr" || status=$?
    [ "$status" -eq 2 ] || fail "a full disk gave $suffix exit $status: $(cat "$work/stderr")"
    [ "$(grep -c '^error: .*nothing written$' "$work/stderr")" -eq 1 ] \
        || fail "no line of the full disk for $suffix: $(cat "$work/stderr")"
    [ "$suffix" = mp4 ] || ! grep -q "frame 750 of 750" "$work/stderr" || fail "a full disk was noticed only at the end"
    [ -z "$(ls -A "$work/out")" ] || fail "a full disk left $(ls -A "$work/out")"
done

# Ctrl+C halfway: the command says so and leaves nothing.
"${record[@]}" --size 320x180 -o "$work/out/long.mp4" 2> "$work/stderr" &
pid=$!
for _ in $(seq 100); do
    grep -q "frame" "$work/stderr" 2> /dev/null && break
    sleep 0.1
done
kill -INT "$pid"
if wait "$pid"; then fail "record went on after Ctrl+C"; fi
grep -q "stopped" "$work/stderr" || fail "no word of the stop: $(cat "$work/stderr")"
[ -z "$(ls -A "$work/out")" ] || fail "Ctrl+C left $(ls -A "$work/out")"
echo ok
