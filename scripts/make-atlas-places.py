#!/usr/bin/env python3
"""Builds data/atlas/PLACES.TXT, the place table of the built-in atlas, from
the system's time-zone database (zone.tab): one place per zone, named after
the zone's principal city, with its coordinates and zone name.

Usage: scripts/make-atlas-places.py [/usr/share/zoneinfo/zone.tab] > data/atlas/PLACES.TXT
"""
import re
import sys


def arc_seconds(text, deg_digits):
    """'+4042' or '+404251' (deg_digits 2) -> signed arc seconds."""
    sign = -1 if text[0] == '-' else 1
    body = text[1:]
    deg = int(body[:deg_digits])
    minutes = int(body[deg_digits:deg_digits + 2])
    seconds = int(body[deg_digits + 2:deg_digits + 4] or 0)
    return sign * (deg * 3600 + minutes * 60 + seconds)


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else '/usr/share/zoneinfo/zone.tab'
    rows = []
    with open(source, encoding='utf-8') as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            fields = line.rstrip('\n').split('\t')
            country, coords, zone = fields[0], fields[1], fields[2]
            comment = fields[3] if len(fields) > 3 else ''
            m = re.match(r'^([+-]\d+)([+-]\d+)$', coords)
            if not m:
                continue
            lat = arc_seconds(m.group(1), 2)
            lon_east = arc_seconds(m.group(2), 3)
            city = zone.split('/')[-1].replace('_', ' ')
            region = country + (' ' + comment if comment else '')
            # west positive, as the atlas answers
            rows.append((city, region, lat, -lon_east, zone))
    rows.sort(key=lambda r: (r[0].lower(), r[1].lower()))
    print('# Places of the built-in atlas: city, region, latitude and longitude in')
    print('# arc seconds (north and west positive), time-zone name. Built from the')
    print("# system's time-zone database by scripts/make-atlas-places.py; more places")
    print('# may be added in the same form, one a line, fields separated by tabs.')
    for r in rows:
        print('\t'.join(str(x) for x in r))


if __name__ == '__main__':
    main()
