#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command at the top of the source tree as a user who is not root:
#   run_unprivileged.sh COMMAND [ARG...]
# Run by any other user, it just runs the command here. Run by root, it runs
# it as the user VELMORAN_TEST_USER (velmoran-test unless given), made with
# useradd when missing (a system user without a login shell), in a copy of
# the tree that the user owns in its home (one per source tree, one run at a
# time): the files git knows, the committed and the changed alike. The copy's build folders stay from one
# run to the next, so a second run builds only what changed; the rest of it
# is made afresh. The user gets a clean environment: its own HOME, a plain
# PATH, and no runtime folder or display of root's.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
[ $# -gt 0 ] || {
  echo "usage: $0 COMMAND [ARG...]" >&2
  exit 2
}
if [ "$(id -u)" -ne 0 ]; then
  cd "$source_dir"
  exec "$@"
fi

user=${VELMORAN_TEST_USER:-velmoran-test}
if ! id -u "$user" >/dev/null 2>&1; then
  useradd --system --user-group --create-home --home-dir "/var/lib/$user" \
    --shell /usr/sbin/nologin "$user"
fi
home=$(getent passwd "$user" | cut -d: -f6)
[ -d "$home" ] && [ "$(stat -c %U "$home")" = "$user" ] || {
  echo "run_unprivileged: the home of $user ($home) is not a folder it owns" >&2
  exit 1
}
as_user() {
  runuser -u "$user" -- env -i HOME="$home" USER="$user" LOGNAME="$user" \
    PATH=/usr/local/bin:/usr/bin:/bin:/usr/games LANG=C.UTF-8 "$@"
}

copy=$home/$(basename "$source_dir")-$(sha256sum <<<"$source_dir" | cut -c1-8)
as_user mkdir -p "$copy"
exec 9<"$copy"
flock 9
as_user find "$copy" -mindepth 1 -maxdepth 1 ! -name 'build' ! -name 'build-*' -exec rm -rf {} +
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
  tar --null -T - --ignore-failed-read -cf -) | as_user tar -xf - -C "$copy"
echo "run_unprivileged: $* as $user in $copy" >&2
as_user bash -c 'cd "$1" && shift && exec "$@"' run "$copy" "$@"
