#!/usr/bin/env bash
# Starts the real program on a real X server with a window manager, as a user does, at 100% and at
# 200%. It opens every window whose place the program keeps, moves each (near the right and bottom
# edges too), leaves in one of the three ways that keep places (File > EXit, closing the calculator,
# the system's request to end), starts again and opens them again. Each must stand where it was left,
# whole on the screen, the functions window must come back by itself, and no other window (a warning,
# say) may show. At some starts the window manager lags, as on a busy machine, so that windows are
# framed only after the program has placed them.
# usage: restore_at_start.sh PROGRAM [SCALE...]
set -euo pipefail
program=$1
shift
scales=("$@")
((${#scales[@]})) || scales=(1 2)
home=$(mktemp -d)
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$home"
}
trap finish EXIT

unset QT_QPA_PLATFORM QT_SCALE_FACTOR
# A sanitized build reports what the system's libraries keep; what is the program's own still counts.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/outside_leaks.supp
export HOME=$home XDG_RUNTIME_DIR=$home LANG=C.UTF-8
# A desktop session has a message bus, which the first window's accessibility bridge waits for.
# Without one the bus library tries to launch one through the X server, which can take longer than a
# person waits on a busy machine; the test gives the program a bus of its own, as a session does.
unset DBUS_SESSION_BUS_ADDRESS
exec 4< <(dbus-daemon --session --nofork --print-address=1 2>/dev/null)
pids+=($!)
read -r -t 20 DBUS_SESSION_BUS_ADDRESS <&4 || true
[[ -z $DBUS_SESSION_BUS_ADDRESS ]] || export DBUS_SESSION_BUS_ADDRESS
# A screen of 1366 x 768 at each scale, on a display of its own, with a window manager.
desktop() {
    screen_width=$((1366 * $1)) screen_height=$((768 * $1))
    exec 3< <(Xvfb -displayfd 1 -screen 0 ${screen_width}x${screen_height}x24 -nolisten tcp 2>/dev/null)
    pids+=($!)
    read -r -t 20 number <&3
    export DISPLAY=:$number
    openbox >/dev/null 2>&1 &
    wm=$!
    pids+=($wm)
    within "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window" ||
        fail "the window manager did not start"
    sleep 1
}

fail() {
    echo "FAILED at ${scale:-1}00%: $*" >&2
    [[ ! -s $home/start${scale:-1}.${start:-1}.log ]] || sed 's/^/  program: /' "$home/start${scale:-1}.${start:-1}.log" >&2
    exit 1
}

# Waits until the test $1 holds, for at most $2 tenths of a second (20 seconds).
within() {
    for _ in $(seq "${2:-200}"); do
        if eval "$1"; then return 0; fi
        sleep 0.1
    done
    return 1
}

window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
shown() { [[ -n $(window "$1") ]]; }
# The window's inside and its frame's edges, in the screen's pixels: "x y width height" and
# "left right top bottom".
inside() {
    xwininfo -id "$(window "$1")" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}'
}
frame() { xprop -id "$(window "$1")" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }
titles() {
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        xdotool getwindowname "$id"
    done | sort
}
press() {
    xdotool windowactivate --sync "$(window Numbrava)" >/dev/null 2>&1 || true
    xdotool key "$@"
}
# Does what it is given while the window manager lags, as on a busy machine: the window that opens
# is framed only after the program has laid it out and placed it.
lagging() {
    kill -STOP "$wm"
    "$@"
    sleep 0.5
    kill -CONT "$wm"
}

# The windows whose place the program keeps: the title, the keys that open it from the calculator,
# what is kept ("place" its left and top, "top" only its top, "beside" its place beside the calculator),
# and where the test leaves it, as fractions of the room left on the screen across and down
# (one pair for each start but the last). The calculator is left where the program put it, and so
# is the functions window beside it: from the first start on, the next start shows them there.
calculator="Numbrava||place|"
windows=(
    "Functions|Return|beside|"
    "Functions to Plot|alt+p|top|0 1;0 0.3;0 0.6"
    "Script Build & Execute|alt+q|place|1 0.4;0.2 1;0.6 0.02"
    "Plot of Calc Memory Values|ctrl+Right|place|1 1;0.1 0.2;0.7 0.8"
)
leavings=(menu close signal)

field() { cut -d'|' -f"$2" <<<"$1"; }

open_all() {
    local start=$1 row name
    for row in "${windows[@]}"; do
        name=$(field "$row" 1)
        if [[ $name == Functions ]] && ((start > 1)); then
            within "shown Functions" || fail "start $start: the functions window left open did not come back"
            continue
        fi
        for _ in 1 2 3; do
            shown "$name" && break
            xdotool windowactivate --sync "$(window Numbrava)" >/dev/null 2>&1 || true
            if ((start % 2 == 0)); then lagging xdotool key "$(field "$row" 2)"; else xdotool key "$(field "$row" 2)"; fi
            within "shown '$name'" 30 && break
        done
        shown "$name" || fail "start $start: $(field "$row" 2) did not open $name"
    done
    for row in Numbrava "${windows[@]}"; do settled "$(field "$row" 1)"; done
}

# Whatever shows besides the calculator and the windows of the table.
unexpected() {
    local expected=(Numbrava openbox) row
    for row in "${windows[@]}"; do expected+=("$(field "$row" 1)"); done
    titles | grep -vxF -f <(printf '%s\n' "${expected[@]}") || true
}

# Moves a window as a user drags it, so that its frame stands at the given fractions of the room left
# across and down.
move_to() {
    local name=$1 x y w h left right top bottom
    read -r x y w h <<<"$(inside "$name")"
    read -r left right top bottom <<<"$(frame "$name")"
    local to_x to_y
    to_x=$(awk -v r=$((screen_width - w - left - right)) -v f="$2" 'BEGIN {print int(r * f)}')
    to_y=$(awk -v r=$((screen_height - h - top - bottom)) -v f="$3" 'BEGIN {print int(r * f)}')
    # The desktop takes the place asked for as that of the frame or of the inside, by what the window
    # asked of it; another move makes up the difference.
    local target_x=$to_x target_y=$to_y
    for _ in 1 2 3; do
        xdotool windowmove "$(window "$name")" "$to_x" "$to_y" 2>/dev/null || true
        settled "$name"
        read -r x y w h <<<"$(inside "$name")"
        ((x - left != target_x || y - top != target_y)) || return 0
        to_x=$((to_x + target_x - x + left)) to_y=$((to_y + target_y - y + top))
    done
}

# Waits until a window has stood still for a moment.
settled() {
    local was now
    now=$(inside "$1")
    for _ in $(seq 100); do
        sleep 0.1
        was=$now now=$(inside "$1")
        [[ $now != "$was" ]] || return 0
    done
}

whole_on_screen() {
    local name=$1 x y w h left right top bottom
    read -r x y w h <<<"$(inside "$name")"
    read -r left right top bottom <<<"$(frame "$name")"
    ((x - left >= 0 && y - top >= 0 && x + w + right <= screen_width && y + h + bottom <= screen_height))
}

# Whether a window's frame stands in the middle across the screen, give or take its border, which the
# program learns only once the window is framed.
centred_across() {
    local name=$1 x y w h left right top bottom
    read -r x y w h <<<"$(inside "$name")"
    read -r left right top bottom <<<"$(frame "$name")"
    local off=$((2 * (x - left) + w + left + right - screen_width))
    ((off <= 4 * scale && -off <= 4 * scale))
}

# The part of a place that is kept, one "x y" or "y".
kept() {
    local row=$1 x y w h
    read -r x y w h <<<"$(inside "$(field "$row" 1)")"
    case $(field "$row" 3) in
    top) echo "$y" ;;
    beside)
        local cx cy
        read -r cx cy _ <<<"$(inside Numbrava)"
        echo "$((x - cx)) $((y - cy))"
        ;;
    *) echo "$x $y" ;;
    esac
}

