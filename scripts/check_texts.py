#!/usr/bin/env python3
"""Checks the shipped interpretation and transit texts in data/.

The texts are written by hand, one section at a time; this script only
checks them. It reads the natal files (the planets' aspect files, the sign
and house files, RISING.TXT, the short whole-file texts and the outer
planets' meaning files) and the transit paragraph files (*_TR.TXT,
RETRO.TXT) and tells:

- layout: CR LF line ends, plain ASCII, no line longer than 75 characters
  (72 in the transit files, whose report indents them), a natal section
  closed by one "*" line and an empty line, a transit paragraph of a key
  line, 3 to 6 lines of text and one empty line;
- keys: with --against REV, every key line stands as in that revision of
  the tree, in the same order (the files are read by key); in a natal file
  no line before a section's key line begins with its key ("SUN in" for
  the sign and house sections, the key line for the others), for the
  program takes the first such line, case aside, as the section;
- words: a section names what its key names (its point and its sign,
  house or partner; a transit paragraph "transiting X", "natal Y" and the
  aspect);
- length: the sections of the personal points (Sun to Saturn) in signs
  and houses, every rising sign, and the personal points' aspects to one
  another and to the Ascendant and Midheaven run to 90 to 150 words of
  text; the aspects the natal orbs cannot form (Mercury stays within 28
  degrees of the Sun, Venus within 48, and the two within 76 of each
  other) instead say that only a wide orb shows them, naming the orb and
  not the birth data; the report names the family and the key;
- years: the outer planets' sections (Uranus, Neptune and Pluto in the
  signs and in aspect to one another) and their meaning files hold for
  a birth in any year, so they name no year, decade ("the sixties",
  "the 1960s"), century, date relative to the present ("most
  recently", "our own times") or event of one era (wars, the internet);
  spans of time ("171 years") and angles pass;
- the Sun's hour: a house section of the Sun that places the birth before
  or after sunrise, noon, sunset or midnight does so as the houses stand
  (counted from the Ascendant, the Sun passes the 12th, 11th and 10th
  between sunrise and noon, the 9th to 7th before sunset, the 6th to 4th
  before midnight and the 3rd to 1st before sunrise);
- the sky: a house section that puts its point above or below the
  (eastern or western) horizon does so as the houses stand (7 to 12
  above, 1 to 6 below; 10 to 3 east, 4 to 9 west), and none puts its
  point on an angle, since a point anywhere in the house is read by it;
- repeats: no sentence stands in two sections of the natal texts, nor in
  two transit paragraphs;
- spelling: the texts spell as the program's own words do, British with
  -ise; no American form of the list below stands in any shipped text
  file, key lines aside (the program looks them up as they are);
- frames: sentences that are alike once the names of points, signs,
  houses and aspects are masked, and sentences that share a run of six
  words (names masked) with a sentence of another section of the same
  family, the mark of a sentence frame with slots. Both are measures,
  printed for the record; --max-frames N fails when more than N sentences
  are alike.

Run from the top of the tree:  python3 scripts/check_texts.py [--against REV]
[FILE ...] (file names inside data/; all of them when none is named).
Exit status 1 when a check fails.
"""
import argparse
import collections
import os
import re
import subprocess
import sys

TOP = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
DATA = os.path.join(TOP, "data")

ASPECT_FILES = ["Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto",
                "N_Node", "S_Node", "P_of_F", "Asc"]
SIGN_CODES = ["ARI", "TAU", "GEM", "CAN", "LEO", "VIR", "LIB", "SCO", "SAG", "CPR", "AQU", "PIS"]
SIGNS = ["Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius", "Capricorn",
         "Aquarius", "Pisces"]
