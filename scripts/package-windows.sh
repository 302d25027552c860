#!/usr/bin/env bash
# Packs the Windows build of Tavrino for users: a portable folder zipped as
# tavrino-<version>-win64.zip and a per-user installer
# tavrino-<version>-win64-setup.exe (NSIS, packaging/windows/tavrino.nsi).
#   scripts/package-windows.sh [BUILD_DIR] [OUT_DIR]
# BUILD_DIR is a finished build of scripts/build-windows.sh (default
# build-windows/, with the Qt for Windows prefix unpacked in BUILD_DIR/qt6-win64);
# OUT_DIR defaults to BUILD_DIR/packages. Nothing is compiled here.
# TAVRINO_QT6_WIN64 names the folder of deploy-qt6-win64.sh when it is not
# ../shared/qt6-win64 beside this tree. TAVRINO_STRIP=0 keeps the symbols of
# the executables and DLLs (they are stripped by default: a third of the size).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build-windows"}
out=${2:-"$build/packages"}
say() { echo "package-windows: $*"; }
die() { echo "package-windows: $*" >&2; exit 1; }

[ -d "$build" ] || die "no build folder $build (run scripts/build-windows.sh first)"
build=$(cd "$build" && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)
prefix="$build/qt6-win64"
[ -f "$build/bin/tavrino.exe" ] || die "$build/bin/tavrino.exe is missing (run scripts/build-windows.sh first)"
[ -d "$prefix/bin" ] || die "the Qt for Windows prefix $prefix is missing"
for tool in cmake zip makensis x86_64-w64-mingw32-objdump x86_64-w64-mingw32-strip; do
    command -v "$tool" >/dev/null || die "$tool is not installed"
done

deploy=
for candidate in ${TAVRINO_QT6_WIN64:+"$TAVRINO_QT6_WIN64"} "$root/../shared/qt6-win64" /work/shared/qt6-win64; do
    if [ -f "$candidate/deploy-qt6-win64.sh" ]; then deploy="$candidate/deploy-qt6-win64.sh"; break; fi
done
[ -n "$deploy" ] || die "deploy-qt6-win64.sh not found; set TAVRINO_QT6_WIN64"

# The version of project(Tavrino VERSION ...), as configured.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null | head -n 1)
if [ -z "$version" ] && [ -f "$build/bin/version.txt" ]; then
    version=$(head -n 1 "$build/bin/version.txt" | tr -d '\r[:space:]')
fi
[[ "$version" =~ ^[0-9]+(\.[0-9]+){0,3}$ ]] || die "no usable version found in $build (got '$version')"

name="tavrino-$version-win64"
stage="$out/$name"
zip_file="$out/$name.zip"
setup_file="$out/$name-setup.exe"
work=$(mktemp -d "$out/.package.XXXXXX")
trap 'rm -rf "$work"' EXIT

# 1. The portable folder: what `cmake --install` puts in bin/ (the program and
# its data files, which Windows keeps beside the executable), without the
# simulated-desktop tool, plus every DLL and plugin the program loads.
say "staging $stage"
rm -rf "$stage"
cmake --install "$build" --prefix "$work/install" >"$work/install.log" 2>&1 \
    || { cat "$work/install.log" >&2; die "cmake --install failed"; }
mv "$work/install/bin" "$stage"
rm -f "$stage/tavrino-simdesk.exe"
for data in tavrino.exe tavrino_version_download.dll version.txt icon.ico icon.png offscreen-screen.json i18n/de_DE.qm; do
    [ -f "$stage/$data" ] || die "the installed tree lacks $data"
done
[ -n "$(ls "$stage/qt_translations/"*.qm 2>/dev/null)" ] || die "the installed tree lacks qt_translations/"
# The update check's module is loaded at run time, so its DLLs are looked for too.
for loaded in tavrino.exe tavrino_version_download.dll; do
    "$deploy" "$stage/$loaded" "$prefix" >>"$work/deploy.log" \
        || { cat "$work/deploy.log" >&2; die "deploy-qt6-win64.sh failed for $loaded"; }
done
for needed in Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Network.dll platforms/qwindows.dll \
              libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    [ -f "$stage/$needed" ] || die "deployment left out $needed"
done
if [ "${TAVRINO_STRIP:-1}" != 0 ]; then
    find "$stage" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0 \
        | xargs -0 x86_64-w64-mingw32-strip --strip-unneeded
fi
chmod -R u+rwX,go+rX "$stage"

# 2. The ZIP, with the folder itself at its top.
say "zipping $zip_file"
rm -f "$zip_file"
(cd "$out" && zip -q -r -9 -X "$zip_file" "$name")

# 3. The installer. Its uninstaller removes exactly the files staged here, so
# it never touches what else the user keeps in the folder.
say "building $setup_file"
list="$work/staged-files.nsh"
{
    echo "; the files of $name, deepest first"
    (cd "$stage" && find . -mindepth 1 -depth) | sed 's|^\./||' | while IFS= read -r entry; do
        case $entry in *'$'*|*'"'*|*'`'*) die "a staged name NSIS cannot quote: $entry" ;; esac
        windows=${entry//\//\\}
        if [ -d "$stage/$entry" ]; then
            printf 'RMDir "$INSTDIR\\%s"\n' "$windows"
        else
            printf 'Delete "$INSTDIR\\%s"\n' "$windows"
        fi
    done
} >"$list"
rm -f "$setup_file"
makensis -V2 -INPUTCHARSET UTF8 \
    "-DVERSION=$version" "-DSTAGE_DIR=$stage" "-DSTAGED_FILES=$list" "-DOUT_FILE=$setup_file" \
    "$root/packaging/windows/tavrino.nsi" >"$work/makensis.log" 2>&1 \
    || { cat "$work/makensis.log" >&2; die "makensis failed"; }
[ -f "$setup_file" ] || die "makensis made no $setup_file"

size() { stat -c %s "$1"; }
echo "$zip_file: $(size "$zip_file") bytes"
echo "$setup_file: $(size "$setup_file") bytes"
