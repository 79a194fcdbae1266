// The shipped texts as a client reads them: every key of every text file
// has a text of its own, and a natal report never says the same sentence
// twice, over a table of charts born at many dates and places and read in
// every house system.
#include "reports/ReportsTestSupport.h"

#include "common/ExampleBirthData.h"
#include "common/KestruneTestSupport.h"
#include "core/ChartRequest.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/InputSnapshot.h"
#include "core/NameTables.h"
#include "app/Registration.h"
#include "pages/AspectGrid.h"
#include "platform/TextFile.h"
#include "reports/KeywordGrid.h"
#include "reports/NatalReport.h"
#include "reports/ReportProgress.h"
#include "reports/ReportStore.h"
#include "reports/ReportsState.h"
#include "reports/TextReaders.h"
#include "reports/TransitReport.h"
#include "reports/windows/KEY_WORD.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <set>

using namespace reports;
using reports_test::ReportsTest;

namespace {

// The sentences of a run of prose: whitespace and line breaks count as one
// blank, and a sentence ends at ".", "!" or "?" followed by a blank or the
// end of the text.
QStringList Sentences(const QString& prose)
{
    static const QRegularExpression end(QStringLiteral("(?<=[.!?])\\s+"));
    QStringList out;
    for (const QString& s : prose.simplified().split(end, Qt::SkipEmptyParts))
        out << s;
    return out;
}

// The text of a keyed section of the report reader, its key line and the
// empty line of its marker left out, as one line of prose.
QString SectionText(const QString& key, const QString& file)
{
    ClearReportBuffer();
    AppendKeyedSectionToReport(key, ProgramTextFile(file));
    QStringList lines = Reports().ReportLines;
    if (lines.isEmpty())
        return {};
    lines.removeFirst();
    return lines.join(QLatin1Char(' ')).simplified();
}

QString WholeText(const QString& file)
{
    return platform::ReadTextLines(ProgramTextFile(file)).value_or(QStringList()).join(QLatin1Char(' ')).simplified();
}

// Collects texts by the place they come from and tells which are empty and
// which are the text of another place too.
class DistinctTexts {
public:
    void Add(const QString& where, const QString& text)
    {
        ++count;
        if (text.isEmpty()) {
            ADD_FAILURE() << where.toStdString() << " is missing or empty";
            return;
        }
        const auto [it, fresh] = owners.try_emplace(text, where);
        if (!fresh && it->second != where)
            ADD_FAILURE() << where.toStdString() << " has the same text as " << it->second.toStdString();
    }
    int count = 0;

private:
    std::map<QString, QString> owners;
};

const char* const kNatalWords[] = {"blending with", "harmonizing with", "discordant to", "sextile",
                                   "trine",         "square",           "opposite"};

class ShippedTextsTest : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        core::FillNameTables(core::State(), 0);
    }
};

} // namespace

