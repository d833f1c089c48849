#!/usr/bin/env bash
# The guide's steps for a level and an option, followed on a copy of the tree, which is then
# built and tested (tools/howto_check.sh): the steps cannot go stale unnoticed.
# CI: runs whole in the builds' lane
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/howto_check.sh build-howto
