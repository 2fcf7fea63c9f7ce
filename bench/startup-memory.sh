#!/usr/bin/env bash
# startup-memory.sh [BUILD_DIR]: the start-up time and peak memory of the game and of its list
# editor (lexomat-listen, with an empty list) beside the floor of an empty Qt Widgets window
# (bench_floor_window), as medians of RUNS starts of each (default 10) and as ratios to the floor,
# the game's beside its goal. A second floor, the game's first window built from the same widgets
# without the game (bench_floor_widgets), is measured with them: it shows what of the game's
# difference is the widgets' and their text's, and what is the game's own. BUILD_DIR defaults to
# build/default; its bin/ folder may be given instead.
#
# Start-up is the time from launch to the program's window being viewable (mapped and framed), and
# to its first paint, which each program announces with a line "window<TAB>shown" in the file
# LEXOMAT_TRACE names. Peak memory is VmHWM about 0.5 s after the paint. The CPU time to the paint
# (all threads) is given too: on a machine that others share it moves less than the times.
# bench_startup_probe does one start; see startup_probe.cpp for why it is not a bash loop. Each
# start gets a fresh trace file and an empty XDG_CONFIG_HOME, so neither the user's settings nor an
# earlier run's are read. With no DISPLAY, an own Xvfb (on a display number it picks itself) and
# openbox are started and stopped again by process id.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/median.sh"
build=${1:-$root/build/default}
if [ -x "$build/lexomat" ] && [ ! -d "$build/bench" ]; then
  build=$(dirname "$build")
fi
build=$(cd "$build" && pwd)
game=$build/bin/lexomat
editor=$build/bin/lexomat-listen
floor=$build/bench/bench_floor_window
widgets=$build/bench/bench_floor_widgets
probe=$build/bench/bench_startup_probe
runs=${RUNS:-10}

for exe in "$game" "$editor" "$floor" "$widgets" "$probe"; do
  [ -x "$exe" ] || { echo "startup-memory.sh: $exe is missing; build first" >&2; exit 2; }
done
case $runs in
  '' | *[!0-9]* | 0) echo "startup-memory.sh: RUNS must be a positive number" >&2; exit 2 ;;
esac

work=$(mktemp -d "${TMPDIR:-/tmp}/startup-memory.XXXXXX")
xvfb_pid='' openbox_pid=''

