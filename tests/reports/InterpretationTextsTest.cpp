// The shipped interpretation texts of the build's program folder: every key
// that the natal report and the meanings window form finds a section that
// starts with its own key line, speaks of its point and its sign, house or
// partner, and ends at a marker.
#include "reports/ReportsTestSupport.h"

#include "core/CoreState.h"
#include "core/NameTables.h"
#include "pages/DataPage.h"
#include "reports/NatalReport.h"
#include "reports/ReportStore.h"
#include "reports/ReportsState.h"
#include "reports/TextReaders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace reports;

namespace {

// How the texts name the points of the grid in their sentences.
const char* const kGridReadable[] = {nullptr,      "Sun",         "Moon",       "Mercury",         "Venus",
                                     "Mars",       "Jupiter",     "Saturn",     "Uranus",          "Neptune",
                                     "Pluto",      "North Node",  "South Node", "Part of Fortune", "Ascendant",
                                     "Midheaven"};
// Counted from 0, so a sign numbered 1 to 12 is read at sign - 1. The first three letters also
// form the sign file names in the meanings window test.
const char* const kSignCaptions[] = {"Aries", "Taurus",      "Gemini",    "Cancer",   "Leo",     "Virgo",
                                     "Libra", "Scorpio",     "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
// The Ascendant, at index 10, takes part only in the aspect pairs; the sign and house loops stop
// at 9.
const char* const kPlanetCaptions[] = {"Sun",    "Moon",   "Mercury", "Venus",   "Mars",     "Jupiter",
                                       "Saturn", "Uranus", "Neptune", "Pluto",   "Ascendant"};
// The null at index 0 lets a house number from 1 to 12 be used as the index directly.
const char* const kOrdinals[] = {nullptr, "1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th",
                                 "11th", "12th"};

QString Readable(const QString& pointName)   // "SUN" -> "Sun", "MOON" -> "Moon"
{
    // A second word would come out in lower case, which does no harm because CheckSection compares
    // without regard to case.
    return pointName.left(1) + pointName.mid(1).toLower();
}

class InterpretationTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first so that it cannot undo the names and the program path set after
        // it.
        testing_support::ResetAllState();
        core::FillNameTables(core::State(), 0);
        core::State().AppPath = testing_support::ProgramDir();
    }

    // Reads the section with the report reader and checks it; words are
    // the names it must mention.
    void CheckSection(const QString& key, const QString& file, const QStringList& words)
    {
        // Counted before any assertion, so the total is of keys tried, not of keys that passed. A
        // failing ASSERT below leaves only this function, and the calling loop goes on to the next
        // key.
        ++checked;
        // Without this the buffer would still hold the previous section, and the first and last
        // lines checked below would not belong to this key.
        ClearReportBuffer();
        AppendKeyedSectionToReport(key, ProgramTextFile(file));
        const QStringList& lines = Reports().ReportLines;
        // Three is the least a section can have: its key line, one line of text and the empty line
        // that ends it.
        ASSERT_GE(lines.size(), 3) << key.toStdString() << " in " << file.toStdString();
        EXPECT_TRUE(IsKeyLine(lines.first(), key)) << key.toStdString();
        EXPECT_TRUE(lines.last().isEmpty()) << "no marker after " << key.toStdString();
        // Drops the key line and the closing empty line, so a name found in the key alone does not
        // count. Of 5 lines, those at 1 to 3 remain.
        const QString body = lines.mid(1, lines.size() - 2).join(QLatin1Char(' '));
        EXPECT_GT(body.count(QLatin1Char('.')), 1) << key.toStdString();
        for (const QString& w : words)
            EXPECT_TRUE(body.contains(w, Qt::CaseInsensitive))
                << key.toStdString() << " in " << file.toStdString() << " does not name " << w.toStdString();
    }
    int checked = 0;
};

} // namespace

TEST_F(InterpretationTexts, EveryNatalReportKeyFindsItsSection)
{
    const core::CoreState& s = core::State();
    // The same counter serves as sign number and as house number, since there are twelve of each.
    for (int sign = 1; sign <= 12; ++sign) {
        const QString signName = QString::fromLatin1(kSignCaptions[sign - 1]);
        CheckSection(RisingKey(sign), QStringLiteral("RISING.TXT"), {signName, QStringLiteral("Ascendant")});
        for (int point : NatalReportPoints()) {
            CheckSection(s.PointName[point] + QStringLiteral(" in"), SignFileName(sign),
                         {Readable(s.PointName[point]), signName});
            // The key is the same as for the sign; only the file tells a planet's house text from
            // its sign text.
            CheckSection(s.PointName[point] + QStringLiteral(" in"), HouseFileName(sign),
                         {Readable(s.PointName[point]), QString::fromLatin1(kOrdinals[sign]) + QStringLiteral(" house")});
        }
    }
    // Runs all eight settings of the three options: the first selects the pairs, the other two
    // affect the aspect words. A pair listed under both values of the first is checked again.
    for (float o145 : {0.0f, 1.0f})
        for (float o140 : {0.0f, 1.0f})
            for (float o141 : {0.0f, 1.0f})
                for (const GridPair& p : NatalAspectPairs(o145))
                    for (int code = 2; code <= 6; ++code)
                        CheckSection(AspectSectionKey(p.i, p.e, NatalAspectWords(code, o140, o141)),
                                     AspectFileName(p.i),
                                     {QString::fromLatin1(kGridReadable[p.i]), QString::fromLatin1(kGridReadable[p.e])});
    // Guards against loops that ran over empty lists. The 240 is 12 signs times 2 files times 10
    // points; with 8 settings and 5 codes, 1000 aspect sections need more than 25 pairs on
    // average.
    EXPECT_GT(checked, 12 + 240 + 1000);
}

