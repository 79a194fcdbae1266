// The shipped transit texts as a client reads them: 31-day transit reports
// of twenty varied charts, made through the Reports menu. A transit's own
// paragraph may come back on every day it lasts, but no sentence may stand
// in the paragraphs of two different transits (or retrograde notes).
#include "common/KestruneTestSupport.h"
#include "common/TestSupport.h"
#include "core/ChartRequest.h"
#include "core/Config.h"
#include "core/InputSnapshot.h"
#include "app/Registration.h"
#include "reports/ReportsState.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace {

struct Chart {
    const char* name;
    const char* birth;   // "m d yyyy h mm" on the 12-hour clock
    bool pm;
    const char* zone;    // hours, west positive
    const char* lon;     // "deg min"
    bool east;
    const char* lat;
    bool south;
    const char* start;   // first day of the report, "m d yyyy"
};

// Births from 1903 to 2009 on every continent, both hemispheres and sides
// of Greenwich, morning and evening; reports in different years, among them
// a Saturn return, a nodal return and a birthday.
const Chart kCharts[] = {
    {"Ann Example", "5 12 1959 10 43", false, "6", "87 39", false, "41 51", false, "2 29 2000"},
    {"Ada London", "3 14 1903 7 15", false, "0", "0 7", false, "51 30", false, "6 1 1931"},
    {"Bo Sydney", "11 2 1948 11 30", true, "-10", "151 12", true, "33 52", true, "1 15 2024"},
    {"Cy Lima", "7 21 1969 3 05", true, "5", "77 3", false, "12 3", true, "4 10 1999"},
    {"Di Tokyo", "1 30 1985 6 40", false, "-9", "139 41", true, "35 41", false, "9 1 2003"},
    {"Ed Paris", "9 9 1972 9 55", true, "-1", "2 20", true, "48 51", false, "3 20 2001"},
    {"Flo Cape Town", "12 24 1990 12 10", true, "-2", "18 25", true, "33 55", true, "12 10 2019"},
    {"Gus Moscow", "4 4 1937 2 20", false, "-3", "37 37", true, "55 45", false, "10 5 1966"},
    {"Hal Los Angeles", "8 15 1995 4 45", true, "8", "118 15", false, "34 3", false, "2 1 2014"},
    {"Ida Reykjavik", "2 28 1964 8 00", false, "1", "21 56", false, "64 8", false, "7 7 1976"},
    {"Jo Mexico City", "6 6 1956 5 30", true, "6", "99 8", false, "19 26", false, "11 20 2028"},
    {"Kit Nairobi", "10 31 2001 1 15", false, "-3", "36 49", true, "1 17", true, "5 1 2020"},
    {"Lu Buenos Aires", "1 1 1980 12 05", false, "3", "58 23", false, "34 36", true, "8 1 1998"},
    {"Mo Delhi", "7 4 1976 10 20", false, "-5.5", "77 12", true, "28 36", false, "7 1 2005"},
    {"Ned Honolulu", "3 3 1941 11 50", true, "10", "157 50", false, "21 18", false, "1 5 1990"},
    {"Oda Cairo", "5 25 1928 6 25", true, "-2", "31 14", true, "30 3", false, "5 20 1957"},
    {"Pip Toronto", "12 12 2009 9 09", false, "5", "79 23", false, "43 39", false, "6 15 2035"},
    {"Quin Santiago", "9 18 1951 7 35", true, "4", "70 40", false, "33 27", true, "3 1 2010"},
    {"Ros Beijing", "2 14 1999 3 30", false, "-8", "116 23", true, "39 55", false, "8 20 2017"},
    {"Sol Wellington", "11 11 1966 8 45", true, "-12", "174 46", true, "41 17", true, "11 1 2025"},
    {"Tam Anchorage", "6 21 1933 1 00", true, "9", "149 54", false, "61 13", false, "4 1 1963"},
};

