// The four readers of the interpretation texts, on small fixture files
// written here (CR LF unless a case says otherwise).
#include "reports/ReportsTestSupport.h"

#include "core/CoreState.h"
#include "pages/DataPage.h"
#include "pages/PageState.h"
#include "platform/BusyPointer.h"
#include "platform/MessageBox.h"
#include "reports/ReportStore.h"
#include "reports/ReportsState.h"
#include "reports/TextReaders.h"

#include <QDir>
#include <QFile>

using namespace reports;
using reports_test::Blanks;
using reports_test::ReportsTest;

namespace {

// Every line gets its CR LF, the last one too, so a list of three strings gives three finished
// lines and no unfinished rest at the end of the file.
QByteArray CrLf(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines)
        out += l.toUtf8() + "\r\n";
    return out;
}

// The two page readers take no arguments and find path and key in the fields of Reports(); the two
// report readers are passed both. That is why the table below needs a switch.
enum class Reader { PageWhole, PageSection, ReportWhole, ReportSection };

class TextReadersTest : public ReportsTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: what it puts into the folder must already be there
        // when the lines below remove or replace it.
        ReportsTest::SetUp();
        // The shipped KEY.TXT gives way to this fixture, found in another case.
        QFile::remove(QDir(folder->path()).filePath(QStringLiteral("KEY.TXT")));
        folder->write(QStringLiteral("key.txt"), CrLf({"Aries", "", "  indented"}));
        // The 12 empty lines before the first key part the two kinds of section reader: the page
        // reader goes past them, the report reader gives up at the tenth. LIBRA has no marker
        // after it, so its section runs to the end of the file.
        folder->write(QStringLiteral("RISING.TXT"),
                      CrLf(QStringList{"About the rising signs."} +
                           Blanks(12) +
                           QStringList{"   aries rising and more words", "Line A", "*  ", "Line B", "   []",
                                       "ARIES rising (a second copy)", "never read", "*", "LIBRA rising",
                                       "Libra line 1", "Libra line 2"}));
        // Holds both markers, "*" and "[]", and the Sun key twice, so that a reader going on after
        // its first section would show "never read".
        folder->write(QStringLiteral("SIGN_ARI.TXT"), CrLf({"SUN in Aries is the key line", "body", "*", "MOON in Aries",
                                                            "moon body", "[]", "SUN in Aries again", "never read", "*"}));
        // Nine empty lines here and ten in HOUSE_2.TXT stand on either side of the limit of the
        // report's search.
        folder->write(QStringLiteral("HOUSE_1.TXT"),
                      CrLf(QStringList{"intro"} + Blanks(9) + QStringList{"SUN in the 1st house", "one", "*"}));
        folder->write(QStringLiteral("HOUSE_2.TXT"),
                      CrLf(QStringList{"intro"} + Blanks(10) + QStringList{"SUN in the 2nd house", "two", "*"}));
        folder->write(QStringLiteral("Sun.TXT"), CrLf({"Sun trine Moon", "to the end of the file"}));
        folder->write(QStringLiteral("lf.txt"), "SUN in\nunix line\n*\n");
        // The byte E9 followed by CR is no valid UTF-8 sequence, so the text has to be decoded as
        // Latin-1, where E9 is the e with an acute accent.
        folder->write(QStringLiteral("latin.txt"), QByteArray("SUN in Caf\xE9\r\n*\r\n"));
    }
};

} // namespace

