#!/usr/bin/env bash
# Builds into build-asan/ with AddressSanitizer and UndefinedBehaviorSanitizer (gcc) and runs
# every test there. Undefined behaviour stops the test that meets it, as a memory error does.
set -euo pipefail
cd "$(dirname "$0")/.."
# Warnings are errors in the plain build only: gcc's sanitizer code misleads its bounds analysis
# into warnings about accesses that are in range.
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUNARIO_WERROR=OFF \
    -DUNARIO_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build build-asan --parallel "$(nproc)"
cd build-asan
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/../tests/lsan.supp}"
# Not the end-to-end run: on a real X display the leak checker reports D-Bus's own allocations
# at the program's exit. The plain run of scripts/test.sh drives the program end to end.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" -LE e2e