core::InputSnapshot InputOf(const Chart& c)
{
    const QStringList b = QString::fromLatin1(c.birth).split(QLatin1Char(' '));
    const QStringList s = QString::fromLatin1(c.start).split(QLatin1Char(' '));
    const QStringList lon = QString::fromLatin1(c.lon).split(QLatin1Char(' '));
    const QStringList lat = QString::fromLatin1(c.lat).split(QLatin1Char(' '));
    core::InputSnapshot in;
    auto& n = in.natal;
    n.txtName = QLatin1String(c.name);
    n.txtMonth = b[0];
    n.txtDay = b[1];
    n.txtYear = b[2];
    n.txtBirthHour = b[3];
    n.txtBirthMinute = b[4];
    n.optAM = !c.pm;
    n.optPM = c.pm;
    n.txtTZ = QLatin1String(c.zone);
    n.txtLongDeg = lon[0];
    n.txtLongMin = lon[1];
    n.optEast = c.east;
    n.optWest = !c.east;
    n.txtLatDeg = lat[0];
    n.txtLatMin = lat[1];
    n.optNorth = !c.south;
    n.optSouth = c.south;
    // The report starts at noon of its first day, at the birth place.
    auto& d = in.diurnal;
    d.txtDiurnalMonth = s[0];
    d.txtDiurnalDay = s[1];
    d.txtDiurnalYear = s[2];
    d.txtDiurnalHour = QStringLiteral("12");
    d.txtDiurnalMinute = QStringLiteral("00");
    d.optDiurnalAM = false;
    d.optDiurnalPM = true;
    d.txtDiurnalTZ = n.txtTZ;
    d.txtDiurnalLongDeg = n.txtLongDeg;
    d.txtDiurnalLongMin = n.txtLongMin;
    d.optDiurnalEast = n.optEast;
    d.optDiurnalWest = n.optWest;
    d.txtDiurnalLatDeg = n.txtLatDeg;
    d.txtDiurnalLatMin = n.txtLatMin;
    d.optDiurnalNorth = n.optNorth;
    d.optDiurnalSouth = n.optSouth;
    return in;
}

// A paragraph of the report: its key (the header without the orb and the
// position) and its text.
struct Paragraph {
    QString key;
    QString text;
};

// The transit and retrograde paragraphs of a report: each header line
// ("     SUN square MC  (0.4 degree) - SUN at 15 ARI 23" or
// "     MERCURY Retrograde") and the lines under it up to the empty line.
std::vector<Paragraph> Paragraphs(const QStringList& lines)
{
    std::vector<Paragraph> out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (!line.startsWith(QStringLiteral("     ")))
            continue;
        QString key;
        const qsizetype orb = line.indexOf(QStringLiteral(" ("));
        if (orb > 0 && line.contains(QStringLiteral(" degree) - ")))
            key = line.mid(5, orb - 5);
        else if (line.endsWith(QStringLiteral(" Retrograde")))
            key = line.mid(5);
        else
            continue;
        QStringList body;
        for (qsizetype j = i + 1; j < lines.size() && !lines[j].isEmpty(); ++j)
            body << lines[j];
        out.push_back({key, body.join(QLatin1Char('\n'))});
    }
    return out;
}

// Sentences end at ".", "!" or "?" followed by a blank or a line end;
// blanks and line breaks inside a sentence count as one blank.
QStringList Sentences(const QString& text)
{
    static const QRegularExpression end(QStringLiteral("(?<=[.!?])\\s+"));
    return text.simplified().split(end, Qt::SkipEmptyParts);
}

class TransitReportSentences : public ::testing::Test {
protected:
    // The reports are made once for all the tests of this suite.
    static void SetUpTestSuite()
    {
        run = new kestrune_test::MainWindowRun(kestrune_test::ShippedOptions{});
        app::RegisterAllWindowsAndServices();
        run->Start();
        kestrune_test::ComputeExampleChart(*run);
        for (const Chart& c : kCharts) {
            const core::InputSnapshot in = InputOf(c);
            core::SetInputSnapshotProvider([in] { return in; });
            run->boxes.clear();
            core::ComputeCharts();
            run->boxes.inputAnswers.push_back(QStringLiteral("31"));
            run->Item(QStringLiteral("mnuReportTransit"))->trigger();
            QApplication::processEvents();
            Report r;
            r.chart = QLatin1String(c.name);
            r.lines = reports::Reports().ReportLines;
            r.boxes = run->boxes.texts();
            made.push_back(r);
            Keep(r, QStringLiteral("transit_report_%1.txt").arg(r.chart).replace(QLatin1Char(' '), QLatin1Char('_')));
        }
        // Sixty days as a client reads them: Uranus slowly over the natal
        // Sun, Mercury turning retrograde, with the retrograde paragraphs.
        Chart sixty = kCharts[0];
        sixty.start = "3 25 2024";
        const core::InputSnapshot in = InputOf(sixty);
        core::SetInputSnapshotProvider([in] { return in; });
        const float retrograde = core::Config().OptionValue[35];
        core::Config().OptionValue[35] = 1;
        run->boxes.clear();
        core::ComputeCharts();
        run->boxes.inputAnswers.push_back(QStringLiteral("60"));
        run->Item(QStringLiteral("mnuReportTransit"))->trigger();
        QApplication::processEvents();
        sixtyDays.chart = QLatin1String(sixty.name);
        sixtyDays.lines = reports::Reports().ReportLines;
        sixtyDays.boxes = run->boxes.texts();
        Keep(sixtyDays, QStringLiteral("transit_report_60_days.txt"));
        core::Config().OptionValue[35] = retrograde;
        core::SetInputSnapshotProvider(nullptr);
    }
    static void TearDownTestSuite()
    {
        delete run;
        run = nullptr;
        made.clear();
    }

