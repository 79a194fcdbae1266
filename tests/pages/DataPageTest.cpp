// The page protocol: buffers, header lines, the page file and the window.
#include "pages/PagesTestSupport.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/InputSnapshot.h"
#include "pages/DataPage.h"
#include "pages/PageState.h"
#include "pages/windows/OutputD1.h"
#include "pages/windows/RegisterDataWindow.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"
#include "platform/Services.h"
#include "platform/WindowRegistry.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <cerrno>
#include <optional>
#include <sched.h>
#include <sys/mount.h>

using namespace pages;
using pages_test::PagesTest;

namespace {
// Gives the raw bytes, so the CRLF line ends of the page file can be checked exactly. A file that
// cannot be opened gives the same empty array as an empty file; the expected texts here are all
// non-empty, so a missing file still fails the comparison.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// The begin call puts in three lines: an empty one, the name and the birth data. ShowDataPage then
// adds one empty line, which makes four in the page buffer and, as nothing was there before, four
// in the data buffer too.
TEST_F(PagesTest, HeaderOnlyNatalPageFileHoldsTheHeaderAndOneEmptyLine)
{
    SetAnnaMariaLopez();
    BeginNatalDataPage();
    ShowDataPage();
    EXPECT_EQ(ReadAll(folder->file("REPORTS/LASTPAGE.TXT")),
              QByteArray("\r\n  Anna Maria Lopez\r\n"
                         "  12 May 1959    TZ = 6.0      10.43 A.M.   75w23    39n45\r\n\r\n"));
    EXPECT_EQ(Page().PageLineCount, 4);
    EXPECT_EQ(Page().DataLineCount, 4);
    auto* w = platform::Form<OutputD1>();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), core::State().CaptionPrefix + "Data");
    // The file ends each line with CRLF, while the window joins the lines with a bare line feed.
    // Four lines therefore give four line ends in the file but three breaks here, and the closing
    // empty line shows only as the final break.
    EXPECT_EQ(w->RichText1->toPlainText(),
              QString("\n  Anna Maria Lopez\n  12 May 1959    TZ = 6.0      10.43 A.M.   75w23    39n45\n"));
}

TEST_F(PagesTest, DataLinesFormatZoneTimeAndPlace)
{
    struct Case {
        float zone, time;
        const char* amPm;
        float lon;
        const char* lonDir;
        float lat;
        const char* latDir;
        int dateOrder;
        const char* dateText;
        const char* expected;
    };
    const Case cases[] = {
        {0, 9.05f, "P.M.", 0.5f, "East", 51.3f, "North", 0, "1/2/2000",
         "  02 Jan 2000    TZ = 0.0      9.05 P.M.   0e50    51n30"},
        {-10, 10.4f, "A.M.", 151.12f, "East", -33.52f, "South", 1, "14/01/2000",
         "  14 Jan 2000    TZ = -10.0      10.40 A.M.   151e12    33s52"},
        {-5, 12, "P.M.", 74, "West", 40.43f, "North", 2, "1999/12/31",
         "  31 Dec 1999    TZ = -5.0      12.00 P.M.   74w00    40n43"},
    };
    for (const Case& c : cases) {
        core::CoreState& s = core::State();
        // The order decides how the date text is read: with 0 the text 1/2/2000 is month first, 2
        // January; with 1 the day comes first, and with 2 the year. It has to be set before
        // NatalDataLine is called.
        core::Config().DateOrder = c.dateOrder;
        s.NatalDateText = c.dateText;
        s.NatalZone = c.zone;
        s.NatalTime = c.time;
        s.NatalAmPm = c.amPm;
        s.NatalPlaceLongitude = c.lon;
        s.NatalLongDir = c.lonDir;
        s.NatalPlaceLatitude = c.lat;
        s.NatalLatDir = c.latDir;
        EXPECT_EQ(NatalDataLine(), QString(c.expected)) << c.dateText;
    }
}

