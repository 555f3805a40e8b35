#!/usr/bin/env bash
# Starts a CUPS scheduler when none runs (as root, without systemd: cupsd directly) and adds a
# queue of cups-pdf, which writes every job it prints as a PDF file into /var/spool/QUEUE.
#   scripts/cups.sh [QUEUE]           adds the queue QUEUE (default moku-pdf)
#   scripts/cups.sh --remove QUEUE    removes it again, with its folder and settings
# The printer test prints through the queue that MOKU_PRINT_QUEUE names (moku-pdf without it);
# the test command makes one of the run's own, so that no other program's job shares it. Where
# the queue cannot be added this says why and exits 0, and that test is then skipped.
set -uo pipefail

if [ "${1:-}" = --remove ]; then
  queue=${2:?usage: cups.sh --remove QUEUE}
  lpadmin -x "$queue" 2>/dev/null
  rm -rf "/var/spool/$queue" "/etc/cups/cups-pdf-$queue.conf"
  exit 0
fi

queue=${1:-moku-pdf}
out=/var/spool/$queue
note() { echo "cups: $*; the test on a real print queue will be skipped"; exit 0; }

command -v cupsd >/dev/null || note "cupsd is not installed"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -f "$ppd" ] || note "cups-pdf is not installed"
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  [ "$(id -u)" -eq 0 ] || note "no scheduler runs, and only root may start one"
  cupsd || note "cupsd did not start"
  for _ in $(seq 1 50); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.2; done
  lpstat -r 2>/dev/null | grep -q "is running" || note "the scheduler did not answer"
fi
if ! lpstat -p "$queue" >/dev/null 2>&1; then
  [ "$(id -u)" -eq 0 ] || note "the queue $queue is missing, and only root may add it"
  # cups-pdf reads the settings of the device cups-pdf:/NAME from cups-pdf-NAME.conf; Label 2
  # ends each file's name with its job's number.
  mkdir -p "$out" && chmod 1777 "$out"
  printf 'Out %s\nAnonDirName %s\nLabel 2\nGrp lp\n' "$out" "$out" > "/etc/cups/cups-pdf-$queue.conf"
  lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" 2>&1 | grep -v "deprecated" || true
  cupsenable "$queue" 2>/dev/null; cupsaccept "$queue" 2>/dev/null
  lpstat -p "$queue" >/dev/null 2>&1 || note "the queue $queue could not be added"
fi
echo "cups: the queue $queue writes to $out"
