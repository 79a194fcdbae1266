#!/usr/bin/env python3
"""Writes the transit paragraph files of data/: SUN_TR.TXT .. SN_TR.TXT and
RETRO.TXT.

Every *_TR.TXT file holds one paragraph for each aspect its transiting point
can make (conjunct, sextile, square, trine, opposite, s.sextile, s.square,
ses.square, quincunx) to each natal point (SUN .. MC , with point 13 under
both its names, Part F. and BML): 144 paragraphs. A paragraph is its key
line, then a few plain sentences built from the tables below (what the
transiting point stirs, what the natal point stands for, the tone of the
aspect and how long such a passage tends to last), then one empty line.
The key of the natal MC keeps its trailing blank ("SUN square MC ").

RETRO.TXT holds a paragraph for each point whose motion can turn backward
(MERCURY .. PLUTO, and point 13 under both names).

Lines are at most 72 characters, CR LF, and a second run writes the same
bytes. The script checks that every key finds its own paragraph first, that
no other line of a file equals a key of that file, and that no 10 empty
lines stand in a row.
"""
import os
import textwrap

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
WIDTH = 72

# Transiting points 1 to 12: key name, file, prose name, what it stirs,
# how long a passage lasts.
TRANSITING = [
    ("SUN", "SUN_TR.TXT", "Sun", "brings light and attention to",
     "It is a passing influence of a few days, strongest on the day it is exact."),
    ("MERCURY", "MER_TR.TXT", "Mercury", "sets thoughts, talks and errands moving around",
     "Mercury moves quickly, so this lasts a few days, longer if it turns back."),
    ("VENUS", "VEN_TR.TXT", "Venus", "brings warmth, pleasure and a wish for harmony to",
     "The mood lasts a few days and fades as Venus moves on."),
    ("MARS", "MAR_TR.TXT", "Mars", "adds drive, heat and impatience to",
     "Expect it to last about a week, the first days being the keenest."),
    ("JUPITER", "JUP_TR.TXT", "Jupiter", "widens and encourages",
     "This is a slow passage of several weeks, and it may return once or twice."),
    ("SATURN", "SAT_TR.TXT", "Saturn", "tests, slows and gives lasting form to",
     "Saturn moves slowly, so this theme runs for a few months."),
    ("URANUS", "URA_TR.TXT", "Uranus", "shakes loose and renews",
     "It is a long passage of many months, with sudden turns along the way."),
    ("NEPTUNE", "NEP_TR.TXT", "Neptune", "softens, blurs and idealizes",
     "It works quietly over many months, even a year or more."),
    ("PLUTO", "PLU_TR.TXT", "Pluto", "brings deep and lasting change to",
     "Pluto is the slowest of all: this unfolds over a year or longer."),
    ("MOON", "MOO_TR.TXT", "Moon", "colours the feelings of the moment around",
     "The Moon moves fast, so this mood passes within a few hours."),
    ("N. NODE", "NN_TR.TXT", "North Node", "points the way forward for",
     "The nodes move slowly, so this lasts a couple of months."),
    ("S. NODE", "SN_TR.TXT", "South Node", "calls up old habits and past gifts around",
     "The nodes move slowly, so this lasts a couple of months."),
]

# Natal points: key name (as the program forms it), prose name, what it is.
NATAL = [
    ("SUN", "Sun", "your will, your vitality and your sense of self"),
    ("MERCURY", "Mercury", "the way you think, learn and speak"),
    ("VENUS", "Venus", "your affections, your tastes and what you value"),
    ("MARS", "Mars", "your energy, your courage and how you go after things"),
    ("JUPITER", "Jupiter", "your hopes, your faith and your wish to grow"),
    ("SATURN", "Saturn", "your duties, your limits and your patience"),
    ("URANUS", "Uranus", "your need for freedom and your original streak"),
    ("NEPTUNE", "Neptune", "your dreams, your ideals and your imagination"),
    ("PLUTO", "Pluto", "your deepest drives and your power to renew"),
    ("MOON", "Moon", "your feelings, your moods and your home life"),
    ("N. NODE", "North Node", "the direction your life is growing in"),
    ("S. NODE", "South Node", "what you bring with you and lean on by habit"),
    ("Part F.", "Part of Fortune", "where things come easily to you"),
    ("BML", "lunar apogee", "your restless longing for what lies beyond reach"),
    ("ASC", "Ascendant", "the way you meet the world and others meet you"),
    ("MC ", "Midheaven", "your calling, your career and your public name"),
]