TEST_F(InterpretationTexts, EveryMeaningsWindowKeyFindsItsSection)
{
    // Indexed by kind, so the refusals below speak of these positions: 0 blending, 1 harmonizing,
    // 2 discordant.
    const char* const words[] = {"blending with", "harmonizing with", "discordant to"};
    for (int sign = 0; sign < 12; ++sign) {
        const QString caption = QString::fromLatin1(kSignCaptions[sign]);
        // Sign and planet keys have the name in capitals, as in "ARIES rising", while the aspect
        // keys further down keep the caption's own case.
        CheckSection(caption.toUpper() + QStringLiteral(" rising"), QStringLiteral("RISING.TXT"), {caption});
        for (int planet = 0; planet <= 9; ++planet) {
            const QString p = QString::fromLatin1(kPlanetCaptions[planet]);
            CheckSection(p.toUpper() + QStringLiteral(" in"), QStringLiteral("SIGN_") + caption.left(3) + QStringLiteral(".TXT"),
                         {p, caption});
        }
    }
    for (int house = 0; house < 12; ++house)
        for (int planet = 0; planet <= 9; ++planet) {
            const QString p = QString::fromLatin1(kPlanetCaptions[planet]);
            CheckSection(p.toUpper() + QStringLiteral(" in"), QStringLiteral("HOUSE_%1.TXT").arg(house + 1),
                         {p, QString::fromLatin1(kOrdinals[house + 1])});
        }
    // Starting p2 above p1 takes each pair once, in table order: 55 pairs of 11 points, times 3
    // kinds, is 165 keys, of which 4 are skipped. The text is looked up in the file of the first
    // point, so the Ascendant appears only as partner.
    for (int p1 = 0; p1 <= 10; ++p1)
        for (int p2 = p1 + 1; p2 <= 10; ++p2)
            for (int kind = 0; kind < 3; ++kind) {
                // Sun and Mercury keep only "blending with"; Sun and Venus, and Mercury and Venus,
                // lose only "discordant to".
                if ((p1 == 0 && p2 == 2 && kind > 0) || (p1 == 0 && p2 == 3 && kind == 2) ||
                    (p1 == 2 && p2 == 3 && kind == 2))
                    continue;   // refused by the window
                const QString a = QString::fromLatin1(kPlanetCaptions[p1]);
                const QString b = QString::fromLatin1(kPlanetCaptions[p2]);
                const QString key = a + QLatin1Char(' ') + QString::fromLatin1(words[kind]) + QLatin1Char(' ') + b;
                CheckSection(key, a + QStringLiteral(".TXT"), {a, b});
                // The Data-page reader shows the same section, after two blanks.
                pages::BeginDataPage();
                // This reader takes no arguments: file and key go through the shared report state
                // and must be set before the call.
                Reports().TextFilePath = ProgramTextFile(a + QStringLiteral(".TXT"));
                Reports().TextSectionKey = key;
                AppendKeyedSectionToDataPage();
                const QStringList page = pages::CurrentPageLines();
                // Stops the test here, because first() on an empty list is not allowed.
                ASSERT_FALSE(page.isEmpty()) << key.toStdString();
                EXPECT_TRUE(page.first().startsWith(QStringLiteral("  ") + key)) << key.toStdString();
                // ReportLines still holds what CheckSection read for the same key, so that call
                // has to come first. The page has one line fewer: 11 for a report of 12.
                EXPECT_EQ(page.size() + 1, Reports().ReportLines.size()) << key.toStdString();
            }
}

TEST_F(InterpretationTexts, FilesAreCrLfTextWithBothCapricornNames)
{
    const QDir dir(testing_support::ProgramDir());
    // A file that cannot be opened gives an empty array, so a missing file and an empty one fail
    // alike.
    auto bytes = [&](const QString& name) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Needed beside the comparison below, which two missing files would also pass.
    EXPECT_FALSE(bytes(QStringLiteral("SIGN_CPR.TXT")).isEmpty());
    EXPECT_EQ(bytes(QStringLiteral("SIGN_CPR.TXT")), bytes(QStringLiteral("SIGN_Cap.TXT")));
    QStringList names = {"ASCSIGN.TXT", "SIGN.TXT", "HOUSE.TXT", "ASPECT.TXT", "CLOSING.TXT", "RISING.TXT"};
    for (int i = 1; i <= 14; ++i)
        names << AspectFileName(i);
    for (int k = 1; k <= 12; ++k)
        names << SignFileName(k) << HouseFileName(k);
    for (const QString& name : names) {
        const QByteArray b = bytes(name);
        ASSERT_FALSE(b.isEmpty()) << name.toStdString();
        EXPECT_TRUE(b.endsWith("\r\n")) << name.toStdString();
        // Each CR LF pair contains one LF, so equal counts mean that no line ends in a bare LF.
        EXPECT_EQ(b.count("\n"), b.count("\r\n")) << name.toStdString();
        // The pattern is ten line ends in a row, that is, nine blank lines after a line of text;
        // shorter gaps are accepted.
        EXPECT_FALSE(b.contains(QByteArray(10, '\n').replace("\n", "\r\n"))) << name.toStdString();
        EXPECT_FALSE(QString::fromUtf8(b).contains(QStringLiteral("TODO"), Qt::CaseInsensitive)) << name.toStdString();
    }
}
