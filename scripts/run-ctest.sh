#!/usr/bin/env bash
# Runs CTest in the build folder given, with the rest of the arguments, and keeps a JUnit report
# of the run in ctest-junit.xml there for scripts/test.sh's summary. Each test's line is
# "N/TOTAL STATUS TIME NAME", without the dots that pad the names to the longest one, so it
# reads in 120 columns; the output of a failing test passes unchanged. Exits as CTest does.
set -euo pipefail
build=$1
shift
cd "$build"
set +e
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" \
    --output-junit ctest-junit.xml "$@" |
    perl -pe 'BEGIN { $| = 1 } s{^ *(\d+)/(\d+) Test +#\d+: (.*?[^ .]) [ .]*?(?:\*\*\*| +)([A-Za-z][A-Za-z ():]*[A-Za-z)]) +([\d.]+) sec$}
               {sprintf("%5s/%s %-8s %7.2f s  %s", $1, $2, $4, $5, $3)}e'
status=${PIPESTATUS[0]}
exit "$status"
