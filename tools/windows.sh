#!/usr/bin/env bash
# The Windows build: the same source cross-compiled with Debian's mingw-w64, its tests run under
# wine, and mirvak-win64.zip for players. Qt, SDL2 and GoogleTest for Windows are built from
# Debian's own source packages, at the versions the build machine's own packages have (the host's
# Qt tools must match the Qt they serve), and kept in a cache folder outside the repository, so
# only the first run, or a new version, builds them.
#
# Usage: tools/windows.sh [STEP...]   steps: deps libs build test zip try (default: all of them)
#   MIRVAK_WINDOWS_CACHE  the cache (default /var/cache/mirvak-windows as root, else
#                         ${XDG_CACHE_HOME:-~/.cache}/mirvak-windows)
#   MIRVAK_WINDOWS_BUILD  the game's build folder (default build-windows)
#   MIRVAK_WINDOWS_JOBS   parallel jobs (default: every core)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
if [ -n "${MIRVAK_WINDOWS_CACHE:-}" ]; then
  cache=$MIRVAK_WINDOWS_CACHE
elif [ "$(id -u)" -eq 0 ]; then
  cache=/var/cache/mirvak-windows
else
  cache=${XDG_CACHE_HOME:-$HOME/.cache}/mirvak-windows
fi
build=${MIRVAK_WINDOWS_BUILD:-build-windows}
jobs=${MIRVAK_WINDOWS_JOBS:-$(nproc)}
toolchain=$root/cmake/mingw-w64.cmake
triple=x86_64-w64-mingw32
# Wine converts the arguments (a test filter names a case in Cyrillic) and the environment by
# the locale's character set: UTF-8, whatever the caller's locale.
export LC_ALL=C.UTF-8
export WINEPREFIX=$cache/wine
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
say() { echo "-- windows: $*" >&2; }
fail() { echo "FAIL (windows): $*" >&2; exit 1; }

# ---------------------------------------------------------------- deps
packages=(
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  mingw-w64-x86-64-dev wine wine64 qt6-base-dev qt6-base-dev-tools libsdl2-dev googletest
  cmake ninja-build dpkg-dev perl python3 xvfb xauth xdotool imagemagick
)
step_deps() {
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep 'install ok installed' >/dev/null || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    say "installing ${missing[*]}"
    $sudo apt-get update -qq >&2
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
      --no-install-recommends "${missing[@]}"
  fi
}

# The source packages come from the same archive as the binaries: a deb-src twin of each
# deb entry, added once.
ensure_deb_src() {
  if grep -qrsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return
  fi
  say "adding deb-src entries for the archive's source packages"
  local f out=/etc/apt/sources.list.d/mirvak-deb-src.sources tmp
  tmp=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # Only the stanzas that are plain "Types: deb", each as deb-src.
    awk 'BEGIN { RS = ""; ORS = "\n\n" } /(^|\n)Types: deb(\n|$)/ { sub(/Types: deb/, "Types: deb-src"); print }' "$f" >>"$tmp"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$tmp.list" || true
    [ -s "$tmp.list" ] && $sudo cp "$tmp.list" /etc/apt/sources.list.d/mirvak-deb-src.list
    rm -f "$tmp.list"
  fi
  [ -s "$tmp" ] && $sudo cp "$tmp" "$out" && $sudo chmod 644 "$out"
  rm -f "$tmp"
  $sudo apt-get update -qq >&2
}

# ---------------------------------------------------------------- libs
source_version() { dpkg-query -W -f='${source:Version}' "$1"; }

