#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test headless; then
# builds again with the address and undefined-behaviour sanitizers and runs every test there.
# Ends with one summary of both runs. JOBS sets how many jobs build and test at once (nproc).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh -DUNARIO_WERROR=ON
rm -f build/ctest-junit.xml build-asan/ctest-junit.xml
plain=0
bash scripts/run-ctest.sh build || plain=$?
sanitized=0
bash scripts/test-sanitizers.sh || sanitized=$?

# One line of a run from its JUnit report: the counts of its <testsuite> element.
summary() {
    local report=$2/ctest-junit.xml
    if [ ! -f "$report" ]; then
        printf '%-10s not run\n' "$1"
        return
    fi
    local suite tests failures skipped seconds
    suite=$(grep -m 1 -o '<testsuite [^>]*>' "$report")
    attribute() { grep -o " $1=\"[^\"]*\"" <<< "$suite" | cut -d '"' -f 2; }
    tests=$(attribute tests)
    failures=$(attribute failures)
    skipped=$(attribute skipped)
    seconds=$(attribute time)
    printf '%-10s %5d passed, %d failed, %d skipped, %.0f s\n' "$1" \
        $((tests - failures - skipped)) "$failures" "$skipped" "$seconds"
}
echo
echo "Summary of the two test runs:"
summary plain build
summary sanitizer build-asan
[ "$plain" -eq 0 ] && [ "$sanitized" -eq 0 ]
