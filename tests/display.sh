# Sourced by the scripts that drive a real program: a virtual X display of
# their own.
#
#   start_display LOG   starts Xvfb, sets DISPLAY and xvfb_pid; fails with a
#                       message when no display could be had
#
# The server does not reset when its last client leaves: a program started
# right after another has ended would otherwise find it resetting and be
# refused. The display number is drawn at random among many, so that no
# server takes the number of one that is just ending, whose last act removes
# the socket of that name.
start_display() {
    local log=$1 attempt number
    for attempt in 1 2 3 4 5 6; do
        number=$((1000 + (RANDOM * 32768 + RANDOM) % 60000))
        Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 100); do
            kill -0 "$xvfb_pid" 2>/dev/null || break
            if DISPLAY=":$number" xdpyinfo >/dev/null 2>&1 && kill -0 "$xvfb_pid" 2>/dev/null; then
                export DISPLAY=":$number"
                return 0
            fi
            sleep 0.1
        done
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    done
    echo "no virtual display could be started:" >&2
    cat "$log" >&2
    return 1
}