ORDINALS = ["1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th", "11th", "12th"]
TRANSIT_FILES = ["SUN", "MOO", "MER", "VEN", "MAR", "JUP", "SAT", "URA", "NEP", "PLU", "NN", "SN"]
WHOLE_FILES = ["ASCSIGN.TXT", "SIGN.TXT", "HOUSE.TXT", "ASPECT.TXT", "CLOSING.TXT"]
OUTER_MEANING_FILES = ["Ura.TXT", "Nep.TXT", "Plu.TXT"]

# How the texts name the points in their sentences.
READABLE = {"Sun": "Sun", "Moon": "Moon", "Mercury": "Mercury", "Venus": "Venus", "Mars": "Mars",
            "Jupiter": "Jupiter", "Saturn": "Saturn", "Uranus": "Uranus", "Neptune": "Neptune", "Pluto": "Pluto",
            "N_Node": "North Node", "S_Node": "South Node", "P_of_F": "Part of Fortune", "Asc": "Ascendant",
            "Ascendant": "Ascendant", "M_Heaven": "Midheaven"}
TRANSIT_READABLE = {"SUN": "Sun", "MOON": "Moon", "MERCURY": "Mercury", "VENUS": "Venus", "MARS": "Mars",
                    "JUPITER": "Jupiter", "SATURN": "Saturn", "URANUS": "Uranus", "NEPTUNE": "Neptune",
                    "PLUTO": "Pluto", "N. NODE": "North Node", "S. NODE": "South Node", "Part F.": "Part of Fortune",
                    "BML": "lunar apogee", "ASC": "Ascendant", "MC": "Midheaven"}
TRANSIT_ASPECTS = {"conjunct": "conjunct", "sextile": "sextile", "square": "square", "trine": "trine",
                   "opposite": "opposite", "s.sextile": "semi-sextile", "s.square": "semi-square",
                   "ses.square": "sesquiquadrate", "quincunx": "quincunx"}

MASK_WORDS = sorted(set(
    list(READABLE.values()) + SIGNS + ORDINALS + ["first", "second", "third", "fourth", "fifth", "sixth",
    "seventh", "eighth", "ninth", "tenth", "eleventh", "twelfth", "Node", "Nodes", "North", "South",
    "Fortune", "Part", "lunar apogee", "apogee", "Lilith", "Black Moon", "MC", "IC", "Descendant",
    "conjunction", "conjunct", "sextile", "square", "trine", "opposition", "opposite", "semi-sextile",
    "semi-square", "sesquiquadrate", "sesqui-square", "quincunx", "semisextile", "semisquare",
    "Solar", "Lunar", "Mercurial", "Venusian", "Martian", "Jovian", "Saturnian", "Uranian", "Neptunian",
    "Plutonian", "Arian", "Taurean", "Geminian", "Cancerian", "Leonine", "Virgoan", "Libran", "Scorpionic",
    "Sagittarian", "Capricornian", "Aquarian", "Piscean"]), key=len, reverse=True)
