#!/usr/bin/env bash
# Makes the Debian package from the build tree and installs it on this
# machine: lintian finds no error, an older build upgrades to it and the same
# version installs twice, a throwaway user backs up and restores with files
# only in its own XDG directories, root's runs leave /usr alone, the window
# opens under Xvfb, and dpkg --purge leaves nothing of the package behind.
# Needs root and dpkg; skipped (77) otherwise, or when a tavrino package is
# already installed (it is not ours to replace).
# usage: check_debian_package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
if [ "$(id -u)" -ne 0 ] || ! command -v dpkg-deb > /dev/null; then
    echo "skipped: needs root and dpkg to install a package"
    exit 77
fi
if dpkg-query -W -f='${db:Status-Status}' tavrino 2>/dev/null | grep -qv '^not-installed$'; then
    echo "skipped: a tavrino package is already installed here"
    exit 77
fi
user=tavrino-test
id -u "$user" > /dev/null 2>&1 ||
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"

work=$(mktemp -d /tmp/tavrino-deb.XXXXXX)
chmod 755 "$work"
app="" xvfb=""
finish() {
    for pid in $app $xvfb; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    # Whatever happened, the machine is left without the package.
    dpkg-query -W tavrino > /dev/null 2>&1 && dpkg --purge tavrino > /dev/null 2>&1
    rm -rf "$work"
}
trap finish EXIT

failures=0 passed=0
check() {  # check DESCRIPTION COMMAND...
    local what=$1; shift
    if "$@"; then passed=$((passed + 1)); else echo "FAIL: $what"; failures=$((failures + 1)); fi
}
fail() { echo "FAIL: $*"; exit 1; }

# 1. The package, as scripts/package.sh makes it, and what is in it.
cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" > "$work/cpack.out" 2>&1 ||
    { cat "$work/cpack.out"; fail "cpack"; }
version=$(cat "$build/share/tavrino/version.txt")
deb=$work/out/tavrino_${version}_amd64.deb
[ -f "$deb" ] || fail "no $(basename "$deb") in: $(ls "$work/out")"
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' | sort > "$work/listing"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|')
for path in /usr/bin/tavrino /usr/share/applications/tavrino.desktop \
            /usr/share/icons/hicolor/scalable/apps/tavrino.svg /usr/share/icons/hicolor/256x256/apps/tavrino.png \
            /usr/share/metainfo/app.tavrino.tavrino.metainfo.xml /usr/share/man/man1/tavrino.1.gz \
            /usr/share/doc/tavrino/copyright /usr/share/doc/tavrino/changelog.gz \
            /usr/share/tavrino/version.txt /usr/share/tavrino/i18n/de_DE.qm \
            /usr/share/tavrino/installed-by-package-manager; do
    check "$path in the package" grep -qxF "$path" "$work/listing"
done
check "the module in the multiarch library directory" grep -qE '^/usr/lib/[a-z0-9_]+-linux-gnu/tavrino/tavrino_version_download\.so$' "$work/listing"
check "the stand-in desktop's tool is not shipped" test -z "$(grep -F tavrino-simdesk "$work/listing" || true)"
check "nothing outside /usr" test -z "$(grep -v '^/usr\(/\|$\)' "$work/listing" | grep -vx '/' || true)"
depends=$(dpkg-deb -f "$deb" Depends)
check "Depends computed from the libraries: $depends" \
    bash -c '[[ "$1" == *libqt6widgets6* && "$1" == *libc6* && "$1" == *libzip4* ]]' _ "$depends"
check "the metainfo's release is this version" \
    bash -c 'dpkg-deb --fsys-tarfile "$1" | tar -xO ./usr/share/metainfo/app.tavrino.tavrino.metainfo.xml | grep -q "release version=\"$2\""' _ "$deb" "$version"
check "the man page holds the options of --help" \
    bash -c 'dpkg-deb --fsys-tarfile "$1" | tar -xO ./usr/share/man/man1/tavrino.1.gz | gzip -d | grep -q -- "-\\\\-restore"' _ "$deb"

# 2. lintian: no error (warnings are printed; the README lists those kept).
status=0
lintian --fail-on error "$deb" > "$work/lintian.out" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.out" || true
check "lintian finds no error" test "$status" -eq 0

