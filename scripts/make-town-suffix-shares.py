#!/usr/bin/env python3
"""Prints, for each prefecture (JIS X 0401), the share in percent of its towns written with a
final 町 that read it マチ rather than チョウ, from announce/place_readings.tsv, as the C++ array
of announce/town_suffix_reading.cpp holds them."""
import collections
import pathlib
import sys

table = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "announce/place_readings.tsv")
machi = collections.Counter()
cho = collections.Counter()
for line in table.read_text(encoding="utf-8").splitlines():
    fields = line.split("\t")
    if line.startswith("#") or len(fields) < 4 or not fields[0].endswith("町"):
        continue
    for code in filter(None, fields[3].split(",")):
        if fields[1].endswith("マチ"):
            machi[int(code)] += 1
        elif fields[1].endswith("チョウ"):
            cho[int(code)] += 1
shares = [round(100 * machi[p] / (machi[p] + cho[p])) if machi[p] + cho[p] else 50 for p in range(1, 48)]
print(", ".join(str(share) for share in shares))
