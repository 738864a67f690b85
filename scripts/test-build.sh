#!/usr/bin/env bash
# Installs what is missing, builds everything one way and runs its tests.
#
#   test-build.sh [--sanitize | --release] [--werror]
#
# --sanitize builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# --release builds as a user would (Release, -O3), and --werror treats
# compiler warnings as errors, as CI does. KVOD_JOBS sets the number of
# parallel jobs (all processors by default).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
werror=OFF
for arg in "$@"; do
    case "$arg" in
        --sanitize)
            dir=build-sanitize
            flags=(-DCMAKE_BUILD_TYPE=Debug -DKVOD_SANITIZE=ON)
            export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
            export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
            ;;
        --release)
            dir=build-release
            flags=(-DCMAKE_BUILD_TYPE=Release)
            ;;
        --werror) werror=ON ;;
        *)
            echo "usage: $0 [--sanitize | --release] [--werror]" >&2
            exit 2
            ;;
    esac
done
bash scripts/install-deps.sh
cmake -S . -B "$dir" "${flags[@]}" -DKVOD_WERROR="$werror" >/dev/null
jobs=${KVOD_JOBS:-$(nproc)}
cmake --build "$dir" -j"$jobs"
ctest --test-dir "$dir" --output-on-failure -j"$jobs"
