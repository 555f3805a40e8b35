#!/usr/bin/env bash
# Starts a CUPS scheduler when none runs (as root, without systemd: cupsd directly) and adds the
# queue "moku-pdf" of cups-pdf, which writes every job it prints as a PDF file into
# /var/spool/moku-pdf. The printer test prints through that queue; where this cannot be done it
# says why and exits 0, and that test is then skipped.
set -uo pipefail
queue=moku-pdf
out=/var/spool/moku-pdf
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
  # cups-pdf reads the settings of the device cups-pdf:/NAME from cups-pdf-NAME.conf.
  mkdir -p "$out" && chmod 1777 "$out"
  printf 'Out %s\nAnonDirName %s\nLabel 2\nGrp lp\n' "$out" "$out" > /etc/cups/cups-pdf-moku.conf
  lpadmin -p "$queue" -E -v cups-pdf:/moku -P "$ppd" 2>&1 | grep -v "deprecated" || true
  cupsenable "$queue" 2>/dev/null; cupsaccept "$queue" 2>/dev/null
  lpstat -p "$queue" >/dev/null 2>&1 || note "the queue $queue could not be added"
fi
echo "cups: the queue $queue writes to $out"
