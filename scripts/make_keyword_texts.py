#!/usr/bin/env python3
"""Writes the keyword method texts of the "Delineation by Keywords" window
into data/: the seven guide files, one file per sign, per house and per
planet. All sentences are this program's own. Lines end in CR LF, no line
is longer than 72 characters. Running it again writes the same bytes."""
import os
import sys
import textwrap

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")


def para(text):
    return textwrap.wrap(" ".join(text.split()), 72)


def write(name, blocks):
    lines = []
    for b in blocks:
        if isinstance(b, list):
            lines.extend(b)
        else:
            lines.extend(para(b))
        lines.append("")
    with open(os.path.join(OUT, name), "wb") as f:
        f.write("".join(l + "\r\n" for l in lines).encode("ascii"))


GUIDES = {
    "INTRO1.TXT": ["THE KEYWORD METHOD",
        "A chart is read like a set of short sentences. Each planet is a subject that says WHAT acts: a "
        "drive, a need or a part of the person. Each sign is the manner that says HOW the planet acts. Each "
        "house is the field of life that says WHERE it acts. Each aspect says how two planets MEET.",
        "Learn one or two keywords for every planet, sign, house and aspect. Then join them: the Moon "
        "(feelings) in Virgo (carefully) in the 6th house (at work) reads: the person's feelings show "
        "carefully at work. Such a sentence is only a start, but it is always a true start."],
    "INTRO2.TXT": ["THE STEPS",
        "1. Write down each planet with its sign and house.",
        "2. For each planet, form the sentence: planet keyword, sign keyword, house keyword.",
        "3. List the aspects. For each one, join the two planet keywords with the aspect's keyword.",
        "4. Look for themes that repeat: a sign, a house or a planet named by several sentences.",
        "5. Begin the reading with the Sun, the Moon and the rising sign, then add the rest in the order "
        "of their weight in the chart.",
        "6. Sum up in a few lines what the sentences say together."],
    "GENERAL.TXT": ["GENERAL NOTES",
        "Keywords are handles, not verdicts. A planet in a hard sign or house is not bad, it works with "
        "more effort. Always read a factor in the light of the whole chart.",
        "When two sentences seem to disagree, both are true: the person lives the tension between them. "
        "When several sentences agree, that theme is strong and easy to see in the person's life.",
        "Fast planets (Moon, Mercury, Venus, Mars) speak of daily life; slow planets (Saturn to Pluto) of "
        "a generation and of long phases, unless they touch the Sun, the Moon or an angle."],
    "KEY.TXT": ["THE KEY",
        ["PLANET = WHAT      SIGN = HOW      HOUSE = WHERE      ASPECT = MEETING",
         "",
         "Sun      the will, the self       Moon     feelings, habits",
         "Mercury  the mind, speech         Venus    love, values",
         "Mars     drive, action            Jupiter  growth, trust",
         "Saturn   duty, limits             Uranus   change, freedom",
         "Neptune  dreams, longing          Pluto    renewal, power",
         "",
         "Conjunction  blends    Sextile     helps     Trine       eases",
         "Square       tests     Opposition  balances  Quincunx    adjusts"]],
    "EXAMPLE1.TXT": ["AN EXAMPLE CHART",
        "Take an invented chart: the Sun in Leo in the 10th house, the Moon in Cancer in the 9th house, "
        "Mars in Capricorn in the 3rd house, Libra rising, and the Sun square Saturn in Scorpio in the "
        "1st house.",
        "The Sun (the will) in Leo (warmly, proudly) in the 10th (in the career) reads: the person wants "
        "to shine warmly and proudly in public life.",
        "The Moon (feelings) in Cancer (protectively) in the 9th (in beliefs and travel) reads: the person "
        "feels at home in study and faraway places, and guards her beliefs.",
        "Mars (drive) in Capricorn (patiently, with a plan) in the 3rd (in speech and learning) reads: the "
        "person argues with patience and learns step by step.",
        "The Sun square Saturn: the will is tested by duty. Success in the career comes late and through "
        "hard work, but it lasts."],
    "EXAMPLE2.TXT": ["SUMMARY OF THE EXAMPLE",
        "The example chart shows a person who wants to be seen and to lead (Sun in Leo in the 10th), whose "
        "feelings find a home in learning and faraway places (Moon in the 9th) and who works towards her "
        "goals with a plan (Mars in Capricorn). The square to Saturn slows her rise and makes her earn it. "
        "Together: a proud, warm and patient person whose public standing grows with the years."],
    "ASPECTS.TXT": ["THE ASPECTS",
        "An aspect is an angle between two planets. Its keyword tells how the two drives meet. Join the "
        "two planet keywords with it: Venus (love) trine Jupiter (growth) reads: love grows easily.",
        ["Conjunction    0 degrees    the two blend into one force",
         "Semi-sextile  30 degrees    a slight link that grows with care",
         "Semi-square   45 degrees    friction that pushes to act",
         "Sextile       60 degrees    an opportunity to be taken",
         "Square        90 degrees    a test that builds strength",
         "Trine        120 degrees    ease, a gift that flows",
         "Sesquisquare 135 degrees    agitation, restless effort",
         "Quincunx     150 degrees    adjustment between two needs",
         "Opposition   180 degrees    awareness through the other",
         "Parallel     same declination   the two act as if joined"]],
}

