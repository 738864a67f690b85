#!/usr/bin/env bash
# What a program does not do, seen from outside on a whole pupil's run (and
# the early close, and two copies at once) under strace -f: it starts no other
# program, creates, changes or removes no file, talks over no socket but the X
# display's (and the desktop's message bus, which the toolkit's accessibility
# layer asks for), and listens on none. The runs start it with Qt's own
# options and unknown ones, which must change nothing: the pupil's run still
# goes through on the X display, drawn as without them. Its own code reads no
# environment variable: a preloaded probe notes every getenv called from the
# program itself rather than from the libraries it uses.
#
#   side_effects.sh PUPIL_RUN PROGRAM GETENV_PROBE PUPIL_RUN_OPTION...
set -euo pipefail
export LC_ALL=C.UTF-8
pupil_run=$1
program=$2
probe=$3
shift 3
name=$(basename "$program")

command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 77; }
command -v strace >/dev/null || { echo "FAIL: strace is not installed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trace="$work/trace"
echo '* { background: red; color: red; }' >"$work/red.qss"

# The probe writes to a descriptor every launch inherits; the sanitizers'
# runtime, where there is one, must then not insist on coming first.
exec 9>"$work/getenv"
export KVOD_GETENV_FD=9
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

# LeakSanitizer cannot look at a traced process; the untraced pupil's run
# looks for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

calls=execve,open,openat,openat2,creat,mkdir,mkdirat,rmdir,unlink,unlinkat,rename,renameat,renameat2
calls+=,link,linkat,symlink,symlinkat,truncate,ftruncate,chmod,fchmod,fchmodat,socket,connect,bind,listen
bash "$pupil_run" "$program" "$@" --two-copies \
    --launch-with "strace -f -ff -qq -o $trace -e trace=$calls -E LD_PRELOAD=$probe" \
    --program-args "-stylesheet $work/red.qss -platform offscreen -geometry 10x10+0+0 -reverse --unknown x"

# One file a process; the two copies ran at once.
cat "$trace".* >"$trace"

status=0
fault() {
    echo "FAIL: $name: $1" >&2
    grep -E "$2" "$trace" | head -5 >&2
    status=1
}
# Four launches: the whole run, the early close and the two copies.
launches=$(grep -cE "execve\(\"$program\"" "$trace" || true)
((launches == 4)) || fault "started $launches times under the tracer, not 4" 'execve'
grep -E 'execve\(' "$trace" | grep -vqE "execve\(\"$program\"" &&
    fault "it starts another program" 'execve\('
if grep -E '(open|openat|openat2)\(' "$trace" | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND' |
    grep -vE '= -1 |"/dev/null"' | grep -q .; then
    fault "it opens a file for writing" 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND'
fi
if grep -E '(creat|mkdir|mkdirat|rmdir|unlink|unlinkat|rename|renameat|renameat2|link|linkat|symlink|symlinkat|truncate|ftruncate|chmod|fchmod|fchmodat)\(' "$trace" |
    grep -vE '= -1 ' | grep -q .; then
    fault "it creates, changes or removes a file" '(creat|mkdir|rmdir|unlink|rename|link|truncate|chmod)'
fi
grep -E 'socket\(' "$trace" | grep -vqE 'socket\(AF_UNIX' && fault "it opens a network socket" 'socket\('
grep -E '(bind|listen)\(' "$trace" | grep -q . && fault "it listens on a socket" '(bind|listen)\('
if grep -E 'connect\(' "$trace" | grep -vE 'sun_path=@?"/tmp/\.X11-unix/X[0-9]+"' |
    grep -vE "sun_path=\"$work/|sun_path=\"/tmp/tmp\.[^\"]*/session-bus\"" | grep -q .; then
    fault "it connects to something but the display and the message bus" 'connect\('
fi
if [ -s "$work/getenv" ]; then
    echo "FAIL: $name: its own code reads the environment: $(sort -u "$work/getenv" | tr '\n' ' ')" >&2
    status=1
fi
display=$(grep -cE 'connect\(.*sun_path=@?"/tmp/\.X11-unix/X[0-9]+"' "$trace" || true)
bus=$(grep -cE 'connect\(.*session-bus"' "$trace" || true)
((status == 0)) && echo "$name: no program started, no file written; connected $display times to the display, tried the bus $bus times"
exit "$status"
