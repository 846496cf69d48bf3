#!/bin/bash
# Sets up, builds and starts the examination program on the sample test;
# "tools/run.sh editor" starts the test editor. Without a display it runs
# under Xvfb and saves a screenshot in build/screenshots/.
set -euo pipefail
source "$(dirname "$0")/env.sh"
cd "$ROOT"

program=Ludvar.exe
args=("Testy\\Przyklad.ts2")
if [ "${1:-}" = editor ]; then
  program=Pennato.exe
  args=()
fi

tools/setup.sh
build win64

# The programs are Polish: Wine runs them in the Polish locale (dates, code
# page), as their users do, and as the prefix was made.
cd build/win64/bin
if [ -n "${DISPLAY:-}" ]; then
  exec env LC_ALL="$PROGRAM_LOCALE" wine "$program" "${args[@]}"
fi

mkdir -p "$ROOT/build/screenshots"
shot="$ROOT/build/screenshots/${program%.exe}.png"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  env LC_ALL="$2" wine "$0" "${@:3}" &
  pid=$!
  sleep "${RUN_SECONDS:-8}"
  import -window root "$1"
  wineserver -k 2>/dev/null || true
  wait $pid 2>/dev/null || true
' "$program" "$shot" "$PROGRAM_LOCALE" "${args[@]}"
echo "screenshot: $shot"
