#!/usr/bin/env bash
# Start-up measurements of the front end, on a private X server (Xvfb) with an XEmbed tray host
# (trayer), a private session bus and the engine stand-in (demo world, no activity):
#   - exec -> tray icon mapped (plain launch) and exec -> first window mapped (--synthesis),
#     seen from X events by lumora-startup-watch;
#   - Pss (/proc/<pid>/smaps_rollup) and thread count 5 s and 30 s after exec, of the tray alone
#     (plain launch) and with the main window open (--synthesis);
#   - CPU time and context switches of all threads between 10 s and 30 s (idle), of the tray alone.
# One warm-up launch, then --runs launches of each kind; medians as a table and as JSON.
#
#   bench/Startup/measure.sh [--build DIR] [--app PROGRAM] [--against PROGRAM] [--runs N] [--json FILE] [--quick]
#
# --build: the build tree holding the watcher, the stand-in and the app (default build/release).
# --app: the program measured (default <build>/Lumora/lumora; <build>/bench/Startup/
#   lumora-startup-tray-probe is a minimal Qt tray program to compare with).
# --against: a second program launched in turn with the first, run for run (the machine's load
#   falls on both alike), e.g. <build>/bench/Startup/lumora-startup-tray-probe; its medians and the
#   ratio of the two first-window times are printed after the first program's.
# --quick: samples at 2 s and 6 s and idles 2 s -> 6 s (checks the script, not the figures).
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build/release
app=
against=
runs=5
json=
early=5 idle_from=10 late=30
while (($#)); do
  case $1 in
    --build) build=$2; shift ;;
    --app) app=$2; shift ;;
    --against) against=$2; shift ;;
    --runs) runs=$2; shift ;;
    --json) json=$2; shift ;;
    --quick) early=2 idle_from=2 late=6 ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 64 ;;
  esac
  shift
done
app=${app:-$build/Lumora/lumora}
watch=$build/bench/Startup/lumora-startup-watch
standin=$build/tools/EngineStandin/lumora-engine-standin
for tool in Xvfb trayer dbus-run-session python3; do
  command -v "$tool" >/dev/null || { echo "measure.sh: $tool is missing (scripts/bootstrap.sh installs it)" >&2; exit 1; }
done
for program in "$app" "$watch" "$standin" ${against:+"$against"}; do
  [ -x "$program" ] || { echo "measure.sh: $program is not built" >&2; exit 1; }
done

# Everything below runs inside a private session bus, so no tray host of the desktop's own session
# (StatusNotifierWatcher) takes the icon instead of trayer.
if [ -z "${LUMORA_STARTUP_INNER:-}" ]; then
  exec env LUMORA_STARTUP_INNER=1 dbus-run-session -- "$0" --build "$build" --app "$app" ${against:+--against "$against"} --runs "$runs" \
    ${json:+--json "$json"} $([ "$late" = 6 ] && echo --quick)
fi

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state XDG_CACHE_HOME=$work/cache
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export XDG_DATA_DIRS="$PWD/$build/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 number <&"$displayfd" || { echo "measure.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number
trayer --edge top --align right --widthtype pixel --width 200 --height 24 >"$work/trayer.log" 2>&1 &
pids+=($!)
"$standin" --activity-interval 0 >"$work/standin.log" 2>&1 &
pids+=($!)
# The tray host owns its selection and the stand-in holds its lock before the first launch.
"$watch" --tray-host --timeout 10000 || { echo "measure.sh: the tray host did not come up" >&2; exit 1; }
lock=$XDG_RUNTIME_DIR/lumora/com.quorvantix.drive.desktopclient.lock
for _ in $(seq 200); do [ -e "$lock" ] && break; sleep 0.05; done
[ -e "$lock" ] || { echo "measure.sh: the stand-in did not come up" >&2; exit 1; }