# fetch SOURCE_PACKAGE VERSION: unpacks the Debian source (its patches applied) and prints its folder.
fetch() {
  local pkg=$1 version=$2 upstream dir
  upstream=${version#*:}
  upstream=${upstream%-*}
  dir=$cache/src/$pkg-$upstream
  if [ ! -f "$dir/.unpacked" ]; then
    ensure_deb_src
    rm -rf "$dir"
    mkdir -p "$cache/src"
    (cd "$cache/src" && apt-get source -qq --only-source "$pkg=$version" >/dev/null) ||
      fail "apt-get source $pkg=$version"
    [ -d "$dir" ] || fail "apt-get source $pkg=$version made no $dir"
    touch "$dir/.unpacked"
  fi
  echo "$dir"
}

# The recipes. A prefix's name holds the version and a digest of its recipe, so a new version
# or a changed recipe builds afresh, and nothing else does.
recipe_sdl2() {
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$3" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF
}
recipe_googletest() {
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$3" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
}
# Core, Gui, Widgets and Test; the windows, offscreen and minimal platforms. Debian's source
# leaves out wintab, so no tablet events; the Windows platform plugin links the DirectWrite
# font database, which comes with direct2d. pkg-config is off, or it would find the host's
# libraries.
recipe_qtbase() {
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$3" -DBUILD_SHARED_LIBS=ON \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_pkg_config=OFF -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=ON \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_dbus=OFF -DFEATURE_xml=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no \
    -DFEATURE_vulkan=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_icu=OFF \
    -DFEATURE_zstd=OFF -DFEATURE_glib=OFF -DFEATURE_sql=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
}

# prefix NAME VERSION: where that library's build lives in the cache.
prefix_of() {
  local digest
  digest=$( (declare -f "recipe_$1"; "$triple-g++-posix" --version) | sha256sum | cut -c1-10)
  echo "$cache/$1-$2-$digest"
}

# build_lib NAME SOURCE_PACKAGE BINARY_PACKAGE JOBS
build_lib() {
  local name=$1 pkg=$2 binary=$3 libjobs=$4 version prefix src work
  version=$(source_version "$binary")
  prefix=$(prefix_of "$name" "$version")
  if [ -f "$prefix/.complete" ]; then
    say "$name $version: cached in $prefix"
    return
  fi
  say "$name $version: building into $prefix ($libjobs jobs)"
  src=$(fetch "$pkg" "$version")
  work=$cache/work/$name
  rm -rf "$work" "$prefix"
  "recipe_$name" "$src" "$work" "$prefix" >"$cache/$name.log" 2>&1 ||
    { tail -n 40 "$cache/$name.log"; fail "configuring $name (log: $cache/$name.log)"; }
  cmake --build "$work" -j "$libjobs" >>"$cache/$name.log" 2>&1 ||
    { tail -n 40 "$cache/$name.log"; fail "building $name (log: $cache/$name.log)"; }
  cmake --install "$work" >>"$cache/$name.log" 2>&1 ||
    { tail -n 40 "$cache/$name.log"; fail "installing $name (log: $cache/$name.log)"; }
  touch "$prefix/.complete"
  # Older versions and recipes, the build tree and the sources go; the prefix stays.
  find "$cache" -maxdepth 1 -name "$name-*" ! -path "$prefix" -exec rm -rf {} +
  rm -rf "$work" "$src" "$cache/src/${pkg}_"*
}

step_libs() {
  mkdir -p "$cache"
  # One run at a time builds the cache; a second one waits and then finds it built.
  exec 9>"$cache/.lock"
  flock 9
  build_lib googletest googletest googletest "$jobs"
  build_lib sdl2 libsdl2 libsdl2-dev "$jobs"
  build_lib qtbase qt6-base qt6-base-dev "$jobs"
  flock -u 9
}

prefixes() {
  local qt sdl gtest
  gtest=$(prefix_of googletest "$(source_version googletest)")
  sdl=$(prefix_of sdl2 "$(source_version libsdl2-dev)")
  qt=$(prefix_of qtbase "$(source_version qt6-base-dev)")
  for p in "$qt" "$sdl" "$gtest"; do
    [ -f "$p/.complete" ] || fail "$p is not built: run tools/windows.sh libs"
  done
  echo "$qt;$sdl;$gtest"
}

# ---------------------------------------------------------------- build, test
step_build() {
  cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DMIRVAK_WERROR=ON \
    -DMIRVAK_WINDOWS_PREFIX="$(prefixes)" -DMIRVAK_WINEPREFIX="$WINEPREFIX" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DMIRVAK_BENCHMARKS=OFF
  cmake --build "$build" -j "$jobs"
}

# One run at a time uses the prefix: the server of one would be stopped under the other.
wine_lock() {
  mkdir -p "$cache"
  exec 8>"$cache/.wine-lock"
  flock 8
}

wine_up() {
  # The prefix and its server exist before the tests start: a server that the first test
  # starts keeps ctest's pipes open, and the run waits for it.
  [ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1
  # A new prefix's boot leaves its server running for a while, and a second server will not
  # start beside it: that one goes first.
  wineserver -k 2>/dev/null || true
  wineserver -w
  wineserver -p
  wineboot -i >/dev/null 2>&1 || true
}
wine_down() { wineserver -k 2>/dev/null || true; }

step_test() {
  wine_lock
  wine_up
  trap wine_down EXIT
  # A log of its own: a test that lists the tests runs ctest again, over LastTest.log.
  ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300 \
    --output-junit "$PWD/$build/windows-tests.xml" --test-output-size-passed 10000000
  wine_down
  trap - EXIT
  # What ran inside the programs, as GoogleTest counted it.
  awk '/^\[  PASSED  \] [0-9]+ test/ { passed += $4 }
       /^\[  SKIPPED \] [0-9]+ test/ { skipped += $4 }
       /^\[==========\] [0-9]+ tests? from/ { programs++ }
       END { printf "-- windows: %d test cases passed and %d skipped in %d programs under wine\n", passed, skipped, programs }' \
    "$build/windows-tests.xml" >&2
  flock -u 8
}

# ---------------------------------------------------------------- zip
# dlls_of FILE...: the DLLs these load that are ours to ship, found in the build's DLL folders,
# followed through their own imports. A DLL that is neither there nor in Windows (wine's
# system32) fails the step, so the zip never lacks one.
dll_dirs() {
  local p
  dirname "$("$triple-g++-posix" -print-file-name=libstdc++-6.dll)"
  echo "/usr/$triple/lib"
  IFS=';' read -ra p <<<"$(prefixes)"
  printf '%s/bin\n' "${p[@]}"
}
find_dll() {
  local name=$1 dir hit
  while read -r dir; do
    hit=$(find "$dir" -maxdepth 1 -iname "$name" -print -quit 2>/dev/null)
    [ -n "$hit" ] && { echo "$hit"; return 0; }
  done < <(dll_dirs)
  return 1
}
dlls_of() {
  local -A seen=()
  local queue=("$@") file name path
  while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r name; do
      [ -n "${seen[${name,,}]:-}" ] && continue
      seen[${name,,}]=1
      if path=$(find_dll "$name"); then
        echo "$path"
        queue+=("$path")
      elif [[ ${name,,} == api-ms-win-* || ${name,,} == ext-ms-* ]]; then
        : # an API set: the loader of Windows 8 and later (and wine) maps it to a system DLL
      elif [ -z "$(find "$WINEPREFIX/drive_c/windows/system32" -maxdepth 1 -iname "$name" -print -quit)" ]; then
        fail "$file needs $name, which is neither built here nor part of Windows"
      fi
    done < <("$triple-objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p')
  done
}

step_zip() {
  local stage=$build/zip/mirvak qt exe plugin
  qt=$(prefixes | cut -d';' -f1)
  exe=$build/mirvak.exe
  [ -f "$exe" ] || fail "no $exe: build first"
  plugin=$qt/plugins/platforms/qwindows.dll
  wine_lock
  [ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1
  flock -u 8
  rm -rf "$build/zip" "$build/mirvak-win64.zip"
  mkdir -p "$stage/platforms"
  "$triple-strip" -o "$stage/mirvak.exe" "$exe"
  "$triple-strip" -o "$stage/platforms/qwindows.dll" "$plugin"
  local dlls sdl
  # The sound player loads SDL2.dll at run time, so no import table names it.
  sdl=$(find_dll SDL2.dll) || fail "no SDL2.dll in the build's DLL folders"
  # A DLL that is nowhere to be found ends the step here.
  dlls=$(dlls_of "$exe" "$plugin" "$sdl")
  dlls+=$'\n'$sdl
  while read -r dll; do
    "$triple-strip" -o "$stage/$(basename "$dll")" "$dll"
  done < <(sort -u <<<"$dlls")
  cp -r "$build/wav" "$stage/wav"
  cp packaging/windows/README.txt "$stage/README.txt"
  (cd "$build/zip" && cmake -E tar cf ../mirvak-win64.zip --format=zip mirvak)
  say "$(cd "$stage" && find . -type f | sort | tr '\n' ' ')"
  say "made $build/mirvak-win64.zip"
}

# The zip as a player meets it, under wine and Xvfb. MIRVAK_WINDOWS_SHOT names a PNG to keep.
step_try() {
  [ -f "$build/mirvak-win64.zip" ] || fail "no $build/mirvak-win64.zip: run the zip step first"
  wine_lock
  timeout 300 bash tools/xvfb-run.sh -s "-screen 0 1024x768x24" \
    bash tests/program/windows_zip_test.sh "$build/mirvak-win64.zip" "${MIRVAK_WINDOWS_SHOT:-}"
  flock -u 8
}

steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=(deps libs build test zip try)
for s in "${steps[@]}"; do
  case $s in
    deps | libs | build | test | zip | try) "step_$s" ;;
    *) fail "unknown step $s (deps libs build test zip try)" ;;
  esac
done