TEST_F(ShippedTextsTest, EveryKeyOfEveryFileHasATextOfItsOwn)
{
    const core::CoreState& s = core::State();
    DistinctTexts texts;

    // The natal report's and the meanings window's sections.
    for (int sign = 1; sign <= 12; ++sign) {
        texts.Add(QStringLiteral("RISING.TXT: ") + RisingKey(sign), SectionText(RisingKey(sign), QStringLiteral("RISING.TXT")));
        for (int point : NatalReportPoints()) {
            const QString key = s.PointName[point] + QStringLiteral(" in");
            texts.Add(SignFileName(sign) + QStringLiteral(": ") + key, SectionText(key, SignFileName(sign)));
            texts.Add(HouseFileName(sign) + QStringLiteral(": ") + key, SectionText(key, HouseFileName(sign)));
        }
    }
    for (const GridPair& p : NatalAspectPairs(1))
        for (const char* words : kNatalWords) {
            const QString key = AspectSectionKey(p.i, p.e, QLatin1String(words));
            texts.Add(AspectFileName(p.i) + QStringLiteral(": ") + key, SectionText(key, AspectFileName(p.i)));
        }
    for (const char* name : {"ASCSIGN.TXT", "SIGN.TXT", "HOUSE.TXT", "ASPECT.TXT", "CLOSING.TXT"})
        texts.Add(QLatin1String(name), WholeText(QLatin1String(name)));
    const int natal = texts.count;
    EXPECT_EQ(natal, 12 + 2 * 120 + 105 * 7 + 5);

    // The keyword method's 41 files; a sign or house file names its keyword
    // once and then goes on in words of its own.
    QStringList keywordFiles = {"INTRO1.TXT", "INTRO2.TXT", "GENERAL.TXT", "KEY.TXT", "EXAMPLE1.TXT", "EXAMPLE2.TXT",
                                "ASPECTS.TXT"};
    for (int i = 0; i < 12; ++i) {
        Reports().SelectedSign = i;
        Reports().SelectedHouse = i;
        keywordFiles << KeywordSignFile() << KeywordHouseFile();
    }
    for (int i = 0; i < 10; ++i) {
        Reports().SelectedPlanet = i;
        keywordFiles << KeywordPlanetFile();
    }
    for (const QString& file : keywordFiles) {
        const QString text = WholeText(file);
        texts.Add(file, text);
        if (const qsizetype at = text.indexOf(QStringLiteral("Keyword: ")); at >= 0) {
            const qsizetype stop = text.indexOf(QLatin1Char('.'), at);
            const QString keyword = text.mid(at + 9, stop - at - 9);
            EXPECT_EQ(text.count(keyword), 1) << file.toStdString() << " repeats its keyword \"" << keyword.toStdString()
                                              << "\"";
        }
    }
    EXPECT_EQ(texts.count - natal, 41);

    // The Keywords window's 46 built-in texts.
    const int beforeGrid = texts.count;
    for (int row = 0; row < kKeywordGridRows; ++row)
        for (int column = 0; column < kKeywordGridColumns; ++column)
            if (const QString cell = KeywordGridCell(row, column); !cell.isEmpty())
                texts.Add(QStringLiteral("Keywords: ") + cell, KeywordTopicText(cell).simplified());
    EXPECT_EQ(texts.count - beforeGrid, 46);

    // The transit paragraphs and the retrograde paragraphs, under both
    // names of point 13.
    const int beforeTransits = texts.count;
    std::set<QString> seen;
    for (float option15 : {0.0f, 1.0f}) {
        core::FillNameTables(core::State(), option15);
        for (int i = 1; i <= 12; ++i) {
            const QString file = TransitParagraphFileName(i);
            const QStringList lines = ReadProgramParagraphFile(file).value_or(QStringList());
            ASSERT_FALSE(lines.isEmpty()) << file.toStdString();
            for (int code : {2, 3, 4, 5, 6, 8, 9, 10, 11})
                for (int j = 1; j <= 15; ++j) {
                    const QString key = TransitAspectKey(s.PointName[i], AspectNameOfCode(s.AspectNamesText, code),
                                                         s.PointName[j]);
                    if (!seen.insert(file + QStringLiteral(": ") + key).second)
                        continue;
                    texts.Add(file + QStringLiteral(": ") + key,
                              ScanParagraph(lines, key, true).value_or(QStringList()).join(QLatin1Char(' ')).simplified());
                }
        }
        const QStringList retro = ReadProgramParagraphFile(QStringLiteral("RETRO.TXT")).value_or(QStringList());
        for (int p : {2, 3, 4, 5, 6, 7, 8, 9, 13}) {
            const QString key = RetrogradeKey(s.PointName[p]);
            if (!seen.insert(QStringLiteral("RETRO.TXT: ") + key).second)
                continue;
            texts.Add(QStringLiteral("RETRO.TXT: ") + key,
                      ScanParagraph(retro, key, false).value_or(QStringList()).join(QLatin1Char(' ')).simplified());
        }
    }
    EXPECT_GE(texts.count - beforeTransits, 12 * 9 * 15 + 9);
}

