#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package build/olvasti_<version>_amd64.deb: the build of
# build/, then CPack's DEB generator (configured in cmake/Package.cmake).
#   apt-get install ./build/olvasti_*.deb   installs it with what it needs
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup.sh
scripts/build.sh build
rm -f build/olvasti_*.deb
(cd build && cpack -G DEB)
ls build/olvasti_*.deb
