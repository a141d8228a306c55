#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# window-bench.sh [POINTS] [CASE] [BUILD_DIR]: a run of about POINTS points
# (default 100000: 1 to 1000 K in steps of 1000/POINTS K) of CASE (1+1, 5+5
# or 100+100, default 5+5; see case-file.sh) through the window, offscreen, with the n(T)
# chart shown, with the result table shown and with the chart of ionised
# fractions shown, beside olvasti-sweep on the same file, with as many
# threads as cores (its default) and with one.
# Goals: the window within 2x the command's wall time, no UI stall of 50 ms
# or more, peak memory under 250 MB. The machine may be busy: repeat a
# figure that looks off.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
points="${1:-100000}"
kind="${2:-5+5}"
build="${3:-build}"
sweep="$build/bin/olvasti-sweep"
window="$build/bin/olvasti_window_bench"
for exe in "$sweep" "$window"; do
  [ -x "$exe" ] || { echo "missing $exe (build $build first)" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
file="$work/case.n_p"
step=$(awk -v n="$points" 'BEGIN { printf "%.10g", 1000 / n }')
bench/case-file.sh "$kind" "$file" "$step"
echo "case:                   $kind, 1 to 1000 K in steps of $step K"

# Best of three wall times of the command, in milliseconds.
best_of_three() {
  local best="" start ms
  for _ in 1 2 3; do
    start=$(date +%s%N)
    "$sweep" "$@" "$file" > /dev/null
    ms=$(( ($(date +%s%N) - start) / 1000000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$best"
}
command=$(best_of_three)
single=$(best_of_three -j 1)
echo "olvasti-sweep:          ${command} ms wall ($(nproc) threads), ${single} ms with -j 1"

for tab in chart table ionisation; do
  out=$(QT_QPA_PLATFORM=offscreen "$window" "$file" "$tab" 2>/dev/null)
  echo "$out"
  ms=$(awk '/^window run:/ { print $3 }' <<< "$out")
  awk -v w="$ms" -v c="$command" -v s="$single" \
    'BEGIN { printf "ratio to the command:   %.2f (goal <= 2); to -j 1: %.2f\n", w / c, w / s }'
done

# Ten runs of the same file kept beside the run on every chart: goals a
# stall of at most 50 ms, at most 1.2 times the command's time, at most 64
# bytes a kept point.
out=$(QT_QPA_PLATFORM=offscreen "$window" "$file" chart 10 2>/dev/null)
echo "$out"
ms=$(awk '/^window run:/ { print $3 }' <<< "$out")
awk -v w="$ms" -v c="$command" 'BEGIN { printf "ratio to the command:   %.2f with ten kept runs (goal <= 1.2)\n", w / c }'