    struct Report {
        QString chart;
        QStringList lines;
        QStringList boxes;   // what the chart request and the report showed
    };
    // The report as a client gets it, to be read through.
    static void Keep(const Report& r, const QString& name)
    {
        QFile out(QDir(testing_support::TestOutputDir()).filePath(name));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(r.lines.join(QLatin1Char('\n')).toUtf8() + "\n");
    }
    static inline kestrune_test::MainWindowRun* run = nullptr;
    static inline std::vector<Report> made;
    static inline Report sixtyDays;
};

TEST_F(TransitReportSentences, EveryChartGetsAMonthOfDays)
{
    ASSERT_EQ(made.size(), std::size(kCharts));
    for (const Report& r : made) {
        SCOPED_TRACE(r.chart.toStdString());
        // One box: the report's day count.
        EXPECT_EQ(r.boxes.size(), 1) << r.boxes.join(QLatin1Char('|')).toStdString();
        int days = 0;
        for (const QString& line : r.lines)
            days += line.startsWith(QStringLiteral("     ")) && line.endsWith(QStringLiteral(" - ") + r.chart);
        EXPECT_EQ(days, 31);
        EXPECT_GT(Paragraphs(r.lines).size(), 31u);
    }
}

TEST_F(TransitReportSentences, SixtyDaysFollowASlowTransitAndAStation)
{
    int days = 0;
    for (const QString& line : sixtyDays.lines)
        days += line.startsWith(QStringLiteral("     ")) && line.endsWith(QStringLiteral(" - ") + sixtyDays.chart);
    EXPECT_EQ(days, 60);
    std::map<QString, int> daysOf;
    for (const Paragraph& p : Paragraphs(sixtyDays.lines))
        ++daysOf[p.key];
    // Uranus stays on the Sun for the whole stretch; Mercury turns back.
    EXPECT_GE(daysOf[QStringLiteral("URANUS conjunct SUN")], 50);
    EXPECT_GE(daysOf[QStringLiteral("MERCURY Retrograde")], 15);
}

TEST_F(TransitReportSentences, NoSentenceStandsInTwoTransitsParagraphs)
{
    // Across all the reports, which is stricter than one report at a time.
    std::set<QString> seenKeys;
    std::map<QString, QString> textOfKey;    // a transit's paragraph, the same every day
    std::map<QString, QString> keyOfSentence;
    for (const Report& r : made) {
        SCOPED_TRACE(r.chart.toStdString());
        for (const Paragraph& p : Paragraphs(r.lines)) {
            seenKeys.insert(p.key);
            ASSERT_FALSE(p.text.isEmpty()) << p.key.toStdString();
            const auto [it, first] = textOfKey.emplace(p.key, p.text);
            if (!first) {
                EXPECT_EQ(it->second, p.text) << p.key.toStdString();
                continue;
            }
            for (const QString& s : Sentences(p.text)) {
                const auto [owner, fresh] = keyOfSentence.emplace(s, p.key);
                EXPECT_TRUE(fresh || owner->second == p.key)
                    << '"' << s.toStdString() << "\" stands under " << owner->second.toStdString() << " and "
                    << p.key.toStdString();
            }
        }
    }
    // The table reaches the returns, whose paragraphs are written apart.
    for (const char* key : {"SATURN conjunct SATURN", "N. NODE conjunct N. NODE", "N. NODE opposite S. NODE",
                            "SUN conjunct SUN", "MOON conjunct MOON"})
        EXPECT_TRUE(seenKeys.count(QLatin1String(key))) << key;
}

TEST(TransitReportSentenceRule, SplitsAtTheEndOfEachSentence)
{
    struct Case {
        const char* text;
        QStringList sentences;
    };
    const Case cases[] = {
        {"One. Two!  Three?", {"One.", "Two!", "Three?"}},
        {"Broken\nover two\r\nlines. Next", {"Broken over two lines.", "Next"}},
        {"Ages 12.5 and 29, e.g.x stay. End.", {"Ages 12.5 and 29, e.g.x stay.", "End."}},
        {"Ends at a line end.\nNew one.", {"Ends at a line end.", "New one."}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sentences(QString::fromLatin1(c.text)), c.sentences) << c.text;
}

} // namespace
