#!/usr/bin/env bash
# The game as a package: the menu entry and its AppStream data validate; the .deb and
# `cmake --install --prefix` lay out the program, its sounds, the launcher, the menu entry and
# the icons; the package, installed for real, starts for a player who cannot write its folder,
# finds its sounds and keeps its settings in ~/.config/mirvak. The package, and whatever it
# pulled in, is removed again at the end. The real install changes the machine: it runs in CI
# or with MIRVAK_SYSTEM_TESTS=1, and needs root or sudo.
# Usage: 40-package.sh [BUILD_DIR]   (default build, as tools/test.sh leaves it)
set -euo pipefail
# The Russian texts looked for below, whatever the language of whoever runs this.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
cd "$(dirname "$0")/../.."
build=${1:-build}
id=io.github.mirvak.Mirvak
user=mirvak-player

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- $*"; }

sudo=""
can_root=1
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then sudo="sudo"; else can_root=0; fi
fi

work=$(mktemp -d /tmp/mirvak-package.XXXXXX)
chmod 755 "$work" # the player and apt's download user read from here
installed=0
created_user=0
before=""
cleanup() {
  local status=$?
  set +e
  if [ "$installed" = 1 ]; then
    step "removing the package and what it pulled in"
    # After the apt-get remove below, a package without conffiles has nothing left to purge.
    if dpkg-query -W mirvak >/dev/null 2>&1; then
      $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 purge -y -qq mirvak >/dev/null
    fi
    local pulled
    pulled=$(comm -13 <(echo "$before") <(dpkg-query -W -f='${Package}\n' | sort))
    if [ -n "$pulled" ]; then
      # shellcheck disable=SC2086
      $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 purge -y -qq $pulled >/dev/null
    fi
    dpkg-query -W -f='${Status}' mirvak 2>/dev/null | grep 'ok installed' >/dev/null &&
      echo "WARNING: mirvak is still installed" >&2
    # Purged, nothing of the game stays under /usr.
    local left
    left=$(find /usr -path '*mirvak*' 2>/dev/null)
    if [ -n "$left" ]; then
      echo "FAIL: left in /usr after apt purge: $left" >&2
      [ "$status" -ne 0 ] || status=1
    fi
  fi
  [ "$created_user" = 1 ] && $sudo userdel "$user"
  if [ "$can_root" = 1 ]; then $sudo rm -rf "$work"; else rm -rf "$work"; fi
  exit "$status"
}
trap cleanup EXIT