# Aspects: key name, the words of the first sentence, the tone.
ASPECTS = [
    ("conjunct", "is conjunct",
     "The two forces join, so the matter is hard to overlook."),
    ("sextile", "is sextile",
     "It is an easy opening: a small effort now goes a long way."),
    ("square", "is square",
     "Friction builds, and it asks for action rather than waiting."),
    ("trine", "is trine",
     "Things flow with little resistance; make good use of the ease."),
    ("opposite", "is opposite",
     "Other people may mirror the matter back to you; seek a balance."),
    ("s.sextile", "is semi-sextile",
     "A mild nudge, easily missed, invites a small adjustment."),
    ("s.square", "is semi-square",
     "Small irritations show where a little more care is needed."),
    ("ses.square", "is sesquiquadrate",
     "Restless tension builds in the background; do not force things."),
    ("quincunx", "is quincunx",
     "Two needs fit badly together, and some give and take is asked for."),
]

# Retrograde points: key name, prose name, what the backward motion asks.
RETROGRADE = [
    ("MERCURY", "Mercury", "Plans, letters and travel call for a second look. Check the details, "
     "expect delays, and take up old matters again rather than new ones. It lasts about three weeks."),
    ("VENUS", "Venus", "Old affections and questions of worth come back to mind. It is a time to "
     "think over what you love and value, not to rush into new ties. It lasts about six weeks."),
    ("MARS", "Mars", "Energy turns inward, and pushing ahead meets resistance. Finish what you "
     "began and let anger cool before you act. It lasts some two months."),
    ("JUPITER", "Jupiter", "Growth turns inward: faith and hopes are weighed again. Ripen your plans "
     "before you widen them. It lasts about four months."),
    ("SATURN", "Saturn", "Duties and limits come up for review. Mend old structures before you "
     "build new ones. It lasts about four and a half months."),
    ("URANUS", "Uranus", "The urge for change works below the surface. Rethink where you want to "
     "be free before you break away. It lasts about five months."),
    ("NEPTUNE", "Neptune", "Dreams and ideals are seen with clearer eyes. Let go of illusions that "
     "no longer serve you. It lasts about five months."),
    ("PLUTO", "Pluto", "Deep changes are worked through in private. Look at what you hold on to "
     "and what is ready to end. It lasts about five months."),
    ("Part F.", "Part of Fortune", "The point of ease seems to move backward in the chart. Good "
     "fortune is found in what you already have. It passes quickly."),
    ("BML", "lunar apogee", "The lunar apogee moves backward for a while. Old longings return "
     "and can be understood anew. It passes within days."),
]


def wrap(text):
    return textwrap.wrap(text, WIDTH, break_long_words=False, break_on_hyphens=False)


def cap(s):
    return s[0].upper() + s[1:]


def transit_paragraph(t, a, n):
    key = f"{t[0]} {a[0]} {n[0]}"
    text = (f"While the transiting {t[2]} {a[1]} your natal {n[1]}, it {t[3]} "
            f"{n[2]}. {a[2]} {t[4]}")
    return key, wrap(text)


def retro_paragraph(r):
    key = f"{r[0]} Retrograde"
    text = f"The transiting {r[1]} is retrograde. {r[2]}"
    return key, wrap(text)


def check(name, lines, paragraphs, ten_rule):
    keys = {k.lower() for k, _ in paragraphs}
    seen = set()
    empty_run = 0
    for line in lines:
        assert len(line) <= WIDTH, (name, line)
        if line == "":
            empty_run += 1
            assert not (ten_rule and empty_run >= 10), name
            continue
        empty_run = 0
        folded = line.lstrip(" ").lower()
        if folded in keys:
            assert folded not in seen, (name, line)
            seen.add(folded)
    assert seen == keys, name
    for key, body in paragraphs:
        assert 3 <= len(body) <= 6, (name, key, len(body))


def file_lines(paragraphs):
    lines = []
    for key, body in paragraphs:
        lines.append(key)
        lines.extend(body)
        lines.append("")
    return lines


def write(name, lines):
    data = "".join(line + "\r\n" for line in lines).encode("latin-1")
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def main():
    for t in TRANSITING:
        paragraphs = [transit_paragraph(t, a, n) for a in ASPECTS for n in NATAL]
        assert len(paragraphs) == 144
        lines = file_lines(paragraphs)
        check(t[1], lines, paragraphs, True)
        write(t[1], lines)
    paragraphs = [retro_paragraph(r) for r in RETROGRADE]
    lines = file_lines(paragraphs)
    check("RETRO.TXT", lines, paragraphs, False)
    write("RETRO.TXT", lines)


if __name__ == "__main__":
    main()
