#!/usr/bin/env bash
# Installs what is missing, builds, and starts one program (kvod_2 unless named).
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-kvod_2}"
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target "$program"
exec "build/programs/$program"
