// The report line store: read-back, the screen page text, paging, and the
// lines of PERSONAL.NAM.
#include "reports/ReportsTestSupport.h"

#include "core/CoreState.h"
#include "pages/PageState.h"
#include "reports/Registration.h"
#include "reports/ReportStore.h"
#include "reports/ReportsState.h"

#include <QDir>
#include <QFile>

using namespace reports;
using reports_test::NumberedLines;
using reports_test::RecordingReportView;
using reports_test::ReportsTest;

namespace {

// The text ShowReportPage is expected to hand to the view: each line, the last one too, is closed
// by CR LF, and an empty list gives an empty text.
QString PageOf(const QStringList& lines)
{
    QString s;
    for (const QString& l : lines)
        s += l + QStringLiteral("\r\n");
    return s;
}

} // namespace

TEST_F(ReportsTest, StoreReadsBackFortyThousandLinesInOrder)
{
    FillStore(40000);
    ASSERT_EQ(Reports().ReportLineCount, 40000);
    // GetReportLine counts from 0 and also leaves its result in FetchedReportLine. 32767 and 32768
    // lie on either side of the signed 16-bit limit, so an index cut to that size would show here.
    for (int n : {0, 99, 100, 2399, 2400, 5000, 32767, 32768, 39999}) {
        EXPECT_EQ(GetReportLine(n), QStringLiteral("line %1").arg(n));
        EXPECT_EQ(Reports().FetchedReportLine, QStringLiteral("line %1").arg(n));
    }
    // ASSERT stops at the first wrong line; EXPECT could report 40,000 of them.
    for (int n = 0; n < 40000; ++n)
        ASSERT_EQ(GetReportLine(n), QStringLiteral("line %1").arg(n)) << n;
}

TEST_F(ReportsTest, AppendKeepsOutputLineAndBlankLineEmptiesIt)
{
    // AppendReportLine takes its text from the shared OutputLine and leaves it there, while
    // AppendReportBlankLine empties it, so a caller that wants the text again must set it anew.
    pages::Page().OutputLine = QStringLiteral("text");
    AppendReportLine();
    EXPECT_EQ(pages::Page().OutputLine, QStringLiteral("text"));
    AppendReportBlankLine();
    EXPECT_TRUE(pages::Page().OutputLine.isEmpty());
    ASSERT_EQ(Reports().ReportLineCount, 2);
    EXPECT_EQ(GetReportLine(0), QStringLiteral("text"));
    EXPECT_EQ(GetReportLine(1), QString());
    // The Data window's buffers are not touched.
    EXPECT_EQ(pages::Page().PageLineCount, 0);
    EXPECT_EQ(pages::Page().DataLineCount, 0);
}

TEST_F(ReportsTest, ClearEmptiesTheStoreAndKeepsTheTopLine)
{
    FillStore(30);
    Reports().ReportTopLine = 12;
    ClearReportBuffer();
    EXPECT_EQ(Reports().ReportLineCount, 0);
    EXPECT_EQ(Reports().ReportTopLine, 12);
    // The kept top line has no effect on where new lines go: after a clear, appending starts again
    // at index 0.
    FillStore(1);
    EXPECT_EQ(GetReportLine(0), QStringLiteral("line 0"));
}

TEST_F(ReportsTest, ShowReportPageCases)
{
    struct Case {
        int lines;
        int top;
        QStringList expected;
        int topAfter;
    };
    // A page shows up to 23 lines from the top line. A negative top line becomes 0 in the state
    // too; one at or past the end is kept and gives an empty page. With 30 lines, a top line of 23
    // leaves 7 to show.
    const Case cases[] = {
        {23, 0, NumberedLines(0, 22), 0},
        {30, 23, NumberedLines(23, 29), 23},
        {30, -5, NumberedLines(0, 22), 0},
        {30, 30, {}, 30},
        {30, 400, {}, 400},
        {1, 0, NumberedLines(0, 0), 0},
    };
    for (const Case& c : cases) {
        // FillStore appends, so without the reset a case would also hold the lines of the cases
        // before it.
        ResetReportsState();
        FillStore(c.lines);
        Reports().ReportTopLine = c.top;
        RecordingReportView view;
        ShowReportPage(view);
        EXPECT_EQ(view.text_, PageOf(c.expected)) << c.lines << " lines from " << c.top;
        EXPECT_EQ(view.shows, 1);
        EXPECT_EQ(view.caption, QStringLiteral("Kestrune - REPORT"));
        EXPECT_EQ(Reports().ReportTopLine, c.topAfter);
    }
}

