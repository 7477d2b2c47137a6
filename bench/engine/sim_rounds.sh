#!/usr/bin/env bash
# The whole pelko-sim process: rounds per second on one core, without --trace.
#   bench/engine/sim_rounds.sh [build folder] [games]
set -euo pipefail
build=${1:-build}
games=${2:-20000}
sim="$build/tools/pelko-sim/pelko-sim"
[ -x "$sim" ] || { echo "no $sim: build the pelko-sim target first" >&2; exit 1; }
for mode in computer random; do
  echo "seat 3 $mode, $games games:"
  # taskset keeps the process on one core when it is available.
  if command -v taskset >/dev/null; then runner=(taskset -c 0); else runner=(); fi
  /usr/bin/env time -f "  wall %es, user %Us, max RSS %MkB" "${runner[@]}" "$sim" --games "$games" --seed 1 --seat3 "$mode"
done
