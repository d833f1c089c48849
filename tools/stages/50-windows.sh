#!/usr/bin/env bash
# The Windows build: Qt, SDL2 and GoogleTest cross-built for Windows (cached outside the tree,
# built again only for new versions), the game and its tests built with mingw-w64, every test
# program run under wine, and the zip tried as a player would, under wine and Xvfb.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/windows.sh
