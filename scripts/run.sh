#!/usr/bin/env bash
# Installs what is missing, builds, and starts the simulator. The sample routes are in the
# folder it starts in, so a route number typed on the keypad finds them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cd build/samples
exec ../app/unario "$@"
