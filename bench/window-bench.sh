#!/usr/bin/env bash
# window-bench.sh [BUILD_DIR]: the long run of bench/cli-bench.sh (1 to 1000 K
# in steps of 0.01 K, five donors, five acceptors) through the window,
# offscreen, beside olvasti-sweep on the same case. Goals: the window within
# 3x the command's wall time, no UI stall of 50 ms or more, peak memory
# under 300 MB.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build="${1:-build}"
sweep="$build/bin/olvasti-sweep"
window="$build/bin/olvasti_window_bench"
for exe in "$sweep" "$window"; do
  [ -x "$exe" ] || { echo "missing $exe (build $build first)" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
file="$work/five-by-five.n_p"
bench/five-by-five.sh "$file"

# Best of three wall times of the command, in milliseconds.
best=""
for _ in 1 2 3; do
  start=$(date +%s%N)
  "$sweep" "$file" > /dev/null
  ms=$(( ($(date +%s%N) - start) / 1000000 ))
  if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
done
echo "olvasti-sweep:          ${best} ms wall"

for tab in chart table; do
  out=$(QT_QPA_PLATFORM=offscreen "$window" "$tab" 2>/dev/null)
  echo "$out"
  ms=$(awk '/^window run:/ { print $3 }' <<< "$out")
  awk -v w="$ms" -v c="$best" 'BEGIN { printf "ratio to the command:   %.2f (goal <= 3)\n", w / c }'
done
