#!/usr/bin/env bash
# Measures what a cold CI run costs: clones HEAD into a temporary folder, runs .ci/run there
# with an empty compiler cache and prints its user, system and wall seconds. With --build it
# then also times a cold build of the CI preset alone (no cache).
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone -q --no-hardlinks . "$work/src"
export CCACHE_DIR=$work/ccache CCACHE_BASEDIR=$work/src

report() { # label, file of "user system wall"
  awk -v label="$1" '{ printf "%-16s user %6.0f s  system %5.0f s  cpu %6.0f s  wall %5.0f s\n", label, $1, $2, $1 + $2, $3 }' "$2"
}

cd "$work/src"
if ! /usr/bin/time -f '%U %S %e' -o "$work/run.time" bash .ci/run >"$work/run.log" 2>&1; then
  tail -n 40 "$work/run.log"
  echo "measure-ci: .ci/run failed" >&2
  exit 1
fi
report "cold .ci/run" "$work/run.time"

if [ "${1:-}" = --build ]; then
  rm -rf build/ci
  cmake --preset ci >/dev/null
  CCACHE_DISABLE=1 /usr/bin/time -f '%U %S %e' -o "$work/build.time" cmake --build --preset ci -j "$(nproc)" >/dev/null
  report "ci preset build" "$work/build.time"
fi