MASK = re.compile(r"\b(" + "|".join(re.escape(w) for w in MASK_WORDS) + r")('s)?\b", re.IGNORECASE)
# American spellings, whole words in any case, with their inflections, and
# the British form the texts use instead.
AMERICAN = [
    (r"(dis|un|mis)?(color|behavior|honor|favor|flavor|humor|labor|neighbor|rumor|savor|vigor|valor|harbor|armor"
     r"|endeavor|candor|ardor|clamor|fervor|rigor|splendor|vapor|parlor|odor|tumor|savior|glamor)"
     r"(s|ed|ing|er|ers|ful|fully|less|able|ably|ite|ites|itism|al|ally|hood|hoods|ly|y)?", "-our"),
    (r"(epi)?center(s|ed|ing|piece|pieces)?|theater(s|goer|goers)?|fiber(s|glass)?|somber(ly)?|luster|specter(s)?"
     r"|meager(ly)?|caliber|liter(s)?|sepulcher|maneuver(s|ed|ing|able)?", "-re"),
    (r"judgment(s|al)?|acknowledgment(s)?", "-dgement"),
    (r"(defense|offense|pretense)(s|less)?", "-ence"),
    (r"[a-z]+iz(e|es|ed|ing|ation|ations|er|ers|able)", "-ise"),
    (r"[a-z]+yz(e|es|ed|ing|er|ers)", "-yse"),
    (r"(travel|cancel|counsel|channel|label|model|fuel|quarrel|marvel|level|signal|total|duel|tunnel|rival|revel"
     r"|shovel|grovel|dial|equal|pedal|panel|libel|swivel|unravel|jewel|cudgel|enamel|funnel|pencil|stencil"
     r"|worship|kidnap)(ed|ing|er|ers)|counselor(s)?|marvelous(ly)?|jewelry", "-ll-"),
    (r"(fulfill|enroll|instill|distill|enthrall|appall)(s|ment|ments)?|installment(s)?|skillful(ly)?|willful(ly)?",
     "-l"),
    (r"skeptic(s|al|ally|ism)?|smolder(s|ed|ing)?|gray(s|er|est|ish|ness)?|mold(s|ed|ing|y)?|plow(s|ed|ing)?"
     r"|mustache(s)?|pajamas?|coz(y|ier|iest|iness)|aluminum|sulfur|esthetic(s|ally)?|catalog(s|ed|ing)?"
     r"|practic(ed|ing)|artifact(s)?|fetus(es)?|encyclopedia(s)?|an(e|es)thetic(s)?|pediatric(s|ian)?",
     "British form"),
]
# -ize words the British spell so too.
IZE_ALSO_BRITISH = re.compile(r"^([a-z]*s|se|pr|ma|bel|ba)iz", re.IGNORECASE)
SPELLING = [(re.compile(r"\b(" + p + r")\b", re.IGNORECASE), form) for p, form in AMERICAN]
SPELLING_SKIP = {"atlas", "TZ.DAT", "NAMES.FIL", "PERSONAL.NAM", "TRANSIT.INX", "acsatlas.ini", "GA_MA.LL"}


def american_words(line):
    """[(word, British form)] of the American spellings in a line."""
    out = []
    for pattern, form in SPELLING:
        for m in pattern.finditer(line):
            word = m.group(0)
            if form == "-ise" and IZE_ALSO_BRITISH.match(word):
                continue
            out.append((word, form))
    return out


def spelling_files():
    """The shipped text files: interpretation and transit texts, help, tips."""
    return sorted(n for n in os.listdir(DATA) if n not in SPELLING_SKIP and
                  (n.upper().endswith((".TXT", ".HLP")) or n == "README"))


def check_spelling(name, data, keys):
    for no, line in enumerate(read_lines(data), 1):
        if line in keys:
            continue
        for word, form in american_words(line):
            fail(name, f"line {no}: American spelling {word!r} ({form})")


PERSONAL = ["Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn"]
OUTER = ["Uranus", "Neptune", "Pluto"]
WORDS_MIN, WORDS_MAX = 90, 150
ASPECT_KEY = re.compile(r"^(\S+) (blending with|harmonizing with|discordant to|sextile|trine|square|opposite) "
                        r"(\S+)")
# Pairs that never reach these aspects under the shipped natal orbs
# (conjunction 8, sextile 6, square 7, trine 8, opposition 8 degrees):
# Mercury keeps within 28 degrees of the Sun, Venus within 48, and the two
# within 76 degrees of each other.
CANNOT_FORM = {
    frozenset(("Sun", "Mercury")): {"harmonizing with", "discordant to", "sextile", "trine", "square", "opposite"},
    frozenset(("Sun", "Venus")): {"harmonizing with", "discordant to", "sextile", "trine", "square", "opposite"},
    frozenset(("Mercury", "Venus")): {"discordant to", "trine", "square", "opposite"},
}
ORB_WORD = re.compile(r"\borbs?\b", re.IGNORECASE)
BLAMES_DATA = re.compile(r"\b(data|birth time|miscalculat\w*|error|errors|mistake|mistaken|wrongly|mis-?typed)\b",
                         re.IGNORECASE)
