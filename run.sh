#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/setup.sh
scripts/build.sh build
if [ -x build/bin/olvasti ]; then
  exec ./build/bin/olvasti "$@"
fi
echo "The window is not built yet; the batch command is build/bin/olvasti-sweep FILE.n_p"
