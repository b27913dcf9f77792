#!/usr/bin/env bash
# "unario-tool record" of a ten-minute ride at 1920x1080 and 30 fps, against the way round
# through PNG files: the same frames (decoded from the recording, so the drawing is not counted
# there) written as PNG by the ffmpeg program, then encoded by it with the recorder's H.264
# settings and its sound copied. Prints, for each step, the wall time against the ride's length,
# the peak memory and what it wrote. Needs the ffmpeg program (a measuring tool only) and GNU time.
#   usage: bench/record_speed.sh [BUILD]      (BUILD defaults to ./build)
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/png"
chmod 700 "$XDG_RUNTIME_DIR"

# Route 12 at the fixed pace: 110 s a stop, so the departure from its 6th stop, with the tail
# after it, makes a ride of about ten minutes.
ride=(--fare-folder "$build/samples" --route 12 --to 7 --size 1920x1080 --fps 30)

# Prints "WALL_SECONDS PEAK_MB" of the command after "--".
measure() {
    /usr/bin/time -v -o "$work/time" "$@" > /dev/null 2> "$work/stderr" || { cat "$work/stderr" >&2; exit 1; }
    awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0; for (i = 1; i <= n; ++i) s = s * 60 + t[i] }
        /Maximum resident set size/ { kb = $2 } END { printf "%.1f %.0f", s, kb / 1024 }' "$work/time"
}

report() { # NAME WALL PEAK LENGTH WHAT
    printf '%-28s %7.1f s  %5.1fx real time  peak %4d MB  %s\n' "$1" "$2" "$(awk -v l="$4" -v w="$2" 'BEGIN { print l / w }')" "$3" "$5"
}

read -r record_wall record_peak <<< "$(measure "$build/tools/unario-tool" record "${ride[@]}" -o "$work/ride.mp4")"
length=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$work/ride.mp4")
frames=$(ffprobe -v error -count_packets -select_streams v:0 -show_entries stream=nb_read_packets -of csv=p=0 "$work/ride.mp4")
echo "ride: ${length} s, ${frames} frames of 1920x1080 at 30 fps"
report "unario-tool record" "$record_wall" "$record_peak" "$length" "$(du -m "$work/ride.mp4" | cut -f1) MB mp4"

read -r png_wall png_peak <<< "$(measure ffmpeg -nostdin -v error -i "$work/ride.mp4" -an "$work/png/%06d.png")"
report "ffmpeg: frames to PNG" "$png_wall" "$png_peak" "$length" "$(du -sm "$work/png" | cut -f1) MB of PNG"

read -r encode_wall encode_peak <<< "$(measure ffmpeg -nostdin -v error -framerate 30 -i "$work/png/%06d.png" \
    -i "$work/ride.mp4" -map 0:v -map 1:a -c:v libx264 -preset superfast -tune zerolatency -crf 23 -pix_fmt yuv420p \
    -threads 4 -c:a copy "$work/from_png.mp4")"
report "ffmpeg: PNG to mp4, 4 threads" "$encode_wall" "$encode_peak" "$length" "$(du -m "$work/from_png.mp4" | cut -f1) MB mp4"

read -r any_wall any_peak <<< "$(measure ffmpeg -nostdin -v error -framerate 30 -i "$work/png/%06d.png" \
    -i "$work/ride.mp4" -map 0:v -map 1:a -c:v libx264 -preset superfast -tune zerolatency -crf 23 -pix_fmt yuv420p \
    -c:a copy "$work/from_png_threads.mp4")"
report "ffmpeg: PNG to mp4, threads" "$any_wall" "$any_peak" "$length" "$(du -m "$work/from_png_threads.mp4" | cut -f1) MB mp4"

through_png=$(awk -v a="$png_wall" -v b="$encode_wall" 'BEGIN { print a + b }')
echo "through PNG (4 threads, as the recorder; drawing not counted): ${through_png} s, $(awk -v l="$length" -v w="$through_png" 'BEGIN { printf "%.1f", l / w }')x real time; record is $(awk -v a="$through_png" -v b="$record_wall" 'BEGIN { printf "%.1f", a / b }')x as fast"