[ -x "$build/mirvak" ] || fail "no program at $build/mirvak: build first"
# The player loads SDL2 at run time, so no NEEDED entry shows it: the program must hold the
# library's name (a silent build does not), and the installed game below must sound.
grep -a -F 'libSDL2-2.0.so.0' "$build/mirvak" >/dev/null || fail "$build/mirvak was built without SDL2"
mapfile -t icons < <(cd packaging/icons/hicolor && ls -d -- */apps/mirvak.png scalable/apps/mirvak.svg)
[ ${#icons[@]} -gt 0 ] || fail "packaging/icons/ holds no icons"

step "desktop entry and AppStream data"
desktop-file-validate "packaging/$id.desktop"
# Every issue, pedantic ones too, fails the stage unless packaging/appstream-overrides names its
# tag with the reason (appstreamcli itself can lower an issue but never silence it).
appstream_clean() {
  local out tag
  out=$(appstreamcli validate --pedantic --no-net "$1") || { echo "$out"; fail "appstreamcli validate $1"; }
  echo "$out"
  while read -r tag; do
    grep -q "^$tag " packaging/appstream-overrides || fail "appstreamcli: $tag in $1"
  done < <(sed -n 's/^[EWIP]: [^ ]* \([a-z0-9-]*\).*/\1/p' <<<"$out")
}
appstream_clean "$build/packaging/$id.metainfo.xml"
# The screenshots' addresses stand for docs/ of this tree: each must be there, at its size.
grep -o 'width="[0-9]*" height="[0-9]*">https://[^<]*/docs/[^<]*' "$build/packaging/$id.metainfo.xml" |
  sed 's/width="\([0-9]*\)" height="\([0-9]*\)">.*\/docs\/\(.*\)/\1 \2 \3/' |
  while read -r w h name; do
    [ -f "docs/$name" ] || fail "screenshot docs/$name is missing"
    [ "$(identify -format '%wx%h' "docs/$name")" = "${w}x$h" ] || fail "docs/$name is not ${w}x$h"
  done

# check_layout PREFIX LAUNCHER_DIR: the installed tree under PREFIX (usr/ of the package, or
# --prefix), with the launcher in PREFIX/LAUNCHER_DIR (games in the package, as Debian asks).
check_layout() {
  local p=$1 l=$1/$2
  [ -L "$l/mirvak" ] || fail "$l/mirvak is not a symlink"
  [ "$(readlink "$l/mirvak")" = ../lib/mirvak/mirvak ] ||
    fail "$l/mirvak points at $(readlink "$l/mirvak")"
  [ -x "$p/lib/mirvak/mirvak" ] && [ ! -L "$p/lib/mirvak/mirvak" ] || fail "no program in $p/lib/mirvak"
  [ "$("$l/mirvak" --version)" = "Мирвак 1.0.0" ] || fail "$l/mirvak --version"
  [ "$(find wav -name '*.wav' | wc -l)" -eq 8 ] || fail "the source tree does not hold eight waves"
  for w in wav/*.wav; do
    cmp -s "$w" "$p/lib/mirvak/$w" || fail "$p/lib/mirvak/$w differs from $w or is missing"
  done
  [ "$(find "$p/lib/mirvak/wav" -type f | wc -l)" -eq 8 ] || fail "extra files in $p/lib/mirvak/wav"
  cmp -s packaging/installed-copy "$p/lib/mirvak/installed-copy" || fail "no mark of an installed copy"
  cmp -s "packaging/$id.desktop" "$p/share/applications/$id.desktop" || fail "desktop entry"
  cmp -s "$build/packaging/$id.metainfo.xml" "$p/share/metainfo/$id.metainfo.xml" || fail "metainfo"
  for icon in "${icons[@]}"; do
    cmp -s "packaging/icons/hicolor/$icon" "$p/share/icons/hicolor/$(dirname "$icon")/$id.${icon##*.}" ||
      fail "icon $icon not installed as $(dirname "$icon")/$id.${icon##*.}"
  done
  cmp -s packaging/copyright "$p/share/doc/mirvak/copyright" || fail "copyright"
  zcat "$p/share/man/man6/mirvak.6.gz" | cmp -s - "$build/packaging/mirvak.6" || fail "manual page"
  zcat "$p/share/doc/mirvak/changelog.gz" | cmp -s - packaging/changelog || fail "changelog"
}

# run_once PROGRAM HOME: starts PROGRAM on Qt's offscreen platform with HOME as the player's,
# waits for its first frame and ends it with SIGTERM, as a session's end would.
run_once() {
  local program=$1 home=$2 pid tries=0
  mkdir -p "$home"
  HOME=$home XDG_CONFIG_HOME=$home/.config QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
    MIRVAK_REPORT_FIRST_FRAME=1 "$program" --seed 1 2>"$home/stderr.log" &
  pid=$!
  until grep -q '^first-frame ' "$home/stderr.log" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -lt 300 ] && kill -0 "$pid" 2>/dev/null || { cat "$home/stderr.log" >&2; fail "$program did not start"; }
    sleep 0.1
  done
  kill -TERM "$pid"
  wait "$pid" || fail "$program ended with status $? on SIGTERM"
}

step "cmake --install --prefix"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
check_layout "$work/prefix" bin
# Installed into a folder its user can write, the game still writes only the per-user folder.
before_run=$(cd "$work/prefix/lib/mirvak" && find . | sort)
run_once "$work/prefix/bin/mirvak" "$work/prefix-home"
[ "$(cd "$work/prefix/lib/mirvak" && find . | sort)" = "$before_run" ] ||
  fail "the game wrote into $work/prefix/lib/mirvak: $(ls -A "$work/prefix/lib/mirvak")"
[ -f "$work/prefix-home/.config/mirvak/game.ini" ] || fail "no per-user game.ini beside the prefix"

step "the Debian package"
deb=$(bash tools/package.sh "$build" | tail -n 1)
[ -f "$deb" ] || fail "tools/package.sh made no package"
dpkg-deb -I "$deb"
dpkg-deb -c "$deb"
[ "$(dpkg-deb -f "$deb" Package)" = mirvak ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = 1.0.0 ] || fail "version"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-dejavu-core; do
  grep -q "\\b$lib\\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
grep -q 'libsdl2-2' <<<"$depends" || fail "Depends lacks SDL2"
if dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/' | grep -v '^\./$'; then
  fail "files outside /usr"
fi
if dpkg-deb -c "$deb" | awk '{print $2}' | grep -v '^root/root$'; then fail "files not owned by root"; fi

step "unpacked into a scratch root"
dpkg-deb -x "$deb" "$work/root"
check_layout "$work/root/usr" games
[ ! -e "$work/root/usr/bin" ] || fail "the package has /usr/bin beside /usr/games"
file "$work/root/usr/lib/mirvak/mirvak" | grep ', stripped' >/dev/null || fail "the program is not stripped"
# Its debug data stays beside the package, and the program names it.
[ -s "$(dirname "$deb")/mirvak.debug" ] || fail "no mirvak.debug beside the package"
readelf --string-dump=.gnu_debuglink "$work/root/usr/lib/mirvak/mirvak" | grep 'mirvak\.debug' >/dev/null ||
  fail "the program does not link its debug data"

step "lintian --pedantic"
# Any tag fails, down to the pedantic ones; a tag the package overrides (with its reason, in
# /usr/share/lintian/overrides/mirvak) does not.
lintian --pedantic --display-info --fail-on=error,warning,info,pedantic "$deb" ||
  fail "lintian --pedantic reports tags on $deb"

# The rest changes the machine: it installs the package system-wide and creates a user.
if [ -z "${CI:-}" ] && [ "${MIRVAK_SYSTEM_TESTS:-}" != 1 ]; then
  echo "left out: installing the package and a player account (set MIRVAK_SYSTEM_TESTS=1; CI does)"
  exit 0
fi
[ "$can_root" = 1 ] || fail "the install needs root or sudo"

step "apt-get install"
before=$(dpkg-query -W -f='${Package}\n' | sort)
if dpkg-query -W -f='${Status}' mirvak 2>/dev/null | grep 'install ok installed' >/dev/null; then
  echo "NOTE: mirvak was installed before; it is replaced now and removed at the end"
  before=$(grep -vx mirvak <<<"$before")
fi
cp "$deb" "$work/"
chmod 644 "$work/$(basename "$deb")"
installed=1
$sudo env DEBIAN_FRONTEND=noninteractive timeout 600 \
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq "$work/$(basename "$deb")" >/dev/null
[ "$(PATH=/usr/bin:/bin:/usr/games command -v mirvak)" = /usr/games/mirvak ] ||
  fail "mirvak on the PATH is $(PATH=/usr/bin:/bin:/usr/games command -v mirvak)"
[ "$(readlink -f /usr/games/mirvak)" = /usr/lib/mirvak/mirvak ] || fail "/usr/games/mirvak"
desktop-file-validate "/usr/share/applications/$id.desktop"
appstream_clean "/usr/share/metainfo/$id.metainfo.xml" >/dev/null
[ ${#icons[@]} -eq 0 ] || [ -f "/usr/share/icons/hicolor/48x48/apps/$id.png" ] || fail "no menu icon"

step "the installed game, started once by root"
# Root's own settings hold the expert board; none of it may reach the program's folder, where
# every player's first start would take it.
roothome=$work/root-home
mkdir -p "$roothome/.config/mirvak"
printf '2\r\n3\r\n16\r\n30\r\n99\r\n' >"$roothome/.config/mirvak/game.ini"
$sudo bash -c "$(declare -f fail run_once); run_once /usr/games/mirvak '$roothome'"
packaged=$(dpkg -L mirvak | grep '^/usr/lib/mirvak/' | sort)
[ "$(find /usr/lib/mirvak -mindepth 1 | sort)" = "$packaged" ] ||
  fail "/usr/lib/mirvak holds more than the package put there: $(find /usr/lib/mirvak -mindepth 1)"

step "the installed game, started by a player"
play=$work/player
mkdir -p "$play/home/.config" "$play/run"
cp packaging/tests/installed_game.sh tests/program/lib.sh tests/program/xclose.py tools/xvfb-run.sh \
  tools/own-server.sh "$play/"
chmod 700 "$play/run"
if ! id "$user" >/dev/null 2>&1; then
  $sudo useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
  created_user=1
fi
$sudo chown -R "$user:" "$play"
$sudo runuser -u "$user" -- env -i PATH=/usr/bin:/bin:/usr/games HOME="$play/home" XDG_CONFIG_HOME="$play/home/.config" \
  XDG_RUNTIME_DIR="$play/run" LANG=C.UTF-8 SDL_AUDIODRIVER=disk \
  SDL_DISKAUDIOFILE="$play/audio.raw" \
  timeout 120 bash "$play/xvfb-run.sh" -s "-screen 0 1024x768x24" bash "$play/installed_game.sh" "$play/xclose.py"
step "apt-get remove"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 remove -y -qq mirvak >/dev/null
left=$(find /usr -path '*mirvak*' 2>/dev/null)
[ -z "$left" ] || fail "left in /usr after apt remove: $left"
echo "package checks passed"
