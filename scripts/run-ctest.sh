#!/usr/bin/env bash
# Runs CTest in the build folder given, with the rest of the arguments, and writes the run's
# counts to ctest-summary.txt there ("passed failed skipped seconds"), for scripts/test.sh's
# summary. Each test's line is "N/TOTAL STATUS TIME NAME" in at most 120 columns: no dots that pad
# the names to the longest one, no lines of the tests' starts, and the middle of a name too long
# for the rest left out ("..."); CTest's list of failed tests at the end names them whole, and a
# failing test's output passes unchanged. Exits as CTest does.
set -euo pipefail
build=$1
shift
cd "$build"
rm -f ctest-junit.xml ctest-summary.txt
start=$(date +%s)
set +e
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" \
    --output-junit ctest-junit.xml "$@" |
    perl -ne 'BEGIN { $| = 1 }
        sub shortened { my ($name, $width) = @_; return $name if length($name) <= $width;
                        my $half = int(($width - 3) / 2);
                        return substr($name, 0, $half) . "..." . substr($name, -($width - 3 - $half)); }
        next if /^ +Start +\d+: /;
        if (m{^ *(\d+)/(\d+) Test +#\d+: (.*?)[ .]*(?:\*\*\*| )((?:Passed|Failed|Skipped|Not Run|Timeout|Exception|Disabled)\b.*?) +([\d.]+) sec$}) {
            my ($name, $line) = ($3, sprintf("%5s/%s %-7s %7.2f s  ", $1, $2, $4, $5));
            $name =~ s/  # GetParam\(\) = .*//;
            $_ = $line . shortened($name, 120 - length($line)) . "\n";
        }
        print'
status=${PIPESTATUS[0]}
set -e
seconds=$(($(date +%s) - start))
if [ -f ctest-junit.xml ]; then
    # The counts are attributes of the report's first element, one per line.
    count() { sed -n "1,/>/s/^[[:space:]]*$1=\"\([0-9]*\)\".*/\1/p" ctest-junit.xml; }
    tests=$(count tests) failures=$(count failures) skipped=$(count skipped) disabled=$(count disabled)
    echo "$((tests - failures - skipped - disabled)) $failures $((skipped + disabled)) $seconds" > ctest-summary.txt
fi
exit "$status"
