#!/usr/bin/env bash
# startup-wine.sh [WINDOWS_BUILD_DIR]: the Windows program's start-up under Wine beside the floor of
# an empty window built with the same static Qt (bench_floor_window.exe), and beside the second
# floor of the same widgets without the game (bench_floor_widgets.exe): medians of RUNS starts of
# each (default 10), to a viewable window and to the first paint, as ratios. Wine's times are no
# Windows times; the ratio is what counts. WINDOWS_BUILD_DIR defaults to build/windows
# (scripts/build-windows). Wine runs in a prefix of its own inside it, with one persistent
# wineserver, stopped by its process id at the end, so that no start pays for starting the server.
# Without a DISPLAY it runs itself under scripts/display-session (Xvfb, openbox).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/median.sh"
build=$(cd "${1:-$root/build/windows}" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec "$root/scripts/display-session" "$0" "$build"
fi
probe=$root/build/default/bench/bench_startup_probe
names=(game floor widgets)
programs=("$build/bin/lexomat.exe" "$build/bench/bench_floor_window.exe" "$build/bench/bench_floor_widgets.exe")
for exe in "${programs[@]}" "$probe"; do
  [ -f "$exe" ] || { echo "startup-wine.sh: $exe is missing; build first (scripts/build-windows, and the default preset for the probe)" >&2; exit 2; }
done
runs=${RUNS:-10}
wine=$(command -v wine) || { echo "startup-wine.sh: needs wine" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/startup-wine.XXXXXX")
export WINEPREFIX=$build/bench-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
server_pid=''
cleanup() {
  if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
    # The server with all its clients (explorer.exe and the rest), which outlive a server ended alone.
    wineserver -k 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$server_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$WINEPREFIX"
wineserver -f -p &
server_pid=$!
wineboot --init >/dev/null 2>&1

# One start of PROGRAM under Wine; appends "paint_ms viewable_ms" to the file NAME. The trace's
# path is the Unix one: from a folder on Wine's drive Z: (the whole file system) a Windows program
# opens it as it is.
measure() {
  local name=$1 program=$2 out
  if ! out=$(cd "$work" && "$probe" "$work/trace" "$wine" "$program" 2>"$work/probe.err"); then
    echo "startup-wine.sh: $name: $(cat "$work/probe.err")" >&2
    exit 1
  fi
  awk -F'\t' '$1 == "startup_ms" { print $2, $6 }' <<<"$out" >>"$work/$name"
}

for i in 0 1 2; do measure warmup "${programs[$i]}"; done
for round in $(seq "$runs"); do
  for k in 0 1 2; do
    i=$(((k + round) % 3))
    measure "${names[$i]}" "${programs[$i]}"
  done
done

echo "Wine $(wine --version 2>/dev/null): $runs starts of each (plus one uncounted), medians"
report() {
  local label=$1 column=$2 g f w
  g=$(column_median "$work/game" "$column")
  f=$(column_median "$work/floor" "$column")
  w=$(column_median "$work/widgets" "$column")
  awk -v l="$label" -v g="$g" -v f="$f" -v w="$w" 'BEGIN {
    if (g < 0 || f < 0) { printf "%s: not seen (no viewable window found on the display)\n", l; exit }
    printf "%s: game %.1f ms, floor %.1f ms, ratio %.2f (goal <= 1.30); the same widgets without the game %.1f ms: %.2f of the floor, the game %.2f of it\n",
      l, g, f, g / f, w, w / f, g / w }'
}
report "Windows under Wine, start-up to a viewable window" 2
report "Windows under Wine, start-up to the first paint" 1
