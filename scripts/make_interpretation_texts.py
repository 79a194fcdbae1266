#!/usr/bin/env python3
"""Writes the interpretation texts of the natal report into data/.

Run from the top of the tree:  python3 scripts/make_interpretation_texts.py

The texts are built from the tables below, which are our own writing: a
principle for every chart point, a manner for every sign, a field of life
for every house and a tone for every aspect word. The script writes:

  ASCSIGN.TXT SIGN.TXT HOUSE.TXT ASPECT.TXT CLOSING.TXT  whole texts
  RISING.TXT                    "ARIES rising" .. "PISCES rising"
  SIGN_ARI.TXT .. SIGN_PIS.TXT  "SUN in" .. "MOON in" for the ten planets
  SIGN_Cap.TXT                  the same bytes as SIGN_CPR.TXT
  HOUSE_1.TXT .. HOUSE_12.TXT   "SUN in" .. "MOON in"
  Sun.TXT .. Asc.TXT            "<first> <words> <second>" for every later
                                grid point up to M_Heaven and every word form

A section is its key line, a few plain sentences and a line holding "*".
Lines end in CR LF. The output depends on nothing but this file, so every
run writes the same bytes. The script checks that no line but a key line
begins with a key of its file.
"""
import os
import sys
import textwrap

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
WIDTH = 74

# ---------------------------------------------------------------- points
# Grid order: 1 Sun, 2 Moon, 3 Mercury .. 10 Pluto, 11 N_Node, 12 S_Node,
# 13 P_of_F, 14 Asc, 15 M_Heaven. Each: file/key name, the name as it reads
# in a sentence, the principle, the field it speaks for, and what it asks
# of the person; for the aspects a short name of the principle and the
# domain of life it rules.
GRID = [
    None,
    ("Sun", "the Sun", "the sense of self and of purpose", "identity and will",
     "to live by a purpose of one's own", "the will", "self-expression"),
    ("Moon", "the Moon", "the emotional nature, with its moods and habits,", "feelings and needs",
     "to feel safe and cared for", "the feelings", "the emotional life"),
    ("Mercury", "Mercury", "the thinking and speaking mind", "thought, speech and learning",
     "to understand and to be understood", "the mind", "communication"),
    ("Venus", "Venus", "the capacity for affection and for enjoying beauty", "love, taste and values",
     "to love and to be valued", "affection", "relationships"),
    ("Mars", "Mars", "the will to act, with its drive and courage,", "energy, desire and effort",
     "to act and to win", "drive", "action"),
    ("Jupiter", "Jupiter", "the urge to grow, to trust and to widen one's horizon",
     "growth, faith and generosity", "to grow and to find meaning", "the urge to grow", "growth"),
    ("Saturn", "Saturn", "the sense of duty, of limits and of structure", "discipline, patience and responsibility",
     "to build what lasts", "the sense of duty", "responsibility"),
    ("Uranus", "Uranus", "the need for freedom and for change", "independence, invention and surprise",
     "to be free and to be oneself", "the need for freedom", "independence"),
    ("Neptune", "Neptune", "the imagination, with its longing for an ideal,", "dreams, sensitivity and belief",
     "to merge with something larger", "imagination", "the inner life of dreams"),
    ("Pluto", "Pluto", "the power to transform and to renew", "depth, power and change at the root",
     "to go to the heart of things", "the power to transform", "deep change"),
    ("N_Node", "the North Node", "the direction of growth in this life", "new growth and future aims",
     "to move towards what is unfamiliar", "the path of growth", "future growth"),
    ("S_Node", "the South Node", "the store of familiar habits carried in from the past", "old skills and old patterns",
     "to fall back on what is known", "old habits", "old patterns"),
    ("P_of_F", "the Part of Fortune", "the point of natural ease and well-being", "contentment and good fortune",
     "to find where life flows easily", "natural ease", "well-being"),
    ("Asc", "the Ascendant", "the outward manner and the first impression", "self-presentation and approach",
     "to meet the world in one's own way", "the outward manner", "self-presentation"),
    ("M_Heaven", "the Midheaven", "the calling and the public standing", "career, reputation and aims",
     "to be recognised for one's work", "the calling", "career"),
]

# The names by which the key lines spell the second point: the Ascendant is
# written out, so "Sun trine Asc" (the report) and "Sun harmonizing with
# Ascendant" (the meanings window) find the same section.
def key_partner(e):
    name = GRID[e][0]
    return "Ascendant" if name == "Asc" else name

# A short remark after the key line for the points whose file names are
# abbreviations.
KEY_REMARK = {"N_Node": " (North Node)", "S_Node": " (South Node)", "P_of_F": " (Part of Fortune)",
              "M_Heaven": " (Midheaven)"}

