#!/usr/bin/env bash
# Builds the wire-decoder fuzzer (clang, libFuzzer with address and undefined-behaviour
# sanitizers) and runs it over the seed corpus for 60 seconds. Any crash, leak, sanitizer report
# or broken round trip fails the run; the input that caused it is kept in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${LUMORA_FUZZ_SECONDS:-60}
jobs=${LUMORA_FUZZ_JOBS:-4}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target WireDecoderFuzzer

# The fuzzer adds what it learns to its first corpus folder: work on a copy, keep the seeds.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp tests/fuzz/corpus/* "$work"/
findings=build/fuzz/findings
mkdir -p "$findings"

# Inputs up to 64 KiB: room for documents nested well past the decoder's depth limit.
build/fuzz/tests/fuzz/WireDecoderFuzzer \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -dict=tests/fuzz/wire.dict -artifact_prefix="$findings/" -print_final_stats=1 \
  "$work"
echo "Fuzzing: the wire decoders ran ${seconds} s without a finding"
