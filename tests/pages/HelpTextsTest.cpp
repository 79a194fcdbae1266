// Help items, their files and the help pages.
#include "pages/PagesTestSupport.h"

#include "core/CoreState.h"
#include "pages/DataPage.h"
#include "pages/HelpTexts.h"
#include "pages/PageState.h"
#include "pages/windows/OutputD1.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/WindowRegistry.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>

using namespace pages;
using pages_test::PagesTest;

// The table is compared with the menu's own list by index, so a new or moved help item needs the
// same change here. Each service is then really called, and the page it leaves is held against the
// file on disk.
TEST_F(PagesTest, EveryHelpItemShowsItsShippedFile)
{
    const std::pair<const char*, const char*> expected[] = {
        {"Kestrune.mnuMainMenuHelp_Click", "\\Kestrune.HLP"},
        {"Kestrune.mnuDataNatalTransitsHelp_Click", "\\TRANSITS.HLP"},
        {"Kestrune.mnuPhilosophyHelp_Click", "\\PHILO.HLP"},
        {"Kestrune.mnuHelpInputD_Click", "\\INPUTD.HLP"},
        {"Kestrune.mnuHelpInputD1_Click", "\\INPUTD1.HLP"},
        {"Kestrune.mnuHelpNames_Click", "\\NAMES.HLP"},
        {"Kestrune.mnuHelpCities_Click", "\\GEOGRAPH.HLP"},
        {"Kestrune.mnuHelpOptions_Click", "\\OPTIONS.HLP"},
        {"Kestrune.mnuHelpOutputD1_Click", "\\OUTPUTD1.HLP"},
        {"Kestrune.mnuHelpWheels_Click", "\\WHEELS.HLP"},
        {"Kestrune.mnuHelp90_DegDial_Click", "\\WHEEL_90.HLP"},
        {"Kestrune.mnuHelpNameedit_Click", "\\NAMEEDIT.HLP"},
        {"Kestrune.mnuHelpLongLat_Click", "\\LONGLAT.HLP"},
        {"Kestrune.mnuHelpSelect_Click", "\\SELECT.HLP"},
        {"Kestrune.mnuHelpPrntfile_Click", "\\PRNTFILE.HLP"},
        {"Kestrune.mnuHintsHow_Click", "\\HOW_DO_I.HLP"},
        {"Kestrune.mnuHintsReadingList_Click", "\\READING.HLP"},
        {"Kestrune.mnuHintsTips_Click", "\\TIPS.HLP"},
        {"Kestrune.mnuShortcutKeys_Click", "\\SHORTCUT.HLP"},
        {"Kestrune.mnuHelpLicense_Click", "\\LICENSE.HLP"},
        {"Kestrune.mnuHelpTransitInterpretations_Click", "\\TRANSIT.INX"},
        {"Kestrune.mnuHelpRevisions_Click", "\\REVISION.HLP"},
    };
    const auto& items = MainHelpMenuFiles();
    // The loop runs over items but also indexes expected, so a longer menu list would read past
    // the end of the table if the test went on.
    ASSERT_EQ(items.size(), std::size(expected));
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& [service, file] = expected[i];
        EXPECT_EQ(items[i].service, QString(service));
        EXPECT_EQ(items[i].fileName, QString(file));

        // The item's service shows exactly the file's lines and the trailer.
        const auto lines = platform::ReadTextLines(platform::ResolvePath(core::State().AppPath, file));
        // Has to stop the test on failure, because the optional is dereferenced below.
        ASSERT_TRUE(lines.has_value()) << file;
        // The page is compared with the file itself, so an almost empty file would pass that
        // comparison; this check catches it.
        EXPECT_GT(lines->size(), 3) << file;
        ASSERT_TRUE(platform::CallService(service)) << service;
        EXPECT_EQ(Page().HelpFileName, QString(file));
        EXPECT_EQ(Page().PageLines, *lines + QStringList({"", ""})) << file;
    }
    // The dial window's spelling finds the same file.
    EXPECT_TRUE(ShowHelpFile("\\wheel_90.HLP"));
    EXPECT_TRUE(Page().PageLines.first().contains("90-DEG DIAL"));
    // The Data window's own Help item.
    platform::Form<OutputD1>()->mnuHelp_Click();
    EXPECT_EQ(Page().HelpFileName, "\\OUTPUTD1.HLP");
    EXPECT_TRUE(platform::Form<OutputD1>()->RichText1->toPlainText().startsWith("DATA WINDOW"));
    // These two names must have no service at all, unlike the items in the table.
    EXPECT_FALSE(platform::HasService("Kestrune.mnuHelpTipoftheDay_Click"));
    EXPECT_FALSE(platform::HasService("Kestrune.mnuHelpAbout_Click"));
}

