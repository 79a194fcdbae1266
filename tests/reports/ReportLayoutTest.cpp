// The printed and saved page layout of a report, the proposed file names
// and the centring of the title page.
#include "reports/ReportsTestSupport.h"

#include "reports/ReportLayout.h"

using namespace reports;
using reports_test::Blanks;
using reports_test::NumberedLines;

namespace {

// A form feed is a list entry of its own; the footer, or an empty entry in its place, stands just
// before it.
const QString kFormFeed = QString(QChar(12));

// "Page " and a one-digit number are 6 wide, so (80 - 6) / 2 = 37 blanks centre them on 80
// columns; longer numbers keep the same 37.
QString Footer(int page)
{
    return QString(37, QLatin1Char(' ')) + QStringLiteral("Page ") + QString::number(page);
}

// The parameters carry the option numbers the window tests pass to SetOption. A page takes
// PageLength - BottomMargin lines, its top lines included: Options(6, 60, 2) gives the L = 54 and
// B = 2 of the case names.
ReportLayoutOptions Options(double o129, double o131, double o132)
{
    ReportLayoutOptions o;
    o.BottomMargin = o129;
    o.PageLength = o131;
    o.TopLines = o132;
    return o;
}

} // namespace

TEST(ReportLayout, SavedFileCases)
{
    struct Case {
        const char* what;
        int lines;
        ReportLayoutOptions options;
        QStringList expected;
    };
    // A full page is 54 lines, 4 empty ones, a footer entry and a form feed, 60 in all. Page 1 has
    // an empty footer entry when it is full, and Footer(1) when the report ends on it early. The
    // last page is filled with L - used + 4 empty lines: 54 - 10 + 4 = 48 for 10 lines.
    const Case cases[] = {
        {"106 lines, L 54, B 2: two full pages, then page 3's top lines", 106, Options(6, 60, 2),
         NumberedLines(0, 53) + Blanks(4) + QStringList{QString(), kFormFeed} + Blanks(2) + NumberedLines(54, 105) +
             Blanks(4) + QStringList{Footer(2), kFormFeed} + Blanks(2) + QStringList{kFormFeed}},
        {"10 lines, L 54: filled to the footer of page 1", 10, Options(6, 60, 2),
         NumberedLines(0, 9) + Blanks(48) + QStringList{Footer(1), kFormFeed}},
        {"exactly 54 lines, B 2: no closing footer", 54, Options(6, 60, 2),
         NumberedLines(0, 53) + Blanks(4) + QStringList{QString(), kFormFeed} + Blanks(2) + QStringList{kFormFeed}},
        {"B 0: the next page starts with a count of 0", 56, Options(6, 60, 0),
         NumberedLines(0, 53) + Blanks(4) + QStringList{QString(), kFormFeed} + NumberedLines(54, 55) + Blanks(56) +
             QStringList{Footer(2), kFormFeed}},
        {"B 2.5 rounds to 2 (halves to even)", 55, Options(6, 60, 2.5),
         NumberedLines(0, 53) + Blanks(4) + QStringList{QString(), kFormFeed} + Blanks(2) + NumberedLines(54, 54) +
             Blanks(55) + QStringList{Footer(2), kFormFeed}},
        {"a page length that is not whole: one page", 100, Options(6, 60.5, 2),
         NumberedLines(0, 99) + QStringList{Footer(1), kFormFeed}},
        {"a huge top-lines option is held at 1,000 lines", 60, Options(6, 60, 1e9),
         NumberedLines(0, 53) + Blanks(4) + QStringList{QString(), kFormFeed} + Blanks(1000) + NumberedLines(54, 59) +
             QStringList{kFormFeed}},
        {"a huge page length: the closing fill is held at 1,000 lines", 3, Options(0, 1e9, 0),
         NumberedLines(0, 2) + Blanks(1000) + QStringList{Footer(1), kFormFeed}},
    };
    for (const Case& c : cases) {
        const QStringList got = ReportLayoutLines(NumberedLines(0, c.lines - 1), c.options, true);
        EXPECT_EQ(got, c.expected) << c.what;
    }
    // Checks the expected list itself: two full pages of 60, then 2 top lines and a form feed. The
    // Save As test counts the same 123 lines in its file.
    EXPECT_EQ(cases[0].expected.size(), 123);
}

