#!/usr/bin/env python3
"""Builds data/GA_MA.LL from the system's time-zone database.

Every place of /usr/share/zoneinfo/zone.tab becomes one line:
city,region,longitude,latitude,zone
with the longitude as DDxMM or DDDxMM (W or E), the latitude as DDxMM
(N or S), and the zone as the place's standard time in hours, west of
Greenwich positive. Lines end with CR LF.

Places whose longitude and zone the input windows refuse are left out:
a zone above 12 or below -13 hours, or a zone below -2 hours west of
Greenwich (the islands east of the date line that keep the time of the
western Pacific, such as Apia or Kiritimati). A list the program cannot
use for a chart would only end in an error message.
"""
import datetime
import sys
import zoneinfo

ZONEINFO = "/usr/share/zoneinfo"


def countries():
    names = {}
    with open(f"{ZONEINFO}/iso3166.tab", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            code, name = line.rstrip("\n").split("\t", 1)
            names[code] = name.replace(",", "").replace('"', "")
    return names


def split_coordinates(text):
    # +DDMM+DDDMM or +DDMMSS+DDDMMSS
    for i in range(1, len(text)):
        if text[i] in "+-":
            return text[:i], text[i:]
    raise ValueError(text)


def degrees_minutes(part, degree_digits):
    sign = -1 if part[0] == "-" else 1
    digits = part[1:]
    deg = int(digits[:degree_digits])
    minutes = int(digits[degree_digits:degree_digits + 2])
    seconds = int(digits[degree_digits + 2:] or 0)
    if seconds >= 30:
        minutes += 1
    if minutes == 60:
        minutes = 0
        deg += 1
    return sign, deg, minutes


def standard_offset_west(tzname):
    zone = zoneinfo.ZoneInfo(tzname)
    offsets = [datetime.datetime(2026, m, 15, 12, tzinfo=zone).utcoffset().total_seconds() / 3600
               for m in (1, 7)]
    east = min(offsets)
    west = -east
    if west == int(west):
        return str(int(west))
    return ("%.2f" % west).rstrip("0")


def accepted_by_input_windows(west, zone):
    # The same rules as the input windows' checks of the zone box.
    hours = float(zone)
    if hours > 12 or hours < -13:
        return False
    return not (west and hours < -2)


def main(out_path):
    names = countries()
    rows = []
    with open(f"{ZONEINFO}/zone.tab", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            cols = line.rstrip("\n").split("\t")
            code, coords, tzname = cols[0], cols[1], cols[2]
            lat_text, lon_text = split_coordinates(coords)
            ls, ld, lm = degrees_minutes(lat_text, 2)
            gs, gd, gm = degrees_minutes(lon_text, 3)
            lat = "%02d%s%02d" % (ld, "S" if ls < 0 else "N", lm)
            lon_deg = "%02d" % gd if gd < 100 else "%03d" % gd
            lon = "%s%s%02d" % (lon_deg, "W" if gs < 0 else "E", gm)
            city = tzname.split("/")[-1].replace("_", " ")
            region = names.get(code, code)
            zone = standard_offset_west(tzname)
            if not accepted_by_input_windows(gs < 0, zone):
                print(f"left out: {city}, {region} ({lon}, zone {zone})", file=sys.stderr)
                continue
            rows.append((region, city, lon, lat, zone))
    rows.sort()
    with open(out_path, "w", encoding="utf-8", newline="") as out:
        for region, city, lon, lat, zone in rows:
            out.write(f"{city},{region},{lon},{lat},{zone}\r\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "data/GA_MA.LL")