SIGNS = [
    ("ARI", "ARIES", "boldly, first, with haste", "fire", "cardinal", "Mars"),
    ("TAU", "TAURUS", "steadily, with patience and for keeps", "earth", "fixed", "Venus"),
    ("GEM", "GEMINI", "curiously, quickly and with words", "air", "common", "Mercury"),
    ("CAN", "CANCER", "protectively, with feeling and memory", "water", "cardinal", "the Moon"),
    ("LEO", "LEO", "warmly, proudly and generously", "fire", "fixed", "the Sun"),
    ("VIR", "VIRGO", "carefully, precisely and to be of use", "earth", "common", "Mercury"),
    ("LIB", "LIBRA", "fairly, gracefully and together with others", "air", "cardinal", "Venus"),
    ("SCO", "SCORPIO", "intensely, secretly and in depth", "water", "fixed", "Pluto and Mars"),
    ("SAG", "SAGITTARIUS", "hopefully, freely and looking far", "fire", "common", "Jupiter"),
    ("CAP", "CAPRICORN", "patiently, with a plan and for the long run", "earth", "cardinal", "Saturn"),
    ("AQU", "AQUARIUS", "independently, inventively and for the group", "air", "fixed", "Uranus and Saturn"),
    ("PIS", "PISCES", "softly, with sympathy and imagination", "water", "common", "Neptune and Jupiter"),
]

HOUSES = [
    ("1st", "in the self, the body and the first impression"),
    ("2nd", "in money, possessions and what the person values"),
    ("3rd", "in speech, letters, learning, siblings and short trips"),
    ("4th", "in the home, the family and the roots"),
    ("5th", "in love affairs, children, play and creative work"),
    ("6th", "in daily work, routine, health and service"),
    ("7th", "in marriage, partners and open dealings with others"),
    ("8th", "in shared money, debts, crises and renewal"),
    ("9th", "in beliefs, higher study, law and long journeys"),
    ("10th", "in the career, the reputation and public life"),
    ("11th", "in friends, groups, hopes and wishes"),
    ("12th", "in seclusion, hidden matters and quiet help to others"),
]

PLANETS = [
    ("The_Sun", "THE SUN", "the will, the self and the wish to shine", "Leo"),
    ("Moo", "THE MOON", "feelings, habits and the need for care", "Cancer"),
    ("Mer", "MERCURY", "the mind, speech and trade", "Gemini and Virgo"),
    ("Ven", "VENUS", "love, beauty and what is valued", "Taurus and Libra"),
    ("Mar", "MARS", "drive, courage and desire", "Aries"),
    ("Jup", "JUPITER", "growth, trust and good fortune", "Sagittarius"),
    ("Sat", "SATURN", "duty, limits and lasting work", "Capricorn"),
    ("Ura", "URANUS", "change, freedom and the new", "Aquarius"),
    ("Nep", "NEPTUNE", "dreams, longing and compassion", "Pisces"),
    ("Plu", "PLUTO", "deep change, power and renewal", "Scorpio"),
]


def main():
    for name, blocks in GUIDES.items():
        write(name, blocks)
    for short, name, how, element, quality, ruler in SIGNS:
        write(short + ".TXT", [name + " - HOW",
            f"Keyword: {how}. A planet in {name.capitalize()} acts {how}.",
            f"{name.capitalize()} is a {quality} {element} sign, ruled by {ruler}. "
            f"Join the keyword to the planet and the house: Venus (love) in {name.capitalize()} "
            f"in the 7th house (in marriage) reads: love shows {how.split(',')[0]} in marriage."])
    for n, (label, where) in enumerate(HOUSES, start=1):
        write(f"{n}.TXT", [f"THE {label.upper()} HOUSE - WHERE",
            f"Keyword: {where}. A planet in the {label} house acts {where}.",
            f"Join the keyword to the planet and the sign: Mars (drive) in Aries (boldly) in the {label} "
            f"house reads: the person's drive shows boldly {where.split(',')[0]}."])
    for short, name, what, rules in PLANETS:
        write(short + ".TXT", [f"{name} - WHAT",
            f"Keyword: {what}. {name.title()} says what acts in the sentence of the chart.",
            f"{name.title()} rules {rules}. Join the keyword to the sign and the house: {name.title()} in "
            f"Libra (fairly) in the 7th house (in marriage) reads: {what.split(',')[0]} shows fairly in "
            f"marriage."])


if __name__ == "__main__":
    main()
