#!/usr/bin/env bash
# Installs what is missing, builds everything once under the address, leak and
# undefined-behaviour sanitizers with warnings as errors, runs every test, then fuzzes the wire
# decoders for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
jobs=$(nproc)

cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

if [ "${LUMORA_SKIP_FUZZ:-0}" != 1 ]; then
  LUMORA_FUZZ_JOBS=$jobs bash scripts/fuzz.sh
fi
