#!/usr/bin/env bash
# One pupil's whole run of the real program kvod_2 on a virtual X display of
# its own: the start screen, sign-in, fifteen answers, the result screen,
# "О тесте" and "Выход". Windows are found by their titles and clicked at
# their controls' places in the layout (15 twips to a pixel).
#
#   pupil_run.sh PROGRAM [SCREENSHOT_DIR]
#
# With a screenshot directory (and ImageMagick's import at hand) every screen
# is saved there as it comes up. Exits 77 when there is no Xvfb at all.
set -euo pipefail
export LC_ALL=C.UTF-8

program=$1
shots=${2:-}

if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is not installed: nothing to run the program on"
    exit 77
fi
command -v xdotool >/dev/null || { echo "FAIL: xdotool is not installed" >&2; exit 1; }
[ -x "$program" ] || { echo "FAIL: no program at $program" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

shot_count=0
shot() {
    [ -n "$shots" ] && command -v import >/dev/null || return 0
    mkdir -p "$shots"
    shot_count=$((shot_count + 1))
    import -window root "$shots/$(printf '%02d' "$shot_count")-$1.png" || true
}

fail() {
    echo "FAIL: $*" >&2
    shot failure
    if [ -n "$program_pid" ]; then
        echo "--- program output ---" >&2
        cat "$work/program.log" >&2 || true
    fi
    exit 1
}

# --- the display ------------------------------------------------------------

# Xvfb picks a free display number itself and writes it once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display number"
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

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

title_of() { xdotool getwindowname "$1"; }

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

# --- the run -----------------------------------------------------------------

"$program" >"$work/program.log" 2>&1 &
program_pid=$!

surname="Иванова"
first_name="Анна"
class="5Б"
pupil="$class  $surname  $first_name"
result_title="$(printf '%61s' '')Результат тестирования"

start=$(await_window '^   История Древнего мира$' 20)
sleep 0.3
shot start
click_control "$start" 2160 5520 3255 360  # "Начать тестирование"

signin=$(await_window '^Авторизация$')
await_gone '^   История Древнего мира$'
sleep 0.3
focus "$signin"
for field in "1 360 $surname" "2 960 $first_name" "3 1680 $class"; do
    read -r _ top text <<<"$field"
    click_control "$signin" 1680 "$top" 2895 360
    xdotool type --delay 60 "$text"
    sleep 0.1
done
shot sign-in
click_control "$signin" 720 2280 3495 375  # "Начать тестирование"

# The question screen's title is the pupil line for task 1, then carries the
# number of the task on display.
slot_tops=(2520 3960 5280)
right=0
wrong=0
for task in $(seq 1 15); do
    if ((task == 1)); then
        want="$pupil"
    else
        want="$pupil    задание $task     из 15"
    fi
    question=$(await_window "^${want}\$")
    expect_title "$question" "$want"
    if ((task == 1)); then
        await_gone '^Авторизация$'
        sleep 0.3
        shot question
    fi
    # An option in each of the three places in turn; which one is right
    # depends on the draw.
    click_at "$question" 720 $((slot_tops[task % 3] + 300))
    click_control "$question" 4560 6480 3015 375  # "Записать ответ"
    box=$(await_window '^(kvod_2|Увы!|Ошибка!)$')
    case "$(title_of "$box")" in
        kvod_2) right=$((right + 1)) ;;
        "Увы!") wrong=$((wrong + 1)) ;;
        *) shot no-choice; fail "task $task: the click on an option was not taken" ;;
    esac
    ((task == 1)) && shot answer-box
    press_enter_on "$box"
    await_gone '^(kvod_2|Увы!)$'
done
echo "answered 15 tasks: $right right, $wrong wrong"

result=$(await_window "^ {61}Результат тестирования\$")
expect_title "$result" "$result_title"
await_gone "^$pupil"
sleep 0.3
shot result

click_control "$result" 480 4200 3015 375  # "О тесте"
about=$(await_window '^kvod_2$')
xdotool search --onlyvisible --name 'Результат тестирования$' >/dev/null 2>&1 &&
    fail "the result screen stays on display under the About box"
shot about
press_enter_on "$about"
result=$(await_window "^ {61}Результат тестирования\$")

click_control "$result" 4080 4215 3255 375  # "Выход"
for _ in $(seq 100); do
    alive || break
    sleep 0.1
done
alive && fail "the program is still running 10 s after \"Выход\""
status=0
wait "$program_pid" || status=$?
program_pid=
if ((status != 0)); then
    cat "$work/program.log" >&2
    fail "the program ended with status $status"
fi
echo "the program ended with status 0 after \"Выход\""
