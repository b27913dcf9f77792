#!/usr/bin/env bash
# Opens the LCD window with L from places saved off the screen, as a file from a larger screen
# leaves them, on a virtual display of its own under openbox, which adds the frame a moment
# after the window shows: the whole frame must come onto the screen, and the quit saves a place
# where it shows whole.
#   usage: lcd_place.sh UNARIO
set -euo pipefail

[ $# -ge 1 ] || { echo "usage: $0 UNARIO" >&2; exit 2; }
unario=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

programs_needed=(Xvfb openbox xdotool xwininfo xprop import)
fail_label=''
work_name=unario-e2e-lcd-place
source "$here/harness.sh"

mkdir -p "$work/config/unario" "$work/runtime" "$work/fares"
chmod 700 "$work/runtime"
install_program "$work"
ini=$work/config/unario/lcd_display.ini
start_display

active_is() { [ "$(xdotool getactivewindow 2> /dev/null)" = "$1" ]; }
# A frame x y width height whole on the screen.
whole() { (($1 >= 0 && $2 >= 0 && $1 + $3 <= screen_width && $2 + $4 <= screen_height)); }
lcd_whole() {
    local x y w h left right top bottom
    read -r x y w h < <(client_geometry "$lcd")
    read -r left right top bottom < <(frame_extents "$lcd")
    last_seen="the LCD window's frame at $((x - left)),$((y - top)) size $((w + left + right))x$((h + top + bottom))"
    whole $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

for saved in '2500 100' '50000 50000'; do
    printf '[General]\ngeometry=@Rect(%s 960 270)\n' "$saved" > "$ini"
    (cd "$work/fares" && exec env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 XDG_RUNTIME_DIR="$work/runtime" \
        XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy "$work/bin/unario" >> "$work/unario.log" 2>&1) &
    unario_pid=$!
    wait_for 30 "the console to appear" window_shown '^集中操作盤$'
    console=$found
    xdotool windowactivate "$console"
    wait_for 10 "the console to have the keyboard" active_is "$console"
    xdotool key l
    wait_for 10 "the LCD window after L" window_shown '^液晶運賃表示$'
    lcd=$found
    wait_for 10 "the LCD window's frame whole on the screen from @Rect($saved 960 270)" lcd_whole
    sleep 1
    lcd_whole || fail "the LCD window left the screen again from @Rect($saved 960 270)"
    read -r left right top bottom < <(frame_extents "$lcd")

    # The close box of the console, then "はい" at the quit box's bottom right.
    click_close_box "$console"
    wait_for 10 "the quit box" window_shown '^ユナリオの終了確認$'
    read -r x y w h < <(client_geometry "$found")
    xdotool mousemove $((x + w - 142)) $((y + h - 24)) click 1
    wait_for 15 "the program to end after はい" ended "$unario_pid"
    wait "$unario_pid" || fail "the program ended with status $?"
    unario_pid=''
    read -r x y w h < <(sed -n 's/^geometry=@Rect(\(.*\))$/\1/p' "$ini")
    whole $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom)) ||
        fail "the saved place @Rect($x $y $w $h) leaves the LCD window's frame off the screen"
done
echo "PASS"