# Years and eras: a number of three or four figures (a year, alone or in
# a span "2010-11", a decade "1960s"), a decade by name or figures ("the
# sixties", "the '60s"), a century or millennium, and words that date a
# passage from the present.
NUMBER_WORDS = r"(first|second|third|fourth|fifth|sixth|seventh|eighth|ninth|tenth|eleventh|twelfth|thirteenth" \
    r"|fourteenth|fifteenth|sixteenth|seventeenth|eighteenth|nineteenth|twentieth|twenty-first|\d+(st|nd|rd|th))"
ERA = re.compile(
    r"\b\d{3,}(s|'s)?\b(?![- ](years?|degrees?|days)\b)"
    r"|'\d0s\b|\b\d0s\b"
    r"|\b(twenties|thirties|forties|fifties|sixties|seventies|eighties|nineties|noughties|hundreds)\b"
    r"|\bcentury\b|\bmillenni(um|a)\b|\b" + NUMBER_WORDS + r"[- ]centur(y|ies)\b"
    r"|\b(this|last|next|past|recent|coming|these|those|our own|our)\s+(few\s+)?decades?\b|\bdecades? to come\b"
    r"|\b(B\.?C\.?|A\.?D\.?|BCE|CE)\b"
    r"|\bmost recently\b|\brecently\b|\bnow living\b|\bliving today\b|\bstill to come\b|\bdue again\b"
    r"|\bnowadays\b|\bour (own )?(times?|age|era|day|days)\b|\bthe present (day|age|era)\b|\bmodern times\b"
    r"|\b(world )?wars?\b|\binternet\b|\bcomputers?\b|\bindustrial\b|\bgeneration born (then|in)\b",
    re.IGNORECASE)


def era_words(text):
    """The phrases of a text that tie it to years or an era."""
    return [m.group(0) for m in ERA.finditer(text)]


def text_words(body):
    return len(" ".join(body).split())


def aspect_key(key):
    """(first point, aspect words, partner) of an aspect key, or None."""
    m = ASPECT_KEY.match(key)
    if not m:
        return None
    partner = {"Ascendant": "Asc"}.get(m.group(3), m.group(3))
    return m.group(1), m.group(2), partner


def length_family(name, key):
    """The length family of a natal section, or None when it has no range."""
    base = name[:-4]
    first = key.split(" ")[0].capitalize()
    if base.startswith("SIGN_") and first in PERSONAL:
        return "sign"
    if base.startswith("HOUSE_") and first in PERSONAL:
        return "house"
    if base == "RISING":
        return "rising"
    parts = aspect_key(key)
    if base in PERSONAL and parts and (parts[2] in PERSONAL or parts[2] in ("Asc", "M_Heaven")):
        if parts[1] in CANNOT_FORM.get(frozenset((parts[0], parts[2])), ()):
            return "cannot form"
        return "aspect"
    return None


def length_problems(family, body):
    """What is wrong with the length, or the orb wording, of a section."""
    text = " ".join(" ".join(body).split())
    if family == "cannot form":
        out = [] if ORB_WORD.search(text) else ["does not say that only a wide orb shows this aspect"]
        return out + [f"blames the birth data ({m.group(0)!r}); the orb file shows it"
                      for m in BLAMES_DATA.finditer(text)]
    n = text_words(body)
    return [] if WORDS_MIN <= n <= WORDS_MAX else [f"{n} words ({WORDS_MIN} to {WORDS_MAX})"]


def is_outer_section(name, key):
    """An outer planet in a sign or in aspect to another outer planet."""
    if name.startswith("SIGN_"):
        return key.split(" ")[0].capitalize() in OUTER
    parts = aspect_key(key)
    return bool(parts) and parts[0] in OUTER and parts[2] in OUTER