namespace {

// The key lines of a file of sections: the first line of the file and
// each first line after a section's end (a "*" line, or in the transit
// files an empty line), blank lines between sections passed over.
QStringList KeyLinesOf(const QString& file, bool starSections)
{
    const QStringList lines = platform::ReadTextLines(ProgramTextFile(file)).value_or(QStringList());
    QStringList keys;
    bool atStart = true;
    for (const QString& line : lines) {
        if (atStart) {
            if (!line.isEmpty()) {
                keys << line;
                atStart = false;
            }
            continue;
        }
        atStart = starSections ? line == QLatin1String("*") : line.isEmpty();
    }
    return keys;
}

// A natal key line may go on after its key ("Sun blending with N_Node
// (North Node)"); a transit key line is its key, trailing blank and all.
void ExpectKeysInOrder(const QString& file, bool starSections, const QStringList& expected)
{
    const QStringList keys = KeyLinesOf(file, starSections);
    ASSERT_EQ(keys.size(), expected.size()) << file.toStdString() << " holds another number of sections";
    for (qsizetype k = 0; k < keys.size(); ++k)
        EXPECT_TRUE(starSections ? IsKeyLine(keys.at(k), expected.at(k)) : keys.at(k) == expected.at(k))
            << file.toStdString() << ": section " << k + 1 << " is \"" << keys.at(k).toStdString() << "\", not \""
            << expected.at(k).toStdString() << "\"";
}

} // namespace

// The files are read by key, and a hand edit can drop or swap a section
// without any report showing it: every file holds exactly the keys the
// program asks for, each once, in the order the program lists them.
TEST_F(ShippedTextsTest, EveryFileHoldsItsKeysOnceInTheirOrder)
{
    const core::CoreState& s = core::State();
    QStringList rising;
    for (int sign = 1; sign <= 12; ++sign) {
        rising << RisingKey(sign);
        QStringList signKeys, houseKeys;
        for (int point : NatalReportPoints()) {
            signKeys << s.PointName[point] + QStringLiteral(" in");
            houseKeys << s.PointName[point] + QStringLiteral(" in");
        }
        ExpectKeysInOrder(SignFileName(sign), true, signKeys);
        ExpectKeysInOrder(HouseFileName(sign), true, houseKeys);
    }
    ExpectKeysInOrder(QStringLiteral("RISING.TXT"), true, rising);
    std::map<int, QStringList> aspectKeys;
    for (const GridPair& p : NatalAspectPairs(1))
        for (const char* words : kNatalWords)
            aspectKeys[p.i] << AspectSectionKey(p.i, p.e, QLatin1String(words));
    for (const auto& [i, keys] : aspectKeys)
        ExpectKeysInOrder(AspectFileName(i), true, keys);

    for (int i = 1; i <= 12; ++i) {
        QStringList keys;
        for (int code : {2, 3, 4, 5, 6, 8, 9, 10, 11})
            for (int j = 1; j <= 15; ++j) {
                const QString aspect = AspectNameOfCode(s.AspectNamesText, code);
                keys << TransitAspectKey(s.PointName[i], aspect, s.PointName[j]);
                if (j == 13) {   // the lunar apogee's key follows the Part of Fortune's
                    core::FillNameTables(core::State(), 1);
                    keys << TransitAspectKey(s.PointName[i], aspect, s.PointName[13]);
                    core::FillNameTables(core::State(), 0);
                }
            }
        ExpectKeysInOrder(TransitParagraphFileName(i), false, keys);
    }
}

