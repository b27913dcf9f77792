#!/usr/bin/env bash
# Opens a GTFS-JP feed in the built simulator as a user would, on a virtual display of its own
# under openbox: Ctrl+O on the console, the feed's path in the file picker, a pattern found by
# the filter box, "運賃区間ごと" by its key, "読み込む"; then "区間" 1 "リセット" on the keyboard.
# The files written and the fares the panel shows must be those `unario-tool gtfs import` gives
# for the same choice. Then `unario FEED.zip` opens the import window at the start.
#   usage: import_feed.sh UNARIO UNARIO_TOOL WRITE_TEST_FEED [PICTURES]
# PICTURES is a folder to keep the pictures of the import window in, as docs/screenshots has them.
set -euo pipefail

[ $# -ge 3 ] || { echo "usage: $0 UNARIO UNARIO_TOOL WRITE_TEST_FEED [PICTURES]" >&2; exit 2; }
unario=$(realpath "$1")
tool=$(realpath "$2")
write_feed=$(realpath "$3")
pictures=${4:-}
scale=1
here=$(cd "$(dirname "$0")" && pwd)

programs_needed=(Xvfb openbox xdotool xwininfo xprop import stream od cmp)
fail_label=''
work_name=unario-e2e-feed
source "$here/harness.sh"

# A fare folder of its own with the settings beside the executable; the feed outside it.
mkdir -p "$work/bin" "$work/fares" "$work/tool" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
install_program "$work"
"$write_feed" "$work/feed.zip"

start_display

window_shown() { found=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | head -n 1) && [ -n "$found" ]; }
gone() { ! window_shown "$1"; }
active_is() { [ "$(xdotool getactivewindow 2> /dev/null)" = "$1" ]; }
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}
frame_extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ','; }
type_keys() { xdotool key --delay 120 "$@"; }
source "$here/panel_pixels.sh"

start_unario() {
    (cd "$work/fares" && exec env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 \
        XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy \
        "$work/bin/unario" "$@" >> "$work/unario.log" 2>&1) &
    unario_pid=$!
    wait_for 30 "the console to appear" window_shown '^集中操作盤$'
    console=$found
    wait_for 30 "the fare panel to appear" window_shown '^ユナリオ - 型番:unario$'
    panel=$found
}
stop_unario() {
    kill "$unario_pid"
    wait "$unario_pid" 2> /dev/null || true
    unario_pid=''
}

# --- Ctrl+O, the picker, the import window ------------------------------------------------

start_unario
xdotool windowactivate "$console"
wait_for 10 "the console to have the keyboard" active_is "$console"
type_keys ctrl+o
wait_for 10 "the file picker after Ctrl+O" window_shown '^GTFS-JPのフィードを開く$'
picker=$found
# Ctrl+O is not "設定..."'s O.
! window_shown '^オプション$' || fail "Ctrl+O opened the options too"
wait_for 10 "the picker to have the keyboard" active_is "$picker"
xdotool type --delay 20 "$work/feed.zip"
type_keys Return
wait_for 10 "the import window after the picker" window_shown '^GTFS-JPから路線を読み込む$'
importer=$found
xdotool windowactivate "$importer"
wait_for 10 "the import window to have the keyboard" active_is "$importer"
# The table and the filter box take the keyboard once the feed is read, a few frames.
sleep 1
picture() { [ -z "$pictures" ] || import -window "$1" "$pictures/$2"; }
picture "$importer" gtfs-import-window.png
# The 65 stops of the loop leave only "運賃区間ごと" to choose.
xdotool type --delay 40 "LOOP"
sleep 0.5
picture "$importer" gtfs-import-more-than-60.png
type_keys ctrl+a
xdotool type --delay 40 "12_0_0700"
type_keys alt+2
sleep 0.5
picture "$importer" gtfs-import-by-stage.png
type_keys Return
wait_for 10 "the import window to close after 読み込む" gone '^GTFS-JPから路線を読み込む$'
wait_for 10 "the console to have the keyboard after the import" active_is "$console"

# The tool's files for the same choice, byte for byte.
"$tool" gtfs import "$work/feed.zip" --trip 12_0_0700 --route-number 12 -o "$work/tool" \
    --ticket-by stage > "$work/tool.log" 2>&1 || fail "unario-tool gtfs import: $(cat "$work/tool.log")"
for file in 12.hy3 12tp.csv readings.csv; do
    [ -f "$work/fares/$file" ] || fail "the import wrote no $file"
    cmp -s "$work/fares/$file" "$work/tool/$file" || fail "$file differs from the one unario-tool writes"
done

# "区間" 1 "リセット": the route number stands in the entry already.
fares_csv=$("$tool" hy3 to-csv "$work/tool/12.hy3")
cells_with_fares() {
    awk -F, -v stop="$1" 'NR == stop + 1 {
        for (k = 1; k <= 60; ++k) printf "%s", ($(k + 3) != 0) ? "L" : "."
        print ""
    }' <<< "$fares_csv"
}
all_lit=$(printf 'L%.0s' {1..60})
type_keys s 1 Return
wait_for 15 "the lamp test of the imported route" panel_shows "$all_lit" dots
wait_for 15 "the imported route's first stop" panel_shows "$(cells_with_fares 1)" dots
type_keys Next Next Next
wait_for 10 "stop 4 (市役所前): three tickets pay" panel_shows "$(cells_with_fares 4)" dots
[ "$(cells_with_fares 4)" = "LLL$(printf '.%.0s' {4..60})" ] || fail "the tool's stop 4 is $(cells_with_fares 4)"
for _ in {5..22}; do type_keys Next; done
wait_for 10 "the last stop: nine tickets pay" panel_shows "$(cells_with_fares 22)" dots
[ "$(cells_with_fares 22)" = "LLLLLLLLL$(printf '.%.0s' {10..60})" ] || fail "the tool's stop 22 is $(cells_with_fares 22)"
stop_unario

# --- `unario FEED.zip` ----------------------------------------------------------------------

start_unario "$work/feed.zip"
wait_for 30 "the import window at the start" window_shown '^GTFS-JPから路線を読み込む$'
stop_unario
echo "PASS"
