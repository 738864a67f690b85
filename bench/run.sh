#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench) and prints their figures:
#   1. start-up to the start screen's first paint, test 2's program against a
#      bare Qt Widgets window, as whole processes, in pairs, under one Xvfb;
#   2. processor time and countdown-label lateness while the question screen
#      waits for 60 s, under Xvfb and with the offscreen platform.
# Usage: bench/run.sh [PAIRS]    (PAIRS counted start-up pairs, default 40)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
pairs=${1:-40}
warmup=3

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_startup_bare bench_startup_kvod2 bench_idle >/dev/null
bin="$build/bench"

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# One Xvfb for every start-up run; it reports its display number once ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY

# Milliseconds of wall time from start to exit of one run.
run_ms() {
    local start end
    start=$(date +%s%N)
    if ! "$1" 2>>"$work/startup.log"; then
        echo "$1 failed:" >&2
        cat "$work/startup.log" >&2
        exit 1
    fi
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

# Pairs, the order swapped every other pair so neither is always second.
: >"$work/pairs"
for i in $(seq $((warmup + pairs))); do
    if ((i % 2)); then
        bare=$(run_ms "$bin/bench_startup_bare")
        kvod=$(run_ms "$bin/bench_startup_kvod2")
    else
        kvod=$(run_ms "$bin/bench_startup_kvod2")
        bare=$(run_ms "$bin/bench_startup_bare")
    fi
    ((i > warmup)) && echo "$bare $kvod" >>"$work/pairs"
done

# median, minimum and maximum of column $1 of the pairs file
summary() {
    awk "{ print $1 }" "$work/pairs" | sort -g | awk '
        { v[NR] = $1 }
        END {
            m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "median %s, min %s, max %s", m, v[1], v[NR]
        }'
}

echo "Start-up to the start screen's first paint, whole processes, $pairs pairs under one Xvfb:"
echo "  bare Qt window (ms):     $(summary '$1 / 1000')"
echo "  test 2's program (ms):   $(summary '$2 / 1000')"
echo "  ratio program / bare:    $(summary '$2 / $1')"
echo

echo "Question screen waiting, under Xvfb:"
xvfb-run -a -s '-screen 0 1280x1024x24' "$bin/bench_idle" 2>/dev/null
echo
echo "Question screen waiting, offscreen platform:"
QT_QPA_PLATFORM=offscreen "$bin/bench_idle" 2>/dev/null