TEST_F(PagesTest, BeginFormsAppendTheirHeaders)
{
    SetAnnaMariaLopez();
    core::CoreState& s = core::State();
    s.DiurnalDateText = "3/1/2023";
    s.DiurnalZone = 1;
    s.DiurnalTime = 8.3f;
    s.DiurnalAmPm = "P.M.";
    s.DiurnalPlaceLongitude = 13.24f;
    s.DiurnalLongDir = "East";
    s.DiurnalPlaceLatitude = 52.31f;
    s.DiurnalLatDir = "North";

    // Three natal header lines and then the diurnal date make four. The text 3/1/2023 is read
    // month first, hence 1 March.
    BeginNatalDiurnalDataPage();
    ASSERT_EQ(Page().PageLineCount, 4);
    EXPECT_EQ(Page().PageLines[3], "  Diurnal date = 01 Mar 2023");

    // The second person's name reaches the synastry header through the input snapshot, while the
    // date, time and place come from the diurnal fields set above.
    core::SetInputSnapshotProvider([] {
        core::InputSnapshot snap;
        snap.diurnal.chk2ndPerson = true;
        snap.diurnal.chk2ndPersonCaption = "John Smith";
        return snap;
    });
    BeginSynastryDataPage();
    // The provider is taken away before the next ASSERT, which leaves the test at once when it
    // fails and would otherwise leave this snapshot installed.
    core::SetInputSnapshotProvider({});
    ASSERT_EQ(Page().PageLineCount, 6);
    EXPECT_EQ(Page().PageLines[3], "");
    EXPECT_EQ(Page().PageLines[4], "  John Smith");
    EXPECT_EQ(Page().PageLines[5], "  01 Mar 2023    TZ = 1.0      8.30 P.M.   13e24    52n31");
    // Every header line also went into the data buffer.
    EXPECT_EQ(Page().DataLineCount, 10);
}

TEST_F(PagesTest, BuffersFollowTheEmptyingRules)
{
    BeginDataPage();
    AppendLines({"a", "b"});
    ShowDataPage();
    // The empty third line is the one ShowDataPage adds to both buffers.
    EXPECT_EQ(Page().DataLines, QStringList({"a", "b", ""}));

    // A new page empties the page buffer only.
    BeginDataPage();
    EXPECT_EQ(Page().PageLineCount, 0);
    EXPECT_TRUE(Page().PageLines.isEmpty());
    EXPECT_EQ(Page().DataLineCount, 3);
    AppendLines({"c"});
    ShowDataPage();
    EXPECT_EQ(Page().PageLines, QStringList({"c", ""}));
    EXPECT_EQ(Page().DataLines, QStringList({"a", "b", "", "c", ""}));

    // Showing the same page again adds one empty line to page and data.
    ShowDataPage();
    EXPECT_EQ(Page().PageLines, QStringList({"c", "", ""}));
    // Five lines before, plus the one empty line from the repeated show.
    EXPECT_EQ(Page().DataLineCount, 6);

    // Clear all data: the data only; the next line starts the data afresh.
    platform::MessageCapture capture;
    platform::Form<OutputD1>()->mnuClearBuffer_Click();
    EXPECT_EQ(Page().DataLineCount, 0);
    EXPECT_EQ(Page().PageLineCount, 3);
    AppendLines({"d"});
    EXPECT_EQ(Page().DataLines, QStringList({"d"}));
    // Neither clearing the data nor appending redraws the window, so it still holds the page last
    // shown: "c" and two empty lines.
    EXPECT_EQ(platform::Form<OutputD1>()->RichText1->toPlainText(), QString("c\n\n"));

    // A chart request empties both.
    EmptyDataBuffers();
    EXPECT_EQ(Page().DataLineCount, 0);
    EXPECT_EQ(Page().PageLineCount, 0);
}

// The data buffer still holds the earlier page, so the empty page is shown rather than skipped.
// The file is replaced, not added to: one CRLF is all that is left in it.
TEST_F(PagesTest, EmptyPageAfterEarlierPagesIsOneEmptyLine)
{
    BeginDataPage();
    AppendLines({"earlier"});
    ShowDataPage();
    BeginDataPage();
    ShowDataPage();
    EXPECT_EQ(ReadAll(folder->file("REPORTS/LASTPAGE.TXT")), QByteArray("\r\n"));
    EXPECT_EQ(platform::Form<OutputD1>()->RichText1->toPlainText(), QString(""));
}

