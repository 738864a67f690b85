#!/usr/bin/env bash
# Two pupils' runs of a real program kvod_N on a virtual X display of its own.
# The first goes through the start screen, sign-in, fifteen answers, the
# result screen, "О тесте" and "Выход"; the second closes the question screen
# after one answer and ends on the result. Windows are found by their titles
# and clicked at their controls' places in the layout (15 twips to a pixel);
# after each change the screen left behind must be hidden, or gone, as the
# program's way of leaving it says.
#
#   pupil_run.sh PROGRAM [OPTION...]
#
# What differs between the programs comes as options; each defaults to test 2:
#   --facts-from TOOL        read further options from "TOOL kvod_N", one a line
#   --start-caption TEXT     the start screen's title, leading blanks included
#   --result-caption TEXT    the result screen's title
#   --start-button PLACE     "left top width height" in twips; so the three below
#   --answer-button PLACE
#   --about-button PLACE
#   --exit-button PLACE
#   --modes "A B C D E"      how the five changes leave their screen: hide,
#                            hide-close or close, in the order start, sign-in,
#                            questions, early close, Exit
#   --x11-pupil TOOL         closes a window as its close box does, and gives
#                            the letters to be typed keys of their own (the
#                            second run needs it and is left out without it)
#   --shots DIR              save every screen there as it comes up
#   --launch-with COMMAND    start the program under COMMAND (split at blanks),
#                            e.g. a tracer
#   --program-args ARGS      start it with these arguments (split at blanks),
#                            which it must not take up
#   --two-copies             last, start two copies at once: both must come up
#                            and each ends when its start screen is closed
#
# Exits 77 when there is no Xvfb at all.
set -euo pipefail
export LC_ALL=C.UTF-8

program=$1
shift
surname="Иванова"
first_name="Анна"
class="5Б"
name=$(basename "$program")
start_caption="   История Древнего мира"
result_caption="$(printf '%61s' '')Результат тестирования"
start_button="2160 5520 3255 360"
answer_button="4560 6480 3015 375"
about_button="480 4200 3015 375"
exit_button="4080 4215 3255 375"
modes="hide hide hide hide hide"
x11_pupil=
shots=
launch_with=()
program_args=()
two_copies=0

args=("$@")
i=0
while ((i < ${#args[@]})); do
    option=${args[i]}
    value=${args[i + 1]:-}
    case "$option" in
        --facts-from)
            mapfile -t more < <("$value" "$name") || { echo "FAIL: no facts for $name" >&2; exit 1; }
            args+=("${more[@]}")
            ;;
        --start-caption) start_caption=$value ;;
        --result-caption) result_caption=$value ;;
        --start-button) start_button=$value ;;
        --answer-button) answer_button=$value ;;
        --about-button) about_button=$value ;;
        --exit-button) exit_button=$value ;;
        --modes) modes=$value ;;
        --x11-pupil) x11_pupil=$value ;;
        --shots) shots=$value ;;
        --launch-with) read -r -a launch_with <<<"$value" ;;
        --program-args) read -r -a program_args <<<"$value" ;;
        --two-copies) two_copies=1; i=$((i - 1)) ;;
        *) echo "FAIL: unknown option $option" >&2; exit 2 ;;
    esac
    i=$((i + 2))
done
read -r leave_start leave_sign_in leave_questions close_questions _ <<<"$modes"

if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is not installed: nothing to run the program on"
    exit 77