# ---------------------------------------------------------------- planets
# Points 1 to 10 in the chart order of the report's sign and house texts.
# Each: PointName, the name in a sentence.
PLANETS = [
    ("SUN", "the Sun", 1), ("MOON", "the Moon", 2), ("MERCURY", "Mercury", 3), ("VENUS", "Venus", 4),
    ("MARS", "Mars", 5), ("JUPITER", "Jupiter", 6), ("SATURN", "Saturn", 7), ("URANUS", "Uranus", 8),
    ("NEPTUNE", "Neptune", 9), ("PLUTO", "Pluto", 10),
]
# How long a planet's sign is shared with others born near the same time.
GENERATIONAL = {"URANUS", "NEPTUNE", "PLUTO"}

# ---------------------------------------------------------------- signs
# Name, code of SignAbbrevText, manner, gift, caution.
SIGNS = [
    ("Aries", "ARI", "directly, quickly and with courage", "initiative and honesty", "impatience"),
    ("Taurus", "TAU", "steadily, patiently and with an eye to what lasts", "constancy and practical sense",
     "stubbornness"),
    ("Gemini", "GEM", "with curiosity, wit and a love of variety", "versatility and quickness", "restlessness"),
    ("Cancer", "CAN", "protectively, with feeling and with a long memory", "care and loyalty", "moodiness"),
    ("Leo", "LEO", "warmly, generously and with a wish to be seen", "warmth and confidence", "vanity"),
    ("Virgo", "VIR", "carefully, modestly and with an eye for detail", "discernment and skill", "worry"),
    ("Libra", "LIB", "with tact, fairness and a wish for harmony", "balance and grace", "indecision"),
    ("Scorpio", "SCO", "intensely, privately and with great persistence", "depth and resolve", "jealousy"),
    ("Sagittarius", "SAG", "openly, hopefully and with a wish to explore", "breadth of view and good humour",
     "carelessness"),
    ("Capricorn", "CPR", "prudently, patiently and with ambition", "discipline and staying power", "coldness"),
    ("Aquarius", "AQU", "independently, with some detachment and a concern for the group",
     "originality and fairness", "aloofness"),
    ("Pisces", "PIS", "gently, intuitively and with compassion", "sympathy and imagination", "escapism"),
]

# ---------------------------------------------------------------- houses
# Field of life, and a note on how the house tends to be lived.
HOUSES = [
    None,
    ("the self, the body and the way one meets the world",
     "What happens here is easily seen by others and shapes how the person is known."),
    ("money, possessions and personal values",
     "Earning, keeping and spending become a way of learning what really matters."),
    ("communication, learning, brothers and sisters, and the near surroundings",
     "Everyday talk, letters, short journeys and study carry much of this energy."),
    ("home, family, roots and the private life",
     "The early home and the home one makes later are where this is felt most."),
    ("creativity, pleasure, romance and children",
     "Play, self-expression and the things one loves to do bring it out."),
    ("daily work, service, habits and health",
     "Routines and useful work are where it is put to the test day by day."),
    ("partnership, marriage and open dealings with others",
     "It is met above all through the people one chooses to stand beside."),
    ("shared resources, intimacy, crisis and renewal",
     "Joint finances, deep bonds and times of change call on it most."),
    ("higher learning, long journeys, beliefs and the search for meaning",
     "Study, travel and questions of philosophy give it room to grow."),
    ("career, reputation and one's standing in the world",
     "It tends to show in the work one is known for and in public life."),
    ("friends, groups, hopes and wishes",
     "Friendships, shared causes and plans for the future carry it forward."),
    ("solitude, hidden matters, retreat and quiet service",
     "Much of it works behind the scenes, in reflection and in help given without notice."),
]
ORDINALS = [None, "1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th", "11th", "12th"]

