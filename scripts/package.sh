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
# Debian's flags, given to CMake each time: a build tree keeps the
# environment's flags of its first configuration only.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxx_flags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ld_flags=$(dpkg-buildflags --get LDFLAGS)
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DTAVRINO_BUILD_TESTS=OFF -DTAVRINO_BUILD_BENCHMARKS=OFF \
    "-DCMAKE_CXX_FLAGS=$cxx_flags" "-DCMAKE_EXE_LINKER_FLAGS=$ld_flags" \
    "-DCMAKE_SHARED_LINKER_FLAGS=$ld_flags" "-DCMAKE_MODULE_LINKER_FLAGS=$ld_flags"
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
