#!/usr/bin/env bash
# The last three stops of sample route 12 recorded from the console, by the keyboard and the
# console's right-button menu on a virtual display under openbox: "系統" 1 2 "区間" 1, the frame
# "自動運行" (A) at ×60 (F10), stepped to the third stop from the end, "録画..." and Return in the
# save dialog. A message must follow the file, and the file read back by FFmpeg's own reader must
# last as long as its frames, within one frame, and begin with the panel "render" draws of that stop.
#   usage: record_from_console.sh UNARIO UNARIO_TOOL RECORDER DECODED_VIDEO_FACTS SAMPLES
set -euo pipefail

[ $# -eq 5 ] || { echo "usage: $0 UNARIO UNARIO_TOOL RECORDER DECODED_VIDEO_FACTS SAMPLES" >&2; exit 2; }
unario=$(realpath "$1")
tool=$(realpath "$2")
recorder=$(realpath "$3")
facts=$(realpath "$4")
samples=$(realpath "$5")
scale=1
here=$(cd "$(dirname "$0")" && pwd)

programs_needed=(Xvfb openbox xdotool xwininfo xprop import)
fail_label=''
work_name=unario-e2e-record
source "$here/harness.sh"

mkdir -p "$work/bin" "$work/fares" "$work/config" "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
install_program "$work"
# Beside the program, where the console looks for it.
cp "$recorder" "$work/bin/"
cp "$samples"/*.hy3 "$samples"/*tp.csv "$samples"/*.wav "$samples"/*.4SP "$work/fares/"

start_display

window_shown() { found=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | head -n 1) && [ -n "$found" ]; }
active_is() { [ "$(xdotool getactivewindow 2> /dev/null)" = "$1" ]; }
type_keys() { xdotool key --delay 150 "$@"; }
source "$here/panel_pixels.sh"

(cd "$work/fares" && exec env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 HOME="$work/home" \
    XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy \
    "$work/bin/unario" > /dev/null 2>> "$work/unario.log") &
unario_pid=$!
wait_for 30 "the console to appear" window_shown '^集中操作盤$'
console=$found
wait_for 30 "the fare panel to appear" window_shown '^ユナリオ - 型番:unario$'
xdotool windowactivate "$console"
wait_for 10 "the console to have the keyboard" active_is "$console"

fares_csv=$("$tool" hy3 to-csv "$work/fares/12.hy3")
stop_count=$(($(wc -l <<< "$fares_csv") - 1))
from=$((stop_count - 2))
cells_with_fares() {
    awk -F, -v stop="$1" 'NR == stop + 1 {
        for (k = 1; k <= 60; ++k) printf "%s", ($(k + 3) != 0) ? "L" : "."
        print ""
    }' <<< "$fares_csv"
}
type_keys r 1 2 s 1 Return
wait_for 15 "route 12's first stop" panel_shows "$(cells_with_fares 1)" dots
type_keys a F10
for ((stop = 1; stop < from; ++stop)); do type_keys Next; done
wait_for 15 "stop $from of $stop_count" panel_shows "$(cells_with_fares "$from")" dots

# The menu's items in the order the console adds them: "自動運行", "録画...".
read -r x y < <(xwininfo -id "$console" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    END { print x + 40, y + 40 }')
xdotool mousemove "$x" "$y" click 3
sleep 0.5
type_keys Down Down Return
wait_for 15 "the save dialog" window_shown '^録画$'
type_keys Return
recorded() { video=$(ls "$work/fares"/ride-12-*.mp4 2> /dev/null | head -n 1) && [ -n "$video" ]; }
wait_for 120 "the recording in the fare folder" recorded
# The message box says where it went; the file is renamed into place only once it is whole.
wait_for 15 "the recording's message" window_shown '^ユナリオ$'
ls -a "$work/fares" | grep -q '\.part$' && fail "a half file is left beside the recording"
type_keys Return

"$tool" render --fare-folder "$work/fares" --route 12 --section 1 --stop "$from" -o "$work/stop.png" \
    2> "$work/render.log" || fail "render: $(cat "$work/render.log")"
read -r frames width height duration _ far < <("$facts" "$video" "$work/stop.png" both) ||
    fail "the recording is not readable"
[ "${width}x$height" = 1920x1080 ] || fail "the frames are ${width}x$height"
video_ms=$((frames * 1000 / 30))
((duration - video_ms <= 34 && video_ms - duration <= 34)) || fail "$duration ms for $frames frames"
# At ×60 the three stops and the tail after the last take some seconds, not minutes.
((frames > 3 * 30 && frames < 60 * 30)) || fail "$frames frames for three stops at ×60"
awk -v d="$far" 'BEGIN { exit !(d < 5) }' || fail "the first frame differs from stop $from in $far of each 1000 pixels"
echo "PASS ($frames frames, $duration ms, from stop $from)"