# Whether two kept places are the same; a logical pixel is two of the screen's at 200%.
same() {
    local a=($1) b=($2) i
    for i in "${!a[@]}"; do
        ((${a[i]} - ${b[i]} < scale && ${b[i]} - ${a[i]} < scale)) || return 1
    done
}

leave() {
    local how=$1 pid=$2
    case $how in
    menu)
        # On a busy machine the menu may open after the X has gone elsewhere; a person would try again.
        for _ in 1 2 3; do
            press alt+f
            sleep 0.5
            xdotool key x
            within "! kill -0 $pid 2>/dev/null" 50 && break
        done
        ;;
    close)
        for _ in 1 2 3; do
            press alt+F4
            within "! kill -0 $pid 2>/dev/null" 50 && break
        done
        ;;
    signal) kill -TERM "$pid" ;;
    esac
    within "! kill -0 $pid 2>/dev/null" 100 || fail "leaving by $how did not end the program"
    wait "$pid" || fail "leaving by $how, the program ended with status $?"
}

for scale in "${scales[@]}"; do
    desktop "$scale"
    export QT_SCALE_FACTOR=$scale XDG_DATA_HOME=$home/data$scale XDG_CONFIG_HOME=$home/config$scale
    declare -A left_at=()
    starts=$((${#leavings[@]} + 1))
    for start in $(seq $starts); do
        ((start != 3)) || kill -STOP "$wm"
        "$program" >"$home/start$scale.$start.log" 2>&1 &
        pid=$!
        ((start != 3)) || { sleep 1 && kill -CONT "$wm"; }
        pids+=($pid)
        within "shown Numbrava" || fail "start $start: the calculator did not show"
        open_all "$start"
        others=$(unexpected)
        [[ -z $others ]] || fail "start $start showed besides its windows: $others"
        [[ -z ${TRACE:-} ]] || for row in "Numbrava" "${windows[@]}"; do
            echo "start $start: $(field "$row" 1) at $(inside "$(field "$row" 1)")" >&2
        done
        misplaced=
        # A window that centres itself is placed for the size it keeps, on its first open too.
        ((start > 1)) || centred_across "Functions to Plot" ||
            misplaced+="; Functions to Plot opened first off the middle: $(inside "Functions to Plot")"
        for row in "$calculator" "${windows[@]}"; do
            name=$(field "$row" 1)
            whole_on_screen "$name" || misplaced+="; $name is not whole on the screen: $(inside "$name")"
            [[ -n $(field "$row" 3) ]] || continue
            now=$(kept "$row")
            if ((start > 1)) && ! same "${left_at[$name]}" "$now"; then
                misplaced+="; $name stands at $now, not at ${left_at[$name]} where it was left"
            fi
            spots=$(field "$row" 4)
            if [[ -n $spots ]] && ((start < starts)); then
                spot=$(cut -d';' -f"$start" <<<"$spots")
                move_to "$name" $spot
                whole_on_screen "$name" || fail "start $start: moved, $name is not whole on the screen: $(inside "$name") in a frame of $(frame "$name")"
            fi
        done
        [[ -z $misplaced ]] || fail "start $start${misplaced}"
        sleep 0.5
        for row in "$calculator" "${windows[@]}"; do left_at[$(field "$row" 1)]=$(kept "$row"); done
        ((start < starts)) || leave menu "$pid"
        ((start == starts)) || leave "${leavings[start - 1]}" "$pid"
    done
done
echo "each window came back where it was left, at each start and each scale"