// With no data lines ShowDataPage stops early: it adds no closing empty line, writes no file and
// leaves the window hidden. One appended line is enough to make the same call go through.
TEST_F(PagesTest, NothingIsShownWithAnEmptyDataBufferAndAMinimizedWindowComesBack)
{
    BeginDataPage();
    ShowDataPage();
    EXPECT_EQ(Page().PageLineCount, 0);
    EXPECT_FALSE(QFile::exists(folder->file("REPORTS/LASTPAGE.TXT")));
    EXPECT_FALSE(platform::Form<OutputD1>()->isVisible());

    // A minimized window is brought back and shows the page.
    auto* w = platform::Form<OutputD1>();
    w->showMinimized();
    AppendLines({"x"});
    ShowDataPage();
    EXPECT_FALSE(w->isMinimized());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Page().PageLineCount, 2);
    EXPECT_EQ(ReadAll(folder->file("REPORTS/LASTPAGE.TXT")), QByteArray("x\r\n\r\n"));
}

namespace {
// A Data window that never gets a client area.
class HeightlessView : public DataView {
public:
    // This answer sends ShowDataPage down the path where the page cannot be shown, even after it
    // has tried to restore the window.
    bool HasClientHeight() const override { return false; }
    void SetMoreMenuVisible(bool) override {}
    void SetNewDateVisible(bool) override {}
    // Counted together with ShowWindow, so a zero in shown proves that neither was called.
    void ShowPageText(const QStringList&) override { ++shown; }
    void ShowWindow(const QString&) override { ++shown; }
    void RestoreWindow() override { ++restored; }
    int shown = 0, restored = 0;
};
} // namespace

TEST_F(PagesTest, APageThatCannotBeShownLeavesTheDataAsItWas)
{
    BeginDataPage();
    AppendLines({"seen"});
    ShowDataPage();
    const QStringList seen = CurrentDataLines();
    ASSERT_EQ(seen, QStringList({"seen", ""}));

    HeightlessView view;
    // The lambda holds a reference to the local view, so this access must not outlive the test.
    // The ASSERT above comes before it is installed, and the checks after it do not end the test
    // early.
    SetDataWindowAccess([&](bool) -> DataView* { return &view; });
    BeginDataPage();
    AppendLines({"never", "seen"});
    ShowDataPage();
    // One attempt to restore the window is made, and then the page is given up without any text
    // being sent to it.
    EXPECT_EQ(view.restored, 1);
    EXPECT_EQ(view.shown, 0);
    // The two appended lines are taken out of the data again, with no closing empty line left
    // behind. The page file also still holds the earlier page.
    EXPECT_EQ(CurrentDataLines(), seen);
    EXPECT_EQ(ReadAll(folder->file("REPORTS/LASTPAGE.TXT")), QByteArray("seen\r\n\r\n"));
    // The next append lands right after the page that was seen.
    AppendLines({"next"});
    EXPECT_EQ(Page().DataLines, QStringList({"seen", "", "next"}));
    // Registers the window again while the view is still alive, so that later pages do not go
    // through a reference to a destroyed object.
    pages::RegisterDataWindowAndServices();
}

TEST_F(PagesTest, ExistingLowerCaseReportsFolderReceivesThePage)
{
    ASSERT_TRUE(QDir(folder->path()).mkdir("reports"));
    BeginDataPage();
    AppendLines({"one"});
    ShowDataPage();
    EXPECT_EQ(ReadAll(folder->file("reports/LASTPAGE.TXT")), QByteArray("one\r\n\r\n"));
    // On a file system that tells case apart, this shows that the existing folder was matched by
    // name whatever its case, and no second one was made beside it.
    EXPECT_FALSE(QDir(folder->file("REPORTS")).exists());
}

TEST_F(PagesTest, FailedPageWriteIsReportedAndTheNewPageShown)
{
    BeginDataPage();
    AppendLines({"old page"});
    ShowDataPage();
    platform::MessageCapture capture;
    {
        // Writes fail until the end of this block, so the checks below run with writing back to
        // normal.
        platform::ScopedWriteFailure failing;
        BeginDataPage();
        AppendLines({"new page"});
        ShowDataPage();
    }
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_TRUE(capture.messages[0].text.contains("LASTPAGE.TXT"));
    EXPECT_EQ(capture.messages[0].title, "Warning!");
    // The old page was shown first, so this text proves that the window moved on although the file
    // could not be written.
    EXPECT_EQ(platform::Form<OutputD1>()->RichText1->toPlainText(), QString("new page\n"));
}