# ---------------------------------------------------------------- aspects
# The word forms of the report's keys, with a sentence pattern for each:
# {a} and {b} are the points' names in a sentence, {pa}/{pb} principles,
# {fa}/{fb} fields.
ASPECTS = [
    ("blending with",
     "In this chart {a} blends with {b}: {pa} and {pb} act as one.",
     "Each colours the other, so that matters of {fa} are hard to separate from matters of {fb}.",
     "Used with awareness, this close union tends to become one of the marked strengths of the chart."),
    ("harmonizing with",
     "In this chart {a} is in harmony with {b}: {pa} and {pb} tend to support each other.",
     "Talents in {fa} and in {fb} come together with little effort.",
     "What comes so easily is not always put to full use, so it is worth developing on purpose."),
    ("discordant to",
     "In this chart {a} stands in discord with {b}: {pa} and {pb} tend to pull in different directions.",
     "The strain shows in matters of {fa} and of {fb}, often as a choice that seems to demand one side or the other.",
     "Faced rather than avoided, this tension can become a spur to effort and growth."),
    ("sextile",
     "In this chart {a} forms a sextile with {b}, an aspect of opportunity between {pa} and {pb}.",
     "Chances tend to open where {fa} and {fb} can work together.",
     "The aspect rewards a little initiative; left alone, its openings may pass unnoticed."),
    ("trine",
     "In this chart {a} forms a trine with {b}, an easy and flowing aspect between {pa} and {pb}.",
     "Gifts in {fa} and {fb} tend to feel natural and to bring some good fortune.",
     "Because it asks for so little, the trine works best when it is given a purpose."),
    ("square",
     "In this chart {a} forms a square with {b}, an aspect of challenge between {pa} and {pb}.",
     "Friction tends to arise where {fa} meets {fb}, and it pushes for action.",
     "Over the years this pressure often builds real strength and practical skill."),
    ("opposite",
     "In this chart {a} stands opposite {b}, so that {pa} and {pb} face each other across the chart.",
     "Questions of {fa} and of {fb} tend to be met through other people and through a search for balance.",
     "Seeing both sides, rather than swinging between them, is the lesson this aspect tends to bring."),
]

# ---------------------------------------------------------------- whole texts
WHOLE = {
    "ASCSIGN.TXT": [
        "THE RISING SIGN",
        "",
        "The rising sign, or Ascendant, is the sign of the zodiac that was coming up over the eastern horizon "
        "at the moment of birth. It changes about every two hours, so it depends on the exact time and place "
        "of birth more than any other factor in the chart.",
        "",
        "The Ascendant describes the outward manner: the way a person meets new situations, the first "
        "impression given to others and, to some degree, the style of the body and its movements. It is the "
        "doorway through which the rest of the chart is expressed.",
    ],
    "SIGN.TXT": [
        "THE PLANETS IN THE SIGNS",
        "",
        "Each planet stands for one part of the personality, and the sign it occupies describes the manner in "
        "which that part tends to work. The Sun shows the sense of self, the Moon the feelings, Mercury the "
        "mind, Venus affection and taste, Mars the drive to act. Jupiter and Saturn describe growth and "
        "limits, and the outer planets Uranus, Neptune and Pluto stay in one sign for years, so they speak "
        "more of a generation than of a single person.",
        "",
        "Read the paragraphs that follow as descriptions of tendencies. Other factors in the chart may "
        "strengthen, soften or contradict any one of them.",
    ],
    "HOUSE.TXT": [
        "THE PLANETS IN THE HOUSES",
        "",
        "The twelve houses divide the sky of the birth place into fields of everyday life: the self, money, "
        "communication, home, creativity, work, partnership, shared resources, beliefs, career, friendship "
        "and the hidden life. A planet in a house shows where its energy is most likely to be used and "
        "noticed.",
        "",
        "The houses depend on the time and place of birth and on the house system chosen in the Houses menu, "
        "so a planet near the border of two houses may belong to either.",
    ],
    "ASPECT.TXT": [
        "THE ASPECTS",
        "",
        "Aspects are the angles that the planets form with one another. They show how the different parts "
        "of the personality get along. A conjunction blends two principles into one; the sextile and the "
        "trine let them work together with ease; the square and the opposition bring tension, which can be "
        "uncomfortable but is often the source of drive and achievement.",
        "",
        "Only the aspects found within the orbs of the natal orb file are described here. An aspect that is "
        "close to exact tends to be felt more strongly than a wide one.",
    ],
    "CLOSING.TXT": [
        "CLOSING WORDS",
        "",
        "This report has described the chart one factor at a time. A real person is more than the sum of "
        "these paragraphs: the factors mix, and some of them will fit better than others. Keep what rings "
        "true, question what does not, and remember that a chart describes possibilities, not a fixed fate.",
        "",
        "Thank you for using Kestrune.",
    ],
}


def wrap(text):
    return textwrap.wrap(text, WIDTH, break_long_words=False, break_on_hyphens=False) or [""]


def cap(s):
    return s[0].upper() + s[1:]


def section(key_line, sentences):
    lines = [key_line]
    lines += wrap(" ".join(cap(s) for s in sentences))
    lines.append("*")
    lines.append("")
    return lines


def rising_sections():
    out = []
    for name, _code, manner, gift, caution in SIGNS:
        out += section(
            f"{name.upper()} rising",
            [f"with {name} rising, the Ascendant gives a manner that meets life {manner}.",
             f"others tend to notice {gift} first, often before they know anything else about the person.",
             f"the weak side of {name} on the Ascendant is {caution}, which is easier to manage once it is "
             "recognised."])
    return out


