#!/usr/bin/env bash
# cue-memory.sh [BUILD_DIR]: the game's peak memory after a game in which every cue played, beside
# the peak of an empty Qt Widgets window (bench_floor_window), as medians of RUNS games (default 3)
# and their ratio. Needs an X display with a window manager and a sound server: scripts/bench runs
# it under scripts/display-session.
#
# A game: Ctrl+N, the first list, wrong letters (Falsch.wav), every vowel (Richtig.wav), Ctrl+W and
# Return (Weiter.wav, the same word again), then the whole alphabet until the word is solved
# (Fertig.wav). The game's trace says when each step is done; peak memory is VmHWM once the solved
# word's cue has started and half a second has passed.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/median.sh"
build=$(cd "${1:-$root/build/default}" && pwd)
game=$build/bin/lexomat
floor=$build/bench/bench_floor_window
probe=$build/bench/bench_startup_probe
runs=${RUNS:-3}

for exe in "$game" "$floor" "$probe"; do
  [ -x "$exe" ] || { echo "cue-memory.sh: $exe is missing; build first" >&2; exit 2; }
done
[ -n "${DISPLAY:-}" ] && [ -n "${PULSE_SERVER:-}" ] || {
  echo "cue-memory.sh: needs a display and a sound server (run it under scripts/display-session)" >&2
  exit 2
}

work=$(mktemp -d "${TMPDIR:-/tmp}/cue-memory.XXXXXX")
game_pid=''
cleanup() {
  if [ -n "$game_pid" ]; then
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=xcb

# Waits up to 20 s until the trace holds COUNT lines that start with PREFIX.
trace_has() {
  local prefix=$1 count=$2 deadline=$((SECONDS + 20))
  until [ "$(grep -c "^$prefix" "$work/trace" 2>/dev/null)" -ge "$count" ]; do
    [ $SECONDS -lt $deadline ] || { echo "cue-memory.sh: no $count lines '$prefix' in the trace" >&2; return 1; }
    sleep 0.05
  done
}

# One game; appends the game's VmHWM in kB to the file "game".
play() {
  local config
  config=$(mktemp -d "$work/config.XXXXXX")
  : >"$work/trace"
  LEXOMAT_TRACE=$work/trace XDG_CONFIG_HOME=$config XDG_DATA_HOME=$config "$game" 2>/dev/null &
  game_pid=$!
  trace_has $'window\tshown' 1
  xdotool key ctrl+n
  trace_has $'chooser\tlisted' 1
  xdotool key Return
  trace_has $'cue\tStarte.wav' 1
  xdotool type --delay 120 "qxy"
  trace_has $'cue\tFalsch.wav' 1
  xdotool type --delay 120 "aeiou"
  xdotool key ctrl+w
  trace_has $'cue\tWeiter.wav' 1
  xdotool key Return
  xdotool type --delay 120 "abcdefghijklmnopqrstuvwxyzäöüß"
  trace_has $'cue\tFertig.wav' 1
  sleep 0.5
  grep -q $'^cue\tRichtig.wav' "$work/trace" || { echo "cue-memory.sh: no right letter" >&2; return 1; }
  awk '$1 == "VmHWM:" { print $2 }' "/proc/$game_pid/status" >>"$work/game"
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=''
  rm -rf "$config"
}

# The floor's peak, from the start-up probe (VmHWM 0.5 s after its window is shown).
floor_peak() {
  local config
  config=$(mktemp -d "$work/config.XXXXXX")
  XDG_CONFIG_HOME=$config "$probe" "$work/floor-trace" "$floor" | awk -F'\t' '$1 == "startup_ms" { print $4 }' >>"$work/floor"
  rm -rf "$config"
}

for _ in $(seq "$runs"); do
  play
  floor_peak
done

awk -v g="$(median <"$work/game")" -v f="$(median <"$work/floor")" -v n="$runs" \
  'BEGIN { printf "peak memory after a game with every cue (%d games): game %.1f MB, floor %.1f MB, ratio %.2f\n", n, g / 1024, f / 1024, g / f }'