TEST(ShippedTextsSentences, SplitAfterStopsFollowedByABlankOrTheEnd)
{
    struct Case {
        const char* prose;
        QStringList sentences;
    };
    const Case cases[] = {
        {"One.  Two!\r\nThree? Four", {"One.", "Two!", "Three?", "Four"}},
        {"Half a\r\n   line broken. Next.", {"Half a line broken.", "Next."}},
        {"The 1.5 degree orb stays whole.", {"The 1.5 degree orb stays whole."}},
        {"  ", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sentences(QLatin1String(c.prose)), c.sentences) << c.prose;
}

namespace {

// A birth as typed into the natal window, the house system checked in the
// Houses menu and the options of the aspect paragraphs' words and points.
struct Birth {
    const char* name;
    const char* month;
    const char* day;
    const char* year;
    const char* hour;
    const char* minute;
    bool pm;
    const char* zone;
    const char* longDeg;
    const char* longMin;
    bool east;
    const char* latDeg;
    const char* latMin;
    bool south;
    const char* houseItem;
    float option140, option141, option145;
};

const Birth kBirths[] = {
    {"London dawn", "3", "21", "1950", "6", "15", false, "0", "0", "07", false, "51", "30", false, "mnuHousePlacidus", 0, 0, 1},
    {"Sydney afternoon", "11", "2", "1985", "3", "40", true, "-10", "151", "12", true, "33", "52", true, "mnuHouseKoch", 0, 0, 1},
    {"New York night", "7", "20", "1969", "10", "56", true, "4", "74", "00", false, "40", "43", false, "mnuHouseRegiomontanus", 1, 1, 1},
    {"Tokyo morning", "1", "1", "2001", "9", "05", false, "-9", "139", "45", true, "35", "41", false, "mnuHouseCampanus", 0, 1, 1},
    {"Buenos Aires evening", "8", "15", "1977", "8", "20", true, "3", "58", "23", false, "34", "36", true, "mnuHousePorphyry", 1, 0, 1},
    {"Cape Town noon", "5", "30", "1992", "11", "11", false, "-2", "18", "25", true, "33", "55", true, "mnuHouseAlcabitus", 0, 0, 0},
    {"Oslo winter", "12", "24", "1960", "5", "00", true, "-1", "10", "45", true, "59", "55", false, "mnuHouseTopocentric", 0, 0, 1},
    {"Bombay midnight", "8", "14", "1947", "11", "55", true, "-5.5", "72", "50", true, "18", "58", false, "mnuHousePlacidus", 1, 1, 1},
    {"Mexico City dawn", "9", "16", "1910", "4", "30", false, "6", "99", "08", false, "19", "26", false, "mnuHouseKoch", 0, 0, 1},
    {"Cairo afternoon", "4", "10", "1935", "2", "20", true, "-2", "31", "14", true, "30", "03", false, "mnuHouseRegiomontanus", 0, 0, 0},
    {"Moscow autumn", "10", "7", "1999", "7", "45", false, "-4", "37", "37", true, "55", "45", false, "mnuHouseCampanus", 1, 1, 1},
    {"Lima summer", "2", "14", "2010", "1", "05", true, "5", "77", "02", false, "12", "03", true, "mnuHousePorphyry", 0, 0, 1},
    {"Honolulu evening", "8", "4", "1961", "7", "24", true, "10", "157", "51", false, "21", "18", false, "mnuHouseAlcabitus", 0, 1, 1},
    {"Paris armistice", "11", "11", "1918", "11", "00", false, "0", "2", "20", true, "48", "51", false, "mnuHouseTopocentric", 1, 0, 1},
    {"Nairobi equator", "6", "6", "1983", "6", "06", false, "-3", "36", "49", true, "1", "17", true, "mnuHousePlacidus", 0, 0, 1},
    {"Chicago example", "5", "12", "1959", "10", "43", false, "6", "87", "39", false, "41", "51", false, "mnuHouseKoch", 0, 0, 1},
    {"Singapore night", "3", "9", "2015", "9", "09", true, "-8", "103", "51", true, "1", "17", false, "mnuHouseRegiomontanus", 0, 0, 1},
    {"Anchorage winter", "1", "15", "1972", "3", "33", false, "10", "149", "54", false, "61", "13", false, "mnuHousePorphyry", 1, 1, 1},
    {"Auckland new year", "12", "31", "2005", "11", "59", true, "-12", "174", "46", true, "36", "51", true, "mnuHouseCampanus", 0, 0, 1},
    {"Berlin wall", "11", "9", "1989", "6", "57", true, "-1", "13", "24", true, "52", "31", false, "mnuHouseAlcabitus", 0, 0, 1},
    {"Rio spring", "10", "3", "1930", "5", "25", true, "3", "43", "12", false, "22", "54", true, "mnuHouseTopocentric", 0, 1, 0},
    {"Delhi morning", "6", "30", "1905", "10", "10", false, "-5.5", "77", "13", true, "28", "37", false, "mnuHousePlacidus", 0, 0, 1},
    // A stellium: seven bodies in Aquarius, the Sun and Moon conjunct.
    {"Aquarius stellium", "2", "4", "1962", "11", "40", false, "-5.5", "77", "13", true, "28", "37", false, "mnuHousePlacidus", 1, 1, 1},
    // Planets on the angles: the Sun on the Ascendant at a winter sunrise.
    {"Sunrise on the angle", "12", "22", "1987", "8", "06", false, "0", "0", "07", false, "51", "30", false, "mnuHouseKoch", 0, 0, 1},
    // A generation of Uranus conjunct Pluto in Virgo.
    {"Uranus and Pluto", "10", "9", "1965", "2", "30", true, "5", "74", "00", false, "40", "43", false, "mnuHousePlacidus", 0, 0, 1},
    // Births far from the others' years, where a text written for one era
    // would show: the outer planets stand in other signs and aspects.
    {"Baghdad evening", "10", "5", "1806", "9", "30", true, "-3", "44", "22", true, "33", "20", false, "mnuHousePlacidus", 0, 0, 1},
    {"Edinburgh dawn", "4", "17", "1823", "6", "20", false, "0", "3", "11", false, "55", "57", false, "mnuHouseKoch", 1, 1, 1},
    {"Kyoto afternoon", "7", "2", "1888", "3", "15", true, "-9", "135", "46", true, "35", "00", false, "mnuHousePlacidus", 0, 1, 1},
    {"Santiago evening", "3", "28", "2071", "4", "45", true, "4", "70", "40", false, "33", "27", true, "mnuHousePlacidus", 0, 0, 1},
};

core::InputSnapshot Inputs(const Birth& b)
{
    core::InputSnapshot in = testing_support::ExampleChartInputs();
    core::NatalInputSnapshot& n = in.natal;
    n.txtName = QLatin1String(b.name);
    n.txtMonth = QLatin1String(b.month);
    n.txtDay = QLatin1String(b.day);
    n.txtYear = QLatin1String(b.year);
    n.txtBirthHour = QLatin1String(b.hour);
    n.txtBirthMinute = QLatin1String(b.minute);
    n.optAM = !b.pm;
    n.optPM = b.pm;
    n.txtTZ = QLatin1String(b.zone);
    n.txtLongDeg = QLatin1String(b.longDeg);
    n.txtLongMin = QLatin1String(b.longMin);
    n.optEast = b.east;
    n.optWest = !b.east;
    n.txtLatDeg = QLatin1String(b.latDeg);
    n.txtLatMin = QLatin1String(b.latMin);
    n.optNorth = !b.south;
    n.optSouth = b.south;
    return in;
}

class SilentProgress : public ReportProgress {
public:
    void Open() override {}
    void Show(qint32, qint32) override {}
    void Close() override {}
};

// The keys the body of the natal report asks for, as the body forms them.
QStringList NatalBodyKeys()
{
    const core::CoreState& s = core::State();
    QStringList keys{RisingKey(SignOfLongitude(s.NatalLongitude[14]))};
    for (int p : NatalReportPoints())
        keys << s.PointName[p] + QStringLiteral(" in");
    const float o140 = core::Option(140), o141 = core::Option(141), o145 = core::Option(145);
    for (const GridPair& g : NatalAspectPairs(o145))
        for (int code = 2; code <= 6; ++code)
            if (pages::NatalAspectGridEntry(code, g.i, g.e))
                keys << AspectSectionKey(g.i, g.e, NatalAspectWords(code, o140, o141));
    return keys;
}

// Every sentence of the report's body with the number of times it stands
// there. Headings (lines in capitals) and the sections' key lines stand
// apart and are not sentences.
QMap<QString, int> BodySentences(const QStringList& lines, const QStringList& keys)
{
    QMap<QString, int> count;
    QStringList paragraph;
    auto flush = [&] {
        for (const QString& s : Sentences(paragraph.join(QLatin1Char(' '))))
            ++count[s];
        paragraph.clear();
    };
    const qsizetype body = lines.indexOf(QStringLiteral("PHILOSOPHY"));
    for (qsizetype i = std::max<qsizetype>(body, 0); i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const bool heading = line.trimmed().isEmpty() || line == line.toUpper() ||
                             std::any_of(keys.begin(), keys.end(), [&](const QString& k) { return IsKeyLine(line, k); });
        if (heading)
            flush();
        else
            paragraph << line;
    }
    flush();
    return count;
}

} // namespace

TEST(NatalReportSentences, NoSentenceStandsTwiceInOneReport)
{
    kestrune_test::MainWindowRun run(kestrune_test::ShippedOptions{});
    app::RegisterAllWindowsAndServices();
    SilentProgress progress;
    struct Restore {
        ~Restore()
        {
            SetReportProgress(nullptr);
            core::SetInputSnapshotProvider(nullptr);
        }
    } restore;
    Kestrune* main = run.Start();
    ASSERT_NE(main, nullptr);
    SetReportProgress(&progress);

    int nodeAxes = 0, axisPairs = 0;
    for (const Birth& b : kBirths) {
        SCOPED_TRACE(b.name);
        const core::InputSnapshot in = Inputs(b);
        core::SetInputSnapshotProvider([in] { return in; });
        for (QAction* a : main->findChildren<QAction*>())
            if (a->objectName().startsWith(QStringLiteral("mnuHouse")) && a->isCheckable())
                a->setChecked(a->objectName() == QLatin1String(b.houseItem));
        core::Config().OptionValue[140] = b.option140;
        core::Config().OptionValue[141] = b.option141;
        core::Config().OptionValue[145] = b.option145;
        run.boxes.messages.clear();
        core::ComputeCharts();
        ASSERT_TRUE(run.boxes.messages.empty()) << run.boxes.texts().join(QLatin1Char('|')).toStdString();
        mnuReportNatal_Click();
        kestrune_test::FlushDeletes();

        const QStringList& lines = Reports().ReportLines;
        // The report as a client gets it, to be read through.
        QFile out(QDir(testing_support::TestOutputDir())
                      .filePath(QStringLiteral("natal_report_%1.txt").arg(QString::fromLatin1(b.name).replace(' ', '_'))));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(lines.join(QStringLiteral("\n")).toUtf8() + "\n");
        const QStringList keys = NatalBodyKeys();
        const QMap<QString, int> sentences = BodySentences(lines, keys);
        EXPECT_GT(sentences.size(), 80) << "the report holds too little prose";
        for (auto it = sentences.begin(); it != sentences.end(); ++it)
            EXPECT_EQ(it.value(), 1) << "\"" << it.key().toStdString() << "\" stands " << it.value() << " times";

        // The node axis, which stands in every chart when the nodes take
        // part, is written up as the axis it is.
        const QString axisKey = AspectSectionKey(11, 12, NatalAspectWords(6, b.option140, b.option141));
        if (b.option145 != 0) {
            ASSERT_TRUE(keys.contains(axisKey)) << axisKey.toStdString();
            const qsizetype at = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
                                     return IsKeyLine(l, axisKey);
                                 }) - lines.begin();
            ASSERT_LT(at, lines.size() - 1);
            EXPECT_TRUE(lines.mid(at, 4).join(QLatin1Char(' ')).contains(QStringLiteral("axis")));
            ++nodeAxes;
        }
        for (const QString& k : keys)
            if (k.startsWith(QStringLiteral("Asc ")) && k.endsWith(QStringLiteral("M_Heaven")))
                ++axisPairs;
    }
    EXPECT_EQ(nodeAxes, std::count_if(std::begin(kBirths), std::end(kBirths), [](const Birth& b) {
                  return b.option145 != 0;
              }));
    EXPECT_GT(axisPairs, 5) << "the Ascendant-Midheaven pair should be met in most of these charts";
}
