#!/bin/bash
# Sets up, builds the native, 64-bit and 32-bit trees and runs every test,
# native and under Wine, ending with CTest's summary.
set -euo pipefail
source "$(dirname "$0")/env.sh"
cd "$ROOT"

tools/setup.sh
for preset in native win64 fuzz; do
  echo "building $preset"
  build "$preset"
done
# The 32-bit tree is built for its delivered folder only: nothing in it
# runs here.
echo "building win32"
build win32 Ludvar Pennato sample_tests

# One CTest run over every tree that runs here: the 32-bit programs are
# built only, because 32-bit Wine cannot run on these machines.
cat > build/CTestTestfile.cmake <<'CTEST'
subdirs("native")
subdirs("fuzz")
subdirs("win64")
CTEST

# A server already running for the prefix serves as well.
wineserver -p 2>/dev/null || true
trap 'wineserver -k 2>/dev/null || true; tools/cups.sh stop' EXIT
# The printing tests print to PDF through a local print server.
tools/cups.sh start
# The tests run in the programs' locale. Wine's own service processes start
# with the first program that asks for the desktop and then live on; started
# here, they do not hold CTest's output pipes open after the tests end.
status=0
env LC_ALL="$PROGRAM_LOCALE" xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  wine rundll32.exe user32.dll,GetDesktopWindow > /dev/null 2>&1 || true
  exec ctest --test-dir build -j "$0" --output-on-failure "${@:1}"
' "$JOBS" "$@" || status=$?
# The benchmarks' figures, which CTest shows only for a failure.
grep -h '(aim ' build/Testing/Temporary/LastTest.log 2>/dev/null || true
exit $status
