#!/usr/bin/env bash
# The Windows build: Qt, SDL2 and GoogleTest cross-built for Windows (cached outside the tree,
# built again only for new versions), the game and its tests built with mingw-w64, every test
# program run under wine, and the zip tried as a player would, under wine and Xvfb.
# CI: its preparation first, in a lane of its own
# CI: its build first, in the builds' lane
set -euo pipefail
cd "$(dirname "$0")/../.."
# tools/test.sh has the libraries made first (on a new machine, minutes of Qt) and the game
# built next, each beside the other stages; then every step runs, the made ones finding their
# work done. The cache's lock makes a build wait for the libraries being made.
case "${MIRVAK_STAGE_PART:-}" in
  prepare) bash tools/windows.sh deps libs ;;
  build) bash tools/windows.sh deps libs build ;;
  *) bash tools/windows.sh ;;
esac
