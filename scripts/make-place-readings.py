#!/usr/bin/env python3
"""Builds the place-name readings the speech falls back on from Japan Post's postal-code
data (utf_ken_all.csv, the UTF-8 edition with small kana): every prefecture, city, ward and
town name with its kana, the number of towns that read it so and their prefectures.

    make-place-readings.py utf_ken_all.csv > announce/place_readings.tsv

Besides the names as written, a town named after a nearby town plus a part of its own
(新屋勝平台 アラヤカツヒラダイ beside 新屋 アラヤ) gives the part (勝平台 カツヒラダイ), and a part
ending in a common suffix whose reading ends so gives its stem (勝平台 → 勝平 カツヒラ): stops
are named after such parts.
"""
import collections
import csv
import os
import re
import sys

KATAKANA = re.compile(r'^[ァ-ヴー]+$')
KANJI_NAME = re.compile(r'^[\u3005\u3041-\u3096\u30A1-\u30FA\u30FC\u3400-\u9FFF\uF900-\uFAFF]+$')
NOT_A_NAME = ('以下に掲載がない場合', 'の次に番地がくる場合', '一円')
# Endings of town names with the readings they take; a stem is only cut where both agree.
SUFFIXES = [
    ('町', ('マチ', 'チョウ')), ('台', ('ダイ',)), ('東', ('ヒガシ',)), ('西', ('ニシ',)),
    ('南', ('ミナミ',)), ('北', ('キタ',)), ('上', ('カミ',)), ('下', ('シモ',)),
    ('新町', ('シンマチ', 'シンチョウ')), ('本町', ('ホンマチ', 'ホンチョウ')),
    ('丘', ('オカ', 'ガオカ')), ('が丘', ('ガオカ',)), ('ケ丘', ('ガオカ',)),
    ('団地', ('ダンチ',)), ('通', ('ドオリ', 'トオリ')), ('通り', ('ドオリ', 'トオリ')),
]


def without_notes(text):
    return re.sub(r'（.*?）', '', re.sub(r'（.*$', '', text))


def main(path):
    readings = collections.defaultdict(set)  # (writing, reading) -> places
    towns_by_city = collections.defaultdict(dict)
    with open(path, encoding='utf-8', newline='') as file:
        for row in csv.reader(file):
            city_code, pref_kana, city_kana, town_kana = row[0], row[3], row[4], row[5]
            pref, city, town = row[6], row[7], row[8]
            pairs = [(pref, pref_kana), (city, city_kana)]
            # 北秋田郡上小阿仁村 is also said without its district.
            district = re.match(r'^(.+郡)(.+)$', city)
            district_kana = re.match(r'^(.+グン)(.+)$', city_kana)
            if district and district_kana:
                pairs.append((district.group(2), district_kana.group(2)))
            if not any(note in town for note in NOT_A_NAME):
                town, town_kana = without_notes(town), without_notes(town_kana)
                pairs.append((town, town_kana))
                towns_by_city[city_code][town] = town_kana
            for writing, kana in pairs:
                if writing and KANJI_NAME.match(writing) and KATAKANA.match(kana):
                    readings[(writing, kana)].add(city_code + '/' + writing)
    for city_code, towns in towns_by_city.items():
        heads = shared_heads(towns)
        for town, kana in towns.items():
            for part, part_kana in parts(town, kana, towns, heads):
                readings[(part, part_kana)].add(city_code + '/' + town)
    print("# Place names with their kana, the number of towns that read them so and the codes of")
    print("# the prefectures these towns are in (JIS X 0401), made by")
    print("# scripts/make-place-readings.py from Japan Post's postal-code data (utf_ken_all.csv),")
    print("# which Japan Post publishes free to use and redistribute.")
    out = csv.writer(sys.stdout, delimiter='\t', lineterminator='\n')
    for (writing, kana), places in sorted(readings.items()):
        prefectures = sorted({place[:2] for place in places})
        out.writerow([writing, kana, len(places), ','.join(prefectures)])


def shared_heads(towns):
    """Heads several towns of a city begin with (新屋 of 新屋勝平台, 新屋栗田町, 新屋鳥木町), read
    as the longest start their readings share; three towns at least, so that a chance first
    kana of the rest is not taken for the head's."""
    heads = {}
    for length in (2, 3):
        groups = collections.defaultdict(list)
        for town, kana in towns.items():
            if len(town) > length + 1:
                groups[town[:length]].append(kana)
        for head, kanas in groups.items():
            if len(kanas) >= 3 and head not in towns:
                start = os.path.commonprefix(kanas)
                if len(start) >= 2:
                    heads[head] = start
    return heads


def parts(town, kana, towns, heads):
    found = []
    for prefix in range(len(town) - 1, 1, -1):
        head = town[:prefix]
        head_kana = towns.get(head) or heads.get(head)
        if head_kana and kana.startswith(head_kana) and len(kana) > len(head_kana):
            found.append((town[prefix:], kana[len(head_kana):]))
            break
    for part, part_kana in list(found) + [(town, kana)]:
        for suffix, endings in SUFFIXES:
            if len(part) > len(suffix) + 1 and part.endswith(suffix):
                for ending in endings:
                    if part_kana.endswith(ending) and len(part_kana) > len(ending) + 1:
                        found.append((part[:-len(suffix)], part_kana[:-len(ending)]))
                        break
    return [(p, k) for p, k in found if KANJI_NAME.match(p) and KATAKANA.match(k) and not p.startswith('々')]


if __name__ == '__main__':
    main(sys.argv[1])
