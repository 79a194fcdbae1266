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

# Each sign: file, heading name, keyword, what the sign does to a planet,
# its element, quality and ruler, and a worked example.
SIGNS = [
    ("ARI", "ARIES", "boldly, first, with haste",
     "A planet here wants to move before anyone else does. It is frank, eager and brave, and it tends to lose "
     "interest once the first excitement has passed.",
     "Aries is a cardinal fire sign, ruled by Mars.",
     "Venus (love) in Aries in the 7th house (in marriage) reads: the person falls in love quickly and says so, "
     "and wants a partner who can keep pace."),
    ("TAU", "TAURUS", "steadily, with patience and for keeps",
     "A planet here takes its time and does not like to be hurried. It trusts the senses, builds slowly and holds "
     "on to what it has made.",
     "Taurus is a fixed earth sign, ruled by Venus.",
     "Mercury (the mind) in Taurus in the 2nd house (in money) reads: the person thinks slowly and soundly about "
     "money, and rarely changes a plan once it is made."),
    ("GEM", "GEMINI", "curiously, quickly and with words",
     "A planet here wants to know, to ask and to pass things on. It is lively and adaptable, and it can scatter "
     "its energy over too many interests.",
     "Gemini is a common air sign, ruled by Mercury.",
     "Mars (drive) in Gemini in the 3rd house (in speech) reads: the person argues fast and well, and fights with "
     "words rather than fists."),
    ("CAN", "CANCER", "protectively, with feeling and memory",
     "A planet here looks after and holds close. It reacts through feeling, remembers old hurts and kindnesses "
     "alike, and needs a safe place to return to.",
     "Cancer is a cardinal water sign, ruled by the Moon.",
     "Jupiter (growth) in Cancer in the 4th house (in the home) reads: the family is a source of good fortune, "
     "and the person's home tends to grow over the years."),
    ("LEO", "LEO", "warmly, proudly and generously",
     "A planet here likes to shine and to be seen. It gives freely, enjoys an audience and can be hurt when its "
     "efforts are not noticed.",
     "Leo is a fixed fire sign, ruled by the Sun.",
     "The Moon (feelings) in Leo in the 5th house (in play and children) reads: the person's feelings come out "
     "in play, in romance and in pride in the children."),
    ("VIR", "VIRGO", "carefully, precisely and to be of use",
     "A planet here sorts, measures and improves. It is modest and skilled, and it can worry about small things "
     "until they grow large.",
     "Virgo is a common earth sign, ruled by Mercury.",
     "Saturn (duty) in Virgo in the 6th house (at work) reads: the person works thoroughly and conscientiously, "
     "and may take on more than a fair share of the chores."),
    ("LIB", "LIBRA", "fairly, gracefully and together with others",
     "A planet here looks for balance and for a partner. It weighs both sides, likes good manners and beauty, "
     "and can hesitate for fear of giving offence.",
     "Libra is a cardinal air sign, ruled by Venus.",
     "The Sun (the will) in Libra in the 10th house (in the career) reads: the person's ambition is best served "
     "by diplomacy, and the career often involves working in pairs or in the arts."),
    ("SCO", "SCORPIO", "intensely, secretly and in depth",
     "A planet here goes below the surface. It feels strongly, keeps its own counsel and does not give up, and "
     "it may hold on to a grudge for a long time.",
     "Scorpio is a fixed water sign, ruled by Pluto and, in the older tradition, by Mars.",
     "Mercury (the mind) in Scorpio in the 8th house (in shared money and crises) reads: the person thinks "
     "penetratingly about what others would rather not discuss, and makes a good investigator."),
    ("SAG", "SAGITTARIUS", "hopefully, freely and looking far",
     "A planet here wants room and a wide view. It is frank, cheerful and restless, and it can promise more "
     "than it has time to keep.",
     "Sagittarius is a common fire sign, ruled by Jupiter.",
     "Venus (love) in Sagittarius in the 9th house (in travel and study) reads: the person may fall in love "
     "abroad or with someone from another culture, and needs a partner who shares a love of ideas."),
    ("CAP", "CAPRICORN", "patiently, with a plan and for the long run",
     "A planet here is serious, practical and ambitious. It accepts hard work and delay, and it may forget to "
     "enjoy the climb.",
     "Capricorn is a cardinal earth sign, ruled by Saturn.",
     "Mars (drive) in Capricorn in the 10th house (in the career) reads: the person works steadily toward the "
     "top and is at home with responsibility."),
    ("AQU", "AQUARIUS", "independently, inventively and for the group",
     "A planet here goes its own way and cares about fairness for all. It is friendly but cool, open to new "
     "ideas and stubborn about its principles.",
     "Aquarius is a fixed air sign, ruled by Uranus and, in the older tradition, by Saturn.",
     "The Moon (feelings) in Aquarius in the 11th house (in friends) reads: the person's emotional home is a "
     "circle of friends, and feelings are shared more easily in a group than alone."),
    ("PIS", "PISCES", "softly, with sympathy and imagination",
     "A planet here dissolves borders. It is gentle, imaginative and compassionate, and it can drift or be "
     "drawn into other people's troubles.",
     "Pisces is a common water sign, ruled by Neptune and, in the older tradition, by Jupiter.",
     "Neptune (dreams) in Pisces in the 12th house (in seclusion) reads: the person needs quiet and solitude to "
     "dream, and finds inspiration in retreat."),
]

