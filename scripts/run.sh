#!/usr/bin/env bash
# Installs what is missing, builds the application and starts it (with --synthesis unless
# other arguments are given). Unless an engine already
# runs (it holds its lock file in the private runtime directory), the stand-in engine is
# started in the background first and stopped when the application exits.
#
#   scripts/run.sh [--world NAME] [ARGUMENTS OF THE APPLICATION...]
#
# --world picks the stand-in's world: demo (the default), first-run, blocking… Its
# synchronisation folders are made in sync-root in the private runtime directory. The first-run
# world also serves the stand-in's sign-in page, and the application starts from fresh settings
# of its own whose login root is that page, so a person can sign in against the stand-in.
set -euo pipefail
cd "$(dirname "$0")/.."

world=demo
app_args=()
while [ "$#" -gt 0 ]; do
    case "$1" in
        --world)
            [ "$#" -ge 2 ] || { echo "run.sh: --world needs a name" >&2; exit 2; }
            world=$2
            shift 2
            ;;
        --world=*)
            world=${1#--world=}
            shift
            ;;
        *)
            app_args+=("$1")
            shift
            ;;
    esac
done

bash scripts/bootstrap.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

# The build tree's desktop entries let the front end and the stand-in find each other (the
# hand-off and the relaunch after it).
export XDG_DATA_DIRS="$PWD/build/release/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"

# The private runtime directory, found as both programs find it.
if [[ "${XDG_RUNTIME_DIR:-}" == /* ]]; then
    runtime_dir="$XDG_RUNTIME_DIR/lumora"
else
    runtime_dir="/tmp/lumora-$(id -u)"
fi
standin_args=(--world "$world" --sync-root "$runtime_dir/sync-root")
sign_in_file=""
if [ "$world" = first-run ]; then
    sign_in_file="$runtime_dir/sign-in-page"
    rm -f "$sign_in_file"
    standin_args+=(--sign-in-page "$sign_in_file")
fi

# The stand-in ends at once, saying so, when an engine already holds the lock.
build/release/tools/EngineStandin/lumora-engine-standin "${standin_args[@]}" &
standin_pid=$!
trap 'kill "$standin_pid" 2>/dev/null || true' EXIT

if [ -n "$sign_in_file" ]; then
    # The stand-in writes the page's address once it listens.
    for _ in $(seq 100); do
        [ -s "$sign_in_file" ] && break
        kill -0 "$standin_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ -s "$sign_in_file" ]; then
        # Settings of the first run's own, beside the sockets: the person's own stay untouched.
        export XDG_CONFIG_HOME="$runtime_dir/first-run-config"
        rm -rf "$XDG_CONFIG_HOME"
        mkdir -p "$XDG_CONFIG_HOME/Lumora"
        printf '[login]\nserviceURL=%s\n' "$(cat "$sign_in_file")" >"$XDG_CONFIG_HOME/Lumora/Lumora.conf"
    else
        echo "run.sh: the stand-in's sign-in page is not running; a sign-in will not reach it" >&2
    fi
fi

# Without arguments the main window opens on the synthesis: the preloading screen until the
# engine answers, then the main content.
if [ "${#app_args[@]}" -eq 0 ]; then
    app_args=(--synthesis)
fi
build/release/Lumora/lumora "${app_args[@]}"