TEST_F(PagesTest, HelpLinesStandUnchangedAndEnterTheData)
{
    // The file is written in capitals and asked for in small letters. A form feed alone on its
    // line, leading blanks and angle brackets are the content that trimming or rendering as markup
    // would change.
    folder->write("ODD.HLP", "first\r\n\f\r\n  indented <b>\r\n");
    BeginDataPage();
    AppendLines({"earlier"});
    ShowDataPage();
    ASSERT_TRUE(ShowHelpFile("\\odd.hlp"));
    EXPECT_EQ(Page().PageLines, QStringList({"first", QString(QChar(12)), "  indented <b>", "", ""}));
    // The first page left 2 lines, "earlier" and the empty line that showing a page adds. The help
    // page adds 5, its three file lines and the two of the trailer, so the data grows to 7 instead
    // of starting again.
    EXPECT_EQ(Page().DataLineCount, 2 + 5);
    QFile f(folder->file("REPORTS/LASTPAGE.TXT"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Read as raw bytes, so that the CR LF after each line and the bare form feed are checked too.
    EXPECT_EQ(f.readAll(), QByteArray("first\r\n\f\r\n  indented <b>\r\n\r\n\r\n"));
}

TEST_F(PagesTest, EmptyHelpFile)
{
    // A file of no bytes counts as no lines, not as one empty line; otherwise the page would have
    // three.
    folder->write("EMPTY.HLP", "");
    // The page is the trailer alone: two empty lines, also on an empty data buffer
    // (the blank line the help page adds puts a line into it).
    ASSERT_TRUE(ShowHelpFile("\\EMPTY.HLP"));
    EXPECT_EQ(Page().PageLines, QStringList({"", ""}));
    EXPECT_TRUE(platform::Form<OutputD1>()->isVisible());
}

TEST_F(PagesTest, MissingHelpFileIsReportedAndThePageStays)
{
    BeginDataPage();
    AppendLines({"the page"});
    ShowDataPage();
    // Has to exist before the call, since it collects the messages shown while it is alive.
    platform::MessageCapture capture;
    EXPECT_FALSE(ShowHelpFile("\\NOSUCH.HLP"));
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_TRUE(capture.messages[0].text.contains("NOSUCH.HLP"));
    EXPECT_EQ(capture.messages[0].title, "Information");
    // The failed call must leave the buffer, the line count and the window as the first page left
    // them. The empty second line is the one ShowDataPage() added, and it appears in the window
    // text as the final line break.
    EXPECT_EQ(Page().PageLines, QStringList({"the page", ""}));
    EXPECT_EQ(Page().DataLineCount, 2);
    EXPECT_EQ(platform::Form<OutputD1>()->RichText1->toPlainText(), QString("the page\n"));
}

TEST_F(PagesTest, ShippedHelpTextsReadAsAUserReadsThem)
{
    // Every help file: CR LF lines that fit the Data window's 80 columns,
    // and no line of a paragraph broken off short while its sentence goes
    // on in the next line (as a lost window name once left it).
    const QStringList files = QDir(testing_support::SourceDir() + QStringLiteral("/data"))
                                  .entryList({"*.HLP", "TRANSIT.INX"}, QDir::Files);
    // Without a lower bound, a wrong folder or filter would give an empty list and the loop would
    // pass without testing anything.
    ASSERT_GE(files.size(), 21);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile f(testing_support::SourceDir() + QStringLiteral("/data/") + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // The counts are equal only if each LF has a CR before it.
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
        const QStringList lines = QString::fromUtf8(bytes).split("\r\n");
        for (int i = 0; i < lines.size(); ++i) {
            EXPECT_LE(lines[i].size(), 79) << lines[i].toStdString();
            // value() gives an empty string past the end, so the last line has no continuation and
            // needs no special case.
            const QString line = lines[i], next = lines.value(i + 1);
            // Counts leading blanks by removing them and comparing lengths: "  window" has 8
            // characters, 6 without its blanks, so its indent is 2.
            const auto indent = [](const QString& l) { return l.size() - QString(l).remove(QRegularExpression("^ +")).size(); };
            // The test for an empty line comes first because back() must not be called on an empty
            // string. A line goes on if it ends in a letter or digit and the next one starts in
            // lower case at the same indent; a full stop or a changed indent ends the paragraph.
            const bool continues = !line.trimmed().isEmpty() && line.back().isLetterOrNumber() &&
                !next.trimmed().isEmpty() && next.trimmed()[0].isLower() && indent(line) == indent(next);
            // A sentence may wrap at a normal width, so only lines under 50 characters count as
            // broken: one of 30 characters fails, one of 70 passes.
            if (continues && line.size() < 50)
                ADD_FAILURE() << "broken line " << i + 1 << ": " << lines[i].toStdString();
        }
    }
    // The transits answer names the window to type the moment into.
    const QString how = QString::fromUtf8(platform::ReadTextLines(folder->file("HOW_DO_I.HLP"))
                                              .value_or(QStringList()).join('\n').toUtf8());
    // The lines were joined with a line break, so the first phrase matches only where the text
    // wraps there with an indent of two blanks. Either wording is enough.
    EXPECT_TRUE(how.contains("into that\n  window") || how.contains("Diurnal Input Data window")) << how.toStdString();
}
