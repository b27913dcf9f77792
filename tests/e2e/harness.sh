# What every end-to-end run shares, sourced after its arguments are read: a work folder kept
# and named on failure, the checks' failure and wait, the program installed as a package lays
# it out, a virtual display of its own under openbox, and windows found and closed on it. Before sourcing, a run sets
# fail_label (put after "FAIL" in its messages, may be empty) and work_name.

for program in "${programs_needed[@]}"; do
    command -v "$program" > /dev/null ||
        { echo "error: $program is missing; scripts/install-deps.sh installs it" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/$work_name.XXXXXX")
keep=0
xvfb_pid='' openbox_pid='' unario_pid=''

# A command that fails outside a check stops the run as a failure too, named by its line.
set -o errtrace
trap 'failed_at=$LINENO' ERR
cleanup() {
    local status=$? pid log
    if ((status != 0)); then
        [ "$keep" = 1 ] || echo "FAIL$fail_label: the command at line ${failed_at:-?} failed" >&2
        keep=1
        for log in xvfb openbox unario; do
            [ -s "$work/$log.log" ] && sed "s/^/$log: /" "$work/$log.log" >&2
        done
    fi
    for pid in "$unario_pid" "$openbox_pid" "$xvfb_pid"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2> /dev/null || true
        # One held still takes the signal once it goes on.
        kill -CONT "$pid" 2> /dev/null || true
        wait "$pid" 2> /dev/null || true
    done
    if [ "$keep" = 1 ]; then
        echo "kept for a look: $work" >&2
    else
        rm -rf "$work"
    fi
    return 0
}
trap cleanup EXIT

fail() {
    echo "FAIL$fail_label: $*" >&2
    [ -n "${last_seen:-}" ] && echo "last seen: $last_seen" >&2
    keep=1
    if [ -n "${DISPLAY:-}" ]; then
        import -window root "$work/failure.png" 2> /dev/null || true
    fi
    exit 1
}

# Runs the command until it succeeds; fails after the given seconds.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || fail "$what (waited ${seconds} s)"
        sleep 0.1
    done
}

running() {
    local state=''
    [ -r "/proc/$1/stat" ] && read -r _ _ state _ < "/proc/$1/stat"
    [ -n "$state" ] && [ "$state" != Z ]
}
ended() { ! running "$1"; }

# The executable in bin/ of the folder, and the sound and voice module where the installation
# keeps it seen from there.
install_program() {
    mkdir -p "$1/bin"
    cp "$unario" "$1/bin/unario"
    if [ -n "${UNARIO_ENGINES_MODULE:-}" ]; then
        local module_place
        module_place=$1/bin/$(realpath --relative-to="$(dirname "$unario")" "$UNARIO_ENGINES_MODULE")
        mkdir -p "$(dirname "$module_place")"
        cp "$UNARIO_ENGINES_MODULE" "$module_place"
    fi
}

# A display the X server picks itself, so parallel runs never meet; -noreset keeps it as it is
# when its last client leaves. Sets DISPLAY, root_window, screen_width and screen_height.
start_display() {
    exec {display_fd}> "$work/display"
    Xvfb -displayfd "$display_fd" -screen 0 1280x800x24 -nolisten tcp -noreset > "$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec {display_fd}>&-
    display_known() {
        running "$xvfb_pid" || fail "Xvfb ended"
        grep -q '[0-9]' "$work/display"
    }
    wait_for 20 "Xvfb to start" display_known
    export DISPLAY=:$(tr -dc 0-9 < "$work/display")
    x_server_answers() { root_window=$(xwininfo -root 2> /dev/null); }
    wait_for 20 "Xvfb to answer on $DISPLAY" x_server_answers
    read -r screen_width screen_height < <(awk '/Width:/ { w = $2 } /Height:/ { h = $2 }
        END { print w, h }' <<< "$root_window")

    openbox --sm-disable --config-file "$here/openbox_rc.xml" > "$work/openbox.log" 2>&1 &
    openbox_pid=$!
    window_manager_runs() {
        running "$openbox_pid" || fail "openbox ended"
        xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'
    }
    wait_for 20 "openbox to manage the display" window_manager_runs
}

# The visible window of that name, into $found.
window_shown() { found=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | head -n 1) && [ -n "$found" ]; }
gone() { ! window_shown "$1"; }

# A window's client area on the screen: x y width height.
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

# The window manager's frame around it: left right top bottom.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ','
}

# The close box at the right of a window's title bar.
click_close_box() {
    local x y w h left right top bottom
    read -r x y w h < <(client_geometry "$1")
    read -r left right top bottom < <(frame_extents "$1")
    xdotool mousemove $((x + w + right - top / 2)) $((y - top / 2)) click 1
}
