// One day of the transit interpretations on synthetic positions and fixture
// paragraph files held in memory: the exact Data-page and report lines, the
// edge cases of the listing and of the paragraph files, and the cached
// source against a scan from the top.
#include "core/CoreState.h"
#include "core/NameTables.h"
#include "reports/TransitReport.h"

#include <QHash>
#include <gtest/gtest.h>
#include <cmath>
#include <map>

using namespace reports;

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the global namespace,
// where QString is declared, and not in the unnamed one below. Failed comparisons then show the
// text in quotes, which makes trailing blanks visible.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Paragraph files in memory, with a count of the reads of each.
struct FixtureFiles {
    // The lookup turns the asked name into upper case, so a file inserted under a name with small
    // letters would not be found.
    QHash<QString, QStringList> files;   // by upper-case name
    std::map<QString, int> reads;
    // The returned function holds a pointer to this object and looks into the live table: the
    // object must outlive every source made from it, and a change to files shows in the next read.
    ParagraphFileReader Reader()
    {
        return [this](const QString& name) -> std::optional<QStringList> {
            // Counted before the lookup, so that asking for a file that does not exist counts as a
            // read as well.
            ++reads[name.toUpper()];
            auto it = files.constFind(name.toUpper());
            if (it == files.constEnd())
                return std::nullopt;
            return *it;
        };
    }
};

// Aries starts at 0 degrees, so 15.3833 is shown as 15 ARI 23; the 23 comes from the minutes,
// 0.3833 times 60.
const double kSunAt = 15.0 + 23.0 / 60.0;   // 15 ARI 23

// A day where no transiting point aspects a natal one (orbs of 2).
TransitDayInput QuietDay()
{
    core::CoreState names;
    core::FillNameTables(names, 0);
    TransitDayInput in;
    in.date = QStringLiteral("Monday, 15 Mar 2010");
    in.natalName = QStringLiteral("Ann Example");
    // Points are numbered from 1, as the loop below does for 1 to 15; the other two slots stay at
    // 0.
    in.transitLongitude.assign(17, 0.0);
    in.natalLongitude.assign(17, 0.0);
    // Transiting points packed within 1 degree at 100, natal points within
    // 1 degree at 3: separations of about 97, in no window of 2 degrees.
    for (int p = 1; p <= 15; ++p) {
        // Transiting points run from 100.05 to 100.75 and natal ones from 3.05 to 3.75, which puts
        // the separations between 96.3 and 97.7. The nearest aspect is the square at 90, more than
        // 6 degrees away.
        in.transitLongitude[p] = 100.0 + p * 0.05;
        in.natalLongitude[p] = 3.0 + p * 0.05;
    }
    // The flags count from 0 while the points count from 1: the flag of point p is at p - 1, so
    // retroFlags[1] belongs to Mercury, point 2. A blank means not retrograde.
    in.retroFlags = QString(16, QLatin1Char(' '));
    in.orbs.fill(2.0f);
    in.pointName = names.PointName;
    in.aspectNamesText = names.AspectNamesText;
    in.signAbbrevText = names.SignAbbrevText;
    return in;
}

// The heading stands on the Data page; the block made for a report begins with the day header
// instead.
const QString kHeading = QString(20, QLatin1Char(' ')) + QStringLiteral("TRANSITING PLANET ASPECTS TO NATAL PLANETS");
const QString kDayHeader = QStringLiteral("     Monday, 15 Mar 2010 - Ann Example");
const QString kNoAspects = QStringLiteral("     No aspects today.");

class TransitDayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The key "SUN trine MC" stands twice, first without and then with the blank that ends the
        // point name "MC ". A search that trimmed its key would find the first and bring up the
        // line beginning "Wrong".
        fixture.files.insert(QStringLiteral("SUN_TR.TXT"),
                             {QStringLiteral("SUN square MOON"), QStringLiteral("Sun square Moon, line one."),
                              QStringLiteral("Sun square Moon, line two."), QString(),
                              QStringLiteral("SUN trine MC"), QStringLiteral("Wrong: the MC key keeps its blank."),
                              QString(), QStringLiteral("SUN trine MC "),
                              QStringLiteral("Sun trine Midheaven."), QString()});
        fixture.files.insert(QStringLiteral("RETRO.TXT"),
                             {QStringLiteral("MERCURY Retrograde"), QStringLiteral("Mercury turns back."), QString()});
    }
    FixtureFiles fixture;
};

