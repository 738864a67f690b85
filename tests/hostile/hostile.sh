#!/usr/bin/env bash
# The real program under hostile conditions.
#
#   hostile.sh no-display   PROGRAM  no display to open: a plain message, a failure status
#   hostile.sh scale-factor PROGRAM  QT_SCALE_FACTOR 0, nan, inf: the same, never a hang
#   hostile.sh signals      PROGRAM  SIGTERM, SIGINT, SIGHUP on each screen and in shutdown
#
# The cases that need a real display run on a virtual X display of their own
# and exit 77 when there is no Xvfb. With HOSTILE_SHOT=FILE a failure there
# saves a screenshot to FILE.
set -euo pipefail
export LC_ALL=C.UTF-8

case_name=$1
program=$2
[ -x "$program" ] || { echo "FAIL: no program at $program" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
    if [ -n "$program_pid" ]; then
        kill -KILL "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${HOSTILE_SHOT:-}" ] && [ -n "$xvfb_pid" ]; then import -window root "$HOSTILE_SHOT" || true; fi
    [ -s "$work/program.log" ] && { echo "--- program output ---" >&2; cat "$work/program.log" >&2; }
    exit 1
}

open_display() {
    command -v Xvfb >/dev/null || { echo "Xvfb is not installed: nothing to run the program on"; exit 77; }
    command -v xdotool >/dev/null || fail "xdotool is not installed"
    . "$(dirname "$0")/../display.sh"
    start_display "$work/xvfb.log" || fail "Xvfb did not start"
    export QT_QPA_PLATFORM=xcb
}

launch() {
    "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
}

alive() { kill -0 "$program_pid" 2>/dev/null; }

# Waits up to $1 seconds for the program to end; sets status to its exit
# status, or to "running".
ended_within() {
    local limit=$1
    for _ in $(seq $((limit * 20))); do
        alive || break
        sleep 0.05
    done
    if alive; then
        status=running
        return
    fi
    status=0
    wait "$program_pid" || status=$?
    program_pid=
}

await_window() {
    local pattern=$1 limit=${2:-20} id
    local deadline=$((SECONDS + limit))
    while :; do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        alive || fail "the program ended while waiting for a window \"$pattern\""
        ((SECONDS < deadline)) || fail "no window \"$pattern\" came up within $limit s"
        sleep 0.05
    done
}

# Clicks the middle of a control given by its layout rectangle in twips.
click_control() {
    xdotool mousemove --window "$1" $((($2 + $4 / 2) / 15)) $((($3 + $5 / 2) / 15))
    sleep 0.05
    xdotool click 1
    sleep 0.1
}

start_title='^   История Древнего мира$'

# Runs the program as far as the given screen and prints that window's id.
reach() {
    launch
    local start
    start=$(await_window "$start_title")
    [ "$1" = start ] && { echo "$start"; return; }
    click_control "$start" 2160 5520 3255 360 # "Начать тестирование"
    local signin
    signin=$(await_window '^Авторизация$')
    [ "$1" = sign-in ] && { echo "$signin"; return; }
    # No window manager gives the new window the keyboard.
    sleep 0.2
    timeout 5 xdotool windowfocus --sync "$signin" 2>/dev/null || xdotool windowfocus "$signin"
    for field in "360 Petrov" "960 Ivan" "1680 5A"; do
        read -r top text <<<"$field"
        click_control "$signin" 1680 "$top" 2895 360
        sleep 0.1
        xdotool type --delay 60 "$text"
        sleep 0.1
    done
    click_control "$signin" 720 2280 3495 375 # "Начать тестирование"
    await_window '^5A  Petrov  Ivan$'
}

expect_plain_failure() {
    local what=$1 wanted=$2
    ended_within 20
    [ "$status" = running ] && fail "$what: the program still runs after 20 s"
    ((status != 0)) || fail "$what: status 0, expected a failure"
    ((status < 128)) || fail "$what: ended by signal $((status - 128))"
    grep -q "$wanted" "$work/program.log" || fail "$what: no message \"$wanted\""
    grep -q "Reinstalling" "$work/program.log" && fail "$what: Qt's advice to reinstall"
    echo "$what: status $status, \"$(grep "$wanted" "$work/program.log")\""
}

case "$case_name" in
    no-display)
        for setting in "DISPLAY unset" "DISPLAY=" "DISPLAY=:64999" "QT_QPA_PLATFORM=nosuch"; do
            (
                unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
                [ "$setting" = "DISPLAY unset" ] || export "${setting?}"
                launch
                expect_plain_failure "$setting" "no display could be opened"
            )
        done
        ;;
    scale-factor)
        platforms=(offscreen)
        if command -v Xvfb >/dev/null; then
            open_display
            platforms+=(xcb)
        fi
        for platform in "${platforms[@]}"; do
            for factor in 0 nan inf; do
                QT_QPA_PLATFORM=$platform QT_SCALE_FACTOR=$factor launch
                expect_plain_failure "QT_SCALE_FACTOR=$factor on $platform" \
                    "the screen has no usable size"
            done
        done
        ;;
    signals)
        open_display
        # A second request to terminate while the first one ends the program.
        for gap in 0.002 0.005 0.008 0.011 0.014 0.017 0.020 0.002 0.005 0.008 0.011 0.014; do
            reach start >/dev/null
            sleep 0.2
            kill -TERM "$program_pid"
            sleep "$gap"
            kill -TERM "$program_pid" 2>/dev/null || true
            ended_within 10
            [ "$status" = 0 ] || fail "two SIGTERMs $gap s apart: status $status, expected 0"
        done
        echo "a second SIGTERM during shutdown: status 0 in every trial"
        for signal in TERM INT HUP; do
            for screen in start sign-in; do
                reach "$screen" >/dev/null
                kill -"$signal" "$program_pid"
                ended_within 10
                [ "$status" = 0 ] || fail "SIG$signal on the $screen screen: status $status"
            done
            # On the question screen the run ends first: "Вы не закончили тест!"
            # is shown, and the program ends in order once it is closed, or at
            # a further request while it is open.
            for then in enter again; do
                reach questions >/dev/null
                kill -"$signal" "$program_pid"
                box=$(await_window '^Ошибка!$' 10)
                sleep 0.3
                alive || fail "SIG$signal on the question screen ended the program at once"
                if [ "$then" = enter ]; then
                    timeout 5 xdotool windowfocus --sync "$box" 2>/dev/null ||
                        xdotool windowfocus "$box"
                    xdotool key Return
                else
                    kill -"$signal" "$program_pid"
                fi
                ended_within 10
                [ "$status" = 0 ] ||
                    fail "SIG$signal on the question screen, then $then: status $status"
            done
            echo "SIG$signal: orderly end on every screen"
        done
        ;;
    *)
        fail "no case $case_name"
        ;;
esac