TEST_F(TextReadersTest, FixturesAsOneTable)
{
    struct Case {
        const char* what;
        Reader reader;
        const char* file;
        // Empty for the two readers of whole files, which have no use for a key.
        const char* key;
        // For the page readers this starts with the empty line put on the page before the reader
        // runs, so {""} means that nothing was added.
        QStringList expected;
        int messages;
    };
    const QString none;
    // Page lines get two blanks in front, empty ones too: "" becomes "  " and a key line indented
    // by 3 comes out indented by 5. Report lines are kept as they stand in the file. At an end
    // marker the report gets one empty line and the page gets nothing.
    const Case cases[] = {
        {"whole file to the page, name in another case", Reader::PageWhole, "KEY.TXT", "",
         {"", "  Aries", "  ", "    indented"}, 0},
        {"whole file to the report", Reader::ReportWhole, "KEY.TXT", "", {"Aries", "", "  indented"}, 0},
        {"page section after 12 empty lines: key in another case, indented key line, '*  ' no marker, '   []' a "
         "marker, the first section wins",
         Reader::PageSection, "RISING.TXT", "ARIES RISING",
         {"", "     aries rising and more words", "  Line A", "  *  ", "  Line B"}, 0},
        {"page section to the end of the file", Reader::PageSection, "RISING.TXT", "libra RISING",
         {"", "  LIBRA rising", "  Libra line 1", "  Libra line 2"}, 0},
        {"page section: no such key, no message", Reader::PageSection, "RISING.TXT", "PISCES rising", {""}, 0},
        {"report section: the marker becomes one empty line", Reader::ReportSection, "SIGN_ARI.TXT", "SUN in",
         {"SUN in Aries is the key line", "body", ""}, 0},
        {"report section: the second section, marker []", Reader::ReportSection, "sign_ari.txt", "moon in",
         {"MOON in Aries", "moon body", ""}, 0},
        {"report section: found after 9 empty lines", Reader::ReportSection, "HOUSE_1.TXT", "SUN in",
         {"SUN in the 1st house", "one", ""}, 0},
        {"report section: not found after 10 empty lines", Reader::ReportSection, "HOUSE_2.TXT", "SUN in", {}, 0},
        {"report section: 10 empty lines end the search", Reader::ReportSection, "RISING.TXT", "LIBRA rising", {}, 0},
        {"report section: the first section of a key wins", Reader::ReportSection, "SIGN_ARI.TXT", "sun IN",
         {"SUN in Aries is the key line", "body", ""}, 0},
        {"report section to the end of the file: no empty line after", Reader::ReportSection, "Sun.TXT",
         "Sun trine Moon", {"Sun trine Moon", "to the end of the file"}, 0},
        {"LF line ends read alike", Reader::ReportSection, "lf.txt", "SUN in", {"SUN in", "unix line", ""}, 0},
        {"a file that is not UTF-8 reads as Latin-1", Reader::ReportSection, "latin.txt", "SUN in",
         {QStringLiteral("SUN in Caf\u00e9"), ""}, 0},
        {"missing file, report whole: nothing, silently", Reader::ReportWhole, "NONE.TXT", "", {}, 0},
        {"missing file, report section: nothing, silently", Reader::ReportSection, "NONE.TXT", "SUN in", {}, 0},
        {"missing file, page whole: a message", Reader::PageWhole, "NONE.TXT", "", {""}, 1},
        {"missing file, page section: a message", Reader::PageSection, "NONE.TXT", "SUN in", {""}, 1},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the count checked below holds the boxes of that case
        // alone.
        platform::MessageCapture boxes;
        // Report lines and page live in shared state and outlast a case; without a fresh start the
        // lines of the case before would be compared too.
        ClearReportBuffer();
        pages::BeginDataPage();
        pages::AppendBlankLine();
        // A bare name with no such file still gives a path in the program folder, which the
        // message for NONE.TXT is then checked to contain.
        const QString path = ProgramTextFile(QString::fromUtf8(c.file));
        Reports().TextFilePath = path;
        Reports().TextSectionKey = QString::fromUtf8(c.key);
        switch (c.reader) {
        case Reader::PageWhole:
            AppendTextFileToDataPage();
            break;
        case Reader::PageSection:
            AppendKeyedSectionToDataPage();
            break;
        case Reader::ReportWhole:
            AppendTextFileToReport(path);
            break;
        case Reader::ReportSection:
            AppendKeyedSectionToReport(QString::fromUtf8(c.key), path);
            break;
        }
        const bool toPage = c.reader == Reader::PageWhole || c.reader == Reader::PageSection;
        const QStringList got = toPage ? pages::CurrentPageLines() : Reports().ReportLines;
        EXPECT_EQ(got, c.expected) << c.what;
        // A report reader must leave the page alone: it still holds just the empty line appended
        // above.
        if (!toPage) {
            EXPECT_EQ(pages::CurrentPageLines(), QStringList{QString()}) << c.what;
        }
        // An assertion that stops the test, because front() below must not be called on an empty
        // list.
        ASSERT_EQ(static_cast<int>(boxes.messages.size()), c.messages) << c.what;
        if (c.messages) {
            const auto& m = boxes.messages.front();
            EXPECT_EQ(m.text, QStringLiteral("Cannot find the file called ") + QDir::toNativeSeparators(path) +
                                  QStringLiteral(".")) << c.what;
            EXPECT_TRUE(m.text.contains(folder->path())) << c.what;
            EXPECT_EQ(m.title, QStringLiteral("Warning!"));
            EXPECT_EQ(m.icon, platform::MsgIcon::Stop);
        }
        // The busy pointer must be off again after a read that failed as well as after one that
        // worked.
        EXPECT_FALSE(platform::BusyPointerShown()) << c.what;
    }
}

TEST_F(TextReadersTest, OnlyBareNamesReachTheProgramFolder)
{
    // The answer carries the spelling found on disk, not the one asked for.
    EXPECT_EQ(ProgramTextFile(QStringLiteral("key.TXT")), folder->file(QStringLiteral("key.txt")));
    // Both kinds of slash, the parent folder and the empty name are refused by returning an empty
    // path.
    for (const char* bad : {"../key.txt", "a/b.TXT", "a\\b.TXT", "..", ""})
        EXPECT_TRUE(ProgramTextFile(QString::fromUtf8(bad)).isEmpty()) << bad;
    // A name that is not bare reads nothing.
    AppendKeyedSectionToReport(QStringLiteral("SUN in"), ProgramTextFile(QStringLiteral("../SIGN_ARI.TXT")));
    // SIGN_ARI.TXT itself is in the folder and would give three lines for this key, so a count of
    // 0 shows that the path was refused.
    EXPECT_EQ(Reports().ReportLineCount, 0);
}