stop_pid() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill -TERM "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
cleanup() {
  local status=$?
  trap - EXIT INT TERM HUP
  stop_pid "$openbox_pid"
  stop_pid "$xvfb_pid"
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Polls a command for up to 20 s; fails early when PID has ended.
wait_for() {
  local pid=$1
  shift
  local deadline=$((SECONDS + 20))
  until "$@" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || return 1
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.05
  done
}

if [ -z "${DISPLAY:-}" ]; then
  # Xvfb takes the first free display number itself and writes it to -displayfd once it accepts
  # connections. Choosing a number here raced with every other session that chose at the same
  # time: the loser's Xvfb ended, but the number then answered, from the winner's server, so the
  # loser ran its openbox (which ends at once beside another window manager) and its starts on a
  # display that was not its own.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp </dev/null 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  display_written() { grep -q '^[0-9][0-9]*$' "$work/display"; }
  wait_for "$xvfb_pid" display_written || {
    echo "startup-memory.sh: could not start Xvfb" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  }
  export DISPLAY=:$(cat "$work/display")

  mkdir -p "$work/openbox-config" "$work/openbox-cache"
  XDG_CONFIG_HOME=$work/openbox-config XDG_CACHE_HOME=$work/openbox-cache \
    openbox --sm-disable </dev/null >"$work/openbox.log" 2>&1 &
  openbox_pid=$!
  wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id #'; }
  wait_for "$openbox_pid" wm_ready || { echo "startup-memory.sh: openbox did not start" >&2; exit 1; }
  # No sound server here, and the game's audio setup must not spawn one that outlives the script.
  printf 'autospawn = no\n' >"$work/pulse-client.conf"
  export PULSE_CLIENTCONFIG=$work/pulse-client.conf
  # A runtime folder of its own: the single-instance guard lives there, so that a copy of the game
  # running elsewhere for this user (or another run of this script) does not take the starts over.
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR=$work/runtime
  echo "display: own Xvfb $DISPLAY with openbox, no sound server"
else
  echo "display: $DISPLAY"
fi
# Every program on the X display, whatever the caller's environment prefers.
export QT_QPA_PLATFORM=xcb

# One start of PROGRAM; appends "paint_ms viewable_ms peak_kB cpu_ms" to the file NAME in the work
# folder.
measure() {
  local name=$1 program=$2 config out
  config=$(mktemp -d "$work/config.XXXXXX")
  if ! out=$(XDG_CONFIG_HOME=$config "$probe" "$work/trace" "$program" 2>"$work/probe.err"); then
    echo "startup-memory.sh: $name: $(cat "$work/probe.err")" >&2
    exit 1
  fi
  rm -rf "$config"
  awk -F'\t' '$1 == "startup_ms" { print $2, $6, $4, $8 }' <<<"$out" >>"$work/$name"
}

# One start of each that is not counted, so that all find the libraries in the page cache. Then
# each round starts all of them, in an order that turns round by round, so that none always follows
# the same one.
names=(game editor floor widgets)
programs=("$game" "$editor" "$floor" "$widgets")
for i in "${!programs[@]}"; do measure warmup "${programs[$i]}"; done
for round in $(seq "$runs"); do
  for k in "${!programs[@]}"; do
    i=$(((k + round) % ${#programs[@]}))
    measure "${names[$i]}" "${programs[$i]}"
  done
done

range() {
  cut -d' ' -f"$2" "$work/$1" | sort -g | awk -v scale="$3" 'NR == 1 { lo = $1 } { hi = $1 } END {
    printf "%.1f..%.1f", lo / scale, hi / scale }'
}

echo "starts: $runs of each (plus one uncounted), medians below"
for i in "${!programs[@]}"; do
  n=${names[$i]}
  printf '  %-7s %s: viewable %s ms, painted %s ms, peak %s MB, CPU %s ms\n' "$n" "${programs[$i]}" \
    "$(range "$n" 2 1)" "$(range "$n" 1 1)" "$(range "$n" 3 1024)" "$(range "$n" 4 1)"
done
# One line per measure: the game beside the floor with the goal, then where the second floor stands.
# 1 MB here is 1024 kB, as /proc counts VmHWM in kB.
report() {
  local label=$1 column=$2 unit=$3 scale=$4 goal=$5 g f w
  g=$(column_median "$work/game" "$column")
  f=$(column_median "$work/floor" "$column")
  w=$(column_median "$work/widgets" "$column")
  awk -v l="$label" -v u="$unit" -v s="$scale" -v goal="$goal" -v g="$g" -v f="$f" -v w="$w" 'BEGIN {
    printf "%s: game %.1f %s, floor %.1f %s, ratio %.2f (goal %s); the same widgets without the game %.1f %s: %.2f of the floor, the game %.2f of it\n",
      l, g / s, u, f / s, u, g / f, goal, w / s, u, w / f, g / w }'
}
report "start-up to a viewable window" 2 ms 1 "<= 1.30"
report "start-up to the first paint" 1 ms 1 "<= 1.30"
report "peak memory after start" 3 MB 1024 "<= 1.30"
report "CPU time to the first paint" 4 ms 1 "none, for comparison"
editor_ms=$(column_median "$work/editor" 1) editor_kb=$(column_median "$work/editor" 3)
game_ms=$(column_median "$work/game" 1) floor_ms=$(column_median "$work/floor" 1)
floor_kb=$(column_median "$work/floor" 3)
awk -v e="$editor_ms" -v g="$game_ms" -v f="$floor_ms" \
  'BEGIN { printf "start-up of the list editor to the first paint: editor %.1f ms, ratio to the floor %.2f, to the game %.2f\n", e, e / f, e / g }'
awk -v e="$editor_kb" -v f="$floor_kb" \
  'BEGIN { printf "peak memory of the list editor: %.1f MB, ratio to the floor %.2f\n", e / 1024, e / f }'
