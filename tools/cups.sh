#!/bin/bash
# The print server that the printing tests print through.
#   tools/cups.sh start   starts cupsd unless one runs already, with the PDF
#                         printers "PDF" (the default) and "PDF2", each
#                         writing its files into $PDF_OUTPUT/<printer>
#   tools/cups.sh stop    stops the cupsd that start started, if any
# Wine finds the printers through libcups; a prefix made before the server
# ran lists them too, because Wine reads CUPS's printers anew in every process.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
PID_FILE="$ROOT/build/cupsd.pid"
# A fixed folder, so that the Windows tests know it: Z:\var\spool\cups-pdf\brenvik.
PDF_OUTPUT=/var/spool/cups-pdf/brenvik
PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

running() { lpstat -r 2>/dev/null | grep -q 'is running'; }

start() {
  mkdir -p "$ROOT/build"
  if ! running; then
    setsid cupsd -f < /dev/null > "$ROOT/build/cupsd.log" 2>&1 &
    echo $! > "$PID_FILE"
    for _ in $(seq 100); do
      running && break
      sleep 0.1
    done
    running || { cat "$ROOT/build/cupsd.log"; echo "cups: cupsd did not start"; exit 1; }
  fi
  # lpadmin warns that printer drivers are deprecated; show it only on failure.
  local log="$ROOT/build/lpadmin.log" printer
  for printer in PDF PDF2; do
    mkdir -p "$PDF_OUTPUT/$printer"
    # cups-pdf takes its settings from cups-pdf-NAME.conf for a device
    # cups-pdf:/NAME, which leaves the package's own cups-pdf.conf as it is.
    printf 'Out %s\n' "$PDF_OUTPUT/$printer" > "/etc/cups/cups-pdf-brenvik-$printer.conf"
    lpadmin -p "$printer" -v "cups-pdf:/brenvik-$printer" -E -P "$PPD" > "$log" 2>&1 || {
      cat "$log"; echo "cups: the printer $printer could not be set up"; exit 1; }
  done
  lpadmin -d PDF
}

stop() {
  [ -f "$PID_FILE" ] || return 0
  local pid
  pid=$(cat "$PID_FILE")
  # Only the cupsd started here, not a process that took over its number.
  if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = cupsd ] && kill "$pid"; then
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  rm -f "$PID_FILE"
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop" >&2; exit 2 ;;
esac