TEST(KeyLines, PrefixAndMarkerRules)
{
    // The key has to be a beginning of the line, with leading blanks and letter case ignored:
    // "Asc" is met by "Ascendant". The next check shows that a key further inside the line does
    // not count.
    EXPECT_TRUE(IsKeyLine(QStringLiteral("   sun HARMONIZING with Ascendant"), QStringLiteral("Sun harmonizing with Asc")));
    EXPECT_FALSE(IsKeyLine(QStringLiteral("The Sun in"), QStringLiteral("SUN in")));
    EXPECT_TRUE(IsEndMarkerLine(QStringLiteral("*")));
    EXPECT_TRUE(IsEndMarkerLine(QStringLiteral("   []")));
    // Blanks before a marker are allowed, as in "   []", but a blank after it turns the line into
    // ordinary text.
    EXPECT_FALSE(IsEndMarkerLine(QStringLiteral("*  ")));
    EXPECT_FALSE(IsEndMarkerLine(QStringLiteral("[] ")));
    EXPECT_FALSE(IsEndMarkerLine(QStringLiteral("**")));
}

TEST_F(TextReadersTest, EmptyOrUnreadableFilesAreToldWithTheirReason)
{
    folder->write(QStringLiteral("EMPTY.TXT"), QByteArray());
    folder->write(QStringLiteral("BLANK.TXT"), "   \r\n\r\n\t\r\n");
    // A folder under the name of a text file exists but cannot be read as one, which brings out
    // the system's own reason in the message.
    QDir(folder->path()).mkdir(QStringLiteral("FOLDER.TXT"));
    folder->write(QStringLiteral("CR.TXT"), "SUN in\rold editor\r*\r");
    struct Case {
        const char* file;
        const char* told;   // what the message says after the path; "" for no message
        // Starts with the empty line appended before the reader runs, as in the table above.
        QStringList page;
    };
    const Case cases[] = {
        {"EMPTY.TXT", " is empty: it holds no text to show.", {""}},
        {"BLANK.TXT", " is empty: it holds no text to show.", {""}},
        {"FOLDER.TXT", " could not be read (Is a directory).", {""}},
        {"CR.TXT", "", {"", "  SUN in", "  old editor"}},   // bare CR ends a line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = ProgramTextFile(QString::fromLatin1(c.file));
        const QString told = QString::fromLatin1(c.told);
        // The Data page: told at once.
        {
            // The inner blocks give the page and the report a capture of their own, the first
            // ending before the second begins.
            platform::MessageCapture boxes;
            pages::BeginDataPage();
            pages::AppendBlankLine();
            Reports().TextFilePath = path;
            Reports().TextSectionKey = QStringLiteral("SUN in");
            AppendKeyedSectionToDataPage();
            EXPECT_EQ(pages::CurrentPageLines(), c.page);
            // Has to stop the test on a wrong count, since messages[0] is read next.
            ASSERT_EQ(boxes.messages.size(), told.isEmpty() ? 0u : 1u);
            if (!told.isEmpty()) {
                EXPECT_TRUE(boxes.messages[0].text.endsWith(QDir::toNativeSeparators(path) + told))
                    << boxes.messages[0].text.toStdString();
                EXPECT_EQ(boxes.messages[0].title, QStringLiteral("Warning!"));
            }
        }
        // A report: gathered, told once when it is done, however often read.
        {
            platform::MessageCapture boxes;
            ClearReportBuffer();
            // Opens the gathering of problems. The order matters: begin, read the files, then
            // tell; the check before TellReportFileProblems wants no box to have appeared by then.
            BeginReportFileChecks();
            AppendTextFileToReport(path);
            AppendKeyedSectionToReport(QStringLiteral("SUN in"), path);
            AppendKeyedSectionToReport(QStringLiteral("MOON in"), path);
            EXPECT_TRUE(boxes.messages.empty());
            TellReportFileProblems();
            ASSERT_EQ(boxes.messages.size(), told.isEmpty() ? 0u : 1u);
            if (!told.isEmpty()) {
                // Three reads of the same file came before, yet its path may stand in the message
                // once.
                EXPECT_EQ(boxes.messages[0].text.count(QDir::toNativeSeparators(path)), 1);
                EXPECT_TRUE(boxes.messages[0].text.contains(told)) << boxes.messages[0].text.toStdString();
            }
            // Emptied so that the second call of TellReportFileProblems is judged by itself; it
            // must find nothing left to tell.
            boxes.clear();
            TellReportFileProblems();   // told once
            EXPECT_TRUE(boxes.messages.empty());
        }
    }
}