# proc_sample PID -> "pss_kib threads cpu_ticks context_switches"
proc_sample() {
  local pid=$1 pss threads ticks switches
  pss=$(awk '/^Pss:/ { print $2 }' "/proc/$pid/smaps_rollup")
  threads=$(awk '/^Threads:/ { print $2 }' "/proc/$pid/status")
  ticks=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  switches=$(cat /proc/"$pid"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { s += $2 } END { print s }')
  echo "$pss $threads $ticks $switches"
}

# launch PROGRAM KIND ARGS... -> one JSON object on stdout
launch() {
  local program=$1 kind=$2; shift 2
  local want=tray
  [ "$kind" = window ] && want=window
  local out=$work/watch.out
  "$watch" --want "$want" --timeout 10000 -- "$program" "$@" >"$out" 2>>"$work/watch.err" || true
  local pid ms
  pid=$(awk '$1 == "pid" { print $2 }' "$out")
  ms=$(awk -v k="$want" '$1 == k { print $2 }' "$out")
  local result="{\"program\": \"$program\", \"kind\": \"$kind\", \"ms\": ${ms:-null}"
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    local started=$SECONDS e i l
    sleep "$early"; e=($(proc_sample "$pid"))
    sleep $((idle_from - early)); i=($(proc_sample "$pid"))
    sleep $((late - idle_from)); l=($(proc_sample "$pid"))
    local span=$((late - idle_from)) hz
    hz=$(getconf CLK_TCK)
    result+=", \"pss_early_kib\": ${e[0]}, \"threads_early\": ${e[1]}"
    result+=", \"pss_late_kib\": ${l[0]}, \"threads_late\": ${l[1]}"
    result+=", \"idle_cpu_percent\": $(python3 -c "print(round(100 * (${l[2]} - ${i[2]}) / $hz / $span, 3))")"
    result+=", \"wakeups_per_s\": $(python3 -c "print(round((${l[3]} - ${i[3]}) / $span, 3))")"
  fi
  result+="}"
  [ -n "$pid" ] && { kill "$pid" 2>/dev/null || true; while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done; }
  echo "$result"
}

programs=("$app" ${against:+"$against"})
for program in "${programs[@]}"; do
  launch "$program" tray >/dev/null # warm-up: caches, fonts, the stand-in's first client
done
results=()
for ((run = 1; run <= runs; run++)); do
  for program in "${programs[@]}"; do
    results+=("$(launch "$program" tray)")
    results+=("$(launch "$program" window --synthesis)")
  done
done

printf '%s\n' "${results[@]}" >"$work/results.jsonl"
python3 - "$work/results.jsonl" "${json:-}" "$app" "${against:-}" <<'PY'
import json, statistics, sys
results, out, app, against = sys.argv[1:5]
with open(results) as f:
    every = [json.loads(line) for line in f if line.strip()]

def medians(program):
    runs = [r for r in every if r["program"] == program]
    def median(kind, key):
        values = [r[key] for r in runs if r["kind"] == kind and r.get(key) is not None]
        return statistics.median(values) if values else None
    rows = [
        ("exec -> tray icon mapped", "ms", median("tray", "ms"), "<= 150"),
        ("exec -> first window (--synthesis)", "ms", median("window", "ms"), ""),
        ("Pss at 5 s", "MiB", (median("tray", "pss_early_kib") or 0) / 1024 or None, ""),
        ("Pss at 30 s", "MiB", (median("tray", "pss_late_kib") or 0) / 1024 or None, "<= 40"),
        ("threads at 5 s, tray alone", "", median("tray", "threads_early"), "<= 6"),
        ("threads at 30 s, tray alone", "", median("tray", "threads_late"), "<= 6"),
        ("threads at 5 s, main window open", "", median("window", "threads_early"), "<= 6"),
        ("threads at 30 s, main window open", "", median("window", "threads_late"), "<= 6"),
        ("idle CPU", "%", median("tray", "idle_cpu_percent"), "0"),
        ("idle wakeups (context switches)", "/s", median("tray", "wakeups_per_s"), "< 1"),
    ]
    print(f"{program}: medians of {sum(r['kind'] == 'tray' for r in runs)} runs")
    print(f"{'measure':38} {'median':>10} {'unit':5} target")
    for name, unit, value, target in rows:
        shown = "n/a" if value is None else f"{value:.1f}" if isinstance(value, float) else str(value)
        print(f"{name:38} {shown:>10} {unit:5} {target}")
    return runs, {name: value for name, _, value, _ in rows}

runs, table = medians(app)
summary = {"app": app, "runs": runs, "medians": table}
if against:
    print()
    baseline_runs, baseline = medians(against)
    window = "exec -> first window (--synthesis)"
    ratio = table[window] / baseline[window] if table[window] and baseline[window] else None
    print(f"first window, {app} / {against}: " + ("n/a" if ratio is None else f"{ratio:.2f}x"))
    summary.update({"against": against, "against_runs": baseline_runs, "against_medians": baseline,
                    "first_window_ratio": ratio})
if out:
    with open(out, "w") as f:
        json.dump(summary, f, indent=2)
PY