fi
command -v xdotool >/dev/null || { echo "FAIL: xdotool is not installed" >&2; exit 1; }
[ -x "$program" ] || { echo "FAIL: no program at $program" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
program_pid=
# Ends what is left: the program gets SIGTERM (a close request), and SIGKILL
# when a message box keeps it from ending.
stop() {
    local pid=$1
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 50); do
        # An ended child stays a zombie until it is waited for.
        [ "$(ps -o stat= -p "$pid" 2>/dev/null | cut -c1)" = Z ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
cleanup() {
    local status=$?
    set +e
    [ -n "$program_pid" ] && stop "$program_pid"
    [ -n "$xvfb_pid" ] && stop "$xvfb_pid"
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

shot_count=0
shot() {
    [ -n "$shots" ] && command -v import >/dev/null || return 0
    mkdir -p "$shots"
    shot_count=$((shot_count + 1))
    import -window root "$shots/$(printf '%02d' "$shot_count")-$name-$1.png" || true
}

fail() {
    echo "FAIL: $name: $*" >&2
    local id
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        echo "on display: \"$(xdotool getwindowname "$id")\"" >&2
    done
    shot failure
    if [ -n "$program_pid" ]; then
        echo "--- program output ---" >&2
        cat "$work/program.log" >&2 || true
    fi
    exit 1
}

# --- the display ------------------------------------------------------------

. "$(dirname "$0")/../display.sh"
start_display "$work/xvfb.log" || fail "Xvfb did not start"
export QT_QPA_PLATFORM=xcb
# A session's own directory for run-time files, as a desktop gives one.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# And the address of its message bus, where no bus listens: the toolkit's
# accessibility layer looks for one and, given no address, would try to start it.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/session-bus"
# Keys of their own for the letters the pupil types, before the program reads
# the keymap; without the tool xdotool remaps a key for each letter.
type_text() { xdotool type --delay 60 "$1"; }
if [ -n "$x11_pupil" ]; then
    "$x11_pupil" keys "$surname$first_name$class" >/dev/null ||
        fail "the keyboard could not be given the letters"
    type_text() { xdotool key --delay 60 $("$x11_pupil" keys "$1"); }
fi

# --- helpers -----------------------------------------------------------------

alive() { kill -0 "$program_pid" 2>/dev/null; }

# Prints the id of the first window on display whose title matches the
# extended regular expression, waiting up to $2 seconds (10 by default).
await_window() {
    local pattern=$1 limit=${2:-10} id
    local deadline=$((SECONDS + limit))
    while :; do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        alive || fail "the program ended while waiting for a window \"$pattern\""
        ((SECONDS < deadline)) || fail "no window \"$pattern\" came up within $limit s"
        sleep 0.1
    done
}

# Waits until no window on display matches the pattern.
await_gone() {
    local pattern=$1 limit=${2:-10}
    local deadline=$((SECONDS + limit))
    while xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "window \"$pattern\" is still on display after $limit s"
        sleep 0.1
    done
}

# A screen left behind: kept with its window unmapped when it is only
# hidden, its window destroyed when it is closed. The platform frees a closed
# screen once no step of the program is running, so the sign-in and question
# screens, closed inside the sign-in step that holds the whole question stage,
# are looked at once the result is up.
expect_left() {
    local pattern=$1 mode=$2 what=$3
    if [ "$mode" = hide ]; then
        xdotool search --name "$pattern" >/dev/null 2>&1 ||
            fail "the $what screen was closed; it should only be hidden"
    else
        local deadline=$((SECONDS + 10))
        while xdotool search --name "$pattern" >/dev/null 2>&1; do
            ((SECONDS < deadline)) || fail "the $what screen was only hidden; it should be closed"
            sleep 0.1
        done
    fi
}

title_of() { xdotool getwindowname "$1"; }

# Every window shows the programs' icon: its 32 x 32 and 16 x 16 pictures.
expect_icon() {
    local id=$1 what=$2 icons
    icons=$(xprop -id "$id" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ' || true)
    [ "$icons" = "Icon (16 x 16) Icon (32 x 32) " ] ||
        fail "the $what window shows the icons \"$icons\", not the programs' 32 x 32 and 16 x 16 ones"
}

expect_title() {
    local id=$1 want=$2 got
    got=$(title_of "$id")
    [ "$got" = "$want" ] || fail "window title is \"$got\", expected \"$want\""
}

# Clicks at a point of a window given in twips from its top left corner.
click_at() {
    local id=$1 x=$(($2 / 15)) y=$(($3 / 15))
    xdotool mousemove --window "$id" "$x" "$y"
    sleep 0.05
    xdotool click 1
    sleep 0.1
}

# Clicks the middle of a control given by its layout rectangle in twips.
click_control() { click_at "$1" $(($2 + $4 / 2)) $(($3 + $5 / 2)); }

focus() { timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; sleep 0.1; }

# Closes the message box on display with Enter, as a pupil at the keyboard would.
press_enter_on() {
    focus "$1"
    xdotool key Return
}

launch() {
    "${launch_with[@]}" "$program" "${program_args[@]}" >"$work/program.log" 2>&1 &
    program_pid=$!
}

expect_end() {
    for _ in $(seq 100); do
        alive || break
        sleep 0.1
    done
    alive && fail "the program is still running 10 s after ${1:-\"Выход\"}"
    local status=0
    wait "$program_pid" || status=$?
    program_pid=
    if ((status != 0)); then
        cat "$work/program.log" >&2
        fail "the program ended with status $status"
    fi
}

pupil="$class  $surname  $first_name"
start_title="^${start_caption}\$"
result_title="^${result_caption}\$"
box_title="^($name|Увы!|Ошибка!)\$"
question=
praised=0
task_title() {
    if (($1 == 1)); then echo "$pupil"; else echo "$pupil    задание $1     из 15"; fi
}

# From the start screen to task 1 on the question screen, whose window it
# leaves in $question.
sign_in() {
    local start signin field top text
    start=$(await_window "$start_title" 20)
    expect_title "$start" "$start_caption"
    expect_icon "$start" start
    # White, as the layout says, whatever style the command line asked for.
    if [ -n "$x11_pupil" ]; then
        local colour deadline=$((SECONDS + 5))
        while colour=$("$x11_pupil" pixel "$start" 3 3) && [ "$colour" != "#ffffff" ]; do
            ((SECONDS < deadline)) || fail "the start screen is drawn in $colour, not white"
            sleep 0.1
        done
    fi
    sleep 0.3
    shot start
    click_control "$start" $start_button  # "Начать тестирование"

    signin=$(await_window '^Авторизация$')
    expect_icon "$signin" sign-in
    await_gone "$start_title"
    expect_left "$start_title" "$leave_start" start
    sleep 0.3
    focus "$signin"
    for field in "1 360 $surname" "2 960 $first_name" "3 1680 $class"; do
        read -r _ top text <<<"$field"
        click_control "$signin" 1680 "$top" 2895 360
        type_text "$text"
        sleep 0.1
    done
    shot sign-in
    click_control "$signin" 720 2280 3495 375  # "Начать тестирование"

    question=$(await_window "^$(task_title 1)\$")
    await_gone '^Авторизация$'
}

# Picks an option and records it; sets $praised to 1 for praise, 0 for regret.
answer() {
    local question=$1 task=$2 box
    # An option in each of the three places in turn; which one is right
    # depends on the draw.
    local slot_tops=(2520 3960 5280)
    click_at "$question" 720 $((slot_tops[task % 3] + 300))
    read -r left top width height <<<"$answer_button"
    click_control "$question" "$left" "$top" "$width" "$height"  # "Записать ответ"
    box=$(await_window "$box_title")
    case "$(title_of "$box")" in
        "$name") praised=1 ;;
        "Увы!") praised=0 ;;
        *) shot no-choice; fail "task $task: the click on an option was not taken" ;;
    esac
    if ((task == 1)); then
        shot answer-box
        expect_icon "$box" "message box"
    fi
    press_enter_on "$box"
    await_gone "^($name|Увы!)\$"
}

# --- the first run: fifteen answers, About, Exit -------------------------------

launch
sign_in
expect_icon "$question" question
sleep 0.3
shot question
right=0
wrong=0
for task in $(seq 1 15); do
    want=$(task_title "$task")
    question=$(await_window "^${want}\$")
    expect_title "$question" "$want"
    answer "$question" "$task"
    if ((praised)); then right=$((right + 1)); else wrong=$((wrong + 1)); fi
done
echo "$name: answered 15 tasks: $right right, $wrong wrong"

result=$(await_window "$result_title")
expect_title "$result" "$result_caption"
expect_icon "$result" result
if [ -n "$x11_pupil" ]; then
    owners=$("$x11_pupil" selections | tr '\n' ' ')
    [ "$owners" = "PRIMARY none CLIPBOARD none " ] ||
        fail "the program took a selection or the clipboard: $owners"
fi
await_gone "^$pupil"
expect_left "$start_title" "$leave_start" start
expect_left '^Авторизация$' "$leave_sign_in" sign-in
expect_left "^$(task_title 15)\$" "$leave_questions" question
sleep 0.3
shot result

click_control "$result" $about_button  # "О тесте"
about=$(await_window "^$name\$")
xdotool search --onlyvisible --name "$result_title" >/dev/null 2>&1 &&
    fail "the result screen stays on display under the About box"
shot about
press_enter_on "$about"
result=$(await_window "$result_title")

click_control "$result" $exit_button  # "Выход"
expect_end
echo "$name: the program ended with status 0 after \"Выход\""

# --- the second run: the question screen closed after one answer --------------

if [ -z "$x11_pupil" ]; then
    echo "$name: no x11_pupil: the early close is left out"
    exit 0
fi
launch
sign_in
answer "$question" 1
question=$(await_window "^$(task_title 2)\$")
"$x11_pupil" close "$question" || fail "the close request did not reach the question screen"
box=$(await_window '^Ошибка!$')
shot not-finished
if [ "$close_questions" = close ]; then
    xdotool search --onlyvisible --name "^$(task_title 2)\$" >/dev/null 2>&1 ||
        fail "the question screen should stay on display under \"Вы не закончили тест!\""
else
    xdotool search --onlyvisible --name "^$(task_title 2)\$" >/dev/null 2>&1 &&
        fail "the question screen should be hidden before \"Вы не закончили тест!\""
fi
press_enter_on "$box"
result=$(await_window "$result_title")
await_gone "^$pupil"
expect_left "^$(task_title 2)\$" close question
click_control "$result" $exit_button  # "Выход"
expect_end
echo "$name: closed early, the result came up and \"Выход\" ended the program"

# --- two copies at once ------------------------------------------------------

((two_copies)) || exit 0
launch
first_pid=$program_pid
launch
second_pid=$program_pid
deadline=$((SECONDS + 20))
while (($(xdotool search --onlyvisible --name "$start_title" 2>/dev/null | wc -l) < 2)); do
    ((SECONDS < deadline)) || fail "two copies started together did not both come up"
    sleep 0.1
done
for id in $(xdotool search --onlyvisible --name "$start_title"); do
    "$x11_pupil" close "$id" || fail "the close request did not reach a start screen"
done
for program_pid in "$first_pid" "$second_pid"; do
    expect_end "its start screen was closed"
done
echo "$name: two copies came up together and each ended with its start screen"
