#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the line "SPDX-License-Identifier: GPL-3.0-or-later" at the top of
# every tracked source file that lacks it, as a comment in the file's own
# syntax, and names the files it changed; run again, it changes nothing.
# Which files get it and how is written once, in tests/check-spdx.py, the
# check that fails on a source file without the line.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
exec python3 tests/check-spdx.py --add .
