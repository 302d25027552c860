#!/usr/bin/env bash
# Builds the Windows packages (scripts/package-windows.sh) and tries them the
# way a user would, under Wine with no display:
#  - the ZIP, unpacked into a folder whose name has spaces and non-ASCII
#    letters, runs on its own DLLs alone (no WINEPATH);
#  - the setup installs silently for the current user (files, uninstall entry,
#    Start-menu shortcut), the installed program runs;
#  - the uninstaller, silent, removes the program, the shortcut, the uninstall
#    entry and the autostart value, and keeps the user's backups and settings;
#  - while a copy of the program runs (the fake shell holds its mutex), both
#    the setup and the uninstaller stop without touching anything.
# usage: packages_under_wine.sh BUILD_DIR WORK_DIR
#   BUILD_DIR  a finished Windows build (scripts/build-windows.sh)
#   WORK_DIR   scratch folder of this test (the packages go to WORK_DIR/packages)
# Needs TAVRINO_WINE_STATE (the Wine prefix, see wine_session.sh). Installs into
# C:\tavrino-packages-test of that prefix and sets and removes the per-user
# uninstall entry, Start-menu shortcut and autostart value of Tavrino there.
set -uo pipefail
if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD_DIR WORK_DIR" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "$1" && pwd) || exit 2
mkdir -p "$2" && work=$(cd "$2" && pwd) || exit 2

source "$here/wine_session.sh"
unset DISPLAY WAYLAND_DISPLAY
# Unix file names reach Windows programs through the locale's character set.
export LC_ALL=C.UTF-8
wine_prepare_prefix
wine_use_display

