#!/usr/bin/env bash
# Builds the Debian package: a release build with Debian's hardening flags in
# build-package/, then tavrino_<version>_amd64.deb in packages/, checked with
# lintian and appstreamcli.
# usage: scripts/package.sh [OUTPUT_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$root/packages"}
"$root/scripts/install-deps.sh" package
build=$root/build-package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DTAVRINO_BUILD_TESTS=OFF -DTAVRINO_BUILD_BENCHMARKS=OFF
cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake"
rm -rf "$out/_CPack_Packages"
deb=$out/tavrino_$(cat "$build/share/tavrino/version.txt")_amd64.deb
echo "== lintian"
lintian --fail-on error "$deb" 2>&1 | grep -v 'running with root privileges' || true
lintian --fail-on error "$deb" > /dev/null 2>&1
echo "== appstreamcli validate"
appstreamcli validate --no-net "$root/resources/desktop/app.tavrino.tavrino.metainfo.xml"
echo "== $deb"
dpkg-deb -I "$deb" | sed -n '/Package:/,$p'
