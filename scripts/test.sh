#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test headless; then
# builds again with the address and undefined-behaviour sanitizers and runs every test there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh -DUNARIO_WERROR=ON
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)")
bash scripts/test-sanitizers.sh
