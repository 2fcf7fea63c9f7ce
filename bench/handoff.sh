#!/usr/bin/env bash
# handoff.sh [BUILD_DIR]: one running copy's figures (bench_handoff_probe): hand-off latency of a
# second start, the second copy's run time, and the idle copy's CPU and wake-ups by thread. RUNS
# (default 20) second starts, IDLE seconds (default 60) of idling at rest, without and with a
# game. Without a DISPLAY it runs itself under scripts/display-session (Xvfb, openbox).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/default}" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec "$root/scripts/display-session" "$0" "$build"
fi
for exe in "$build/bin/lexomat" "$build/bench/bench_handoff_probe"; do
  [ -x "$exe" ] || { echo "handoff.sh: $exe is missing; build first" >&2; exit 2; }
done
"$build/bench/bench_handoff_probe" "$build/bin/lexomat" "${RUNS:-20}" "${IDLE:-60}"
