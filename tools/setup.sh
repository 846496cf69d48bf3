#!/bin/bash
# Installs everything the build and the tests need and cross-builds libjpeg
# for both Windows targets. Safe to run again: it only does what is missing.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
DEPS="$ROOT/build/deps"

PACKAGES=(
  cmake ninja-build g++ clang libclang-rt-14-dev
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64
  wine wine64 fonts-wine fonts-liberation xvfb xauth x11-utils imagemagick
  googletest libgtest-dev libbenchmark-dev
  cups cups-bsd printer-driver-cups-pdf poppler-utils
  dpkg-dev python3
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

SRC_LIST=/etc/apt/sources.list.d/build-sources.sources
need_update=0
if [ ! -f "$SRC_LIST" ]; then
  # The libjpeg sources come from the same suite as the installed packages.
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  cat > "$SRC_LIST" <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  need_update=1
fi

if [ ${#missing[@]} -gt 0 ] || [ $need_update -eq 1 ]; then
  echo "setup: installing ${missing[*]:-source lists}"
  apt-get update -qq
  if [ ${#missing[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
      "${missing[@]}" > "$ROOT/build-setup-apt.log" 2>&1 || {
        cat "$ROOT/build-setup-apt.log"; exit 1; }
    rm -f "$ROOT/build-setup-apt.log"
  fi
fi

# libjpeg-turbo, static, for each Windows target.
build_jpeg() {
  local triplet=$1 name=$2
  local prefix="$DEPS/$name"
  [ -f "$prefix/lib/libjpeg.a" ] && return 0
  local src
  src=$(ls -d "$DEPS"/src/libjpeg-turbo-*/ 2>/dev/null | head -n1)
  echo "setup: building libjpeg for $name"
  cmake -S "$src" -B "$DEPS/jpeg-build-$name" -G Ninja \
    -DCMAKE_SYSTEM_NAME=Windows \
    -DCMAKE_SYSTEM_PROCESSOR="${triplet%%-*}" \
    -DCMAKE_C_COMPILER="$triplet-gcc-posix" \
    -DCMAKE_RC_COMPILER="$triplet-windres" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DENABLE_SHARED=0 -DWITH_TURBOJPEG=0 -DWITH_SIMD=0 \
    > "$DEPS/jpeg-$name.log" 2>&1
  cmake --build "$DEPS/jpeg-build-$name" --target install >> "$DEPS/jpeg-$name.log" 2>&1 || {
    cat "$DEPS/jpeg-$name.log"; exit 1; }
}

if [ ! -f "$DEPS/win64/lib/libjpeg.a" ] || [ ! -f "$DEPS/win32/lib/libjpeg.a" ]; then
  mkdir -p "$DEPS/src"
  if ! ls -d "$DEPS"/src/libjpeg-turbo-*/ >/dev/null 2>&1; then
    echo "setup: fetching the libjpeg-turbo source package"
    (cd "$DEPS/src" && apt-get source -qq libjpeg-turbo > /dev/null 2>&1) || {
      apt-get update -qq
      (cd "$DEPS/src" && apt-get source -qq libjpeg-turbo)
    }
  fi
  build_jpeg x86_64-w64-mingw32 win64
  build_jpeg i686-w64-mingw32 win32
fi

# A private Wine prefix for the tests and for tools/run.sh.
export WINEPREFIX="$ROOT/build/wineprefix" WINEDEBUG=-all WINEARCH=win64
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "setup: creating the Wine prefix"
  mkdir -p "$WINEPREFIX"
  wineboot -i > /dev/null 2>&1
  wineserver -w
fi
# The caption buttons are drawn with Wine's Marlett font, which this Wine
# build does not find in its own folder.
if [ ! -f "$WINEPREFIX/drive_c/windows/Fonts/marlett.ttf" ]; then
  cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
fi
# Wine draws the window frames itself and does not wait for a window
# manager, so that captions and frames show under an X server without one,
# as under Xvfb, and windows show and hide at once.
for setting in Decorated Managed; do
  if ! grep -q "\"$setting\"=\"N\"" "$WINEPREFIX/user.reg"; then
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v $setting /t REG_SZ /d N /f > /dev/null 2>&1
    wineserver -w
  fi
done