TEST_F(ReportsTest, ShowReportPageOnAnEmptyStoreLeavesTheWindowAsItWas)
{
    FillStore(5);
    ClearReportBuffer();
    RecordingReportView view;
    ShowReportPage(view);
    // The view starts out with this text, so finding it shows that SetPageText was not called. A
    // top line past the end of a filled store differs: there the view is given an empty text.
    EXPECT_EQ(view.text_, QStringLiteral("(untouched)"));
    EXPECT_EQ(view.shows, 0);
}

TEST_F(ReportsTest, PagingMovesTheTopLineAsWritten)
{
    RecordingReportView view;
    SetReportWindowAccess([&view](bool) -> ReportView* { return &view; });
    struct Case {
        int lines;
        int top;
        void (*move)();
        const char* what;
        int topAfter;
    };
    // Both moves down need a line count of at least top + 22; page down then adds 23 and one line
    // down adds 1. So 22 lines from 0 move to 23, past the last line, while 23 lines from 2 stay,
    // as 23 < 24. Moves up stop at 0.
    const Case cases[] = {
        {23, 0, ReportPageDown, "23 lines: page down moves on to an empty page", 23},
        {21, 0, ReportPageDown, "21 lines: 21 < 22, no move", 0},
        {22, 0, ReportPageDown, "22 lines: 22 >= 22", 23},
        {100, 10, ReportPageUp, "page up from 10 shows from 0", 0},
        {100, 50, ReportPageUp, "page up from 50", 27},
        {100, 0, ScrollReportDown, "one line down", 1},
        {23, 1, ScrollReportDown, "23 >= 23: one more", 2},
        {23, 2, ScrollReportDown, "23 < 24: stays", 2},
        {100, 0, ScrollReportUp, "one line up from 0 stays at 0", 0},
        {100, 7, ScrollReportUp, "one line up", 6},
    };
    for (const Case& c : cases) {
        ResetReportsState();
        FillStore(c.lines);
        Reports().ReportTopLine = c.top;
        c.move();
        EXPECT_EQ(Reports().ReportTopLine, c.topAfter) << c.what;
    }
    // The window access set above refers to the local view, which ends with this test, so the
    // registration is run again while the view still exists.
    reports::RegisterReportWindowsAndServices();
}

TEST_F(ReportsTest, PersonalNameLinesAreKeptWholeAndAFailureGivesNone)
{
    folder->write(QStringLiteral("PERSONAL.NAM"), "Ann Example\r\n\r\n  12 Quiet Lane  \r\n");
    LoadPersonalNameLines();
    // PersonalLines is read from index 1, so its size is one more than the count, and 1 after a
    // failed load. The line end that closes the file adds no fourth line.
    ASSERT_EQ(Reports().PersonalLineCount, 3);
    EXPECT_EQ(Reports().PersonalLines.at(1), QStringLiteral("Ann Example"));
    EXPECT_EQ(Reports().PersonalLines.at(2), QString());
    EXPECT_EQ(Reports().PersonalLines.at(3), QStringLiteral("  12 Quiet Lane  "));

    // With the file gone, the next load must drop the lines of the load before it, not keep them.
    QFile::remove(folder->file(QStringLiteral("PERSONAL.NAM")));
    LoadPersonalNameLines();
    EXPECT_EQ(Reports().PersonalLineCount, 0);
    EXPECT_EQ(Reports().PersonalLines.size(), 1);

    // A folder of that name cannot be read: no lines either.
    QDir(folder->path()).mkdir(QStringLiteral("PERSONAL.NAM"));
    LoadPersonalNameLines();
    EXPECT_EQ(Reports().PersonalLineCount, 0);
}
