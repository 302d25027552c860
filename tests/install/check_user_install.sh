#!/usr/bin/env bash
# Installs the build as root into a root-owned prefix, then runs the program
# as an unprivileged throwaway user: an installed copy writes only below that
# user's XDG directories and nothing beside its executable, a link in the
# user's own bin finds the installed data, and a copy the user owns stays
# portable. Needs root (useradd, setpriv); otherwise it exits 77, which CTest
# reports as skipped.
# usage: check_user_install.sh BUILD_DIR
set -euo pipefail
build=$1
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: must run as root to install into a root-owned prefix and switch users"
    exit 77
fi
user=tavrino-test
if ! id -u "$user" >/dev/null 2>&1; then
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
fi

# Below /tmp, which every user may reach; the build tree may not be.
work=$(mktemp -d /tmp/tavrino-user-install.XXXXXX)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
chmod -R go-w "$prefix"
home=$work/home
mkdir -m 700 "$home" "$work/tmp"
chown "$user:" "$home" "$work/tmp"

failures=0
passed=0
check() {  # check DESCRIPTION COMMAND...
    local what=$1; shift
    if "$@"; then passed=$((passed + 1)); else echo "FAIL: $what"; failures=$((failures + 1)); fi
}

# The user's own session: a clean environment, no display, its own home.
as_user() {
    setpriv --reuid="$user" --regid="$user" --clear-groups \
        env -i HOME="$home" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/tmp" "$@"
}

snapshot() { find "$prefix" -printf '%p %m %s %T@\n' | sort; }
mode_of() { stat -c %a "$1"; }
one_backup_in() { ls "$1" 2>/dev/null | grep -Eq '^1920x1080_[0-9]{8}_[0-9]{6}\.json$'; }
# Every path the user's runs left in its home, relative to it.
home_contents() { (cd "$home" && find . -mindepth 1 | sort); }

before=$(snapshot)

# 1. The installed copy, XDG variables unset: ~/.config/tavrino and ~/.local/share/tavrino.
as_user "$prefix/bin/tavrino" --backup > "$work/backup.out" 2>&1 || { cat "$work/backup.out"; echo "FAIL: backup as $user"; exit 1; }
check "the backup lies in ~/.local/share/tavrino/icon_backups" one_backup_in "$home/.local/share/tavrino/icon_backups"
check "the log lies in ~/.config/tavrino" test -f "$home/.config/tavrino/history.log"
check "the simulated desktop lies in ~/.local/share/tavrino" test -s "$home/.local/share/tavrino/simulated_desktop.json"
for directory in .config .config/tavrino .local .local/share .local/share/tavrino; do
    check "$directory is private" test "$(mode_of "$home/$directory")" = 700
done
unexpected=$(home_contents | grep -Ev '^\./(\.config|\.config/tavrino(/.*)?|\.local|\.local/share|\.local/share/tavrino(/.*)?)$' || true)
check "nothing else in the home directory: $unexpected" test -z "$unexpected"
as_user "$prefix/bin/tavrino" --restore latest > "$work/restore.out" 2>&1
check "a restore of that backup" grep -q "✓ Restored 12 icons" "$work/restore.out"
as_user "$prefix/bin/tavrino" --help > "$work/help.out" 2>&1
check "--help names the settings directory" grep -qxF "Settings and log: $home/.config/tavrino" "$work/help.out"
check "--help names the backups" grep -qxF "Backups: $home/.local/share/tavrino/icon_backups" "$work/help.out"

# 2. XDG variables set: they are followed.
as_user env XDG_CONFIG_HOME="$home/conf" XDG_DATA_HOME="$home/data" "$prefix/bin/tavrino" --backup > "$work/xdg.out" 2>&1
check "XDG_DATA_HOME holds the backup" one_backup_in "$home/data/tavrino/icon_backups"
check "XDG_CONFIG_HOME holds the log" test -f "$home/conf/tavrino/history.log"

# 3. A link in the user's bin to the installed copy finds its data (the
# offscreen screen of 1920x1080, the catalogues) and writes nothing beside the link.
as_user mkdir "$home/bin"
as_user ln -s "$prefix/bin/tavrino" "$home/bin/tavrino"
rm -rf "$home/.local/share/tavrino/icon_backups"
as_user "$home/bin/tavrino" --backup > "$work/link.out" 2>&1
check "the linked copy names its backup after the installed 1920x1080 screen" one_backup_in "$home/.local/share/tavrino/icon_backups"
check "nothing beside the link" test "$(ls -A "$home/bin")" = tavrino
as_user "$home/bin/tavrino" --lang it_IT --help > "$work/link-help.out" 2>&1
check "the linked copy finds the Italian catalogue" grep -q "Esegui un backup" "$work/link-help.out"

check "the installed prefix is unchanged" test "$(snapshot)" = "$before"

# 3b. The same for a link to the build tree's program, when the user may reach it.
built=$(cd "$build/bin" && pwd)/tavrino
if as_user test -x "$built"; then
    as_user ln -s "$built" "$home/bin/tavrino-built"
    rm -rf "$home/.local/share/tavrino/icon_backups"
    as_user "$home/bin/tavrino-built" --backup > "$work/built.out" 2>&1
    check "a link to the build tree finds its 1920x1080 screen" one_backup_in "$home/.local/share/tavrino/icon_backups"
fi

# 4. A copy the user owns is portable: everything beside its executable.
as_user cp -r "$prefix" "$home/portable"
backups_before=$(ls "$home/.local/share/tavrino/icon_backups" | wc -l)
as_user "$home/portable/bin/tavrino" --backup > "$work/portable.out" 2>&1
check "the portable backup lies beside the executable" one_backup_in "$home/portable/bin/icon_backups"
check "the portable log lies beside the executable" test -f "$home/portable/bin/history.log"
check "the portable copy leaves the XDG backups alone" test "$(ls "$home/.local/share/tavrino/icon_backups" | wc -l)" = "$backups_before"

echo "installed for a user: $passed passed, $failures failed"
[ "$failures" -eq 0 ]