def sign_sections(sign):
    name, _code, manner, gift, caution = sign
    out = []
    for key, said, grid in PLANETS:
        _file, _s, principle, field, need, _short, _domain = GRID[grid]
        text = [f"with {said} in {name}, {principle} tends to express itself {manner}.",
                f"in matters of {field} this placement favours {gift}, and the need {need} is met in "
                f"the manner of {name}."]
        if key in GENERATIONAL:
            text.append(f"{said} stays in {name} for years, so this placement is shared by many people born "
                        "around the same time and is felt most where it touches the personal planets.")
        else:
            text.append(f"the tendency to watch for is {caution}, which loses much of its hold once it is seen "
                        "clearly.")
        out += section(f"{key} in {name}", text)
    return out


def house_sections(h):
    field, note = HOUSES[h]
    out = []
    for key, said, grid in PLANETS:
        _file, _s, principle, pfield, need, _short, _domain = GRID[grid]
        out += section(
            f"{key} in the {ORDINALS[h]} house",
            [f"with {said} in the {ORDINALS[h]} house, {principle} finds its main outlet in matters of {field}.",
             f"this is where questions of {pfield} tend to be met most directly, and where the need {need} "
             "looks for its chance.",
             note])
    return out


def aspect_sections(i):
    first = GRID[i]
    out = []
    for e in range(i + 1, 16):
        second = GRID[e]
        partner = key_partner(e)
        remark = KEY_REMARK.get(second[0], "")
        for words, s1, s2, s3 in ASPECTS:
            values = dict(a=first[1], b=second[1], pa=first[5], pb=second[5], fa=first[6], fb=second[6])
            out += section(f"{first[0]} {words} {partner}{remark}",
                           [s1.format(**values), s2.format(**values), s3])
    return out


def check(name, lines, keys):
    """Every key finds its own key line first, no other line begins with a
    key of the file, and no 10 empty lines stand in a row."""
    starts = {i for i, line in enumerate(lines) if line and (i == 0 or (lines[i - 1] == "" and lines[i - 2] == "*"))}
    for i, line in enumerate(lines):
        if i in starts:
            continue
        stripped = line.lstrip(" ").lower()
        for key in keys:
            if stripped.startswith(key.lower()):
                sys.exit(f"{name}, line {i + 1}: {line!r} begins with the key {key!r}")
    for key, own in keys.items():
        first = next(i for i, line in enumerate(lines) if line.lstrip(" ").lower().startswith(key.lower()))
        if lines[first] != own:
            sys.exit(f"{name}: the key {key!r} finds {lines[first]!r} before {own!r}")
    run = 0
    for line in lines:
        run = run + 1 if line == "" else 0
        if run >= 10:
            sys.exit(f"{name}: 10 empty lines in a row")


def write(name, lines):
    data = "".join(line + "\r\n" for line in lines).encode("utf-8")
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)
    return data


def main():
    for name, paragraphs in WHOLE.items():
        lines = []
        for p in paragraphs:
            lines += wrap(p) if p else [""]
        write(name, lines)

    lines = rising_sections()
    check("RISING.TXT", lines, {f"{s[0].upper()} rising": f"{s[0].upper()} rising" for s in SIGNS})
    write("RISING.TXT", lines)

    for sign in SIGNS:
        lines = sign_sections(sign)
        check(f"SIGN_{sign[1]}", lines, {f"{key} in": f"{key} in {sign[0]}" for key, _s, _g in PLANETS})
        data = write(f"SIGN_{sign[1]}.TXT", lines)
        if sign[1] == "CPR":
            write("SIGN_Cap.TXT", lines)
            assert open(os.path.join(OUT, "SIGN_Cap.TXT"), "rb").read() == data

    for h in range(1, 13):
        lines = house_sections(h)
        check(f"HOUSE_{h}", lines,
              {f"{key} in": f"{key} in the {ORDINALS[h]} house" for key, _s, _g in PLANETS})
        write(f"HOUSE_{h}.TXT", lines)

    for i in range(1, 15):
        lines = aspect_sections(i)
        keys = {}
        for e in range(i + 1, 16):
            for a in ASPECTS:
                own = f"{GRID[i][0]} {a[0]} {key_partner(e)}{KEY_REMARK.get(GRID[e][0], '')}"
                keys[f"{GRID[i][0]} {a[0]} {GRID[e][0]}"] = own
                keys[f"{GRID[i][0]} {a[0]} {key_partner(e)}"] = own
        check(f"{GRID[i][0]}.TXT", lines, keys)
        write(f"{GRID[i][0]}.TXT", lines)


if __name__ == "__main__":
    main()