# Each house: heading ordinal, keyword, what a planet does there, and a
# worked example.
HOUSES = [
    ("1st", "the self, the body and the first impression",
     "A planet in the 1st house colours the whole personality. It shows in the face and manner and is one of "
     "the first things others notice.",
     "Mars (drive) in Aries (boldly) in the 1st house reads: the person meets the world head-on and looks "
     "energetic, even impatient."),
    ("2nd", "money, possessions and what the person values",
     "A planet in the 2nd house works through earning, owning and spending. It shows what the person values and "
     "how self-worth is built.",
     "Venus (love) in Taurus (steadily) in the 2nd house reads: the person earns steadily, likes beautiful "
     "things and takes good care of them."),
    ("3rd", "speech, letters, learning, siblings and short trips",
     "A planet in the 3rd house lives in everyday talk, study and the neighbourhood. Brothers, sisters and "
     "neighbours play their part in its story.",
     "Mercury (the mind) in Gemini (curiously) in the 3rd house reads: the person is a quick talker and a keen "
     "reader, always on the way somewhere nearby."),
    ("4th", "the home, the family and the roots",
     "A planet in the 4th house belongs to the private life. It describes the early home, one of the parents "
     "and the home the person makes later.",
     "The Moon (feelings) in Cancer (protectively) in the 4th house reads: the person is deeply attached to the "
     "family and feels safe only at home."),
    ("5th", "love affairs, children, play and creative work",
     "A planet in the 5th house seeks joy and self-expression. It shows how the person courts, plays, creates "
     "and enjoys children.",
     "The Sun (the will) in Leo (warmly) in the 5th house reads: the person shines in creative work and in "
     "romance, and loves to be the centre of the game."),
    ("6th", "daily work, routine, health and service",
     "A planet in the 6th house is put to work. It shows the daily round, the care of the body and the way the "
     "person serves others.",
     "Saturn (duty) in Virgo (carefully) in the 6th house reads: the person is a careful, reliable worker who "
     "does well with a steady routine and should not overwork."),
    ("7th", "marriage, partners and open dealings with others",
     "A planet in the 7th house is met through other people. It describes the partner the person looks for and "
     "the way agreements are made.",
     "Venus (love) in Libra (fairly) in the 7th house reads: the person wants a harmonious marriage and tends "
     "to find a partner who is gracious and fair."),
    ("8th", "shared money, debts, crises and renewal",
     "A planet in the 8th house works in depth. It touches money held with others, intimacy, loss and the "
     "strength that comes after a crisis.",
     "Pluto (renewal) in Scorpio (intensely) in the 8th house reads: the person goes through deep changes and "
     "comes out of each one stronger."),
    ("9th", "beliefs, higher study, law and long journeys",
     "A planet in the 9th house reaches for the wider view. It shows what the person believes, studies and "
     "seeks abroad.",
     "Jupiter (growth) in Sagittarius (hopefully) in the 9th house reads: the person grows through travel and "
     "study, and holds a generous philosophy of life."),
    ("10th", "the career, the reputation and public life",
     "A planet in the 10th house stands in public view. It describes the career, the standing the person earns "
     "and the dealings with those in authority.",
     "Saturn (duty) in Capricorn (patiently) in the 10th house reads: the person climbs slowly and surely, and "
     "gains authority with age."),
    ("11th", "friends, groups, hopes and wishes",
     "A planet in the 11th house works among friends and in shared causes. It shows the person's hopes and the "
     "groups that help to reach them.",
     "Uranus (change) in Aquarius (independently) in the 11th house reads: the person has unusual friends and "
     "works for causes that look ahead."),
    ("12th", "seclusion, hidden matters and quiet help to others",
     "A planet in the 12th house works behind the scenes. It may be hard for the person to see, and it is "
     "often expressed in solitude, in dreams or in service given without notice.",
     "Neptune (dreams) in Pisces (softly) in the 12th house reads: the person needs time alone to recover and "
     "may be drawn to quiet, caring work."),
]

