# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder (scripts/package.sh)
# writes olvasti_<version>_amd64.deb from what `cmake --install` installs.

set(OLVASTI_MAINTAINER "The Olvasti developers <olvasti@users.noreply.github.com>"
  CACHE STRING "Maintainer of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME olvasti)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${OLVASTI_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The licence, GPL-3.0-or-later, is in the package's
# /usr/share/doc/olvasti/copyright: data/copyright, which data/CMakeLists.txt
# installs.
# The binaries without their debug information; lintian refuses unstripped ones.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # olvasti_2.1_amd64.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${OLVASTI_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/olvasti/olvasti)
# The libraries come from dpkg-shlibdeps; the fonts the window and the charts
# are drawn with are no library.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho")
# Without it Qt falls back to X11 (XWayland) on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "carrier densities and Fermi level of doped Si and Ge against temperature")
# Below the summary; CPack indents it for the control file.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Olvasti is a program for students of semiconductor physics. For a silicon
or germanium sample doped with several donor and acceptor species it sweeps
a temperature range, solves the charge neutrality for the Fermi level at
each temperature, and shows the electron and hole densities, the Fermi
level and the band gap against 1000/T on four charts and in a table,
judging at every point whether the sample is n-type, p-type or intrinsic.
The interface is in Japanese.
.
The batch command olvasti-sweep computes a saved calculation (.n_p file)
from the shell and writes it as CSV, as a table or as chart images.")

include(CPack)
