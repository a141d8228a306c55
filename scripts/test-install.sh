#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The install and the Debian package: `cmake --install` into a scratch
# prefix, the checks of what it installs (desktop entry, AppStream metainfo,
# MIME type, icons, manual pages, the installed programs, the licence), then
# the package (scripts/package.sh) and lintian on it. Any error fails.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/build.sh build
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cmake --install build --prefix "$tmp" > /dev/null
share="$tmp/share"
id=io.github.olvasti.Olvasti
fail() { echo "FAIL: $*" >&2; exit 1; }

echo "-- installed files"
sizes=(16 22 24 32 48 64 128 256)
expected=(bin/olvasti bin/olvasti-sweep
  "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
  share/mime/packages/olvasti-np.xml share/icons/hicolor/scalable/apps/olvasti.svg
  share/man/man1/olvasti.1.gz share/man/man1/olvasti-sweep.1.gz
  share/doc/olvasti/copyright share/doc/olvasti/changelog.gz)
for s in "${sizes[@]}"; do expected+=("share/icons/hicolor/${s}x${s}/apps/olvasti.png"); done
for f in "${expected[@]}"; do [ -s "$tmp/$f" ] || fail "not installed: $f"; done
extra="$(cd "$tmp" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))"
[ -z "$extra" ] || fail "installed but not expected: $extra"

echo "-- the installed programs run"
version="$(sed -nE 's/^project\(Olvasti VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)"
# The version, then the licence's line.
for program in olvasti olvasti-sweep; do
  said="$(QT_QPA_PLATFORM=offscreen "$tmp/bin/$program" --version 2>/dev/null)"
  [ "$(head -n 1 <<<"$said")" = "$program $version" ] || fail "$program --version: $said"
  [[ "$(sed -n 2p <<<"$said")" == "GPL-3.0-or-later: "* ]] || fail "$program --version names no licence: $said"
done

echo "-- the licence"
# Debian's machine-readable format, the whole package under the one licence.
copyright="$share/doc/olvasti/copyright"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" \
  || fail "the copyright file is not in Debian's machine-readable format"
grep -qx 'License: GPL-3.0-or-later' "$copyright" || fail "the copyright file does not name GPL-3.0-or-later"
cmp -s LICENSE /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the GPL-3 text"

echo "-- desktop entry, metainfo, MIME type"
desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
# The metainfo names the desktop entry that is installed.
appstreamcli validate-tree --no-net "$tmp"
xmllint --noout "$share/mime/packages/olvasti-np.xml"
# The entry opens the type the MIME package gives *.n_p files.
type="$(xmllint --xpath 'string(//*[local-name()="mime-type"]/@type)' "$share/mime/packages/olvasti-np.xml")"
grep -qx "MimeType=$type;" "$share/applications/$id.desktop" || fail "the desktop entry does not open $type"
grep -qx 'Exec=olvasti %f' "$share/applications/$id.desktop" || fail "Exec is not 'olvasti %f'"
warnings="$(XDG_DATA_DIRS="$share" update-mime-database "$share/mime" 2>&1)"
[ -z "$warnings" ] || fail "update-mime-database: $warnings"
grep -q "^50:$type:\*\.n_p$" "$share/mime/globs2" || fail "*.n_p is not $type in the MIME database"

echo "-- icons"
for s in "${sizes[@]}"; do
  got="$(identify -format '%wx%h' "$share/icons/hicolor/${s}x${s}/apps/olvasti.png")"
  [ "$got" = "${s}x${s}" ] || fail "the ${s}x${s} icon is $got"
done

echo "-- manual pages"
for program in olvasti olvasti-sweep; do
  page="$share/man/man1/$program.1.gz"
  text="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$tmp/man-warnings")"
  [ ! -s "$tmp/man-warnings" ] || fail "$program.1: $(cat "$tmp/man-warnings")"
  # Every option of the --help text is described in the page.
  help="$(QT_QPA_PLATFORM=offscreen "$tmp/bin/$program" --help 2>/dev/null)"
  for option in $(grep -oE -- '--[a-z]+' <<<"$help" | sort -u); do
    grep -qF -- "$option" <<<"$text" || fail "$program.1 does not describe $option"
  done
done

echo "-- the Debian package"
scripts/package.sh > "$tmp/package.log" 2>&1 || { cat "$tmp/package.log"; fail "package.sh"; }
deb="$(ls build/olvasti_*_amd64.deb)"
echo "$deb"
# The package's copyright file is data/copyright.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/olvasti/copyright | cmp -s - data/copyright \
  || fail "the package's copyright file is not data/copyright"
# Errors fail, and any remark on the copyright file; other warnings and
# notes are shown.
report="$(lintian --fail-on error --display-info "$deb")" || { echo "$report"; fail "lintian found errors in $deb"; }
[ -z "$report" ] || echo "$report"
! grep -qi copyright <<<"$report" || fail "lintian remarks on the copyright file"
echo "install and package checks passed"
