// The aspect glyph list's text: rows of symbol codes with CR LF.
#include "wheels/AspectList.h"

#include <gtest/gtest.h>

namespace {

using wheels::WheelAspectListInputs;

// Points far apart in longitude and in declination, so that nothing aspects
// until a test puts two points together.
WheelAspectListInputs Quiet(bool dual)
{
    WheelAspectListInputs in;
    in.dual = dual;
    // Checked by hand: no two of these (nor one against another plus 1.3)
    // lie within 0.05 degree of an aspect angle.
    const double spread[17] = {0,     41.65, 112.22, 31.55, 278.07, 295.0,  112.64, 46.73, 29.51,
                               88.15, 30.36, 154.31, 207.71, 88.34, 22.12, 252.22, 17.29};
    for (int p = 1; p <= 16; ++p) {
        in.outerLongitude[p] = spread[p];
        in.innerLongitude[p] = spread[p] + 1.3;
        // Declinations are kept apart by size, not just by value, because a contra-parallel
        // compares points on opposite sides of the equator.
        in.outerDeclination[p] = -23 + p * 2.9 + 0.5;   // sizes at least 1.4 apart
        in.innerDeclination[p] = -23 + p * 2.9 + 1.1;
    }
    in.orbs.fill(0.01f);
    return in;
}

// Point p has the code 0xE0 + p - 1, so 0xE9 is point 10. The aspect codes 0xA1, 0xA3 and 0xA4
// follow the orb elements 1, 3 and 4.
QString Codes(std::initializer_list<int> codes)
{
    QString s;
    for (int c : codes)
        s += QChar(c);
    return s;
}

// The text is a line break, the aspect rows, another line break and the parallel rows, each row
// closed by its own CR LF. Without rows only the two breaks remain.
TEST(WheelAspectList, ANoAspectListIsTwoEmptyLines)
{
    EXPECT_EQ(wheels::BuildWheelAspectList(Quiet(false)), QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(wheels::BuildWheelAspectList(Quiet(true)), QStringLiteral("\r\n\r\n"));
}

TEST(WheelAspectList, ASingleWheelListsAnAspectInTheGroupOfEachPoint)
{
    WheelAspectListInputs in = Quiet(false);
    in.outerLongitude[10] = in.outerLongitude[1] + 120;
    in.orbs[4] = 0.02f;   // trine
    const QString expected = QStringLiteral("\r\n  ") + Codes({0xE0, ' ', 0xA4, ' ', 0xE9}) + QStringLiteral("\r\n  ")
        + Codes({0xE9, ' ', 0xA4, ' ', 0xE0}) + QStringLiteral("\r\n\r\n");
    // The whole text is compared, so any unplanned aspect among the other points would fail here.
    EXPECT_EQ(wheels::BuildWheelAspectList(in), expected);
}

TEST(WheelAspectList, ADualWheelPairsEachPointWithItsOwnPlaceInTheOtherChart)
{
    WheelAspectListInputs in = Quiet(true);
    in.innerLongitude[1] = in.outerLongitude[1];
    in.orbs[1] = 1;   // conjunction
    // Only the one row is looked for, because an orb of 1 lets in others: the inner point 8 at
    // 30.81 is also in conjunction with the outer point 10 at 30.36.
    EXPECT_TRUE(wheels::BuildWheelAspectList(in).contains(QStringLiteral("  ") + Codes({0xE0, ' ', 0xA1, ' ', 0xE0})));
}

TEST(WheelAspectList, ParallelsLeaveOutTheNodesAndPointThirteenAndMarkOppositeSides)
{
    WheelAspectListInputs in = Quiet(false);
    in.orbs[6] = 0.3f;
    // Sun 10 N, Mars 10.2 S: a contra-parallel; the nodes and point 13 at
    // the same declinations are not listed.
    in.outerDeclination[1] = 10;
    // The sizes 10 and 10.2 differ by 0.2, inside the orb of 0.3. Points 11 to 13 at 10.1 are
    // within 0.1 of both, so they would be listed if they were not left out.
    in.outerDeclination[4] = -10.2;
    for (int p : {11, 12, 13})
        in.outerDeclination[p] = 10.1;
    const QString text = wheels::BuildWheelAspectList(in);
    const QString expected = QStringLiteral("\r\n\r\n  ") + Codes({0xE0, ' ', 178, ' ', 0xE3}) + QStringLiteral("\r\n  ")
        + Codes({0xE3, ' ', 178, ' ', 0xE0}) + QStringLiteral("\r\n");
    EXPECT_EQ(text, expected);
    // The same size on the same side turns code 178 into 166.
    in.outerDeclination[4] = 10.2;
    EXPECT_TRUE(wheels::BuildWheelAspectList(in).contains(Codes({0xE0, ' ', 166, ' ', 0xE3})));
}

TEST(WheelAspectList, PointThirteenIsBWhenOptionFifteenIsNotZero)
{
    for (float option15 : {1.0f, 2.0f}) {
        WheelAspectListInputs in = Quiet(false);
        in.option15 = option15;
        in.outerLongitude[13] = in.outerLongitude[1] + 90;
        in.orbs[3] = 1;
        EXPECT_TRUE(wheels::BuildWheelAspectList(in).contains(Codes({0xE0, ' ', 0xA3, ' ', 'B'}))) << option15;
    }
    // With option15 left at its default, point 13 shows the code of its own place in the run,
    // 0xEC.
    WheelAspectListInputs in = Quiet(false);
    in.outerLongitude[13] = in.outerLongitude[1] + 90;
    in.orbs[3] = 1;
    EXPECT_TRUE(wheels::BuildWheelAspectList(in).contains(Codes({0xE0, ' ', 0xA3, ' ', 0xEC})));
}

// Each chart is filled with its own number, so the value found on a ring names its source, and
// looking at point 5 is enough. A single wheel fills both rings from one chart. In the last case
// neither header speaks of transits, so it is the switched flag that puts them on the outer ring.
TEST(WheelAspectList, DeclinationsComeFromTheChartOnEachRing)
{
    wheels::PointValues natal{}, transit{}, prog{};
    natal.fill(1);
    transit.fill(2);
    prog.fill(3);
    // The sources are held as pointers, so the three arrays must outlive every call that uses
    // them.
    const wheels::WheelDeclinationSources src{&natal, &transit, &prog};
    struct Case {
        bool dual;
        const char* header1;
        const char* header2;
        bool switched;
        double outer, inner;
    } cases[] = {
        {false, "Ann Example - natal", "", false, 1, 1},
        {false, "Diurnal data - transits", "", false, 2, 2},
        {true, "Ann Example - natal", "Inner = transits", false, 1, 2},
        {true, "Ann Example - natal", "Inner = progressions", false, 1, 3},
        {true, "Bob - natal", "Inner - natal", true, 2, 1},
    };
    for (const Case& c : cases) {
        WheelAspectListInputs in;
        in.dual = c.dual;
        wheels::WheelListDeclinations(in, src, QString::fromUtf8(c.header1), QString::fromUtf8(c.header2),
                                      c.switched);
        EXPECT_EQ(in.outerDeclination[5], c.outer) << c.header1 << " / " << c.header2;
        EXPECT_EQ(in.innerDeclination[5], c.inner) << c.header1 << " / " << c.header2;
    }
}

} // namespace