failures=0
ok() { echo "ok - $*"; }
fail() { echo "FAIL - $*"; failures=$((failures + 1)); }
check() {  # DESCRIPTION COMMAND...
    local description=$1
    shift
    if "$@"; then ok "$description"; else fail "$description"; fi
}
elapsed() { echo "time: $1 $((SECONDS - $2)) s"; }
# Waits up to SECONDS for COMMAND to succeed.
wait_for() {  # SECONDS COMMAND...
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -ge $deadline ] && return 1
        sleep 0.5
    done
}
reg_query() { timeout 60 wine reg query "$@" >/dev/null 2>&1; }
# The data of value NAME under KEY, as `reg query` prints it.
reg_value() {  # KEY NAME; a second try when Wine's reg answered nothing
    local value="" try
    for try in 1 2 3; do
        value=$(timeout 60 wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' \
            | sed -n "s/^ *$2 *REG_[A-Z_]* *//p" | LC_ALL=C tr -c '\40-\176\n' '?')
        [ -n "$value" ] && break
        sleep 1
    done
    printf '%s\n' "$value"
}
no_reg_entry() { ! reg_query "$@"; }
missing() { [ ! -e "$1" ]; }

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavrino'
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
usage_start='usage: tavrino [-h] [--backup]'

# The version the packages must carry: the project's own.
version=$(sed -n 's/^project(Tavrino VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt" | head -n 1)
if [ -z "$version" ]; then
    echo "FAIL - no project version in $root/CMakeLists.txt"
    exit 1
fi
name="tavrino-$version-win64"

# Runs `tavrino.exe --help` in FOLDER with Wine finding nothing but what the
# folder holds; settings.ini names no language, so no language picker opens.
run_help() {  # LABEL FOLDER
    local label=$1 folder=$2 status
    printf '[General]\r\nlanguage=\r\n' >"$folder/settings.ini"
    (unset WINEPATH; cd "$folder" && timeout 120 wine "$folder/tavrino.exe" --help \
        >"$work/help-$label.out" 2>"$work/help-$label.err")
    status=$?
    check "$label: tavrino.exe --help exits with 0 (got $status)" [ "$status" -eq 0 ]
    local first
    first=$(head -n 1 "$work/help-$label.out" | tr -d '\r')
    check "$label: --help prints the usage (got '${first:0:60}')" \
        [ "${first:0:${#usage_start}}" = "$usage_start" ]
}

# A copy of the program that seems to be running: the fake shell of these
# tests holds the program's single-instance mutex until told to close.
fake_shell="$build/bin/fake_shell.exe"
holder_pid=
hold_instance() {
    local fifo="$work/holder.out" line
    rm -f "$fifo"
    mkfifo "$fifo"
    timeout 120 wine "$fake_shell" --progman --hold-instance-mutex --lifetime 90 >"$fifo" 2>/dev/null &
    holder_pid=$!
    exec 3<"$fifo"
    read -r -t 60 -u 3 line && [ "${line%$'\r'}" = ready ]
}
release_instance() {
    timeout 30 wine "$fake_shell" --close >/dev/null 2>&1
    if ! timeout 30 tail --pid="$holder_pid" -f /dev/null; then
        kill "$holder_pid" 2>/dev/null
    fi
    exec 3<&-
    rm -f "$work/holder.out"
}

started=$SECONDS

# --- 1. The packages ---------------------------------------------------------
packages="$work/packages"
rm -rf "$packages"
step=$SECONDS
timeout 900 "$root/scripts/package-windows.sh" "$build" "$packages" >"$work/package.log" 2>&1
status=$?
elapsed packaging $step
check "package-windows.sh succeeds (status $status)" [ "$status" -eq 0 ]
[ "$status" -eq 0 ] || cat "$work/package.log"
zip_file="$packages/$name.zip"
setup_file="$packages/$name-setup.exe"
check "the ZIP $name.zip exists" [ -s "$zip_file" ]
check "the setup $name-setup.exe exists" [ -s "$setup_file" ]
if [ ! -s "$zip_file" ] || [ ! -s "$setup_file" ]; then
    echo "FAIL - no packages, nothing more to try"
    exit 1
fi
echo "size: zip $(stat -c %s "$zip_file") bytes"
echo "size: setup $(stat -c %s "$setup_file") bytes"

unzip -Z1 "$zip_file" >"$work/zip-contents.txt" 2>/dev/null
for entry in tavrino.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll libgcc_s_seh-1.dll \
             libwinpthread-1.dll platforms/qwindows.dll i18n/de_DE.qm qt_translations/qtbase_de.qm \
             version.txt icon.ico icon.png offscreen-screen.json; do
    check "the ZIP holds $name/$entry" grep -qxF "$name/$entry" "$work/zip-contents.txt"
done
check "everything in the ZIP is inside $name/" \
    test "$(grep -cvF "$name/" "$work/zip-contents.txt")" -eq 0

# --- 2. The ZIP, unpacked where the path is awkward ----------------------------
portable_parent="$work/portable copy Tävrino 日本"
rm -rf "$portable_parent"
mkdir -p "$portable_parent"
check "the ZIP unpacks" unzip -q "$zip_file" -d "$portable_parent"
portable="$portable_parent/$name"
check "version.txt says $version" test "$(tr -d '\r\n' <"$portable/version.txt" 2>/dev/null)" = "$version"
if [ -f "$portable/tavrino.exe" ]; then
    step=$SECONDS
    run_help portable "$portable"
    elapsed "portable --help" $step
else
    fail "the unpacked ZIP has no tavrino.exe"
fi

# --- 3. The silent installation --------------------------------------------------
# /D= must come last and without quotes, so the folder has no spaces.
install_windows='C:\tavrino-packages-test\Tävrino'
install_dir="$WINEPREFIX/drive_c/tavrino-packages-test/Tävrino"
users="$WINEPREFIX/drive_c/users"
shortcut() { compgen -G "$users/*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tavrino.lnk" | head -n 1; }
no_shortcut() { [ -z "$(shortcut)" ]; }
# What an earlier run may have left behind.
rm -rf "$WINEPREFIX/drive_c/tavrino-packages-test"
timeout 60 wine reg delete "$uninstall_key" /f >/dev/null 2>&1
timeout 60 wine reg delete "$run_key" /v Tavrino /f >/dev/null 2>&1
rm -f "$users"/*/"AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tavrino.lnk"
check "no uninstall entry before the installation" no_reg_entry "$uninstall_key"

# Files in use cannot be replaced: while the program runs, the setup stops.
if [ -f "$fake_shell" ]; then
    if hold_instance; then
        timeout 120 wine "$setup_file" /S "/D=$install_windows" >"$work/setup-refused.log" 2>&1
        status=$?
        check "the setup stops while Tavrino runs (status $status)" [ "$status" -eq 2 ]
        check "the setup installs nothing while Tavrino runs" missing "$install_dir/tavrino.exe"
    else
        fail "the fake shell did not take the program's mutex"
    fi
    release_instance
    rm -rf "$WINEPREFIX/drive_c/tavrino-packages-test"
else
    echo "skip - no $fake_shell to stand for a running copy"
fi

step=$SECONDS
timeout 300 wine "$setup_file" /S "/D=$install_windows" >"$work/setup.log" 2>&1
status=$?
elapsed "silent installation" $step
check "the setup exits with 0 (got $status)" [ "$status" -eq 0 ]
check "the installation finishes (tavrino.exe appears)" wait_for 60 test -f "$install_dir/tavrino.exe"
for file in tavrino.exe Qt6Core.dll Qt6Widgets.dll libstdc++-6.dll platforms/qwindows.dll \
            i18n/de_DE.qm qt_translations/qtbase_de.qm version.txt icon.ico Uninstall.exe; do
    check "installed: $file" test -f "$install_dir/$file"
done
check "installed: no tavrino-simdesk.exe" missing "$install_dir/tavrino-simdesk.exe"
check "the uninstall entry exists" reg_query "$uninstall_key"
shown=$(reg_value "$uninstall_key" DisplayVersion)
check "the uninstall entry gives version $version (got '$shown')" test "$shown" = "$version"
shown=$(reg_value "$uninstall_key" UninstallString)
check "the uninstall entry names the uninstaller (got '$shown')" \
    sh -c 'case $1 in *tavrino-packages-test*Uninstall.exe*) ;; *) exit 1 ;; esac' - "$shown"
lnk=$(shortcut)
check "the Start-menu shortcut Tavrino.lnk exists" test -n "$lnk"
if [ -n "$lnk" ]; then
    check "the shortcut points at tavrino.exe" \
        sh -c 'strings -a -el "$1" | tr -d "\n" | grep -q "tavrino-packages-test.*tavrino\.exe"' - "$lnk"
fi
echo "size: installed $(du -sb "$install_dir" 2>/dev/null | cut -f1) bytes"

if [ -f "$install_dir/tavrino.exe" ]; then
    step=$SECONDS
    run_help installed "$install_dir"
    elapsed "installed --help" $step
fi

# --- 4. The silent uninstallation ----------------------------------------------
mkdir -p "$install_dir/icon_backups"
printf '{"icons": []}\n' >"$install_dir/icon_backups/x.json"
printf '[General]\r\nlanguage=en\r\n' >"$install_dir/settings.ini"
timeout 60 wine reg add "$run_key" /v Tavrino /d '"C:\x\tavrino.exe" --minimized' /f >/dev/null 2>&1
check "the autostart value is set before the uninstallation" reg_query "$run_key" /v Tavrino

# Nor does the uninstaller remove anything while the program runs. With _?=
# it runs from the folder itself and returns when done.
if [ -f "$fake_shell" ] && [ -f "$install_dir/Uninstall.exe" ]; then
    if hold_instance; then
        timeout 120 wine "$install_dir/Uninstall.exe" /S "_?=$install_windows" >"$work/uninstall-refused.log" 2>&1
        status=$?
        check "the uninstaller stops while Tavrino runs (status $status)" [ "$status" -eq 2 ]
        check "the uninstaller removes nothing while Tavrino runs" test -f "$install_dir/tavrino.exe"
        check "the uninstall entry stays while Tavrino runs" reg_query "$uninstall_key"
    else
        fail "the fake shell did not take the program's mutex"
    fi
    release_instance
fi

# The uninstaller copies itself to a temporary folder, starts the copy and
# returns; the copy removes the uninstall entry last.
step=$SECONDS
if [ -f "$install_dir/Uninstall.exe" ]; then
    timeout 120 wine "$install_dir/Uninstall.exe" /S >"$work/uninstall.log" 2>&1
    status=$?
    check "the uninstaller exits with 0 (got $status)" [ "$status" -eq 0 ]
    check "the uninstall entry goes away" wait_for 120 no_reg_entry "$uninstall_key"
    check "Uninstall.exe goes away" wait_for 60 missing "$install_dir/Uninstall.exe"
else
    fail "no Uninstall.exe to run"
fi
elapsed "silent uninstallation" $step
for file in tavrino.exe Qt6Core.dll libstdc++-6.dll platforms i18n qt_translations version.txt icon.ico; do
    check "removed: $file" missing "$install_dir/$file"
done
check "the Start-menu shortcut is removed" no_shortcut
check "the autostart value is removed" no_reg_entry "$run_key" /v Tavrino
check "kept: icon_backups/x.json" test -f "$install_dir/icon_backups/x.json"
check "kept: settings.ini" test -f "$install_dir/settings.ini"
left=$(cd "$install_dir" 2>/dev/null && find . -type f | sed 's|^\./||' \
       | grep -vxE 'icon_backups/x\.json|settings\.ini|history\.log(\.1)?' | tr '\n' ' ')
check "nothing but the user's files stays behind (found: ${left:-nothing})" test -z "$left"

elapsed total $started
if [ "$failures" -ne 0 ]; then
    echo "FAIL - $failures check(s) failed"
    exit 1
fi
echo "ok - all checks passed"
