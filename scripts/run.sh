#!/usr/bin/env bash
# Installs what is missing, builds the application and starts it. Unless an engine already
# runs (it holds its lock file in the private runtime directory), the stand-in engine is
# started in the background first and stopped when the application exits.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

if [[ "${XDG_RUNTIME_DIR:-}" == /* ]]; then
  runtime_dir="$XDG_RUNTIME_DIR/lumora"
else
  runtime_dir="/tmp/lumora-$(id -u)"
fi
lock="$runtime_dir/com.quorvantix.drive.desktopclient.lock"

standin_pid=""
if [[ -e "$lock" ]] && ! flock --nonblock --shared "$lock" true 2>/dev/null; then
  echo "An engine is already running; not starting the stand-in."
else
  build/release/tools/EngineStandin/lumora-engine-standin --runtime-dir "$runtime_dir" &
  standin_pid=$!
  trap '[[ -n "$standin_pid" ]] && kill "$standin_pid" 2>/dev/null || true' EXIT
fi

build/release/Lumora/lumora "$@"
