#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the
# ordinary build, the Release build a user makes, the build under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the Windows programs
# cross-built and run under wine.
#
#   test.sh [--werror]     --werror: compiler warnings are errors (CI)
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
    "" | --werror) ;;
    *)
        echo "usage: $0 [--werror]" >&2
        exit 2
        ;;
esac
bash scripts/test-build.sh "$@"
bash scripts/test-build.sh --release "$@"
bash scripts/test-build.sh --sanitize "$@"
bash scripts/test-windows.sh "$@"
