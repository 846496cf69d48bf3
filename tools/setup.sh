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
  dpkg-dev python3 locales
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
  # The libjpeg sources come from the same suite and the same package source
  # as the installed packages: the first archive that the machine's own
  # binary sources name for the suite (deb822 files, then one-line lists).
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  mirror=$(
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] && [ "$f" != "$SRC_LIST" ] || continue
      awk -v suite="$suite" '
        function flush() {
          if (deb && has_suite && uri != "") print uri
          deb = 0; has_suite = 0; uri = ""
        }
        /^[[:space:]]*$/ { flush(); next }
        /^Types:/ { for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1 }
        /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == suite) has_suite = 1 }
        /^URIs:/ { uri = $2 }
        END { flush() }' "$f"
    done
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
      sed -E 's/\[[^]]*\]//' |
      awk -v suite="$suite" '$1 == "deb" && $3 == suite { print $2 }'
  )
  mirror=$(printf '%s\n' $mirror | head -n1)
  if [ -z "$mirror" ]; then
    echo "setup: no Debian package source for $suite in /etc/apt" >&2
    exit 1
  fi
  cat > "$SRC_LIST" <<EOF
Types: deb-src
URIs: $mirror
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

# The programs run in Polish, and Wine takes its locale from the Unix one:
# the Polish UTF-8 locale is made available.
LOCALE=pl_PL.UTF-8
if ! locale -a 2>/dev/null | grep -qix 'pl_PL.utf8'; then
  echo "setup: generating the $LOCALE locale"
  grep -qx "$LOCALE UTF-8" /etc/locale.gen 2>/dev/null || echo "$LOCALE UTF-8" >> /etc/locale.gen
  locale-gen > /dev/null
fi

# A private Wine prefix for the tests and for tools/run.sh, made and always
# run in the locale the programs run in: in a prefix made in another one,
# Wine rewrites its locale settings at the switch, now and then under a
# starting program. A prefix that was made otherwise is made again.
export WINEPREFIX="$ROOT/build/wineprefix" WINEDEBUG=-all WINEARCH=win64
# Through env, so that this shell, which may have started before the locale
# was made, never has to switch to it itself.
in_locale() { env LC_ALL="$LOCALE" "$@"; }
MARK="$WINEPREFIX/.made-in-locale"
if [ -f "$WINEPREFIX/system.reg" ] && [ "$(cat "$MARK" 2>/dev/null)" != "$LOCALE" ]; then
  echo "setup: making the Wine prefix again in $LOCALE"
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
fi
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "setup: creating the Wine prefix"
  mkdir -p "$WINEPREFIX"
  in_locale wineboot -i > /dev/null 2>&1
  wineserver -w
  # A prefix made while the locale was not yet usable falls back to the
  # Western code page, in which the Polish letters do not show.
  if ! grep -q '^"ACP"="1250"' "$WINEPREFIX/system.reg"; then
    echo "setup: the Wine prefix did not take the $LOCALE locale (code page 1250)"
    exit 1
  fi
  echo "$LOCALE" > "$MARK"
fi
# This Wine build does not find the fonts of its own folder, so the ones the
# programs need are copied into the prefix: Marlett for the caption buttons,
# and Wine's bitmap MS Sans Serif (one file per code page, the prefix's
# registry names the one it takes), which has the metrics of the font the
# windows are laid out in; without it a wider sans-serif face stands in.
FONTS="$WINEPREFIX/drive_c/windows/Fonts"
for font in /usr/share/wine/fonts/marlett.ttf /usr/share/wine/fonts/sserife*.fon; do
  [ -f "$FONTS/${font##*/}" ] || cp "$font" "$FONTS/"
done
# Wine draws the window frames itself and does not wait for a window
# manager, so that captions and frames show under an X server without one,
# as under Xvfb, and windows show and hide at once. Times New Roman, which
# is not installed, is replaced by its metric twin Liberation Serif rather
# than by a sans-serif face.
wine_setting() {
  local key=$1 name=$2 value=$3
  if ! grep -qF "\"$name\"=\"$value\"" "$WINEPREFIX/user.reg"; then
    in_locale wine reg add "$key" /v "$name" /t REG_SZ /d "$value" /f > /dev/null 2>&1
    wineserver -w
  fi
}
wine_setting 'HKCU\Software\Wine\X11 Driver' Decorated N
wine_setting 'HKCU\Software\Wine\X11 Driver' Managed N
wine_setting 'HKCU\Software\Wine\Fonts\Replacements' 'Times New Roman' 'Liberation Serif'
