#!/usr/bin/env bash
# Measures what a cold CI run costs. Clones HEAD into a temporary folder and runs .ci/run there
# with an empty compiler cache, then runs it again in a second fresh clone limited to two cores
# (taskset -c 0,1, with its own empty cache) as an estimate of a two-core CI machine; prints
# the user, system and wall seconds of each.
#
#   scripts/measure-ci.sh [--warm] [--build]
#
#   --warm   also times .ci/run in another fresh clone right after the first run, on the cache
#            that run filled (a clone in another folder must reuse it), with its cache hit rate
#   --build  also times a cold build of the CI preset alone (no cache, all cores)
#
# LUMORA_SKIP_FUZZ=1 is passed on to .ci/run and leaves out the fuzzing.
set -euo pipefail
cd "$(dirname "$0")/.."

warm=0 build=0
for arg in "$@"; do
  case $arg in
    --warm) warm=1 ;;
    --build) build=1 ;;
    *) echo "usage: $0 [--warm] [--build]" >&2; exit 2 ;;
  esac
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
origin=$PWD

report() { # label, file of "user system wall"
  awk -v label="$1" '{ printf "%-20s user %6.0f s  system %5.0f s  cpu %6.0f s  wall %5.0f s\n", label, $1, $2, $1 + $2, $3 }' "$2"
}

# run_ci NAME CACHE [COMMAND PREFIX...]: clones HEAD into $work/NAME and times its .ci/run with
# the compiler cache CACHE. The compiler launcher makes ccache hash paths relative to the clone.
run_ci() {
  local name=$1 cache=$2
  shift 2
  git clone -q --no-hardlinks "$origin" "$work/$name"
  if ! (cd "$work/$name" && CCACHE_DIR=$cache /usr/bin/time -f '%U %S %e' -o "$work/$name.time" \
    "$@" bash .ci/run >"$work/$name.log" 2>&1); then
    tail -n 40 "$work/$name.log"
    echo "measure-ci: .ci/run failed in the $name clone" >&2
    exit 1
  fi
}

run_ci cold "$work/ccache"
report "cold .ci/run" "$work/cold.time"

if ((warm)); then
  CCACHE_DIR=$work/ccache ccache -z >/dev/null
  run_ci warm "$work/ccache"
  hits=$(CCACHE_DIR=$work/ccache ccache --print-stats |
    awk '$1 ~ /^(direct|preprocessed)_cache_hit$/ { hit += $2 } $1 == "cache_miss" { miss += $2 }
         END { if (hit + miss) printf "%.1f", 100 * hit / (hit + miss); else printf "-" }')
  report "warm .ci/run" "$work/warm.time"
  echo "warm .ci/run         cache hits ${hits} %"
fi

# Every process of the run, the compilers and the tests included, inherits the affinity, and
# nproc reports two.
run_ci two-cores "$work/ccache-two-cores" taskset -c 0,1
report "cold .ci/run 2 cores" "$work/two-cores.time"

if ((build)); then
  cd "$work/cold"
  rm -rf build/ci
  cmake --preset ci >/dev/null
  CCACHE_DISABLE=1 /usr/bin/time -f '%U %S %e' -o "$work/build.time" cmake --build --preset ci -j "$(nproc)" >/dev/null
  report "ci preset build" "$work/build.time"
fi
