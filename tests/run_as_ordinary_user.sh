#!/usr/bin/env bash
# Runs a test program as an ordinary user, so that what root may do and no one else may (read
# any file, enter any folder) hides no fault:
#   run_as_ordinary_user.sh USER PROGRAM [VARIABLE=PATH...] -- ARGUMENTS...
# USER is a user id of no one's, which runs with a group of the same id and no others. PROGRAM
# and the programs that it runs (each PATH, which the tests take from the environment's
# VARIABLE) are copied to a folder that user can reach, and the user gets a temporary folder and
# a home of its own there, removed afterwards. Where the tests already run as an ordinary user,
# this adds nothing, and says so with the exit status 77 (skipped).
set -euo pipefail
user=$1 program=$2
shift 2
if [ "$(id -u)" != 0 ]; then
  echo "skipped: the tests already run as an ordinary user"
  exit 77
fi
work=$(mktemp -d /tmp/moku-ordinary-XXXXXX)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$program" "$work/"
settings=()
while [ "$#" -gt 0 ] && [ "$1" != -- ]; do
  cp "${1#*=}" "$work/"
  settings+=("${1%%=*}=$work/$(basename "${1#*=}")")
  shift
done
[ "$#" -gt 0 ] && shift
# The leak checker's suppressions, which may lie in a folder that user cannot enter.
if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]+) ]]; then
  cp "${BASH_REMATCH[1]}" "$work/lsan.supp"
  export LSAN_OPTIONS=${LSAN_OPTIONS/${BASH_REMATCH[1]}/$work/lsan.supp}
fi
mkdir "$work/tmp" "$work/home"
chown "$user:$user" "$work/tmp" "$work/home"
cd "$work/tmp"
setpriv --reuid="$user" --regid="$user" --clear-groups -- \
  env HOME="$work/home" TMPDIR="$work/tmp" "${settings[@]}" \
  "$work/$(basename "$program")" "$@"
