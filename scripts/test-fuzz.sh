#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the .n_p reader, the measured-data reader and the text-to-number
# conversion for about a minute and a half (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer). Any
# crash, leak, timeout or sanitizer report fails.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

CC=clang CXX=clang++ scripts/build.sh build-fuzz \
  -DOLVASTI_CORE_ONLY=ON -DOLVASTI_BENCH=OFF -DOLVASTI_FUZZ=ON

seconds="${OLVASTI_FUZZ_SECONDS:-30}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for target in np_reader str_to_float measured_reader; do
  # New inputs go to a scratch corpus; the seeds in the tree stay as they are.
  mkdir -p "$work/$target"
  log="$work/$target.log"
  echo "fuzz_$target: ${seconds} s"
  if ! build-fuzz/bin/fuzz_$target -max_total_time="$seconds" -max_len=4096 -timeout=5 \
      -rss_limit_mb=2048 -artifact_prefix="$work/$target-" \
      "$work/$target" "tests/fuzz/corpus/$target" > "$log" 2>&1 \
    || grep -qE 'ERROR: |runtime error:|WARNING: .*Sanitizer' "$log"; then
    tail -n 60 "$log"
    for artifact in "$work/$target"-*; do
      [ -e "$artifact" ] && { echo "input: $artifact"; od -c "$artifact" | head -20; }
    done
    echo "fuzz_$target FAILED" >&2
    exit 1
  fi
  grep -E '^Done [0-9]+ runs' "$log" || tail -n 2 "$log"
done
echo "fuzzing passed"