# 3. An older build of the package, holding a file the new one dropped.
dpkg-deb -R "$deb" "$work/older"
sed -i "s/^Version: .*/Version: ${version}~older1/" "$work/older/DEBIAN/control"
echo "dropped by the next version" > "$work/older/usr/share/tavrino/dropped.txt"
(cd "$work/older" && md5sum usr/share/tavrino/dropped.txt >> DEBIAN/md5sums)
dpkg-deb --root-owner-group -b "$work/older" "$work/older.deb" > /dev/null
dpkg -i "$work/older.deb" > "$work/dpkg.out" 2>&1 || { cat "$work/dpkg.out"; fail "dpkg -i of the older build"; }
check "the older build is installed" test "$(dpkg-query -W -f='${Version}' tavrino)" = "${version}~older1"
dpkg -i "$deb" > "$work/dpkg.out" 2>&1 || { cat "$work/dpkg.out"; fail "the upgrade to $version"; }
check "upgraded to $version" test "$(dpkg-query -W -f='${Version}' tavrino)" = "$version"
check "the upgrade removed the dropped file" test ! -e /usr/share/tavrino/dropped.txt
dpkg -i "$deb" > "$work/dpkg.out" 2>&1 || { cat "$work/dpkg.out"; fail "dpkg -i of the same version again"; }
check "installed twice, still whole" dpkg --verify tavrino
check "tavrino found in PATH" test "$(command -v tavrino)" = /usr/bin/tavrino
status=0
appstreamcli validate --no-net /usr/share/metainfo/app.tavrino.tavrino.metainfo.xml > "$work/appstream.out" 2>&1 || status=$?
check "appstreamcli validates the installed metainfo: $(cat "$work/appstream.out")" test "$status" -eq 0
check "the menu entry validates" desktop-file-validate /usr/share/applications/tavrino.desktop

# 4. A throwaway user: backup and restore, files only in its XDG directories.
home=$work/home
mkdir -m 700 "$home" "$work/tmp"
chown "$user:" "$home" "$work/tmp"
as_user() {
    setpriv --reuid="$user" --regid="$user" --clear-groups \
        env -i HOME="$home" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 TMPDIR="$work/tmp" ${DISPLAY:+DISPLAY=$DISPLAY} "$@"
}
system_files() { find /usr /etc -xdev -newer "$work/marker" 2>/dev/null | sort; }
touch "$work/marker"
sleep 1
as_user tavrino --backup > "$work/backup.out" 2> "$work/backup.err" || { cat "$work/backup.out" "$work/backup.err"; fail "tavrino --backup as $user"; }
check "the backup lies in ~/.local/share/tavrino/icon_backups" \
    bash -c 'ls "$1" | grep -Eq "^1920x1080_[0-9]{8}_[0-9]{6}\.json$"' _ "$home/.local/share/tavrino/icon_backups"
check "the log lies in ~/.config/tavrino" test -f "$home/.config/tavrino/history.log"
check "nothing on standard error: $(cat "$work/backup.err")" test ! -s "$work/backup.err"
as_user tavrino --restore latest > "$work/restore.out" 2>&1
check "the restore of that backup" grep -q "✓ Restored 12 icons" "$work/restore.out"
strays=$(find /usr /etc /var /opt /root /home /tmp -xdev -user "$user" ! -path "$work/*" 2>/dev/null | head -n 5)
check "the user's runs wrote nothing outside its home and TMPDIR: $strays" test -z "$strays"

# 5. Root's runs: a packaged copy writes nothing beside itself.
mkdir -m 700 "$work/roothome"
env -i HOME="$work/roothome" PATH=/usr/bin:/bin TMPDIR="$work/tmp" tavrino --backup > "$work/root.out" 2>&1 ||
    { cat "$work/root.out"; fail "tavrino --backup as root"; }
check "root's backup lies in root's home" test -d "$work/roothome/.local/share/tavrino/icon_backups"
changed=$(system_files | head -n 5)
check "no file of the system written or changed by the runs: $changed" test -z "$changed"

# 6. The window under Xvfb, started as the user.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset > "$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
as_user tavrino --lang en > "$work/window.out" 2>&1 &
app=$!
window=""
for _ in $(seq 150); do
    window=$(xdotool search --onlyvisible --name '^Tavrino$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
check "the window is on the screen: $(tail -n 3 "$work/window.out")" test -n "$window"
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
app=""
unset DISPLAY

# 7. Purge: nothing of the package is left.
dpkg --purge tavrino > "$work/dpkg.out" 2>&1 || { cat "$work/dpkg.out"; fail "dpkg --purge"; }
check "the package is gone from dpkg" bash -c '! dpkg-query -W tavrino > /dev/null 2>&1'
left=$(grep -v -e '/$' "$work/listing" | while read -r path; do
           [ -n "$path" ] && [ -e "$path" ] && ! dpkg -S "$path" > /dev/null 2>&1 && echo "$path"
       done; true)
left+=$(for directory in /usr/share/tavrino /usr/share/doc/tavrino /usr/lib/*-linux-gnu/tavrino; do
            [ -e "$directory" ] && echo " $directory"
        done; true)
check "no path of the package left: $left" test -z "$left"
check "no dpkg records left" test -z "$(ls /var/lib/dpkg/info/tavrino.* 2>/dev/null)"

echo "debian package: $passed passed, $failures failed"
[ "$failures" -eq 0 ]
