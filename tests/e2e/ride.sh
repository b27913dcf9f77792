#!/usr/bin/env bash
# A ride that runs itself, driven by the keyboard alone, on a virtual display of its own under
# openbox: the real-shaped feed's route 11 imported by the tool, "系統" 1 1 "区間" 1 "リセット",
# the LCD window (L), the frame "自動運行" (A), ×60 (F10), start (G), a stop request (P). The
# panel must reach the last stop by itself, the LCD's guidance band change with the request, the
# simulated clock move, and the simulator's events (UNARIO_RIDE_EVENTS) be those
# `unario-tool ride` prints for the same trip, but for the request.
#   usage: ride.sh UNARIO UNARIO_TOOL FEED_FOLDER [PICTURES]
set -euo pipefail

[ $# -ge 3 ] || { echo "usage: $0 UNARIO UNARIO_TOOL FEED_FOLDER [PICTURES]" >&2; exit 2; }
unario=$(realpath "$1")
tool=$(realpath "$2")
feed=$(realpath "$3")
pictures=${4:-}
scale=1
here=$(cd "$(dirname "$0")" && pwd)

programs_needed=(Xvfb openbox xdotool xwininfo xprop import stream od cmp)
fail_label=''
work_name=unario-e2e-ride
source "$here/harness.sh"

mkdir -p "$work/bin" "$work/fares" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
install_program "$work"
"$tool" gtfs import "$feed" --route 11 --route-number 11 -o "$work/fares" > "$work/import.log" 2>&1 ||
    fail "unario-tool gtfs import: $(cat "$work/import.log")"
[ -f "$work/fares/11trips.csv" ] || fail "the import wrote no timetable"

start_display

window_shown() { found=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | head -n 1) && [ -n "$found" ]; }
active_is() { [ "$(xdotool getactivewindow 2> /dev/null)" = "$1" ]; }
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}
frame_extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ','; }
type_keys() { xdotool key --delay 150 "$@"; }
source "$here/panel_pixels.sh"
picture() { [ -z "$pictures" ] || import -window "$1" "$pictures/$2"; }

(cd "$work/fares" && exec env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 UNARIO_RIDE_EVENTS=1 \
    XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy \
    "$work/bin/unario" > "$work/events.log" 2>> "$work/unario.log") &
unario_pid=$!
wait_for 30 "the console to appear" window_shown '^集中操作盤$'
console=$found
wait_for 30 "the fare panel to appear" window_shown '^ユナリオ - 型番:unario$'
panel=$found
xdotool windowactivate "$console"
wait_for 10 "the console to have the keyboard" active_is "$console"

fares_csv=$("$tool" hy3 to-csv "$work/fares/11.hy3")
stop_count=$(($(wc -l <<< "$fares_csv") - 1))
cells_with_fares() {
    awk -F, -v stop="$1" 'NR == stop + 1 {
        for (k = 1; k <= 60; ++k) printf "%s", ($(k + 3) != 0) ? "L" : "."
        print ""
    }' <<< "$fares_csv"
}
type_keys r 1 1 s 1 Return
wait_for 15 "route 11's first stop" panel_shows "$(cells_with_fares 1)" dots

type_keys l
wait_for 10 "the LCD window after L" window_shown '^液晶運賃表示$'
lcd=$found
wait_for 10 "the console to keep the keyboard" active_is "$console"
# The guidance band: the left third of the right screen's top, where "次は" stands.
band() {
    local x y w h
    read -r x y w h < <(client_geometry "$lcd")
    import -window root -crop "$((w / 6))x$((h / 12))+$((x + w / 2))+$y" "$work/$1.png"
}

type_keys a F10 g
wait_for 10 "the first event of the ride" grep -q . "$work/events.log"
first_time=$(head -n 1 "$work/events.log" | cut -f1)
departures() { (($(grep -c $'\tdeparture\t' "$work/events.log") >= $1)); }
wait_for 30 "the ride's second departure" departures 2
band before
type_keys p
wait_for 10 "the stop request's event" grep -q $'\tstop-request\t' "$work/events.log"
sleep 0.5
band requested
picture "$lcd" ride-lcd-stop-request.png
picture "$console" ride-console.png
cmp -s "$work/before.png" "$work/requested.png" && fail "the LCD's guidance band did not change with the request"

wait_for 90 "the panel to reach the last stop by itself" panel_shows "$(cells_with_fares "$stop_count")" dots
wait_for 30 "the end of the ride" grep -q $'\tend\t' "$work/events.log"
last_time=$(tail -n 1 "$work/events.log" | cut -f1)
[[ "$last_time" > "$first_time" ]] || fail "the clock stood at $first_time"

# The same trip in the tool: the one whose first event is the simulator's.
grep -v $'\tstop-request\t' "$work/events.log" > "$work/simulator.txt"
matched=''
while IFS=, read -r id _; do
    [ "$id" = trip_id ] && continue
    "$tool" ride --fare-folder "$work/fares" --route 11 --trip "$id" > "$work/tool.txt" 2> /dev/null || continue
    if cmp -s "$work/tool.txt" "$work/simulator.txt"; then matched=$id; break; fi
done < <(cut -d, -f1 "$work/fares/11trips.csv" | sort -u)
[ -n "$matched" ] || fail "no trip of unario-tool ride prints the simulator's events: $(head -n 3 "$work/simulator.txt")"
echo "PASS (trip $matched, $first_time to $last_time)"
