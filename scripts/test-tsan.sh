#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The run tests, the random stress of the run commands, the comparison's
# background runs and the fit's thread under
# ThreadSanitizer: any race report, deadlock report or hang fails. Only the
# targets that run are built.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
repo="$(pwd)"

dir=build-tsan
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DOLVASTI_SANITIZE=thread -DOLVASTI_BENCH=OFF
fi
targets=(olvasti_run_stress_tests olvasti_run_commands_tests olvasti_background_runs_tests olvasti_fit_tests)
cmake --build "$dir" -j "$(nproc)" --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
# As ctest sets it: the window tests open files of tests/data.
export OLVASTI_TEST_DATA="$repo/tests/data"
# Qt's own event dispatcher instead of GLib's: GLib is not instrumented
# either, and its allocator hands blocks between Qt's threads under locks
# the sanitizer cannot see.
export QT_NO_GLIB=1
export TSAN_OPTIONS="suppressions=$repo/tests/tsan.supp halt_on_error=1 second_deadlock_stack=1"
for t in "${targets[@]}"; do
  echo "$t under ThreadSanitizer"
  # A hang is a failure too.
  timeout 900 "$dir/bin/$t" -silent
done
echo "ThreadSanitizer stage passed"
