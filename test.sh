#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs the whole test suite.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/setup.sh
# Each stage says how long the stages before it took: CI has a time limit.
stage() { echo "== [$((SECONDS / 60)) min $((SECONDS % 60)) s] $*"; }

stage "build and test (release with debug info)"
scripts/build.sh build
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")

stage "core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/build.sh build-asan -DOLVASTI_CORE_ONLY=ON -DOLVASTI_BENCH=OFF \
  -DOLVASTI_SANITIZE=address,undefined -DCMAKE_BUILD_TYPE=Debug
(cd build-asan && ctest --output-on-failure -j "$(nproc)")

for extra in scripts/test-*.sh; do
  [ -e "$extra" ] || continue
  stage "$extra"
  "$extra"
done
stage "all tests passed"
