#!/usr/bin/env bash
# Runs a command on a virtual X screen of its own with a window manager (Xvfb + openbox), on the
# xcb platform, as a user's program runs: for the tests of what a real window shows. Exits 77
# (the test is skipped) when no such screen can be started.
set -u
skip() {
  echo "SKIPPED: $1"
  exit 77
}
command -v Xvfb >/dev/null && command -v openbox >/dev/null ||
  skip "no Xvfb or openbox to show real windows on (scripts/deps.sh installs them)"
# The window manager's own files go to a folder of the run's own, removed at the end.
work=$(mktemp -d)
cleanup() {
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# Xvfb takes a free display itself and names it, so that runs side by side never share one.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || skip "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"
# The windows are mapped once the window manager runs, so that it places and activates them.
XDG_CONFIG_HOME=$work XDG_CACHE_HOME=$work XDG_DATA_HOME=$work \
  openbox --startup "touch $work/ready" >/dev/null 2>&1 &
wm=$!
for _ in $(seq 1 100); do [ -e "$work/ready" ] && break; sleep 0.1; done
[ -e "$work/ready" ] || skip "openbox did not start"
QT_QPA_PLATFORM=xcb "$@"