namespace {

// The folder made a read-only bind mount of itself, in a mount namespace
// of this thread's own so that nothing outside the test sees it, where the
// machine lets us (root with the right to mount): the file system itself
// then refuses every folder made in it.
class ReadOnlyMount {
public:
    explicit ReadOnlyMount(const QString& folder) : path_(QFile::encodeName(folder))
    {
        // A new mount namespace can still share mount events with the one it came from. Making the
        // whole tree private first keeps the bind mount below from spreading back out.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return;
        // Binding the folder onto itself makes it a mount point, so it can be made read-only
        // without touching the rest of the file system.
        if (::mount(path_.constData(), path_.constData(), nullptr, MS_BIND, nullptr) != 0)
            return;
        mounted_ = true;
        // Linux ignores the read-only flag on the first bind, so a second call has to remount it.
        // mounted_ is set before this, so the destructor still detaches the bind when the remount
        // is refused.
        held_ = ::mount(nullptr, path_.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    ~ReadOnlyMount()
    {
        // MNT_DETACH takes the mount away from the tree even if something in it is still open.
        if (mounted_)
            ::umount2(path_.constData(), MNT_DETACH);
    }
    // A copy would detach the same path a second time.
    ReadOnlyMount(const ReadOnlyMount&) = delete;
    ReadOnlyMount& operator=(const ReadOnlyMount&) = delete;
    bool held() const { return held_; }

private:
    QByteArray path_;
    bool mounted_ = false;
    bool held_ = false;
};

// Whether a folder can be made in `top` now.
bool FolderCanBeMadeIn(const QString& top)
{
    // Really tries it instead of reading the mode bits, which would mislead for root. When the
    // folder was not made, the rmdir simply fails.
    const bool made = QDir(top).mkdir(QStringLiteral("probe"));
    QDir(top).rmdir(QStringLiteral("probe"));
    return made;
}

} // namespace

// The reports folder cannot be made: a file stands in its place, the
// program folder is on a read-only file system, or its mode keeps the user
// out. Each runs for real where the machine allows it (a read-only mount
// needs the right to mount, and the mode does not keep root out) and
// otherwise through the refusal the file system would give, so that every
// case runs everywhere, root included.
TEST_F(PagesTest, AReportsFolderThatCannotBeMadeIsToldWithTheRealReason)
{
    enum class Block { FileInItsPlace, ReadOnlyFileSystem, ReadOnlyMode };
    struct Case { const char* what; Block block; const char* reason; };
    const Case cases[] = {
        {"a file in the folder's place", Block::FileInItsPlace, "Not a directory"},
        {"a read-only file system", Block::ReadOnlyFileSystem, "Read-only file system"},
        {"a read-only program folder", Block::ReadOnlyMode, "Permission denied"},
    };
    const QString top = folder->path();
    const auto writable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have left a file or a folder under this name. This call clears a
        // file and the next one a folder.
        QFile::remove(folder->file("reports"));
        QDir(folder->file("reports")).removeRecursively();
        std::optional<ReadOnlyMount> mount;
        std::optional<platform::ScopedFolderRefusal> refusal;
        switch (c.block) {
        case Block::FileInItsPlace:
            // Opening for writing creates the empty file, and the temporary QFile closes it at
            // once.
            ASSERT_TRUE(QFile(folder->file("reports")).open(QIODevice::WriteOnly));
            break;
        case Block::ReadOnlyFileSystem:
            mount.emplace(top);
            if (!mount->held())
                refusal.emplace(top, EROFS);
            break;
        case Block::ReadOnlyMode:
            QFile::setPermissions(top, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            // The mode was set, yet the folder can still be made, as happens for root. The refusal
            // then gives the EACCES that an ordinary user would meet.
            if (FolderCanBeMadeIn(top))
                refusal.emplace(top, EACCES);
            break;
        }
        platform::MessageCapture capture;
        BeginDataPage();
        AppendLines({"the page"});
        ShowDataPage();
        // Everything is undone before the first ASSERT, so a failed case cannot leave the folder
        // locked. The mount must go before the permissions are set, because a read-only file
        // system refuses a change of mode.
        refusal.reset();
        mount.reset();
        QFile::setPermissions(top, writable);
        ASSERT_EQ(capture.messages.size(), 1u);
        const QString text = capture.messages[0].text;
        EXPECT_TRUE(text.contains("LASTPAGE.TXT")) << text.toStdString();
        // Case is ignored because the blocking file is called "reports" while the expected path
        // says "REPORTS".
        EXPECT_TRUE(text.contains(QStringLiteral("its folder %1 could not be made (%2)")
                                      .arg(QDir::toNativeSeparators(folder->file("REPORTS")), QLatin1String(c.reason)),
                                  Qt::CaseInsensitive))
            << text.toStdString();
        // That would be the error from opening the page file inside the missing folder, which
        // hides why the folder could not be made.
        EXPECT_FALSE(text.contains("No such file or directory")) << text.toStdString();
        EXPECT_EQ(platform::Form<OutputD1>()->RichText1->toPlainText(), QString("the page\n"));
        EXPECT_FALSE(QFileInfo(folder->file("REPORTS")).isDir());
    }
    // Once the folder can be made again, the page is written.
    QFile::remove(folder->file("reports"));
    BeginDataPage();
    AppendLines({"the page"});
    ShowDataPage();
    EXPECT_TRUE(QFile::exists(folder->file("REPORTS/LASTPAGE.TXT")));
}

TEST_F(PagesTest, FullBufferDropsTheLineFromBothBuffersWithOneMessage)
{
    BeginDataPage();
    AppendLines({"kept"});
    platform::MessageCapture capture;
    // The next single append fails: "dropped" is lost and "next" goes in as usual, so one refused
    // line does not stop the rest of the list.
    SimulateAppendFailuresForTests(1);
    AppendLines({"dropped", "next"});
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].title, "Warning!");
    EXPECT_EQ(capture.messages[0].icon, platform::MsgIcon::Stop);
    EXPECT_TRUE(capture.messages[0].text.startsWith("Buffer cannot hold any more data."));
    EXPECT_EQ(Page().PageLines, QStringList({"kept", "next"}));
    EXPECT_EQ(Page().DataLines, QStringList({"kept", "next"}));
    // The count stays level with the stored lines; the lost line leaves no gap.
    EXPECT_EQ(Page().DataLineCount, 2);
}

