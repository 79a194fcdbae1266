/*
 * Supplies a grid of astrological keywords and the explanatory text behind each of its labels.
 * KeywordGridCell turns a row and column into a label, and KeywordTopicText takes such a label
 * back and looks it up by its spelling, not by its position. Planets and signs get a composed text
 * with three labelled qualities, most other labels a fixed text, and the aspects a two-column
 * table built on demand. Every label that is not blank has a text, a match that must be kept by
 * hand between the grid and the tables. All of the data is constant, so calls may come in any
 * order.
 */
#include "reports/KeywordGrid.h"

#include <QStringList>

namespace reports {
namespace {

// Columns hold planets, signs, houses and, in the last, elements, qualities and general topics;
// the first column ends with two topics that are no planets. The empty strings are spacers between
// the groups of the last column. Each label must be spelled exactly as its name in the tables
// below, or its topic text comes back empty. More rows than kKeywordGridRows do not compile, while
// fewer would leave null pointers in the rest.
const char* const kCells[kKeywordGridRows][kKeywordGridColumns] = {
    {"Sun", "Aries", "1st house", "Fire"},
    {"Moon", "Taurus", "2nd house", "Earth"},
    {"Mercury", "Gemini", "3rd house", "Air"},
    {"Venus", "Cancer", "4th house", "Water"},
    {"Mars", "Leo", "5th house", ""},
    {"Jupiter", "Virgo", "6th house", "Cardinal"},
    {"Saturn", "Libra", "7th house", "Fixed"},
    {"Uranus", "Scorpio", "8th house", "Common"},
    {"Neptune", "Sagittarius", "9th house", ""},
    {"Pluto", "Capricorn", "10th house", "General 1"},
    {"Aspects", "Aquarius", "11th house", "General 2"},
    {"Symbolism", "Pisces", "12th house", "General 3"},
};

// Line end of all the composed texts; two in a row make a blank line between paragraphs.
const QString kCrLf = QStringLiteral("\r\n");

// One planet or sign. Both kinds share the last three fields, which Labelled prints the same way,
// but text is used differently: a planet's stands alone, a sign's completes a sentence.
struct Qualities {
    const char* name;
    const char* text;    // the description (planet) or the house affairs (sign)
    const char* best;
    const char* worst;
    const char* series;
};

// Found by name, so the order here is free. The strings are read with fromLatin1, one character
// per byte: keep them plain ASCII, since an accented letter stored as UTF-8 would show as two
// wrong characters.
const Qualities kPlanets[] = {
    {"Sun",
     "The Sun is the heart of the chart: the will, the vitality and the wish to shine. Its house shows "
     "where the person wants to be seen and to lead, and its sign how that is done.",
     "Rulership", "Dictativeness", "Power"},
    {"Moon",
     "The Moon is feeling, habit and the need to be cared for and to care. It shows how the person "
     "responds before thinking, and what makes a place feel like home.",
     "Receptivity", "Moodiness", "Nurture"},
    {"Mercury",
     "Mercury is the mind that names, links and passes things on. Look to it for how the person learns, "
     "talks, trades and finds a way through details.",
     "Adaptability", "Restlessness", "Reason"},
    {"Venus",
     "Venus describes what the person values and is drawn to: beauty, comfort, affection and fair "
     "exchange. Harmony with others is sought where it falls.",
     "Affection", "Indolence", "Harmony"},
    {"Mars",
     "Mars is drive, desire and the courage to act. Where it stands, the person pushes forward, competes "
     "and defends what matters to him or her.",
     "Courage", "Rashness", "Action"},
    {"Jupiter",
     "Jupiter brings growth, trust and the larger view. In its house the person expands, finds meaning and"
     " meets good fortune, often through generosity.",
     "Generosity", "Excess", "Expansion"},
    {"Saturn",
     "Saturn teaches through structure, duty and time. Its house is where patient work and accepted limits"
     " build something that lasts.",
     "Endurance", "Rigidity", "Discipline"},
    {"Uranus",
     "Uranus is the sudden, the original and the urge to be free. The person breaks with custom in its "
     "house and looks for a new way there.",
     "Originality", "Rebelliousness", "Change"},
    {"Neptune",
     "Neptune dissolves borders: it is imagination, longing and compassion. In its house the person "
     "dreams, gives without measure and can lose the firm ground.",
     "Compassion", "Confusion", "Inspiration"},
    {"Pluto",
     "Pluto works slowly and deeply, through hidden forces and renewal. Its house is where the old must "
     "die so that something stronger can grow.",
     "Regeneration", "Compulsion", "Transformation"},
};

// Each text begins in lower case because KeywordTopicText puts "In that house " before it: Aries
// reads "In that house matters are started boldly; ...". A new entry has to read on from those
// words.
const Qualities kSigns[] = {
    {"Aries", "matters are started boldly; the person acts first there and learns by doing.",
     "Initiative", "Impatience", "Beginning"},
    {"Taurus", "the person builds steadily, holds on to what is earned and enjoys what the senses give.",
     "Steadiness", "Stubbornness", "Possession"},
    {"Gemini", "questions are asked and answered, news travels, and many threads are kept in hand at once.",
     "Versatility", "Scattering", "Communication"},
    {"Cancer", "the person protects and remembers, and makes a home for those who belong.", "Devotion",
     "Touchiness", "Protection"},
    {"Leo", "life is lived generously and on show: the person creates, plays and wants to be loved for it.",
     "Warmth", "Vanity", "Expression"},
    {"Virgo", "things are sorted and improved, and the person serves with care for the details.",
     "Precision", "Fussiness", "Service"},
    {"Libra", "the person weighs, pairs and seeks balance, and nothing is decided without another's view.",
     "Fairness", "Indecision", "Partnership"},
    {"Scorpio", "feelings run deep and loyalties are strong; the person does not let go easily.", "Intensity",
     "Jealousy", "Depth"},
    {"Sagittarius", "horizons open: the person reaches out, travels in body or mind and looks for a meaning.",
     "Optimism", "Carelessness", "Vision"},
    {"Capricorn", "plans are laid for the long run and the person takes on responsibility willingly.", "Ambition",
     "Coldness", "Achievement"},
    {"Aquarius", "friends, groups and new ideas count; the person thinks freely and plans for the future.",
     "Independence", "Aloofness", "Fellowship"},
    {"Pisces", "boundaries soften: the person feels with others, lets go and gives without asking back.", "Sympathy",
     "Escapism", "Surrender"},
};

// A label whose text is shown exactly as it stands, with no heading or qualities added.
struct OneLine {
    const char* name;
    const char* text;
};

// Holds the houses, elements and qualities as keyword lists, and the longer Symbolism and General
// paragraphs as well. "Aspects" is left out on purpose of the lookup: its text is computed by
// AspectsText.
const OneLine kOneLiners[] = {
    {"1st house", "Self, body, appearance, first impressions, the way of meeting the world"},
    {"2nd house", "Money, possessions, earning power, values, self-worth"},
    {"3rd house", "Siblings, neighbours, short trips, letters, speech, early learning"},
    {"4th house", "Home, family, roots, a parent, property, the end of matters"},
    {"5th house", "Children, romance, pleasure, play, creative work, risk"},
    {"6th house", "Work, daily routine, health, service, employees, small animals"},
    {"7th house", "Marriage, partners, contracts, open rivals, the other person"},
    {"8th house", "Shared money, debts, inheritance, sexuality, crisis and renewal"},
    {"9th house", "Higher learning, long journeys, faith, law, publishing, foreign lands"},
    {"10th house", "Career, standing, reputation, authority, a parent, public life"},
    {"11th house", "Friends, groups, hopes and wishes, gains from work, causes"},
    {"12th house", "Seclusion, hidden matters, hospitals, retreat, self-undoing, charity"},
    {"Fire", "Enthusiastic, active, warm, inspired, impulsive, self-assured"},
    {"Earth", "Practical, steady, patient, sensible, cautious, productive"},
    {"Air", "Thoughtful, sociable, curious, talkative, detached, fair-minded"},
    {"Water", "Feeling, sensitive, intuitive, caring, receptive, private"},
    {"Cardinal", "Starting, enterprising, direct, ambitious, quick to act"},
    {"Fixed", "Lasting, determined, loyal, resistant to change, thorough"},
    {"Common", "Changeable, flexible, adaptable, restless, helpful, many-sided"},
    {"Symbolism",
     "Each planet is a drive that says what acts, each sign is a manner that says how it acts, and each house "
     "is a field of life that says where it acts. The aspects between the planets tell how two drives meet: "
     "easily, with tension or as one. Read together, planet, sign and house make a short sentence about the "
     "person, and the aspects join the sentences into a story."},
    {"General 1",
     "Begin a chart with the Sun, the Moon and the Ascendant: the Sun shows the purpose, the Moon the needs "
     "and the Ascendant the way the person meets the world. Then look at the planet that rules the "
     "Ascendant's sign and the house it stands in, for it colours the whole life."},
    {"General 2",
     "Count the planets by element and by quality. Many planets in one element give its keywords strength, "
     "and an element with none shows something the person must learn or seek in others. The same holds for "
     "the cardinal, fixed and common signs."},
    {"General 3",
     "No single factor decides a chart. Look for themes that repeat: a planet, a sign or a house that is "
     "named several times by different factors. A theme that returns three times is a main thread of the "
     "life, while a factor that stands alone is only a shade."},
};

// Gives three lines with no line end after the last; the caller adds the blank line before them.
// For Mars: "Best quality: Courage", "Worst quality: Rashness", "Thought series: Action".
QString Labelled(const Qualities& q)
{
    return QStringLiteral("Best quality: ") + QString::fromLatin1(q.best) + kCrLf +
           QStringLiteral("Worst quality: ") + QString::fromLatin1(q.worst) + kCrLf +
           QStringLiteral("Thought series: ") + QString::fromLatin1(q.series);
}

// Lays out ten aspects in five rows of two, padded with spaces, so the columns line up only in a
// fixed-width font. Every row ends with a line end, the last one too.
QString AspectsText()
{
    struct Pair {
        const char* name;
        const char* word;
    };
    // left and right are joined by index: row 0 shows Conjunction beside Semi-sextile. Both need
    // as many entries as the loop below counts.
    const Pair left[] = {{"Conjunction", "Emphasis"},
                         {"Sextile", "Opportunity"},
                         {"Trine", "Ease"},
                         {"Semi-square", "Friction"},
                         {"Sesquisquare", "Agitation"}};
    const Pair right[] = {{"Semi-sextile", "Growth"},
                          {"Square", "Challenge"},
                          {"Quincunx", "Adjustment"},
                          {"Opposition", "Awareness"},
                          {"Parallel", "Intensity"}};
    QString text;
    for (int i = 0; i < 5; ++i) {
        // The name is padded to 13, one more than the longest (Sesquisquare, 12), so the equals
        // signs stand under each other. leftJustified does not cut: a longer name would push its
        // row out of line.
        const QString l = QString::fromLatin1(left[i].name).leftJustified(13) + QStringLiteral(" =  ") +
                          QString::fromLatin1(left[i].word);
        const QString r = QString::fromLatin1(right[i].name).leftJustified(13) + QStringLiteral(" =  ") +
                          QString::fromLatin1(right[i].word);
        // The left half is at most 13 + 4 + 11 = 28 characters (Sextile, with "Opportunity"), so
        // padding to 32 leaves at least four spaces before the right half.
        text += l.leftJustified(32) + r + kCrLf;
    }
    return text;
}

} // namespace

// Gives an empty string outside the grid as well as for the two spacer cells (rows 4 and 8 of
// column 3, counted from 0), so a caller cannot tell these apart by the result.
QString KeywordGridCell(int row, int column)
{
    // Must come before the array is read, which checks nothing itself; a row or column of -1 is
    // caught here too.
    if (row < 0 || row >= kKeywordGridRows || column < 0 || column >= kKeywordGridColumns)
        return {};
    return QString::fromLatin1(kCells[row][column]);
}

// Tries planets, signs and fixed texts in turn and returns the first match. The comparison is
// exact and case-sensitive: "Sun" is found, "sun" is not. No name stands in two tables, so the
// order does not affect the result; a name used twice would hide the later entry.
QString KeywordTopicText(const QString& cellText)
{
    // Answers spacer cells at once. No table has an empty name, so the searches would end with the
    // same empty result.
    if (cellText.isEmpty())
        return {};
    for (const Qualities& p : kPlanets)
        if (cellText == QLatin1String(p.name))
            return QString::fromLatin1(p.text) + kCrLf + kCrLf + Labelled(p);
    // For Leo this gives "In the house where Leo rules the cusp is where:", a blank line, "In that
    // house life is lived generously ...", another blank line and the three labelled qualities.
    for (const Qualities& s : kSigns)
        if (cellText == QLatin1String(s.name))
            return QStringLiteral("In the house where ") + cellText + QStringLiteral(" rules the cusp is where:") +
                   kCrLf + kCrLf + QStringLiteral("In that house ") + QString::fromLatin1(s.text) +
                   kCrLf + kCrLf + Labelled(s);
    for (const OneLine& o : kOneLiners)
        if (cellText == QLatin1String(o.name))
            return QString::fromLatin1(o.text);
    if (cellText == QLatin1String("Aspects"))
        return AspectsText();
    // Reached only by a text that is no label of the grid.
    return {};
}

} // namespace reports