TEST(ReportLayout, FortyThousandLinesEndWithTheFooterOfPage770)
{
    // Page 1 holds 54 report lines and every later page 52 (2 top lines):
    // 40,000 - 54 = 768 x 52 + 10, so page 770 holds 2 top lines and the
    // last 10 lines, then 54 - 12 + 4 = 46 empty lines and its footer.
    const QStringList got = ReportLayoutLines(NumberedLines(0, 39999), Options(6, 60, 2), true);
    ASSERT_EQ(got.size(), 60 * 770);
    const QStringList tail = got.mid(got.size() - 60);
    EXPECT_EQ(tail, (Blanks(2) + NumberedLines(39990, 39999) + Blanks(46) + QStringList{Footer(770), kFormFeed}));
    // Page 769 ends with its form feed at index 60 x 769 - 1, so its footer is one entry before
    // that.
    EXPECT_EQ(got.at(60 * 769 - 2), Footer(769));
}

TEST(ReportLayout, PrintedSheetsLeaveNoBlankSheetAndBreakWhenThePaperIsFull)
{
    // L = 36, B = 2: 120 lines are 36 + 34 + 34 + 16, 104 lines end exactly
    // on page 3, whose next page would hold only its top lines.
    const ReportLayoutOptions o = Options(4, 40, 2);
    // The last argument is the number of lines the paper holds; at 100 a 40-line page fits on one
    // sheet.
    EXPECT_EQ(ReportPrintedSheets(NumberedLines(0, 119), o, 100).size(), 4);
    const auto sheets104 = ReportPrintedSheets(NumberedLines(0, 103), o, 100);
    ASSERT_EQ(sheets104.size(), 3);
    EXPECT_EQ(sheets104.last().last(), Footer(3));
    EXPECT_TRUE(ReportPrintedSheets({}, o, 100).isEmpty());

    // A page taller than the paper goes on to a new sheet: nothing is lost.
    const auto tight = ReportPrintedSheets(NumberedLines(0, 119), o, 30);
    QStringList printed;
    for (const QStringList& s : tight) {
        EXPECT_LE(s.size(), 30);
        printed += s;
    }
    for (const QString& l : NumberedLines(0, 119))
        EXPECT_EQ(printed.count(l), 1) << l.toStdString();
    EXPECT_FALSE(printed.contains(kFormFeed));
}

TEST(ReportLayout, ProposedFileNames)
{
    using Pair = std::pair<const char*, const char*>;
    // The name is cut at its first blank and at eight characters, and dots and slashes are
    // dropped: "../etc/x y" gives "etcx". An empty name gives REPORT.
    const Pair cases[] = {
        {"Anne Smith", "Anne.TXT"},   {"Bartholomew Jones", "Bartholo.TXT"}, {"Mary", "Mary.TXT"},
        {"Ann Example - in update mode", "Ann.TXT"}, {"../etc/x y", "etcx.TXT"}, {"", "REPORT.TXT"},
    };
    for (auto [name, proposed] : cases)
        EXPECT_EQ(ProposedReportFileName(QString::fromUtf8(name)), QString::fromUtf8(proposed)) << name;
}

TEST(ReportLayout, CentringAndRounding)
{
    // The indent is the centre column, 40 unless given, less half the length rounded down: 40 - 10
    // = 30 for 21 characters, 39 - 29 = 10 for 58. Texts of 81 and 200 characters get no indent
    // and are not cut.
    EXPECT_EQ(CentredText(QString(20, 'a')), QString(30, ' ') + QString(20, 'a'));
    EXPECT_EQ(CentredText(QString(21, 'a')), QString(30, ' ') + QString(21, 'a'));
    EXPECT_EQ(CentredText(QString(81, 'a')), QString(81, 'a'));
    EXPECT_EQ(CentredText(QString(200, 'a')), QString(200, 'a'));
    EXPECT_EQ(CentredText(QString(58, 'a'), 39), QString(10, ' ') + QString(58, 'a'));
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-0.5), 0);
}
