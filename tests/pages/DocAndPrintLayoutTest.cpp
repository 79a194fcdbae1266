// The saved data file's page breaks, the proposed file names, the print
// font choice and the division into printed pages.
#include "pages/DocWriter.h"
#include "pages/Printing.h"

#include <gtest/gtest.h>
#include <algorithm>

using namespace pages;

namespace {
const QString FF(QChar(12));

QStringList Numbered(int count, const QString& prefix = "L")
{
    QStringList l;
    for (int i = 1; i <= count; ++i)
        l << prefix + QString::number(i);
    return l;
}

QStringList Firsts(const std::vector<QStringList>& pages)
{
    QStringList f;
    for (const QStringList& p : pages)
        f << (p.isEmpty() ? QString("<blank>") : p.first());
    return f;
}
} // namespace

TEST(DocFile, PageBreakLinesAfterEveryPageAndAtTheEnd)
{
    struct Case {
        QStringList data;
        int linesPerPage;
        QStringList expected;
    };
    const Case cases[] = {
        {Numbered(7), 3, {"L1", "L2", "L3", FF, "L4", "L5", "L6", FF, "L7", FF}},
        // A lone form feed in the data restarts the count; no final break.
        {{"L1", "L2", FF, "L3", "L4", "L5", "L6"}, 3, {"L1", "L2", FF, "L3", "L4", "L5", FF, "L6"}},
        // A page length of 0 or less: one page, only the final break.
        {Numbered(4), 0, {"L1", "L2", "L3", "L4", FF}},
        {Numbered(2), -5, {"L1", "L2", FF}},
        // A last page that is full gets one break, not two.
        {Numbered(6), 3, {"L1", "L2", "L3", FF, "L4", "L5", "L6", FF}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DocFileLines(c.data, c.linesPerPage), c.expected) << c.data.join(",").toStdString();
}

TEST(DocFile, ProposedNamesAreBareFileNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Anna Maria Lopez", "Anna.DOC"},
        {"Bartholomew", "Bartholo.DOC"},
        {" Leading blank", ".DOC"},
        {"", ".DOC"},
        {"../../etc/passwd x", "etcpassw.DOC"},
        {"a/b\\c", "abc.DOC"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(ProposedDocFileName(name), QString(expected)) << name;
}

TEST(PrintLayout, FontChoiceFollowsTheLongestLines)
{
    const auto line = [](int n) { return QString(n, 'x'); };
    EXPECT_EQ(ChoosePrintFont({line(100), line(90), line(10)}, 80, 96), 2);
    EXPECT_EQ(ChoosePrintFont({line(10), line(85), line(3)}, 80, 96), 1);
    EXPECT_EQ(ChoosePrintFont({line(80), line(80)}, 80, 96), 0);
    // The choice never goes back down.
    EXPECT_EQ(ChoosePrintFont({line(97), line(85), line(1)}, 80, 96), 2);
    EXPECT_EQ(ChoosePrintFont({}, 80, 96), 0);
    EXPECT_EQ(PrintFontPoints(0), 12);
    EXPECT_EQ(PrintFontPoints(1), 10);
    EXPECT_EQ(PrintFontPoints(2), 8);
}

TEST(PrintLayout, PagesBreakAtTheLengthAndAtFormFeeds)
{
    const auto pages = PaginatePrintLines(Numbered(130), 60, 0);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(Firsts(pages), QStringList({"L1", "L61", "L121"}));
    EXPECT_EQ(pages[2].size(), 10);

    QStringList withFeed = Numbered(130);
    withFeed.insert(20, FF);
    EXPECT_EQ(Firsts(PaginatePrintLines(withFeed, 60, 0)), QStringList({"L1", "L21", "L81"}));
}

TEST(PrintLayout, NoBlankPagesAndNoLineLost)
{
    struct Case {
        QStringList lines;
        int linesPerPage, fit;
        QStringList firsts;
    };
    const Case cases[] = {
        // Exactly two full pages: no third, blank one.
        {Numbered(120), 60, 0, {"L1", "L61"}},
        // A trailing form feed, and two in a row, start no blank page.
        {Numbered(3) << FF, 60, 0, {"L1"}},
        {QStringList{"L1", FF, FF, "L2"}, 60, 0, {"L1", "L2"}},
        // A page length of 0: breaks only where the paper is full.
        {Numbered(120), 0, 50, {"L1", "L51", "L101"}},
        // A page length longer than the paper: the paper decides.
        {Numbered(120), 80, 50, {"L1", "L51", "L101"}},
        {{}, 60, 50, {}},
    };
    for (const Case& c : cases) {
        const auto pages = PaginatePrintLines(c.lines, c.linesPerPage, c.fit);
        EXPECT_EQ(Firsts(pages), c.firsts) << c.lines.size();
        int printed = 0;
        for (const QStringList& p : pages) {
            EXPECT_FALSE(p.isEmpty());
            printed += p.size();
        }
        EXPECT_EQ(printed, c.lines.size() - c.lines.count(FF));
    }
}

TEST(PrintLayout, NoPageHoldsOnlyEmptyLines)
{
    const auto withEnd = [](QStringList lines, const QStringList& end) { return lines << end; };
    struct Case {
        const char* what;
        QStringList lines;
        int linesPerPage, fit;
        QStringList firsts;
        int printed;   // lines on the printed pages
    };
    const Case cases[] = {
        // A help page: its lines, the help text's empty line and the page's.
        {"55 lines and two empty ones, 55 a page", withEnd(Numbered(55), {"", ""}), 55, 0, {"L1"}, 55},
        {"56 lines and two empty ones, 55 a page", withEnd(Numbered(56), {"", ""}), 55, 0, {"L1", "L56"}, 58},
        {"the paper full after 55 lines", withEnd(Numbered(55), {"", ""}), 0, 55, {"L1"}, 55},
        {"a text ending in a form feed", withEnd(Numbered(3), {FF, "", ""}), 60, 0, {"L1"}, 3},
        {"blank lines only between two form feeds", QStringList{"L1", FF, "", "  ", FF, "L2"}, 60, 0,
         {"L1", "L2"}, 2},
        {"empty lines before the first text", withEnd({"", "", FF}, {"L1"}), 60, 0, {"L1"}, 1},
        {"nothing but empty lines", QStringList{"", "", ""}, 60, 0, {}, 0},
        // Empty lines that share a page with text stay where they are.
        {"empty lines inside a page", QStringList{"L1", "", "", "L2"}, 2, 0, {"L1", ""}, 4},
    };
    for (const Case& c : cases) {
        const auto pages = PaginatePrintLines(c.lines, c.linesPerPage, c.fit);
        EXPECT_EQ(Firsts(pages), c.firsts) << c.what;
        int printed = 0;
        for (const QStringList& p : pages) {
            printed += p.size();
            EXPECT_TRUE(std::any_of(p.begin(), p.end(), [](const QString& l) { return !l.trimmed().isEmpty(); }))
                << c.what;
        }
        EXPECT_EQ(printed, c.printed) << c.what;
    }
}
