#!/usr/bin/env bash
# A recorded ride read back by FFmpeg's own reader: as many frames and samples as its length
# asks, the frame's size, and its first frame the panel that "render" draws of that stop.
#   usage: record_read_back_test.sh UNARIO_TOOL DECODED_VIDEO_FACTS SAMPLES_DIR
set -euo pipefail
tool=$1
facts=$2
samples=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
fail() { echo "FAIL: $*" >&2; exit 1; }

fps=10
"$tool" render --fare-folder "$samples" --route 12 --section 1 --stop 2 -o "$work/stop2.png" 2> "$work/stderr" \
    || fail "render: $(cat "$work/stderr")"
for suffix in mp4 webm; do
    "$tool" record --fare-folder "$samples" --route 12 --from 2 --to 3 --speed 10 --layout panel \
        --size 1380x614 --fps $fps -o "$work/ride.$suffix" 2> "$work/stderr" \
        || fail "record to $suffix: $(cat "$work/stderr")"
    read -r frames width height duration sound far < <("$facts" "$work/ride.$suffix" "$work/stop2.png") \
        || fail "$suffix not readable"
    [ "$width"x"$height" = 1380x614 ] || fail "$suffix frames are ${width}x$height"
    [ "$frames" -gt $((3 * fps)) ] || fail "$suffix holds $frames frames only"
    # The length the frames make, within one frame; the sound as long, within one frame.
    video_ms=$((frames * 1000 / fps))
    [ $((duration - video_ms)) -le $((1000 / fps)) ] && [ $((video_ms - duration)) -le $((1000 / fps)) ] \
        || fail "$suffix lasts $duration ms for $frames frames"
    sound_ms=$((sound * 1000 / 48000))
    [ $((sound_ms - video_ms)) -le $((1000 / fps + 25)) ] && [ $((video_ms - sound_ms)) -le $((1000 / fps + 25)) ] \
        || fail "$suffix has $sound_ms ms of sound for $video_ms ms of frames"
    # A stop further on differs in 8 of each 1000; the codec alone, in 3.
    awk -v d="$far" 'BEGIN { exit !(d < 5) }' \
        || fail "$suffix's first frame differs from the rendered stop in $far of each 1000 pixels"
done
echo ok