TEST_F(TransitDayTest, DataPageAndReportBlockOfOneDayAreExact)
{
    TransitDayInput in = QuietDay();
    // The Sun is 92.3 degrees from the natal Moon and 119.6 from the natal MC, which gives a
    // square 2.3 and a trine 0.4 from exact.
    in.transitLongitude[1] = kSunAt;
    in.natalLongitude[10] = kSunAt + 90.0 + 2.3;     // Moon: square, 2.3 from exact
    in.natalLongitude[15] = kSunAt + 120.0 - 0.4;    // MC: trine, 0.4 from exact
    in.retroFlags[1] = QLatin1Char('R');              // Mercury retrograde
    in.retrogradeParagraphs = true;
    // Wider than the 2 degrees of the quiet day, which would leave out the square that is 2.3 from
    // exact.
    in.orbs.fill(2.5f);

    const QStringList mercuryRetro = {QStringLiteral("     MERCURY Retrograde"), QStringLiteral("Mercury turns back."),
                                      QString()};
    // The title is five blanks, the key, the distance from exact to one decimal and the place of
    // the transiting point. The two blanks after MC are the one belonging to its name and the one
    // before the bracket.
    const QStringList aspects = {
        QStringLiteral("     SUN square MOON (2.3 degree) - SUN at 15 ARI 23"),
        QStringLiteral("Sun square Moon, line one."),
        QStringLiteral("Sun square Moon, line two."),
        QString(),
        QStringLiteral("     SUN trine MC  (0.4 degree) - SUN at 15 ARI 23"),
        QStringLiteral("Sun trine Midheaven."),
        QString(),
    };

    CachedTransitParagraphs source(fixture.Reader());
    const QStringList page = TransitDayLines(in, source);
    // Aspects come before the Mercury paragraph because the listing goes by transiting point: all
    // of the Sun, point 1, then Mercury, point 2. Within the Sun, the natal Moon (10) comes before
    // the MC (15).
    EXPECT_EQ(page, QStringList({QString(), kHeading, QString(), kDayHeader, QString()}) + aspects + mercuryRetro +
                        QStringList{QString()});

    // The same day as a report block loses the heading with its empty line and the closing empty
    // line; the body must stay the same.
    in.dataPage = false;
    const QStringList block = TransitDayLines(in, source);
    EXPECT_EQ(block, QStringList({QString(), kDayHeader, QString()}) + aspects + mercuryRetro);
}

