#!/usr/bin/env bash
# Starts the built simulator with an empty environment (no locale at all, as from `env -i` or a
# service) on a virtual display, and checks the windows' old title property WM_NAME, which some
# tools and window managers read instead of _NET_WM_NAME: it must hold the titles, not their
# UTF-8 bytes taken for Latin-1.
#   usage: window_titles.sh UNARIO
set -euo pipefail

[ $# -ge 1 ] || { echo "usage: $0 UNARIO" >&2; exit 2; }
unario=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

programs_needed=(Xvfb openbox xdotool xwininfo xprop import)
fail_label=''
work_name=unario-e2e-titles
source "$here/harness.sh"

mkdir -p "$work/config"
install_program "$work"
start_display

env -i DISPLAY="$DISPLAY" HOME="$work" XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy \
    "$work/bin/unario" > "$work/unario.log" 2>&1 &
unario_pid=$!

for title in 集中操作盤 'ユナリオ - 型番:unario'; do
    wait_for 30 "the window $title to appear" window_shown "^$title\$"
    # Read in a UTF-8 locale of its own, whatever the property's encoding.
    old_title=$(LC_ALL=C.UTF-8 xprop -id "$found" WM_NAME | sed -n 's/^WM_NAME([A-Z_0-9]*) = "\(.*\)"$/\1/p')
    last_seen="WM_NAME \"$old_title\""
    [ "$old_title" = "$title" ] || fail "WM_NAME of $title is \"$old_title\""
done
echo "PASS: WM_NAME holds the titles with an empty environment"