TEST_F(PagesTest, BeginHidesTheMoreMenuAfterATransitPage)
{
    BeginDataPage();
    auto* w = platform::Form<OutputD1>();
    QAction* more = platform::FindMenuItem("OutputD1", "mnuMore");
    QAction* newDate = platform::FindMenuItem("OutputD1", "mnuMoreNewDate");
    ASSERT_TRUE(more && newDate);
    // A QMenu is shown or hidden in its parent through its menu action, so the checks below only
    // mean something if the lookup returns that same action.
    EXPECT_EQ(more, w->mnuMore->menuAction());
    EXPECT_FALSE(more->isVisible());

    // Never shown: only New Date is hidden.
    more->setVisible(true);
    newDate->setVisible(true);
    BeginDataPage();
    // MoreMenuShown is not set here, so the begin call leaves the More menu as it finds it.
    EXPECT_TRUE(more->isVisible());
    EXPECT_FALSE(newDate->isVisible());

    // After a transit page: the whole menu, and the flag is cleared.
    newDate->setVisible(true);
    Page().MoreMenuShown = 1;
    BeginDataPage();
    EXPECT_FALSE(more->isVisible());
    EXPECT_FALSE(newDate->isVisible());
    EXPECT_EQ(Page().MoreMenuShown, 0);
}

TEST_F(PagesTest, PageServicesAreRegistered)
{
    for (const char* name : {"BeginDataPage", "BeginNatalDataPage", "BeginNatalDiurnalDataPage",
                             "BeginSynastryDataPage", "ShowDataPage", "ShowHelpText"})
        EXPECT_TRUE(platform::HasService(name)) << name;
    // Calling by name must do the real work too: the three natal header lines appear in the page
    // buffer.
    ASSERT_TRUE(platform::CallService("BeginNatalDataPage"));
    EXPECT_EQ(Page().PageLineCount, 3);
}

TEST_F(PagesTest, ACountSetBackDropsTheLinesBeyondIt)
{
    BeginDataPage();
    AppendLines({"old 1", "old 2"});
    ShowDataPage();
    // The Input menu sets the data count to 0 and leaves the lines.
    Page().DataLineCount = 0;
    // CurrentDataLines goes by the count and not by the length of the list, which still holds "old
    // 1", "old 2" and the closing empty line.
    EXPECT_TRUE(CurrentDataLines().isEmpty());
    BeginDataPage();
    AppendLines({"new"});
    // The append first cuts the list back to the count, here 0, and then adds its line. Without
    // that cut "new" would land behind the three old lines while the count said 1.
    EXPECT_EQ(Page().DataLines, QStringList({"new"}));
    EXPECT_EQ(Page().DataLineCount, 1);
}
