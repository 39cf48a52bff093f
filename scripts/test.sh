#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, and runs every test
# (then the tests again under the address and undefined-behaviour sanitizers, then a minute of
# fuzzing the wire decoders).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
jobs=$(nproc)

cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

if [ "${LUMORA_SKIP_SANITIZERS:-0}" != 1 ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j "$jobs"
  ASAN_OPTIONS=detect_leaks=0 ctest --preset asan -j "$jobs"
fi

if [ "${LUMORA_SKIP_FUZZ:-0}" != 1 ]; then
  bash scripts/fuzz.sh
fi
