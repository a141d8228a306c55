#!/usr/bin/env bash
# five-by-five.sh FILE: writes the benchmark case of bench/cli-bench.sh as a
# .n_p file: Si, five donors and five acceptors, 1 to 1000 K in steps of
# 0.01 K.
set -euo pipefail
exec "$(dirname "${BASH_SOURCE[0]}")/case-file.sh" 5+5 "$1" 0.01
