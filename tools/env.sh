# Shared settings of tools/test.sh and tools/run.sh: sourced, not run.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="$ROOT/build/wineprefix"
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# Wine shows no dialog about missing Mono or Gecko.
export WINEDLLOVERRIDES="mscoree,mshtml="
# The locale the programs run in, and every Wine test with them; the Wine
# prefix is made in it too (tools/setup.sh).
PROGRAM_LOCALE=pl_PL.UTF-8
JOBS=$(nproc)

# Configures a build tree once; later builds re-run CMake by themselves
# when a CMake file changes.
configure() {
  local preset=$1
  if [ ! -f "$ROOT/build/$preset/CMakeCache.txt" ]; then
    cmake --preset "$preset" > "$ROOT/build/configure-$preset.log" 2>&1 || {
      cat "$ROOT/build/configure-$preset.log"; return 1; }
  fi
}

# Builds a tree: every target, or only the targets named after the preset.
build() {
  local preset=$1
  shift
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  configure "$preset"
  cmake --build "$ROOT/build/$preset" -j "$JOBS" "${targets[@]}" \
    > "$ROOT/build/build-$preset.log" 2>&1 || {
    grep -E -B2 -A12 'error|FAILED' "$ROOT/build/build-$preset.log" | head -n 80
    echo "build of $preset failed: see build/build-$preset.log"; return 1; }
}
