#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# cli-bench.sh [BUILD_DIR]: times olvasti-sweep on a sweep of 1 to 1000 K in
# steps of 0.01 K with five donors and five acceptors (stdout to /dev/null),
# against the bare engine loop of the same case (BM_BareSweepLoop), and prints
# both times and their ratio. The goal is a ratio within 1.2. Then the same
# command with --statistics boltzmann and --statistics fermi-dirac, and with
# --transport against without (goal: at most 1.2 times).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build="${1:-build}"
sweep="$build/bin/olvasti-sweep"
bench="$build/bin/olvasti_bench"
for exe in "$sweep" "$bench"; do
  [ -x "$exe" ] || { echo "missing $exe (build $build first)" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
file="$work/five-by-five.n_p"
bench/case-file.sh 5+5 "$file" 0.01

points=$("$sweep" "$file" | tail -n +2 | wc -l)

# Best of three runs of olvasti-sweep with the given options, in
# milliseconds of CPU time (user + system), which a busy machine disturbs
# less than wall-clock time, into $best; wall time alongside into $bestWall.
# The command's stderr (the Boltzmann warning) is not timed output.
TimeSweep() {
  best=""; bestWall=""
  for _ in 1 2 3; do
    start=$(date +%s%N)
    cpu=$( { TIMEFORMAT='%3U %3S'; time "$sweep" "$@" "$file" > /dev/null 2> /dev/null; } 2>&1 )
    end=$(date +%s%N)
    ms=$(awk -v t="$cpu" 'BEGIN { split(t, a, " "); printf "%.0f", (a[1] + a[2]) * 1000 }')
    wall=$(( (end - start) / 1000000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    if [ -z "$bestWall" ] || [ "$wall" -lt "$bestWall" ]; then bestWall=$wall; fi
  done
}

# The file names no statistics: this run is also --statistics boltzmann.
TimeSweep
boltzmann=$best
boltzmannWall=$bestWall

# real_time and cpu_time of the bare loop, in milliseconds.
read -r bareWall bare < <("$bench" --benchmark_filter='^BM_BareSweepLoop' --benchmark_format=csv 2>/dev/null \
  | awk -F, '$1 ~ /BM_BareSweepLoop/ { printf "%.0f %.0f\n", $3, $4 }')

echo "points:                 $points"
echo "bare engine loop:       ${bare} ms CPU (${bareWall} ms wall)"
echo "olvasti-sweep (CSV):    ${best} ms CPU (${bestWall} ms wall)"
awk -v c="$best" -v b="$bare" 'BEGIN { printf "ratio (CPU):            %.3f (goal <= 1.2)\n", c / b }'

echo "--statistics boltzmann:   ${boltzmann} ms CPU (${boltzmannWall} ms wall)"
TimeSweep --statistics fermi-dirac
echo "--statistics fermi-dirac: ${best} ms CPU (${bestWall} ms wall)"
awk -v f="$best" -v b="$boltzmann" 'BEGIN { printf "Fermi-Dirac / Boltzmann:  %.2f\n", f / b }'

# --transport adds the mobilities, resistivity and Hall coefficient to every
# row; the goal is at most 20 % more than the plain CSV.
TimeSweep --statistics boltzmann
plain=$best
plainWall=$bestWall
TimeSweep --statistics boltzmann --transport
echo "--transport:              ${best} ms CPU (${bestWall} ms wall), plain CSV ${plain} ms CPU (${plainWall} ms wall)"
awk -v t="$best" -v p="$plain" 'BEGIN { printf "transport / plain (CPU):  %.3f (goal <= 1.2)\n", t / p }'
