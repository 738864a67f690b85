#!/usr/bin/env bash
# Cross-builds the Windows programs and their tests with mingw-w64 (32-bit)
# and runs the tests under wine, on a virtual display with a window manager.
#
#   test-windows.sh [--build] [--werror]
#
# --build stops after the build; --werror treats compiler warnings as
# errors, as CI does.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
dir=build-win32
build_only=false
werror=OFF
for arg in "$@"; do
    case "$arg" in
        --build) build_only=true ;;
        --werror) werror=ON ;;
        *)
            echo "usage: $0 [--build] [--werror]" >&2
            exit 2
            ;;
    esac
done

# --- what the cross build and wine need, from Debian's packages --------------
packages=(cmake make googletest g++-mingw-w64-i686 binutils-mingw-w64-i686 wine wine32:i386
          fonts-wine fonts-liberation xvfb xauth openbox xdotool x11-utils)
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    # 32-bit wine runs the 32-bit programs; it comes from the i386 architecture.
    dpkg --print-foreign-architectures | grep -qx i386 || "${sudo_cmd[@]}" dpkg --add-architecture i386
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
fi

# --- the cross build -------------------------------------------------------------
cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-i686.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DKVOD_WERROR="$werror" >/dev/null
cmake --build "$dir" -j"$(nproc)"
"$build_only" && exit 0

# --- one wine prefix, one wineserver, one display ---------------------------------
export WINEPREFIX="$root/$dir/wine" WINEARCH=win32 WINEDEBUG=-all
# No Mono or Gecko installer dialogs while the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/.kvod-ready" ]; then
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wineserver -w
    # Wine's own fonts (the close box's glyphs, "MS Sans Serif") are not in
    # Debian's prefix; the layouts' TrueType families map to metric twins.
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    key='HKCU\Software\Wine\Fonts\Replacements'
    wine reg add "$key" /v Arial /d "Liberation Sans" /f >/dev/null 2>&1
    wine reg add "$key" /v "Times New Roman" /d "Liberation Serif" /f >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.kvod-ready"
fi

work=$(mktemp -d)
pids=()
cleanup() {
    wineserver -k 2>/dev/null || true
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

. tests/display.sh
start_display "$work/xvfb.log"
pids+=("$xvfb_pid")
# Without a window manager every hide under wine takes about two seconds.
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# One server for every test: each start of a program otherwise pays for its own.
wineserver -p
wine cmd /c exit >/dev/null 2>&1 || true

ctest --test-dir "$dir" --output-on-failure -j4
