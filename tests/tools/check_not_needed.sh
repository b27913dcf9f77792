#!/usr/bin/env bash
# Fails when one of the programs names the library among those it needs at start.
#   usage: check_not_needed.sh LIBRARY PROGRAM...
set -euo pipefail
library=$1
shift
for program in "$@"; do
    needed=$(readelf -d "$program" | grep NEEDED)
    if grep -F "[$library" <<< "$needed"; then
        echo "$program needs $library at start" >&2
        exit 1
    fi
done
