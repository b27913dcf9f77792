#!/usr/bin/env bash
# Configures and builds into build/; extra arguments go to the configure step. JOBS sets how
# many compile at once (nproc unless given).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build --parallel "${JOBS:-$(nproc)}"
