#!/usr/bin/env bash
# The Windows build: Qt, SDL2 and GoogleTest cross-built for Windows (cached outside the tree,
# built again only for new versions), the game and its tests built with mingw-w64, every test
# program run under wine, and the zip tried as a player would, under wine and Xvfb.
# CI: its build first, in the builds' lane
set -euo pipefail
cd "$(dirname "$0")/../.."
# The build alone (on a new machine, Qt and SDL2 first), as tools/test.sh makes it beside the
# other stages; then every step, the built ones finding their work done.
if [ "${MIRVAK_STAGE_PART:-}" = build ]; then
  bash tools/windows.sh deps libs build
  exit 0
fi
bash tools/windows.sh