# Each planet: file, heading name, keyword, what it stands for, the signs
# it rules, and a worked example.
PLANETS = [
    ("The_Sun", "THE SUN", "the will, the self and the wish to shine",
     "The Sun is the centre of the chart. It shows what the person lives for and where he or she wants to be "
     "recognised.",
     "The Sun rules Leo.",
     "The Sun in Aries (boldly) in the 10th house (in the career) reads: the person wants to lead and to be "
     "first in the chosen work."),
    ("Moo", "THE MOON", "feelings, habits and the need for care",
     "The Moon shows how the person responds before thinking, what brings comfort and how care is given and "
     "received.",
     "The Moon rules Cancer.",
     "The Moon in Taurus (steadily) in the 4th house (in the home) reads: the person needs a settled home and "
     "finds comfort in familiar routines."),
    ("Mer", "MERCURY", "the mind, speech and trade",
     "Mercury shows how the person learns, talks and reasons, and how business and messages are handled.",
     "Mercury rules Gemini and Virgo.",
     "Mercury in Sagittarius (hopefully) in the 9th house (in study) reads: the person thinks in big ideas and "
     "loves to teach and to travel."),
    ("Ven", "VENUS", "love, beauty and what is valued",
     "Venus shows what the person finds beautiful and lovable, how affection is shown and how money is "
     "enjoyed.",
     "Venus rules Taurus and Libra.",
     "Venus in Cancer (protectively) in the 5th house (in romance) reads: the person loves tenderly and "
     "cherishes children and home life."),
    ("Mar", "MARS", "drive, courage and desire",
     "Mars shows how the person goes after what he or she wants, competes and defends, and where energy is "
     "spent.",
     "Mars rules Aries and, in the older tradition, Scorpio.",
     "Mars in Libra (fairly) in the 7th house (in marriage) reads: the person puts energy into partnership and "
     "fights for fair treatment in it."),
    ("Jup", "JUPITER", "growth, trust and good fortune",
     "Jupiter shows where the person expands, is generous and meets luck, and also where he or she may "
     "overdo things.",
     "Jupiter rules Sagittarius and, in the older tradition, Pisces.",
     "Jupiter in Leo (warmly) in the 2nd house (in money) reads: the person earns generously and spends the "
     "same way."),
    ("Sat", "SATURN", "duty, limits and lasting work",
     "Saturn shows where the person meets delay, responsibility and hard lessons, and where something solid is "
     "built with time.",
     "Saturn rules Capricorn and, in the older tradition, Aquarius.",
     "Saturn in Gemini (curiously) in the 3rd house (in learning) reads: the person learns slowly but "
     "thoroughly and weighs every word."),
    ("Ura", "URANUS", "change, freedom and the new",
     "Uranus shows where the person breaks with habit, needs freedom and meets sudden turns. Its sign is shared "
     "by a whole generation; its house is personal.",
     "Uranus rules Aquarius.",
     "Uranus in the 6th house (at work) reads: the person needs a job with variety and may change work "
     "suddenly."),
    ("Nep", "NEPTUNE", "dreams, longing and compassion",
     "Neptune shows where the person idealises, imagines and gives without measure, and where things may be "
     "unclear. Its sign belongs to a generation; its house is personal.",
     "Neptune rules Pisces.",
     "Neptune in the 10th house (in the career) reads: the person is drawn to artistic or caring work, and the "
     "career may take unexpected shapes."),
    ("Plu", "PLUTO", "deep change, power and renewal",
     "Pluto shows where the person meets power, loss and rebirth, and where change goes to the root. Its sign "
     "marks a generation; its house is personal.",
     "Pluto rules Scorpio.",
     "Pluto in the 1st house (in the self) reads: the person has a strong presence and remakes himself or "
     "herself more than once in life."),
]


def main():
    for name, blocks in GUIDES.items():
        write(name, blocks)
    for short, name, how, does, kind, example in SIGNS:
        write(short + ".TXT", [name + " - HOW", f"Keyword: {how}.", does + " " + kind, "Example: " + example])
    for n, (label, where, does, example) in enumerate(HOUSES, start=1):
        write(f"{n}.TXT", [f"THE {label.upper()} HOUSE - WHERE", f"Keyword: {where}.", does, "Example: " + example])
    for short, name, what, does, rules, example in PLANETS:
        write(short + ".TXT", [f"{name} - WHAT", f"Keyword: {what}.", does + " " + rules, "Example: " + example])


if __name__ == "__main__":
    main()
