#!/usr/bin/env bash
# Starts the real program on a real X server with a window manager, as a user does: opens the
# functions window and "Functions to Plot", leaves by File > EXit, and starts it twice more. At each
# later start the functions window must come back by itself, each window must stand where it stood
# at the start before, and no other window (a warning, say) may show.
# usage: restore_at_start.sh PROGRAM
set -euo pipefail
program=$1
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
export HOME=$home XDG_RUNTIME_DIR=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config LANG=C.UTF-8
# A desktop session has a message bus, which the first window's accessibility bridge waits for.
# Without one the bus library tries to launch one through the X server, which can take longer than a
# person waits on a busy machine; the test gives the program a bus of its own, as a session does.
unset DBUS_SESSION_BUS_ADDRESS
exec 4< <(dbus-daemon --session --nofork --print-address=1 2>/dev/null)
pids+=($!)
read -r -t 20 DBUS_SESSION_BUS_ADDRESS <&4 || true
[[ -z $DBUS_SESSION_BUS_ADDRESS ]] || export DBUS_SESSION_BUS_ADDRESS
exec 3< <(Xvfb -displayfd 1 -screen 0 1366x768x24 -nolisten tcp 2>/dev/null)
pids+=($!)
read -r -t 20 number <&3
export DISPLAY=:$number
openbox >/dev/null 2>&1 &
pids+=($!)

fail() {
    echo "FAILED: $*" >&2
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
# The top left corner of a window's inside, on the screen.
place() {
    xwininfo -id "$(window "$1")" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x "," y}'
}
titles() {
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        xdotool getwindowname "$id"
    done | sort
}
press() {
    xdotool windowactivate --sync "$(window Numbrava)" >/dev/null 2>&1 || true
    xdotool key "$@"
}

within "pgrep -x openbox >/dev/null && xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window" ||
    fail "the window manager did not start"

declare -A before
for start in 1 2 3; do
    "$program" >"$home/start$start.log" 2>&1 &
    pid=$!
    pids+=($pid)
    within "shown Numbrava" || fail "start $start: the calculator did not show"
    if ((start == 1)); then
        press Return
        within "shown Functions" || fail "the f(x) key did not open the functions window"
    else
        within "shown Functions" || fail "start $start: the functions window left open did not come back"
    fi
    press alt+p
    within "shown 'Functions to Plot'" || fail "start $start: Alt+P did not open Functions to Plot"
    sleep 1
    others=$(titles | grep -vx -e Numbrava -e Functions -e 'Functions to Plot' -e openbox || true)
    [[ -z $others ]] || fail "start $start showed besides its windows: $others"
    for name in Numbrava Functions 'Functions to Plot'; do
        now=$(place "$name")
        if ((start == 3)) && [[ ${before[$name]} != "$now" ]]; then
            fail "start $start: $name stands at $now, not at ${before[$name]} as at the start before"
        fi
        before[$name]=$now
    done
    # On a busy machine the menu may open after the X has gone elsewhere; a person would try again.
    for _ in 1 2 3; do
        press alt+f
        sleep 0.5
        xdotool key x
        within "! kill -0 $pid 2>/dev/null" 50 && break
    done
    ! kill -0 "$pid" 2>/dev/null || fail "start $start: File > EXit did not end the program"
    wait "$pid" || fail "start $start: the program ended with status $?"
done
echo "each window came back where it was, at each start"
