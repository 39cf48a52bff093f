#!/usr/bin/env bash
# Soak measurement of the front end under a busy engine: the engine stand-in (demo world) sends an
# activity tick every --interval milliseconds (a progress signal and a finished file, most ticks)
# and the application runs with its main window open, offscreen, for --minutes minutes.
# Printed each minute: resident memory (VmRSS) and the longest event-loop turn of that minute;
# at the end: growth of resident memory after the first minute, CPU time per activity tick, and
# the longest turn overall.
#
#   bench/Soak/measure.sh [--build DIR] [--interval MS] [--minutes N] [--heaptrack FILE]
#
# --build: the build tree holding the probe and the stand-in (default build/release).
# --interval: the stand-in's activity interval (default 20, i.e. 50 ticks a second).
# --minutes: how long to run (default 10).
# --heaptrack: run the application under heaptrack, writing its profile to FILE (slower).
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build/release
interval=20
minutes=10
heaptrack_out=
while (($#)); do
  case $1 in
    --build) build=$2; shift ;;
    --interval) interval=$2; shift ;;
    --minutes) minutes=$2; shift ;;
    --heaptrack) heaptrack_out=$2; shift ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 64 ;;
  esac
  shift
done
probe=$build/bench/Soak/lumora-soak-probe
standin=$build/tools/EngineStandin/lumora-engine-standin
for program in "$probe" "$standin"; do
  [ -x "$program" ] || { echo "measure.sh: $program is not built" >&2; exit 1; }
done

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state XDG_CACHE_HOME=$work/cache
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen
unset WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME DBUS_SESSION_BUS_ADDRESS
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

"$standin" --activity-interval "$interval" --sync-root "$work/sync-root" >"$work/standin.log" 2>&1 &
pids+=($!)
lock=$XDG_RUNTIME_DIR/lumora/com.quorvantix.drive.desktopclient.lock
for _ in $(seq 200); do [ -e "$lock" ] && break; sleep 0.05; done
[ -e "$lock" ] || { echo "measure.sh: the stand-in did not come up" >&2; exit 1; }

turns=$work/turns
runner=()
[ -n "$heaptrack_out" ] && runner=(heaptrack -o "$heaptrack_out")
LUMORA_SOAK_TURNS=$turns LUMORA_SOAK_REPORT_MS=60000 "${runner[@]}" "$probe" --synthesis >"$work/app.log" 2>&1 &
pids+=($!)
app=$!
if [ -n "$heaptrack_out" ]; then
  # heaptrack starts the program as its child.
  for _ in $(seq 100); do
    child=$(pgrep -P "$app" -f lumora-soak-probe || true)
    [ -n "$child" ] && break
    sleep 0.1
  done
  app=${child:?measure.sh: the application did not start under heaptrack}
fi

hz=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

echo "interval ${interval} ms ($((1000 / interval)) ticks/s), ${minutes} min, $probe"
printf '%6s %10s %14s\n' minute "RSS MiB" "longest turn ms"
rss_first= cpu_first= longest=0
for ((minute = 1; minute <= minutes; minute++)); do
  sleep 60
  kill -0 "$app" 2>/dev/null || { echo "measure.sh: the application stopped (see its log)" >&2; cat "$work/app.log" >&2; exit 1; }
  rss=$(rss_kib "$app")
  cpu=$(cpu_ticks "$app")
  turn=$(tail -n 1 "$turns" 2>/dev/null | awk '{ print $2 }')
  turn=${turn:-0}
  longest=$(python3 -c "print(max($longest, $turn))")
  printf '%6d %10.1f %14s\n' "$minute" "$(python3 -c "print($rss / 1024)")" "$turn"
  if [ -z "$rss_first" ]; then rss_first=$rss cpu_first=$cpu; fi
done

python3 - "$rss_first" "$rss" "$cpu_first" "$cpu" "$hz" "$minutes" "$interval" "$longest" <<'PY'
import sys
rss_first, rss_last, cpu_first, cpu_last, hz, minutes, interval, longest = map(float, sys.argv[1:])
span = (minutes - 1) * 60
print(f"growth after the first minute: {(rss_last - rss_first) / 1024:+.2f} MiB")
if span > 0:
    ticks = span * 1000 / interval
    cpu_s = (cpu_last - cpu_first) / hz
    print(f"CPU after the first minute: {100 * cpu_s / span:.1f} % of a core, {1e6 * cpu_s / ticks:.0f} us per tick")
print(f"longest event-loop turn: {longest:.1f} ms")
PY