// The listing's edge cases, each a change to the quiet day and the lines
// expected after the day header.
TEST_F(TransitDayTest, EdgeCasesOfTheListing)
{
    struct Case {
        const char* name;
        // Changes the quiet day, the paragraph files or both, before the source that reads them is
        // made.
        std::function<void(TransitDayInput&, FixtureFiles&)> change;
        QStringList body;   // the lines after the day header's empty line, up to the closing one
    };
    const std::vector<Case> cases = {
        {"no aspects", [](TransitDayInput&, FixtureFiles&) {}, {kNoAspects}},
        {"retrograde Mercury aspecting nothing",
         [](TransitDayInput& in, FixtureFiles&) {
             // A retrograde paragraph is not an aspect, so the line for no aspects still follows
             // it.
             in.retrogradeParagraphs = true;
             in.retroFlags[1] = QLatin1Char('R');
         },
         {QStringLiteral("     MERCURY Retrograde"), QStringLiteral("Mercury turns back."), QString(), kNoAspects}},
        {"retrograde flag without option 35",
         [](TransitDayInput& in, FixtureFiles&) { in.retroFlags[1] = QLatin1Char('R'); },
         {kNoAspects}},
        {"transiting Ascendant conjunct natal Sun",
         [](TransitDayInput& in, FixtureFiles& f) {
             // An exact conjunction, with a paragraph file supplied for it, and still nothing is
             // listed for the Ascendant as transiting point.
             in.transitLongitude[14] = in.natalLongitude[1];
             f.files.insert(QStringLiteral("ASC_TR.TXT"), {QStringLiteral("ASC conjunct SUN"), QStringLiteral("x")});
         },
         {kNoAspects}},
        {"key line in lower case and indented",
         [](TransitDayInput& in, FixtureFiles& f) {
             in.transitLongitude[1] = kSunAt;
             in.natalLongitude[10] = kSunAt + 90.0;
             // Case and indentation of the key line do not matter for the match. The title shown
             // is built from the key, not copied from this line.
             f.files[QStringLiteral("SUN_TR.TXT")] = {QStringLiteral("   sun SQUARE moon"), QStringLiteral("found")};
         },
         {QStringLiteral("     SUN square MOON (0.0 degree) - SUN at 15 ARI 23"), QStringLiteral("found"), QString()}},
        {"key line with words after the key",
         [](TransitDayInput& in, FixtureFiles& f) {
             in.transitLongitude[1] = kSunAt;
             in.natalLongitude[10] = kSunAt + 90.0;
             // Here the whole line has to match the key, where the section readers of the other
             // texts accept a beginning. The square is exact, but an aspect without a paragraph is
             // not listed, so the day counts as one without aspects.
             f.files[QStringLiteral("SUN_TR.TXT")] = {QStringLiteral("SUN square MOON today"), QStringLiteral("x")};
         },
         {kNoAspects}},
        {"paragraph reaching the end of its file",
         [](TransitDayInput& in, FixtureFiles& f) {
             in.transitLongitude[1] = kSunAt;
             in.natalLongitude[10] = kSunAt + 180.0 - 1.0;
             // No empty line ends this paragraph in the file, yet the listing closes it with one
             // as it does the others.
             f.files[QStringLiteral("SUN_TR.TXT")] = {QStringLiteral("SUN opposite MOON"), QStringLiteral("last")};
         },
         {QStringLiteral("     SUN opposite MOON (1.0 degree) - SUN at 15 ARI 23"), QStringLiteral("last"),
          QString()}},
        {"ten empty lines before the key",
         [](TransitDayInput& in, FixtureFiles& f) {
             in.transitLongitude[1] = kSunAt;
             in.natalLongitude[10] = kSunAt + 90.0;
             // The tenth empty line in a row ends the search, so the key behind it is not reached
             // and the square drops out. The next case has nine and finds its key.
             f.files[QStringLiteral("SUN_TR.TXT")] =
                 QStringList(10, QString()) + QStringList{QStringLiteral("SUN square MOON"), QStringLiteral("x")};
         },
         {kNoAspects}},
        {"nine empty lines before the key",
         [](TransitDayInput& in, FixtureFiles& f) {
             in.transitLongitude[1] = kSunAt;
             in.natalLongitude[10] = kSunAt + 90.0;
             f.files[QStringLiteral("SUN_TR.TXT")] =
                 QStringList(9, QString()) + QStringList{QStringLiteral("SUN square MOON"), QStringLiteral("nine")};
         },
         {QStringLiteral("     SUN square MOON (0.0 degree) - SUN at 15 ARI 23"), QStringLiteral("nine"), QString()}},
        {"RETRO.TXT searched past ten empty lines",
         [](TransitDayInput& in, FixtureFiles& f) {
             in.retrogradeParagraphs = true;
             in.retroFlags[1] = QLatin1Char('R');
             // RETRO.TXT has no such limit: its key is found behind 12 empty lines.
             f.files[QStringLiteral("RETRO.TXT")] =
                 QStringList(12, QString()) + QStringList{QStringLiteral("MERCURY Retrograde"), QStringLiteral("r")};
         },
         {QStringLiteral("     MERCURY Retrograde"), QStringLiteral("r"), QString(), kNoAspects}},
        {"missing paragraph file",
         [](TransitDayInput& in, FixtureFiles& f) {
             in.transitLongitude[1] = kSunAt;
             in.natalLongitude[10] = kSunAt + 90.0;
             // A missing file is treated like a missing key: no error and no title, and the aspect
             // is left out.
             f.files.remove(QStringLiteral("SUN_TR.TXT"));
         },
         {kNoAspects}},
        {"first key wins",
         [](TransitDayInput& in, FixtureFiles& f) {
             in.transitLongitude[1] = kSunAt;
             in.natalLongitude[10] = kSunAt + 90.0;
             // The empty line ends the first paragraph, and the search does not go on to the
             // second one with the same key.
             f.files[QStringLiteral("SUN_TR.TXT")] = {QStringLiteral("SUN square MOON"), QStringLiteral("first"),
                                                      QString(), QStringLiteral("SUN square MOON"),
                                                      QStringLiteral("second")};
         },
         {QStringLiteral("     SUN square MOON (0.0 degree) - SUN at 15 ARI 23"), QStringLiteral("first"), QString()}},
        {"minor aspect and its name",
         [](TransitDayInput& in, FixtureFiles& f) {
             in.transitLongitude[1] = kSunAt;
             // The separation is 150.3 degrees, so the quincunx is 0.3 from exact and inside the
             // orb of 2.
             in.natalLongitude[10] = kSunAt + 150.0 + 0.3;
             f.files[QStringLiteral("SUN_TR.TXT")] = {QStringLiteral("SUN quincunx MOON"), QStringLiteral("q")};
         },
         {QStringLiteral("     SUN quincunx MOON (0.3 degree) - SUN at 15 ARI 23"), QStringLiteral("q"), QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransitDayInput in = QuietDay();
        c.change(in, fixture);
        // Made anew for each case and after the change: a source kept from the case before would
        // answer from the text it had already read.
        CachedTransitParagraphs source(fixture.Reader());
        const QStringList lines = TransitDayLines(in, source);
        ASSERT_GE(lines.size(), 5);
        // The five lines skipped are the empty one, the heading, an empty one, the day header and
        // the empty one after it.
        EXPECT_EQ(lines.mid(5), c.body + QStringList{QString()});   // the page's closing empty line
        // Puts back SUN_TR.TXT and RETRO.TXT, even when removed. ASC_TR.TXT, added by one case,
        // stays, but no later case moves the Ascendant.
        SetUp();   // the next case starts from the fixture files
    }
}

// A point the ephemeris could not give stands at 0 with its known flag
// off: at 0 the Sun would square a natal Moon at 90, yet neither it nor a
// natal point without a position has an aspect or a paragraph, while the
// known points keep theirs, on the Data page and in the report's run.
TEST_F(TransitDayTest, PointsNotKnownHaveNoAspectAndNoParagraph)
{
    fixture.files.insert(QStringLiteral("MOO_TR.TXT"),
                         {QStringLiteral("MOON trine SUN"), QStringLiteral("Moon trine Sun."), QString()});
    // 130 degrees is four whole signs and 10 degrees, hence 10 LEO.
    const QStringList moonTrineSun = {QStringLiteral("     MOON trine SUN (0.0 degree) - MOON at 10 LEO 00"),
                                      QStringLiteral("Moon trine Sun."), QString()};
    const QStringList sunSquareMoon = {QStringLiteral("     SUN square MOON (0.0 degree) - SUN at 00 ARI 00"),
                                       QStringLiteral("Sun square Moon, line one."),
                                       QStringLiteral("Sun square Moon, line two."), QString()};
    const QStringList mercuryRetro = {QStringLiteral("     MERCURY Retrograde"), QStringLiteral("Mercury turns back."),
                                      QString()};
    struct Case {
        const char* name;
        // Numbers of points, counted from 1, whose known flag is switched off for the case.
        std::vector<int> transitUnknown, natalUnknown;
        QStringList body;   // the lines after the day header's empty line, up to the closing one
    };
    // The first case shows all three paragraphs in the order of the transiting points 1, 2 and 10;
    // the others take away what hangs on the unknown point. An unknown Mercury loses its
    // retrograde paragraph although its flag still says R.
    const std::vector<Case> cases = {
        {"every point known", {}, {}, sunSquareMoon + mercuryRetro + moonTrineSun},
        {"transiting Sun not known", {1}, {}, mercuryRetro + moonTrineSun},
        {"natal Moon not known", {}, {10}, mercuryRetro + moonTrineSun},
        {"natal Sun not known", {}, {1}, sunSquareMoon + mercuryRetro},
        {"retrograde Mercury not known", {2}, {}, sunSquareMoon + moonTrineSun},
        {"no transiting planet known", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13}, {}, {kNoAspects}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransitDayInput in = QuietDay();
        in.transitLongitude[1] = 0.0;                   // SUN at 00 ARI 00
        in.natalLongitude[10] = 90.0;                   // natal Moon, square to it
        // The transiting points left near 100 are now within 1 degree of a square to the natal
        // Sun. They have no paragraph here, so they add no line.
        in.natalLongitude[1] = 10.0;                    // natal Sun
        in.transitLongitude[10] = 10.0 + 120.0;         // MOON at 10 LEO 00, trine to it
        in.retroFlags[1] = QLatin1Char('R');            // Mercury retrograde
        in.retrogradeParagraphs = true;
        for (int p : c.transitUnknown)
            in.transitKnown[static_cast<size_t>(p)] = false;
        for (int p : c.natalUnknown)
            in.natalKnown[static_cast<size_t>(p)] = false;

        CachedTransitParagraphs source(fixture.Reader());
        const QStringList lines = TransitDayLines(in, source);
        ASSERT_GE(lines.size(), 5);
        EXPECT_EQ(lines.mid(5), c.body + QStringList{QString()});

        // The report's days go through the memo of the run.
        in.dataPage = false;
        // A new memo for each case, so that no answer is carried over from a case with other
        // unknown points.
        TransitAspectMemo memo;
        QStringList block;
        AppendTransitDayLines(in, source, block, &memo);
        // The memo may save work but must not change a line: the same day without one has to give
        // the same block.
        EXPECT_EQ(block, TransitDayLines(in, source));
    }
}

TEST_F(TransitDayTest, KeysAndNames)
{
    core::CoreState s;
    core::FillNameTables(s, 0);
    // The blank at the end of "MC " stays in an aspect key and is part of what the paragraph files
    // are searched for.
    EXPECT_EQ(TransitAspectKey(s.PointName[1], AspectNameOfCode(s.AspectNamesText, 4), s.PointName[15]),
              QStringLiteral("SUN square MC "));
    EXPECT_EQ(TransitAspectKey(s.PointName[13], AspectNameOfCode(s.AspectNamesText, 10), s.PointName[11]),
              QStringLiteral("Part F. ses.square N. NODE"));
    // Here the blank of the name is dropped; keeping it would leave two blanks before
    // "Retrograde".
    EXPECT_EQ(RetrogradeKey(s.PointName[15]), QStringLiteral("MC Retrograde"));
    const QStringList aspectNames = {"conjunct", "sextile",  "square",     "trine",   "opposite",
                                     "PARALLEL", "s.sextile", "s.square", "ses.square", "quincunx"};
    // Aspect codes start at 2, hence the shift by 2: code 2 is conjunct, 6 is opposite and 11 is
    // quincunx.
    for (int code = 2; code <= 11; ++code)
        EXPECT_EQ(AspectNameOfCode(s.AspectNamesText, code), aspectNames[code - 2]);
    // Sun and Moon give the first three letters of their names. Point 12 has a two-letter
    // beginning, and point 13 has no file, which is told by an empty name.
    EXPECT_EQ(TransitParagraphFileName(1), QStringLiteral("SUN_TR.TXT"));
    EXPECT_EQ(TransitParagraphFileName(10), QStringLiteral("MOO_TR.TXT"));
    EXPECT_EQ(TransitParagraphFileName(12), QStringLiteral("SN_TR.TXT"));
    EXPECT_EQ(TransitParagraphFileName(13), QString());
}

TEST_F(TransitDayTest, DayHeaderDatesInEnglishFromTheDayNumber)
{
    // These are Julian day numbers; 2451545 is 1 January 2000. Adding 59 gives 29 February and
    // adding 60 gives 1 March, so the leap day of the year 2000 is checked from both sides.
    EXPECT_EQ(DayHeaderDate(2455271), QStringLiteral("Monday, 15 Mar 2010"));
    EXPECT_EQ(DayHeaderDate(2451545), QStringLiteral("Saturday, 01 Jan 2000"));
    EXPECT_EQ(DayHeaderDate(2451604), QStringLiteral("Tuesday, 29 Feb 2000"));
    EXPECT_EQ(DayHeaderDate(2451605), QStringLiteral("Wednesday, 01 Mar 2000"));
}

// A source that counts what it is asked, answering from another.
struct CountingSource : TransitParagraphSource {
    // Keeps a reference and not a copy, so the source it asks must outlive it.
    explicit CountingSource(TransitParagraphSource& from) : from(from) {}
    std::optional<QStringList> Paragraph(const QString& fileName, const QString& key) override
    {
        // File and key together form the entry, because the same key in two files is two
        // questions.
        ++asked[fileName + QLatin1Char('|') + key];
        return from.Paragraph(fileName, key);
    }
    TransitParagraphSource& from;
    std::map<QString, int> asked;
};

TEST_F(TransitDayTest, DaysOfARunWithTheMemoGiveTheSameLinesAndAskEachKeyOnce)
{
    // The file already ends with an empty line, so the first string added starts a new paragraph.
    // The last one, "apart", runs to the end of the file.
    fixture.files[QStringLiteral("SUN_TR.TXT")] << QStringLiteral("SUN conjunct MOON") << QStringLiteral("together")
                                                << QString() << QStringLiteral("SUN opposite MOON")
                                                << QStringLiteral("apart");
    CachedTransitParagraphs cached(fixture.Reader());
    // Both counters ask the same cached source, so a difference between them can come from the
    // memo alone.
    CountingSource withMemo(cached), without(cached);
    // One memo for all the days below; that is what lets a later day go without asking again.
    TransitAspectMemo memo;
    // The Sun moving round the natal Moon and MC over the days: square,
    // trine, conjunction, opposition, aspects without a paragraph, none.
    const double moon = 200.0, mc = 200.0 + 120.0 - 0.4;
    // With the Moon at 200 the MC is at 319.6. The Sun at 200 therefore has two paragraphs on one
    // day, conjunct the Moon and, 119.6 degrees away, trine the MC. The Sun at 290, 290.5 and 291
    // meets the same square on three days.
    const double suns[] = {moon + 90.0, moon + 90.5, moon, moon + 120.0, moon + 180.0 - 1.2, moon + 60.0,
                           moon + 45.0, moon + 30.0, moon + 91.0, moon + 0.7};
    for (const double sun : suns) {
        SCOPED_TRACE(sun);
        TransitDayInput in = QuietDay();
        in.dataPage = false;
        in.orbs.fill(2.5f);
        // Brings the longitude back below 360: 200 + 180 - 1.2 is 378.8 and becomes 18.8.
        in.transitLongitude[1] = std::fmod(sun, 360.0);
        in.natalLongitude[10] = moon;
        in.natalLongitude[15] = mc;
        // A line already in the list shows that the day is appended and nothing before it is
        // cleared.
        QStringList lines = {QStringLiteral("before")};
        AppendTransitDayLines(in, withMemo, lines, &memo);
        EXPECT_EQ(lines, QStringList{QStringLiteral("before")} + TransitDayLines(in, without));
    }
    // The square recurs on three days, yet its key may reach the source once.
    for (const auto& [key, times] : withMemo.asked)
        EXPECT_EQ(times, 1) << key.toStdString();
    // Without this the loop above could pass on an empty map. The next check wants as many
    // different keys asked with the memo as without it.
    EXPECT_GT(without.asked.size(), 3u);
    EXPECT_EQ(withMemo.asked.size(), without.asked.size());

    // Other names: the memo answers for them, not with the old keys.
    TransitDayInput renamed = QuietDay();
    renamed.dataPage = false;
    renamed.orbs.fill(2.5f);
    renamed.transitLongitude[1] = moon + 90.0;
    renamed.natalLongitude[10] = moon;
    // Same positions as the first day above but another name for point 10, so an answer remembered
    // by point numbers alone would be the wrong one.
    renamed.pointName[10] = QStringLiteral("LUNA");
    // The empty string comes first to close the paragraph "apart", which had run to the end of the
    // file.
    fixture.files[QStringLiteral("SUN_TR.TXT")] << QString() << QStringLiteral("SUN square LUNA")
                                                << QStringLiteral("renamed");
    // The older source has read SUN_TR.TXT already and would not see the added lines, so the file
    // is read again through a new one.
    CachedTransitParagraphs reread(fixture.Reader());
    CountingSource fresh(reread);
    QStringList lines;
    AppendTransitDayLines(renamed, fresh, lines, &memo);
    EXPECT_TRUE(lines.contains(QStringLiteral("renamed"))) << lines.join(QLatin1Char('\n')).toStdString();
    // The new key must really have been asked for, which shows that the memo did not answer from
    // what it held for MOON.
    EXPECT_EQ(fresh.asked.count(QStringLiteral("SUN_TR.TXT|SUN square LUNA")), 1u);
}

TEST_F(TransitDayTest, CachedSourceAnswersAsAScanAndReadsEachFileOnce)
{
    // Brings together what an index could get wrong: a key in other case and indented, a key given
    // twice, text lines that equal a key searched for, a name ending in a blank, and keys behind a
    // run of more than ten empty lines.
    const QStringList tr = QStringList{QStringLiteral("SUN conjunct SUN"), QStringLiteral("a"), QString(),
                            QStringLiteral("  sun Conjunct moon"), QStringLiteral("b"), QStringLiteral("b2"),
                            QString(), QStringLiteral("SUN conjunct SUN"), QStringLiteral("duplicate"), QString(),
                            QStringLiteral("a"), QStringLiteral("line equal to a paragraph line"), QString(),
                            QStringLiteral("SUN trine MC "), QStringLiteral("blank kept"), QString()}
                           + QStringList(10, QString())
                           + QStringList{QStringLiteral("SUN square SUN"), QStringLiteral("behind the cut-off"),
                                         QString(), QStringLiteral("SUN sextile SUN"), QStringLiteral("end")};
    fixture.files.insert(QStringLiteral("SUN_TR.TXT"), tr);
    // Eleven empty lines come before the key, more than the limit that holds for SUN_TR.TXT.
    fixture.files.insert(QStringLiteral("RETRO.TXT"),
                         QStringList(11, QString()) + QStringList{QStringLiteral("VENUS Retrograde"),
                                                                   QStringLiteral("v")});
    // Besides true keys these are lines from inside paragraphs ("b2", "duplicate"), the MC key
    // without its blank, an absent key and one with leading blanks. For such keys it matters that
    // both ways answer alike.
    const QStringList keys = {"SUN conjunct SUN", "SUN CONJUNCT MOON", "a", "SUN trine MC ", "SUN trine MC",
                              "SUN square SUN", "SUN sextile SUN", "duplicate", "b2", "absent", "  SUN conjunct SUN"};
    CachedTransitParagraphs source(fixture.Reader());
    // MER_TR.TXT is not among the fixture files: the source gets nullopt from its reader, while
    // the scan is given an empty list.
    for (const QString& file : {QStringLiteral("SUN_TR.TXT"), QStringLiteral("RETRO.TXT"), QStringLiteral("MER_TR.TXT")}) {
        const QStringList lines = fixture.files.value(file);
        for (const QString& key : keys + QStringList{QStringLiteral("VENUS Retrograde")}) {
            SCOPED_TRACE((file + QLatin1Char('/') + key).toStdString());
            // The plain scan from the top is the measure. Whether it stops at ten empty lines is
            // decided by the file name.
            EXPECT_EQ(source.Paragraph(file, key), ScanParagraph(lines, key, StopsAtTenEmptyLines(file)));
        }
    }
    // Fixed answers as well, since the comparison above would also pass if both ways were wrong in
    // the same manner.
    EXPECT_EQ(source.Paragraph(QStringLiteral("SUN_TR.TXT"), QStringLiteral("SUN conjunct MOON")),
              (QStringList{QStringLiteral("b"), QStringLiteral("b2")}));
    EXPECT_EQ(source.Paragraph(QStringLiteral("SUN_TR.TXT"), QStringLiteral("SUN square SUN")), std::nullopt);
    EXPECT_EQ(source.Paragraph(QStringLiteral("RETRO.TXT"), QStringLiteral("VENUS Retrograde")),
              QStringList{QStringLiteral("v")});
    // Twelve keys were asked of each file, yet each may have been read once.
    for (const auto& [name, count] : fixture.reads)
        EXPECT_EQ(count, 1) << name.toStdString();
    // The third entry is the missing file: that it does not exist is remembered too and not asked
    // again.
    EXPECT_EQ(fixture.reads.size(), 3u);
}

TEST_F(TransitDayTest, DayCountOfTheReportsBox)
{
    struct Case {
        const char* answer;
        long long days;
    };
    // A half goes to the even number, so 2.5 gives 2 and 3.5 gives 4. Text that is no number gives
    // 0, and anything above 366 is cut to 366. Negative answers are passed on, as -5 shows, so a
    // caller has to expect them.
    for (const Case& c : std::vector<Case>{{"", 0},      {"abc", 0},    {"1", 1},       {"2.5", 2},
                                           {"3.5", 4},   {"400", 366},  {"99999999999999999999999999", 366}, {"366", 366},
                                           {"-0.4", 0},  {"-5", -5},    {"0", 0},       {" 12", 12}}) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(TransitReportDayCount(QLatin1String(c.answer)), c.days);
    }
    // Far outside the range of long long, so just the sign is checked: the result must not wrap
    // round to a positive count.
    EXPECT_LT(TransitReportDayCount(QStringLiteral("-99999999999999999999999999")), 0);
}

} // namespace
