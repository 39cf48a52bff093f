#!/usr/bin/env bash
# Installs what is missing, builds the application and starts it (with --synthesis unless
# other arguments are given). Unless an engine already
# runs (it holds its lock file in the private runtime directory), the stand-in engine is
# started in the background first and stopped when the application exits.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

# The build tree's desktop entries let the front end and the stand-in find each other (the
# hand-off and the relaunch after it).
export XDG_DATA_DIRS="$PWD/build/release/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"

# The stand-in ends at once, saying so, when an engine already holds the lock.
build/release/tools/EngineStandin/lumora-engine-standin &
standin_pid=$!
trap 'kill "$standin_pid" 2>/dev/null || true' EXIT

# Without arguments the main window opens on the synthesis: the preloading screen until the
# engine answers, then the main content.
if [ "$#" -eq 0 ]; then
    set -- --synthesis
fi
build/release/Lumora/lumora "$@"
