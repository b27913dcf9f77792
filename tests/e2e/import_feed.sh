#!/usr/bin/env bash
# Opens a GTFS-JP feed in the built simulator as a user would, on a virtual display of its own
# under openbox: Ctrl+O on the console, the feed's path in the file picker, a pattern found by
# the filter box, "運賃区間ごと" by its key, "読み込む"; then "区間" 1 "リセット" on the keyboard.
# The files written and the fares the panel shows must be those `unario-tool gtfs import` gives
# for the same choice. The window closed without an import, by Esc, "キャンセル", a cancel while
# it reads or its close box after the replace question, leaves the keys with the console. Then
# `unario FEED.zip` opens the import window at the start.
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
"$write_feed" --extra-rows 2000000 "$work/large.zip"

start_display

active_is() { [ "$(xdotool getactivewindow 2> /dev/null)" = "$1" ]; }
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

# --- The import window closed without an import -------------------------------------------

# However it closes, the console has the keys again, not the panel below it or no window at
# all: PageDown steps the stop after each.
stop=4
stepped_after() {
    wait_for 10 "the console to have the keyboard after $1" active_is "$console"
    type_keys Next
    stop=$((stop + 1))
    wait_for 10 "stop $stop after PageDown after $1" panel_shows "$(cells_with_fares "$stop")" dots
}
importer_name='^GTFS-JPから路線を読み込む$'
import_window_shown() {
    type_keys ctrl+o
    wait_for 10 "the file picker after Ctrl+O for $2" window_shown '^GTFS-JPのフィードを開く$'
    wait_for 10 "the picker to have the keyboard for $2" active_is "$found"
    type_keys ctrl+a
    xdotool type --delay 20 "$1"
    type_keys Return
    wait_for 10 "the import window for $2" window_shown "$importer_name"
    importer=$found
}
import_window_for() {
    import_window_shown "$@"
    wait_for 10 "the import window to have the keyboard for $2" active_is "$importer"
}
# "キャンセル" at the window's bottom right, by its centre's distance from the right edge.
click_cancel() {
    local x y w h
    read -r x y w h < <(client_geometry "$importer")
    xdotool mousemove $((x + w - 55)) $((y + h - 24)) click 1
}
closed_by() {
    wait_for 10 "the import window to close by $1" gone "$importer_name"
    stepped_after "$1"
}

import_window_for "$work/feed.zip" Esc
sleep 1
type_keys Escape
closed_by "Esc in the import window"

import_window_for "$work/feed.zip" キャンセル
sleep 1
click_cancel
closed_by "キャンセル in the import window"

# The progress bar's part done, in the selection's blue, across a row where a window that has
# read its feed shows nothing.
reading_shown() {
    local blue
    import -window "$importer" "$work/importer.ppm"
    blue=$(stream -map rgb -storage-type char -extract 900x1+10+82 "$work/importer.ppm" - |
        od -An -tu1 -v -w3 | awk '$3 > $1 + 100 { ++n } END { print n + 0 }')
    last_seen="$blue blue pixels across the progress bar"
    ((blue > 0))
}
# Its reading takes a fraction of a second, so the program is held still until the window shows
# it under way and the click is queued: once going on, the window takes the click long before
# the reading ends.
import_window_shown "$work/large.zip" "a large feed"
held_reading() {
    kill -STOP "$unario_pid"
    reading_shown && return 0
    kill -CONT "$unario_pid"
    sleep 0.02
    return 1
}
wait_for 10 "the large feed's reading under way" held_reading
click_cancel
kill -CONT "$unario_pid"
closed_by "キャンセル while the import window reads"

# Route 12 again: the window asks before it replaces the files, "いいえ" (Esc) leaves it open,
# and its close box closes it.
import_window_for "$work/feed.zip" "the replace question"
sleep 1
xdotool type --delay 40 "12_0_0700"
type_keys alt+2 Return
question_shown() {
    local box
    box=$(xdotool getactivewindow 2> /dev/null) && [ "$box" != "$importer" ] &&
        xdotool getwindowname "$box" 2> /dev/null | grep -q "$importer_name"
}
wait_for 10 "the question before route 12 is replaced" question_shown
type_keys Escape
wait_for 10 "the import window to have the keyboard after いいえ" active_is "$importer"
click_close_box "$importer"
closed_by "the import window's close box after the replace question"
for file in 12.hy3 12tp.csv readings.csv; do
    cmp -s "$work/fares/$file" "$work/tool/$file" || fail "$file changed with no import"
done

for _ in $(seq $((stop + 1)) 22); do type_keys Next; done
wait_for 10 "the last stop: nine tickets pay" panel_shows "$(cells_with_fares 22)" dots
[ "$(cells_with_fares 22)" = "LLLLLLLLL$(printf '.%.0s' {10..60})" ] || fail "the tool's stop 22 is $(cells_with_fares 22)"
stop_unario

# --- `unario FEED.zip` ----------------------------------------------------------------------

start_unario "$work/feed.zip"
wait_for 30 "the import window at the start" window_shown '^GTFS-JPから路線を読み込む$'
stop_unario
echo "PASS"
