/*
 * Fills the fixed name and number tables of the shared CoreState; nothing here keeps state of its
 * own. SizeSharedArrays must run first, because it blanks the point names and zeroes the cosmodyne
 * house tables that FillNameTables then fills. FillNameTables calls FillPointNames for the names
 * that depend on option 15, and that part can be run again by itself when the option changes.
 * Several tables are one long text cut into cells of equal width, so a name is found by its
 * position and the padding blanks count.
 */
#include "core/NameTables.h"

namespace core {

bool PointThirteenIsApogee(float option15)
{
    return option15 != 0.0f;
}

void SizeSharedArrays(CoreState& s)
{
    for (PointArray* a : {&s.WorkLongitude, &s.WorkDeclination, &s.WorkSpeed, &s.NatalSpeed, &s.NatalLongitude,
                          &s.NatalDeclination, &s.ProgLongitude, &s.ProgDeclination, &s.TransitLongitude,
                          &s.TransitDeclination, &s.InnerLongitude})
        a->assign(kPointArraySize, 0.0);
    s.SortHouse.assign(33, 0.0);
    s.PointName = QStringList(kPointArraySize, QString());
    s.GridPointName = QStringList(kPointArraySize, QString());
    s.PointName9 = QStringList(15, QString());
    s.CosmoCuspPower.fill(0.0f);
    s.CosmoPowerFalloff.fill(0.0f);
}

void FillPointNames(CoreState& s, float option15)
{
    const bool apogee = PointThirteenIsApogee(option15);

    // Each name takes ten characters, so name n begins at 10 * (n - 1): point 13 at 120. Both
    // forms of the second half keep that width, or CHIRON and the names between would shift when
    // the option changes.
    s.PlanetNamesText = QStringLiteral("SUN       MERCURY   VENUS     MARS      JUPITER   SATURN    URANUS    NEPTUNE   ")
        + (apogee ? QStringLiteral("PLUTO     MOON      N. NODE   S. NODE   BML       ASC       MC        CHIRON    ")
                  : QStringLiteral("PLUTO     MOON      N. NODE   S. NODE   Part F.   ASC       MC        CHIRON    "));
    static const char* const pointNames[17] = {"",        "SUN",     "MERCURY", "VENUS",   "MARS",    "JUPITER",
                                               "SATURN",  "URANUS",  "NEPTUNE", "PLUTO",   "MOON",    "N. NODE",
                                               "S. NODE", "",        "ASC",     "MC ",     "CHIRON "};
    // The list is made anew, so a second call leaves no name from the former option. Entry 13 is
    // blank in the table and set after the loop.
    s.PointName = QStringList(kPointArraySize, QString());
    for (int i = 1; i <= 16; ++i)
        s.PointName[i] = QString::fromLatin1(pointNames[i]);
    s.PointName[13] = apogee ? QStringLiteral("BML") : QStringLiteral("Part F.");

    // Here every filled name is padded to nine characters; entry 12 stays empty.
    static const char* const pointNames9[15] = {"",          "SUN      ", "MERCURY  ", "VENUS    ", "MARS     ",
                                                "JUPITER  ", "SATURN   ", "URANUS   ", "NEPTUNE  ", "PLUTO    ",
                                                "MOON     ", "NN       ", "",          "",          "ASCENDANT"};
    s.PointName9 = QStringList(15, QString());
    for (int i = 1; i <= 14; ++i)
        s.PointName9[i] = QString::fromLatin1(pointNames9[i]);
    s.PointName9[13] = apogee ? QStringLiteral("BML      ") : QStringLiteral("PART F.  ");
}

void FillNameTables(CoreState& s, float option15)
{
    constexpr float cuspPower[13] = {0, 15, 8.5f, 8, 14, 7.5f, 7, 14.5f, 10.9f, 10, 15, 11.9f, 9.3f};
    constexpr float falloff[13] = {0, 2, 0.5f, 0.5f, 2, 0.5f, 0.5f, 2, 0.9f, 0.7f, 2, 1, 0.7f};
    for (int h = 0; h <= 12; ++h) {
        s.CosmoCuspPower[static_cast<size_t>(h)] = cuspPower[h];
        s.CosmoPowerFalloff[static_cast<size_t>(h)] = falloff[h];
    }

    s.SignAbbrevText = QStringLiteral("ARITAUGEMCANLEOVIRLIBSCOSAGCPRAQUPIS");
    // Four characters a house, beginning with the 10th: the 1st house stands at offset 12, with a
    // leading blank.
    s.HouseNamesText = QStringLiteral("10TH11TH12TH 1ST 2ND 3RD 4TH 5TH 6TH 7TH 8TH 9TH    ");
    // Cells of twelve characters, the first one blank. Cell k, counted from 1, goes with
    // AspectAngle[k]: trine is cell 5, at offset 48, and AspectAngle[5] is 120.
    s.AspectNamesText = QStringLiteral("            conjunct    sextile     square      trine       ")
        + QStringLiteral("opposite    PARALLEL    s.sextile   s.square    ses.square  ")
        + QStringLiteral("quincunx    s.quintile  nonagen     quintile    trecile     ")
        + QStringLiteral("bi-quintile ") + QStringLiteral("septile").leftJustified(12, QLatin1Char(' '));

    FillPointNames(s, option15);

    constexpr int angles[18] = {0, 0, 0, 60, 90, 120, 180, 0, 30, 45, 135, 150, 36, 40, 72, 108, 144, 51};
    for (int k = 0; k <= 17; ++k)
        s.AspectAngle[static_cast<size_t>(k)] = angles[k];

    s.WorkRetroFlags = QString(16, QLatin1Char(' '));
    s.WorkHouseText = HouseTextPlaceholder();

    // The order differs from PointName: entry 2 is the Moon here and Mercury there, so an index
    // for one list must not be used in the other.
    static const char* const gridNames[17] = {"",       "Sun",    "Moon",    "Mercury", "Venus", "Mars",
                                              "Jupiter", "Saturn", "Uranus",  "Neptune", "Pluto", "N_Node",
                                              "S_Node", "P_of_F", "Asc",     "M_Heaven", "Chiron"};
    s.GridPointName = QStringList(kPointArraySize, QString());
    for (int i = 1; i <= 16; ++i)
        s.GridPointName[i] = QString::fromLatin1(gridNames[i]);
}

void FillDaysInMonth(CoreState& s)
{
    constexpr int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 0; m <= 12; ++m)
        s.DaysInMonth[static_cast<size_t>(m)] = days[m];
}

} // namespace core