def check_years(where, text):
    for phrase in era_words(text):
        fail(where, f"years: {phrase!r} (the text holds for a birth in any year)")


SENTENCE_END = re.compile(r"(?<=[.!?])\s+")

failures = []


def fail(where, what):
    failures.append(f"{where}: {what}")


def read_lines(data):
    """The file's lines without their ends; tells bad ends and bytes."""
    return data.decode("ascii", errors="replace").split("\r\n")


def check_bytes(name, data):
    if not data:
        fail(name, "empty")
        return False
    if data.count(b"\n") != data.count(b"\r\n") or data.replace(b"\r\n", b"").count(b"\r"):
        fail(name, "line ends other than CR LF")
    if not data.endswith(b"\r\n"):
        fail(name, "no CR LF at the end")
    bad = sorted({b for b in data if b > 126 or (b < 32 and b not in (10, 13))})
    if bad:
        fail(name, "bytes outside plain ASCII: " + ", ".join(f"{b:#04x}" for b in bad))
    return True


def lookup_key(key):
    """The text the program looks a natal section up by: "SUN in" for the
    sign and house sections, the whole key line for the others."""
    words = key.split()
    if len(words) >= 2 and words[1] == "in":
        return " ".join(words[:2])
    return key.strip()


def shadowed_keys(lines):
    """Keys whose lookup would stop at an earlier line. The program takes the
    first line that begins with the key (blanks before it and case aside) as
    the section's key line, so a text line that begins with a later section's
    key would be read as that section. [(key, line number)]"""
    starts = [i for i, line in enumerate(lines) if line and (i == 0 or lines[i - 1] == "")]
    folded = [line.lstrip().lower() for line in lines]
    out = []
    for at in starts:
        want = lookup_key(lines[at]).lower()
        first = next(i for i, line in enumerate(folded) if line.startswith(want))
        if first != at:
            out.append((lines[at].rstrip(), first + 1))
    return out


def natal_sections(name, lines):
    """[(key, [body lines])] of a file of "*"-closed sections."""
    out = []
    i = 0
    n = len(lines)
    while i < n:
        if lines[i] == "":
            i += 1
            continue
        key = lines[i]
        body = []
        i += 1
        while i < n and lines[i] != "*":
            body.append(lines[i])
            i += 1
        if i >= n:
            fail(name, f"section {key!r} has no closing '*' line")
            break
        i += 1
        if i < n and lines[i] != "":
            fail(name, f"section {key!r}: no empty line after its '*'")
        if any(l == "" for l in body):
            fail(name, f"section {key!r} holds an empty line")
        out.append((key, body))
    return out


def transit_paragraphs(name, lines):
    """[(key, [body lines])] of a file of paragraphs closed by an empty line."""
    out = []
    para = []
    for line in lines:
        if line == "":
            if para:
                out.append((para[0], para[1:]))
            para = []
        else:
            para.append(line)
    if para:
        fail(name, f"paragraph {para[0]!r} not closed by an empty line")
    return out


def sentences(body):
    return [s for s in SENTENCE_END.split(" ".join(" ".join(body).split())) if s]


def shape(sentence):
    s = MASK.sub("#", sentence)
    s = re.sub(r"\d+", "0", s)
    return " ".join(s.lower().split())


def runs(sentence):
    """The sentence's runs of six words, names masked and punctuation gone."""
    words = re.sub(r"[^a-z#0 ]", " ", shape(sentence)).split()
    return {" ".join(words[i:i + 6]) for i in range(len(words) - 5)}


SUN_HOUR = re.compile(r"\b(before|after) (sunrise|dawn|noon|midday|sunset|dusk|midnight)\b", re.IGNORECASE)
SKY_SIDE = re.compile(r"\b(above|below) the (?:(eastern|western) )?horizon\b", re.IGNORECASE)
ON_ANGLE = re.compile(r"\b(?:on|at|upon|near|close to) the (rising degree|setting degree|Ascendant|Descendant"
                      r"|Midheaven|MC|IC|summit|top of the chart|foot of the chart|bottom of the chart)\b",
                      re.IGNORECASE)
