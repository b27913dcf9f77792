#!/usr/bin/env bash
# Drives the built simulator as a user would, on a virtual display of its own under openbox, and
# checks from outside what came of it: the screen's pixels, the sound written by SDL's disk
# driver and the settings file. Start after start, both windows must come back where they were
# left, the ticket preview open or closed, and a console saved off the screen comes back whole.
# The LCD window opened with L shows the stop the console stepped to.
#   usage: drive_simulator.sh UNARIO UNARIO_TOOL SAMPLES [SCALE]
# SCALE is Qt's scale factor (1 or 2). On failure the folder with the screenshots and logs is
# kept and named.
set -euo pipefail

[ $# -ge 3 ] || { echo "usage: $0 UNARIO UNARIO_TOOL SAMPLES [SCALE]" >&2; exit 2; }
unario=$(realpath "$1")
tool=$(realpath "$2")
samples=$(realpath "$3")
scale=${4:-1}
here=$(cd "$(dirname "$0")" && pwd)

programs_needed=(Xvfb openbox xdotool xwininfo xprop import stream compare od)
fail_label=" (scale $scale)"
work_name=unario-e2e
source "$here/harness.sh"

# The program's folders as installed: the executable with its settings file beside it, and
# the sample data, which it finds in the folder it starts in.
mkdir -p "$work/bin" "$work/samples" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
install_program "$work"
cp "$samples"/*.hy3 "$samples"/*tp.csv "$samples"/*.wav "$samples"/*.4SP "$work/samples/"
# Route 77: route 12's fares without announcements.
cp "$samples/12.hy3" "$work/samples/77.hy3"
settings_file=$work/bin/unario.in4
audio=$work/audio.raw

start_display

# --- Windows ------------------------------------------------------------------------------

console_name='^集中操作盤$'
panel_name='^ユナリオ - 型番:unario$'
quit_box_name='^ユナリオの終了確認$'
message_box_name='^ユナリオ$'
options_name='^オプション$'

# The console in front of the panel, as a user's click on its title bar would bring it; at
# scale 2 the two overlap.
console_on_top() {
    [ "$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | tail -n 1)" = \
        "$(printf '0x%x' "$console")" ]
}
raise_console() {
    xdotool windowactivate "$console"
    wait_for 10 "the console in front" console_on_top
}
# The window manager gives the console the keyboard.
console_active() { [ "$(xdotool getactivewindow 2> /dev/null)" = "$console" ]; }

# Client coordinates of the running scale onto the window.
click() {
    xdotool mousemove --window "$1" $(($2 * scale)) $(($3 * scale)) click 1
}

start_unario() {
    (cd "$work/samples" && exec env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" \
        XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" \
        SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" \
        "$work/bin/unario" >> "$work/unario.log" 2>&1) &
    unario_pid=$!
    wait_for 30 "the console to appear" window_shown "$console_name"
    console=$found
    wait_for 30 "the fare panel to appear" window_shown "$panel_name"
    panel=$found
    # Without a click: a route can be typed on the keyboard from the start.
    wait_for 10 "the console to have the keyboard at the start" console_active
    raise_console
}

# A button at the quit box's bottom right, by its centre's distance from the box's right edge
# in pixels of the program's own: "はい" is 142, "いいえ" 53.
answer_quit_box() {
    wait_for 10 "the quit box after the close box" window_shown "$quit_box_name"
    local box=$found x y w h
    read -r x y w h < <(client_geometry "$box")
    xdotool mousemove $((x + w - $1 * scale)) $((y + h - 24 * scale)) click 1
}

# The close box at the right of the console's title bar, then "はい" in the box that asks.
quit_through_close_box() {
    raise_console
    click_close_box "$console"
    answer_quit_box 142
    wait_for 15 "the program to end after はい" ended "$unario_pid"
    local status=0
    wait "$unario_pid" || status=$?
    unario_pid=''
    [ "$status" = 0 ] || fail "the program ended with status $status"
}

# --- What the screen shows ----------------------------------------------------------------

# The panel's cells and strip as the screen shows them: panel_state, panel_shows.
source "$here/panel_pixels.sh"

# The cells lit at a stop of the sample route 12 set from a section: those from the section on
# where the route has a fare.
fares_csv=$("$tool" hy3 to-csv "$samples/12.hy3")
cells_with_fares() {
    local stop=$1 section=$2
    awk -F, -v stop="$stop" -v section="$section" 'NR == stop + 1 {
        for (k = 1; k <= 60; ++k) printf "%s", (k >= section && $(k + 3) != 0) ? "L" : "."
        print ""
    }' <<< "$fares_csv"
}
all_lit=$(printf 'L%.0s' {1..60})
all_dark=$(printf '.%.0s' {1..60})

# --- Sound --------------------------------------------------------------------------------

silent_so_far() { (($(tr -d '\000' < "$audio" 2> /dev/null | wc -c) == 0)); }
# The device rests between sounds and the disk driver starts its file afresh when it opens
# again, so the file is emptied here rather than read from an offset; while the device is open
# it goes on writing where it was, which leaves zeros, silence, before that.
from_now_on() { : > "$audio"; }
sound_since() { (($(tr -d '\000' < "$audio" 2> /dev/null | wc -c) > 0)); }

# --- The first run: no settings file yet --------------------------------------------------

start_unario
at_corners() {
    local px py pw ph cx cy cw ch left right top bottom
    read -r px py pw ph < <(client_geometry "$panel")
    read -r cx cy cw ch < <(client_geometry "$console")
    read -r left right top bottom < <(frame_extents "$console")
    last_seen="panel at $px,$py; console at $cx,$cy size ${cw}x$ch"
    # The console's frame flush with the screen's right and bottom edges, to a pixel of the
    # program's own (two of the screen's at scale 2).
    local right_gap=$((screen_width - (cx + cw + right))) bottom_gap=$((screen_height - (cy + ch + bottom)))
    ((px == 0 && py == 0)) &&
        ((right_gap >= 0 && right_gap < scale && bottom_gap >= 0 && bottom_gap < scale))
}
wait_for 10 "the panel at the top left and the console at the bottom right" at_corners

# Route 12 from section 2: "系統" 1 2 "区間" 2, then "リセット".
click "$console" 64 124
click "$console" 34 98
click "$console" 64 98
click "$console" 94 124
click "$console" 64 98
click "$console" 64 153
wait_for 15 "the lamp test lighting every cell" panel_shows "$all_lit" dots
wait_for 15 "the first stop after the lamp test" panel_shows "$(cells_with_fares 2 2)" dots

# "データ送り" twice, each stop seen before the next step.
click "$console" 240 16
wait_for 10 "stop 3 after データ送り" panel_shows "$(cells_with_fares 3 2)" dots
click "$console" 240 16
wait_for 10 "stop 4 after データ送り" panel_shows "$(cells_with_fares 4 2)" dots

# "表示消去" on blanks cells and strip; off shows the stop again.
click "$console" 314 16
wait_for 10 "a dark panel after 表示消去" panel_shows "$all_dark" none
click "$console" 314 16
wait_for 10 "stop 4 again after 表示消去 off" panel_shows "$(cells_with_fares 4 2)" dots

# The announcement's "送り": no sound is chosen for keys or steps on a first run, so the first
# sound the disk driver writes is the announcement.
silent_so_far || fail "sound was written before the announcement"
from_now_on
click "$console" 225 57
wait_for 20 "sound after the announcement's 送り" sound_since

# "≫" at the first run's place in the bottom-right corner: the console widens to the left, so
# the ticket preview is on the screen too.
console_frame() {
    local x y w h left right top bottom
    read -r x y w h < <(client_geometry "$console")
    read -r left right top bottom < <(frame_extents "$console")
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}
# The console's frame whole on the screen, its client area the given width (a pixel of the
# program's own).
console_whole() {
    local fx fy fw fh w
    read -r fx fy fw fh < <(console_frame)
    read -r _ _ w _ < <(client_geometry "$console")
    last_seen="console's frame at $fx,$fy size ${fw}x$fh"
    ((w == $1 * scale && fx >= 0 && fy >= 0 && fx + fw <= screen_width && fy + fh <= screen_height))
}
click "$console" 340 96
wait_for 10 "the console widened for its ticket preview, whole on the screen" console_whole 594
read -r fx fy fw fh < <(console_frame)
((screen_width - (fx + fw) < scale && screen_height - (fy + fh) < scale)) ||
    fail "the widened console left the corner: frame at $fx,$fy size ${fw}x$fh"

# Both windows somewhere else, moved by the window manager, for the settings file to keep; the
# console with its preview open, where the wide console fits at either scale.
xdotool windowmove "$panel" 96 72
panel_moved() { [ "$(client_geometry "$panel" | cut -d' ' -f1-2)" = "96 72" ]; }
wait_for 10 "the panel moved to 96,72" panel_moved
moved_console_to() {
    local old_x old_y
    read -r old_x old_y _ _ < <(client_geometry "$console")
    xdotool windowmove "$console" "$1" "$2"
    console_moved() { [ "$(client_geometry "$console" | cut -d' ' -f1-2)" != "$old_x $old_y" ]; }
    wait_for 10 "the console moved to $1,$2" console_moved
    read -r console_x console_y _ _ < <(client_geometry "$console")
    read -r frame_left _ frame_top _ < <(frame_extents "$console")
}
moved_console_to 40 400

quit_through_close_box

# --- The settings file --------------------------------------------------------------------

[ -f "$settings_file" ] || fail "no settings file beside the executable"
[ -z "$(ls -A "$work/config")" ] || fail "settings written into XDG_CONFIG_HOME: $(ls -A "$work/config")"
# A first run's file: every text empty but the fixed ticket date yyyy/mm/dd.
length=$(stat -c %s "$settings_file")
((length == 608)) || fail "the settings file has $length bytes, not 608"
setting() { grep -o "\"$1\": -\?[0-9]*" <<< "$("$tool" settings to-json "$settings_file")" | grep -o -- '-\?[0-9]*$'; }
# Twips are 15 to a pixel of the program's own, which at scale 2 is two pixels of the screen.
[ "$(setting FormLeft) $(setting FormTop)" = "$((96 / scale * 15)) $((72 / scale * 15))" ] ||
    fail "FormLeft/FormTop are $(setting FormLeft)/$(setting FormTop) for the panel at 96,72"
near() { (($1 - $2 <= scale - 1 && $2 - $1 <= scale - 1)); }
saved_where_it_was() {
    local saved_x=$(($(setting PanelLeft) / 15 * scale)) saved_y=$(($(setting PanelTop) / 15 * scale))
    near "$saved_x" $((console_x - frame_left)) && near "$saved_y" $((console_y - frame_top)) ||
        fail "PanelLeft/PanelTop are $(setting PanelLeft)/$(setting PanelTop) for the console's frame at $((console_x - frame_left)),$((console_y - frame_top))"
}
saved_where_it_was
[ "$(setting PreviewOpen)" = 1 ] || fail "PreviewOpen is $(setting PreviewOpen) with the preview open"

# --- Later runs: both windows come back where they were, start after start ----------------

# The console's frame where the window manager left it and the given width; the panel at 96,72.
restored() {
    local px py cx cy cw left top
    read -r px py _ _ < <(client_geometry "$panel")
    read -r cx cy cw _ < <(client_geometry "$console")
    read -r left _ top _ < <(frame_extents "$console")
    last_seen="panel at $px,$py; console's frame at $((cx - left)),$((cy - top)), width $cw"
    ((px == 96 && py == 72 && cw == $1 * scale)) && near $((cx - left)) $((console_x - frame_left)) &&
        near $((cy - top)) $((console_y - frame_top))
}
# A settled place stays: a look a while after the windows are back.
restored_and_stays() {
    wait_for 10 "the panel at 96,72 and the console's frame where it was after start $2" restored "$1"
    sleep 0.5
    restored "$1" || fail "the console moved away after start $2"
}
for run in 2 3 4; do
    start_unario
    restored_and_stays 594 "$run with the preview open"
    quit_through_close_box
    saved_where_it_was
done

# The preview closed ("<<") and the console moved again: it comes back so.
start_unario
restored_and_stays 594 5
click "$console" 340 96
wait_for 10 "the console narrowed" console_whole 353
moved_console_to 500 400
quit_through_close_box
saved_where_it_was
[ "$(setting PreviewOpen)" = 0 ] || fail "PreviewOpen is $(setting PreviewOpen) with the preview closed"
start_unario
restored_and_stays 353 "6 with the preview closed"

# --- The keyboard alone, as a driver without a mouse ---------------------------------------

# The windows where the first run had them, so that the console covers few fare cells at scale 2.
xdotool windowmove "$panel" 0 0
read -r _ _ w h < <(client_geometry "$console")
read -r left right top bottom < <(frame_extents "$console")
xdotool windowmove "$console" $((screen_width - w - left - right)) $((screen_height - h - top - bottom))
at_first_places() {
    local px py cx cy
    read -r px py _ _ < <(client_geometry "$panel")
    read -r cx cy _ _ < <(client_geometry "$console")
    last_seen="panel at $px,$py; console at $cx,$cy"
    ((px == 0 && py == 0 && cx + w + right >= screen_width - scale && cy + h + bottom >= screen_height - scale))
}
wait_for 10 "the windows back where the first run had them" at_first_places

# Into whichever window has the keyboard, as the window manager hands it on.
type_keys() { xdotool key --delay 150 "$@"; }
box_answered_by_enter() {
    wait_for 10 "the box after $1" window_shown "$message_box_name"
    type_keys Return
    wait_for 10 "the box after $1 to close" gone "$message_box_name"
    wait_for 10 "the console to have the keyboard after the box after $1" console_active
}

# A section beyond route 12's stops, then a route without data: each box closes on Enter and
# leaves the keyboard with the console.
type_keys r 1 2 s 9 9 Return
box_answered_by_enter "section 99"
type_keys r 9 s 1 Return
box_answered_by_enter "route 9"

# Route 12 from its first section. Two clicks on the close box during the lamp test ask once,
# and "いいえ" leaves the console with its keys.
type_keys r 1 2 s 1 Return
sleep 0.5
click_close_box "$console"
sleep 0.3
click_close_box "$console"
answer_quit_box 53
wait_for 10 "the quit box to close on いいえ" gone "$quit_box_name"
sleep 1
! window_shown "$quit_box_name" || fail "a second quit box after two clicks on the close box"
window_shown "$console_name" || fail "the console is gone after いいえ"
wait_for 10 "the console to have the keyboard after いいえ" console_active
wait_for 10 "stop 1 after the lamp test" panel_shows "$(cells_with_fares 1 1)" dots

type_keys Next Next Next
wait_for 10 "stop 4 after PageDown three times" panel_shows "$(cells_with_fares 4 1)" dots
from_now_on
type_keys space
wait_for 20 "sound after Space" sound_since

# "設定..." by its key; Esc ends the options as "OK" does, and the next opening is where the
# last one was, not a title bar lower.
type_keys o
wait_for 10 "the options after O" window_shown "$options_name"
read -r options_x options_y _ _ < <(client_geometry "$found")
type_keys Escape
wait_for 10 "the options to close on Esc" gone "$options_name"
wait_for 10 "the console to have the keyboard after the options" console_active
type_keys o
wait_for 10 "the options after O again" window_shown "$options_name"
options=$found
read -r x y _ _ < <(client_geometry "$options")
# To a pixel of the program's own, which at scale 2 is two of the screen's.
near "$x" "$options_x" && near "$y" "$options_y" ||
    fail "the options opened at $x,$y the second time, at $options_x,$options_y the first"
# The title bar's close box ends them as "OK" does too.
click_close_box "$options"
wait_for 10 "the options to close by the close box" gone "$options_name"
wait_for 10 "the console to have the keyboard after the options' close box" console_active
type_keys Next
wait_for 10 "stop 5 after the options" panel_shows "$(cells_with_fares 5 1)" dots

# Route 77 has no announcements, so Space has nothing to press: not "リセット" clicked last,
# and not "ﾊﾞｰｼﾞｮﾝ" after "表示消去".
type_keys r 7 7 s 1
click "$console" 64 153
wait_for 15 "the lamp test of route 77" panel_shows "$all_lit" dots
wait_for 15 "route 77's first stop" panel_shows "$(cells_with_fares 1 1)" dots
type_keys Next
wait_for 10 "route 77's stop 2" panel_shows "$(cells_with_fares 2 1)" dots
type_keys space
sleep 1
panel_shows "$(cells_with_fares 2 1)" dots || fail "Space after リセット set the route again"
click "$console" 306 96
box_answered_by_enter "ﾊﾞｰｼﾞｮﾝ"
type_keys b
wait_for 10 "a dark panel after B" panel_shows "$all_dark" none
type_keys space
sleep 1
! window_shown "$message_box_name" || fail "Space after ﾊﾞｰｼﾞｮﾝ and 表示消去 opened the version box"
type_keys b
wait_for 10 "route 77's stop 2 after B again" panel_shows "$(cells_with_fares 2 1)" dots

# --- The LCD window -----------------------------------------------------------------------

# L opens "液晶運賃表示" and leaves the keyboard with the console; two steps later it shows the
# fares and the name of that stop as unario-tool render draws them (the names in any of their
# forms, the clock left out).
lcd_name='^液晶運賃表示$'
type_keys r 1 2 s 1 Return
wait_for 15 "route 12's first stop for the LCD" panel_shows "$(cells_with_fares 1 1)" dots
type_keys l
wait_for 10 "the LCD window after L" window_shown "$lcd_name"
lcd=$found
wait_for 10 "the console to keep the keyboard after L" console_active
type_keys Next Next
# The window's screens as drawn by the tool at the window's size, for a stop and a turn of the
# names.
lcd_drawn() {
    (cd "$work/samples" && "$tool" render --fare-folder "" --route 12 --section 1 --stop "$1" --display lcd \
        --name-turn "$2" --width $((lcd_width / scale)) --scale "$scale" -o "$work/lcd-$1-$2.png") ||
        fail "render --display lcd failed"
}
# Pixels that differ between the window and a picture in an area (WxH+X+Y), allowing for the
# text's smoothing on another platform.
lcd_differs() {
    compare -metric AE -fuzz 12% \( "$work/lcd-shown.png" -crop "$2" +repage \) \
        \( "$1" -crop "$2" +repage \) null: 2>&1 | cut -d' ' -f1 || true
}
lcd_shows_stop() {
    local stop=$1 turn fares name best=''
    read -r _ _ lcd_width lcd_height < <(client_geometry "$lcd")
    # Above the console, which shares the bottom of a small screen with it; the keyboard stays.
    xdotool windowraise "$lcd"
    sleep 0.2
    import -window "$lcd" "$work/lcd-shown.png" 2> /dev/null || return 1
    local half=$((lcd_width / 2)) band=$((lcd_height * 16 / 100))
    # The fare screen whole; of the guidance screen what lies below its band.
    local fare_area="${half}x${lcd_height}+0+0" name_area="${half}x$((lcd_height - band))+${half}+$band"
    [ -f "$work/lcd-$stop-0.png" ] || for turn in 0 1 2; do lcd_drawn "$stop" "$turn"; done
    fares=$(lcd_differs "$work/lcd-$stop-0.png" "$fare_area")
    for turn in 0 1 2; do
        name=$(lcd_differs "$work/lcd-$stop-$turn.png" "$name_area")
        [ -z "$best" ] || ((name < best)) && best=$name
    done
    last_seen="LCD ${lcd_width}x$lcd_height: $fares fare-screen and $best guidance pixels unlike stop $stop"
    local allowed=$((lcd_width * lcd_height / 400))
    ((fares <= allowed && best <= allowed))
}
wait_for 10 "the LCD window showing stop 3 after two steps" lcd_shows_stop 3
# The comparison tells stops apart: the window is not stop 2.
! lcd_shows_stop 2 || fail "the LCD window matches stop 2 as well as stop 3"
lcd_shows_stop 3 || fail "the LCD window left stop 3"

# Every window, dialog or menu closed without a change leaves the keyboard with the console,
# not with the LCD window or the panel below it: PageDown steps the stop after each.
stop=3
stepped_after() {
    wait_for 10 "the console to have the keyboard after $1" console_active
    type_keys Next
    stop=$((stop + 1))
    wait_for 10 "stop $stop after PageDown after $1" panel_shows "$(cells_with_fares "$stop" 1)" dots
}
picker_name='^GTFS-JPのフィードを開く$'
type_keys ctrl+o
wait_for 10 "the feed picker after Ctrl+O" window_shown "$picker_name"
type_keys Escape
wait_for 10 "the feed picker to close on Esc" gone "$picker_name"
stepped_after "the feed picker's Esc"
xdotool mousemove --window "$lcd" 40 40 click 3
sleep 0.5
type_keys Escape
stepped_after "the LCD window's menu"
digits_name='^桁表示の設定$'
xdotool mousemove --window "$panel" $((121 * scale)) $((50 * scale)) click --repeat 2 --delay 80 1
wait_for 10 "桁表示の設定 after a double click on a cell" window_shown "$digits_name"
type_keys Escape
wait_for 10 "桁表示の設定 to close on Esc" gone "$digits_name"
stepped_after "桁表示の設定"

quit_through_close_box

# --- A saved place with only a corner of the title bar on the screen ----------------------

# As a file saved on a larger screen or at a smaller scale leaves it: the whole console comes
# back on the screen, and the quit saves that place.
"$tool" settings to-json "$settings_file" > "$work/settings.json"
sed -i "s/\"PanelLeft\": -\?[0-9]*/\"PanelLeft\": $(((screen_width / scale - 35) * 15))/;
        s/\"PanelTop\": -\?[0-9]*/\"PanelTop\": $(((screen_height / scale - 8) * 15))/;
        s/\"PreviewOpen\": [0-9]*/\"PreviewOpen\": 1/" "$work/settings.json"
"$tool" settings from-json "$work/settings.json" -o "$settings_file"
start_unario
wait_for 10 "the console whole on the screen from a place beyond its corner" console_whole 594
sleep 0.5
console_whole 594 || fail "the console left the screen again"
read -r fx fy fw fh < <(console_frame)
quit_through_close_box
saved_left=$(($(setting PanelLeft) / 15 * scale)) saved_top=$(($(setting PanelTop) / 15 * scale))
((saved_left >= 0 && saved_top >= 0 && saved_left + fw <= screen_width + scale &&
    saved_top + fh <= screen_height + scale)) ||
    fail "PanelLeft/PanelTop $(setting PanelLeft)/$(setting PanelTop) leave the console's frame (${fw}x$fh) off the screen"
echo "PASS (scale $scale)"
