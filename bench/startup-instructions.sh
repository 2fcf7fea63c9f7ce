#!/usr/bin/env bash
# startup-instructions.sh [BUILD_DIR]: the instructions the game runs from exec to its first paint
# beside the floor of an empty Qt Widgets window and the second floor of the same widgets without
# the game, counted by callgrind over all threads (RUNS starts of each, default 1; the counts vary
# by a few tenths of a percent). Unlike times, the counts do not depend on what else the machine
# runs, so two builds can be set side by side on a busy machine. The count ends where the window's
# first paint event begins (callgrind's --dump-before); the first part of the dump is that count.
# Without a DISPLAY it runs itself under scripts/display-session (Xvfb, openbox).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/median.sh"
build=$(cd "${1:-$root/build/default}" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec "$root/scripts/display-session" "$0" "$build"
fi
command -v valgrind >/dev/null || { echo "startup-instructions.sh: needs valgrind" >&2; exit 2; }
probe=$build/bench/bench_startup_probe
for exe in "$build/bin/lexomat" "$build/bench/bench_floor_window" "$build/bench/bench_floor_widgets" "$probe"; do
  [ -x "$exe" ] || { echo "startup-instructions.sh: $exe is missing; build first" >&2; exit 2; }
done
runs=${RUNS:-1}
work=$(mktemp -d "${TMPDIR:-/tmp}/startup-instructions.XXXXXX")
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=xcb

# Instructions of one start of PROGRAM up to the first call of the function PAINT (a callgrind
# pattern).
count() {
  local program=$1 paint=$2 config dumps
  config=$(mktemp -d "$work/config.XXXXXX")
  dumps=$(mktemp -d "$work/dumps.XXXXXX")
  # The probe gives the program under callgrind time to write its trace line and ends it.
  XDG_CONFIG_HOME=$config LEXOMAT_SETTLE_MS=200 "$probe" "$work/trace" /usr/bin/valgrind -q --tool=callgrind \
    --callgrind-out-file="$dumps/cg.%p" --dump-before="$paint" --separate-threads=no "$program" >/dev/null
  awk '/^summary:/ { print $2; exit }' "$dumps"/cg.*.1
  rm -rf "$config" "$dumps"
}

for _ in $(seq "$runs"); do
  count "$build/bin/lexomat" 'TForm1::paintEvent*' >>"$work/game"
  count "$build/bench/bench_floor_window" '*FloorWindow::paintEvent*' >>"$work/floor"
  count "$build/bench/bench_floor_widgets" '*WidgetsFloor::paintEvent*' >>"$work/widgets"
done
g=$(median <"$work/game") f=$(median <"$work/floor") w=$(median <"$work/widgets")
awk -v g="$g" -v f="$f" -v w="$w" -v runs="$runs" 'BEGIN {
  printf "instructions to the first paint (callgrind, %d start(s) of each): game %.1f M, floor %.1f M, ratio %.2f (goal none, for comparison); the same widgets without the game %.1f M: %.2f of the floor, the game %.2f of it\n",
    runs, g / 1e6, f / 1e6, g / f, w / 1e6, w / f, g / w }'