DAY_TURNS = ["sunrise", "noon", "sunset", "midnight"]
SAME_TURN = {"dawn": "sunrise", "midday": "noon", "dusk": "sunset"}


def sun_hour_errors(house, text):
    """What a Sun in the house section says wrongly about the hour of birth."""
    quarter = {12: 0, 11: 0, 10: 0, 9: 1, 8: 1, 7: 1, 6: 2, 5: 2, 4: 2, 3: 3, 2: 3, 1: 3}[house]
    right = {("after", DAY_TURNS[quarter]), ("before", DAY_TURNS[(quarter + 1) % 4])}
    out = []
    for m in SUN_HOUR.finditer(text):
        turn = m.group(2).lower()
        if (m.group(1).lower(), SAME_TURN.get(turn, turn)) not in right:
            out.append(f"{m.group(0)!r}: the Sun in the {ORDINALS[house - 1]} house stands after "
                       f"{DAY_TURNS[quarter]} and before {DAY_TURNS[(quarter + 1) % 4]}")
    return out


def sky_errors(house, point, text):
    """What a house section says wrongly about where its point stood."""
    side = "above" if house >= 7 else "below"
    half = "eastern" if house >= 10 or house <= 3 else "western"
    out = []
    for m in SKY_SIDE.finditer(text):
        if m.group(1).lower() != side or (m.group(2) or half).lower() != half:
            out.append(f"{m.group(0)!r}: a {point} in the {ORDINALS[house - 1]} house stands {side} the "
                       f"{half} horizon")
    for m in ON_ANGLE.finditer(text):
        out.append(f"{m.group(0)!r}: a {point} in the {ORDINALS[house - 1]} house need not stand on an angle")
    return out


def natal_words(name, key):
    """What a natal section must name, from its file and key."""
    base = name[:-4]
    if base in ASPECT_FILES:
        m = re.match(r"^(\S+) (blending with|harmonizing with|discordant to|sextile|trine|square|opposite) "
                     r"(\S+)", key)
        if not m:
            fail(name, f"unexpected key {key!r}")
            return []
        return [READABLE[m.group(1)], READABLE[m.group(3)]]
    if base.startswith("SIGN_"):
        sign = SIGNS[SIGN_CODES.index(base[5:].upper())]
        return [key.split(" ")[0].capitalize(), sign]
    if base.startswith("HOUSE_"):
        return [key.split(" ")[0].capitalize(), ORDINALS[int(base[6:]) - 1] + " house"]
    if base == "RISING":
        return [key.split(" ")[0].capitalize(), "Ascendant"]
    return []


def transit_words(key):
    m = re.match(r"^(N\. NODE|S\. NODE|[A-Z]+) (\S+) (.+?) ?$", key)
    if m and m.group(2) in TRANSIT_ASPECTS and m.group(3).strip() in TRANSIT_READABLE:
        return ["transiting " + TRANSIT_READABLE[m.group(1)], "natal " + TRANSIT_READABLE[m.group(3).strip()],
                " " + TRANSIT_ASPECTS[m.group(2)] + " "]
    m = re.match(r"^(.+) Retrograde$", key)
    if m and m.group(1) in TRANSIT_READABLE:
        return [TRANSIT_READABLE[m.group(1)] if m.group(1) != "Part F." else "Part of Fortune"]
    return None


def git_file(rev, name):
    try:
        return subprocess.run(["git", "-C", TOP, "show", f"{rev}:data/{name}"], check=True,
                              capture_output=True).stdout
    except subprocess.CalledProcessError:
        return None


