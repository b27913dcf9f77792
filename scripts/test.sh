#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test headless; then
# builds again with the address and undefined-behaviour sanitizers and runs every test there but
# the end-to-end runs. Ends with one summary of both runs. JOBS sets how many jobs build and test
# at once (nproc).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh -DUNARIO_WERROR=ON
rm -f build/ctest-summary.txt build-asan/ctest-summary.txt
plain=0
bash scripts/run-ctest.sh build || plain=$?
sanitized=0
bash scripts/test-sanitizers.sh || sanitized=$?

summary() {
    local passed failed skipped seconds
    if ! read -r passed failed skipped seconds < "$2/ctest-summary.txt" 2> /dev/null; then
        printf '%-10s did not run\n' "$1"
        return
    fi
    printf '%-10s %5d passed, %d failed, %d skipped, %d min %02d s\n' "$1" "$passed" "$failed" \
        "$skipped" $((seconds / 60)) $((seconds % 60))
}
end_to_end=$(cd build && ctest -N -L e2e 2> /dev/null | sed -n 's/^Total Tests: //p') || true
echo
echo "Summary of the two test runs:"
summary plain build
summary sanitizer build-asan
echo "The sanitizer run leaves out the ${end_to_end:-} end-to-end runs: on a real X display its leak"
echo "checker reports D-Bus's own allocations at the program's exit."
[ "$plain" -eq 0 ] && [ "$sanitized" -eq 0 ]