def read_chosen(name, chosen):
    """The bytes of a file of data/ when it is among those chosen, or None;
    a chosen file that is missing is a fault."""
    if chosen is not None and name not in chosen:
        return None
    path = os.path.join(DATA, name)
    if not os.path.exists(path):
        fail(name, "missing")
        return None
    with open(path, "rb") as f:
        return f.read()


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--against", metavar="REV", help="compare the key lines with this revision")
    ap.add_argument("--max-frames", type=int, default=None, help="fail over this many alike sentences")
    ap.add_argument("--show", type=int, default=0, help="print this many alike sentence shapes")
    ap.add_argument("files", nargs="*")
    args = ap.parse_args()

    natal_names = [f + ".TXT" for f in ASPECT_FILES] + [f"SIGN_{c}.TXT" for c in SIGN_CODES] + \
        [f"HOUSE_{h}.TXT" for h in range(1, 13)] + ["RISING.TXT"]
    transit_names = [f + "_TR.TXT" for f in TRANSIT_FILES] + ["RETRO.TXT"]
    chosen = set(args.files) if args.files else None

    cap = os.path.join(DATA, "SIGN_Cap.TXT")
    if (chosen is None or "SIGN_CPR.TXT" in chosen) and os.path.exists(cap):
        with open(os.path.join(DATA, "SIGN_CPR.TXT"), "rb") as a, open(cap, "rb") as b:
            if a.read() != b.read():
                fail("SIGN_Cap.TXT", "differs from SIGN_CPR.TXT (both names are read)")

    # family -> list of (where, sentence)
    families = collections.defaultdict(list)
    all_sentences = {"natal": {}, "transit": {}}
    openings = collections.defaultdict(list)
    keys_of = collections.defaultdict(set)
    too_long_or_short = collections.Counter()

    for kind, names in (("natal", natal_names), ("transit", transit_names), ("whole", WHOLE_FILES)):
        for name in names:
            data = read_chosen(name, chosen)
            if data is None or not check_bytes(name, data):
                continue
            lines = read_lines(data)
            if lines and lines[-1] == "":
                lines = lines[:-1]
            width = 72 if kind == "transit" else 75
            for no, line in enumerate(lines, 1):
                if len(line) > width:
                    fail(name, f"line {no} is {len(line)} characters long")
            if kind == "whole":
                if len(sentences(lines)) < 2:
                    fail(name, "fewer than two sentences")
                continue
            sections = natal_sections(name, lines) if kind == "natal" else transit_paragraphs(name, lines)
            if kind == "natal":
                for key, line_no in shadowed_keys(lines):
                    fail(f"{name}: {key}", f"line {line_no} begins with this key and would be read in its place")
            if args.against:
                old = git_file(args.against, name)
                if old is not None:
                    old_lines = read_lines(old)
                    old_sections = natal_sections("(old) " + name, old_lines) if kind == "natal" else \
                        transit_paragraphs("(old) " + name, old_lines[:-1] if old_lines[-1] == "" else old_lines)
                    if [k for k, _ in old_sections] != [k for k, _ in sections]:
                        old_keys = [k for k, _ in old_sections]
                        new_keys = [k for k, _ in sections]
                        diff = next((i for i, (a, b) in enumerate(zip(old_keys, new_keys)) if a != b),
                                    min(len(old_keys), len(new_keys)))
                        fail(name, f"key lines differ from {args.against} at section {diff + 1} "
                                   f"({len(old_keys)} keys there, {len(new_keys)} here)")
            family = "transit" if kind == "transit" else (
                "sign" if name.startswith("SIGN_") else "house" if name.startswith("HOUSE_") else
                "rising" if name == "RISING.TXT" else "aspect")
            keys_of[name].update(k for k, _ in sections)
            for key, body in sections:
                where = f"{name}: {key.rstrip()}"
                if not body:
                    fail(where, "no text")
                    continue
                text = " ".join(" ".join(body).split())
                ss = sentences(body)
                if len(ss) < 2:
                    fail(where, "fewer than two sentences")
                if kind == "transit":
                    if not 3 <= len(body) <= 6 and not key.endswith("Retrograde"):
                        fail(where, f"{len(body)} lines of text (3 to 6 fit the report)")
                    words = transit_words(key)
                    if words is None:
                        fail(where, "unexpected key")
                        words = []
                    for w in words:
                        if w not in " " + text + " ":
                            fail(where, f"does not say {w.strip()!r}")
                    openings[" ".join(text.split()[:8]).lower()].append(where)
                else:
                    for w in natal_words(name, key):
                        if w.lower() not in text.lower():
                            fail(where, f"does not name {w!r}")
                    if name.startswith("HOUSE_"):
                        house = int(name[6:-4])
                        what_is_wrong = sky_errors(house, key.split(" ")[0].capitalize(), text)
                        if key.upper().startswith("SUN IN"):
                            what_is_wrong += sun_hour_errors(house, text)
                        for what in what_is_wrong:
                            fail(where, what)
                    length = length_family(name, key)
                    if length:
                        problems = length_problems(length, body)
                        for what in problems:
                            fail(where, f"length [{length}]: {what}")
                        if problems:
                            too_long_or_short[length] += 1
                    if is_outer_section(name, key):
                        check_years(where, text)
                    if key.startswith("N_Node opposite S_Node") and "axis" not in " ".join(body[:3]):
                        fail(where, "the node axis is not called an axis in its first three lines")
                seen = all_sentences["transit" if kind == "transit" else "natal"]
                for s in ss:
                    if s in seen and seen[s] != where:
                        fail(where, f"sentence also under {seen[s]}: {s!r}")
                    seen.setdefault(s, where)
                    families[family].append((where, s))

    for name in OUTER_MEANING_FILES:
        data = read_chosen(name, chosen)
        if data is not None:
            check_years(name, " ".join(" ".join(read_lines(data)).split()))

    for name in spelling_files():
        if chosen is not None and name not in chosen:
            continue
        with open(os.path.join(DATA, name), "rb") as f:
            check_spelling(name, f.read(), keys_of[name])

    total = 0
    alike = 0
    shown = 0
    for family, items in sorted(families.items()):
        by_shape = collections.defaultdict(set)
        by_run = collections.defaultdict(set)
        for where, s in items:
            by_shape[shape(s)].add(where)
            for run in runs(s):
                by_run[run].add(where)
        fam_alike = sum(1 for where, s in items if len(by_shape[shape(s)]) > 1 and len(shape(s).split()) >= 4)
        fam_runs = sum(1 for where, s in items if any(len(by_run[r] - {where}) > 0 for r in runs(s)))
        total += len(items)
        alike += fam_alike
        print(f"{family:8s} {len(items):6d} sentences, {fam_alike:6d} alike another section's once names are "
              f"masked, {fam_runs:6d} share six words in a row with another section's")
        if args.show:
            for sh, wheres in sorted(by_shape.items(), key=lambda kv: -len(kv[1])):
                if len(wheres) < 2 or len(sh.split()) < 4 or shown >= args.show:
                    continue
                shown += 1
                print(f"   {len(wheres):4d} x  {sh}")
    if openings:
        shared = sum(len(v) for v in openings.values() if len(v) > 1)
        print(f"transit paragraphs sharing their first eight words with another: {shared} of "
              f"{sum(len(v) for v in openings.values())}")
    print(f"all      {total:6d} sentences, {alike:6d} alike")
    if too_long_or_short:
        print("sections failing the length check: " +
              ", ".join(f"{n} {family}" for family, n in sorted(too_long_or_short.items())))
    if args.max_frames is not None and alike > args.max_frames:
        fail("texts", f"{alike} sentences alike once names are masked (at most {args.max_frames})")
    for f in failures:
        print("FAIL", f)
    print(f"{len(failures)} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
