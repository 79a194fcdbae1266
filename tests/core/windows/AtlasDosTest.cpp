// The DOS atlas: ATLAS.EXE of the atlas folder runs as a child program, its
// answer comes back in PCATPATH.TXT and TSRTEMP.TXT, and an accepted answer
// fills the input window. The program here is a shell script of that name.
#include "common/TestSupport.h"
#include "core/AtlasLookup.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/windows/ACS_Atlas.h"
#include "core/windows/AtlasFilesEditors.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"
#include "core/windows/InputWindowControls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace core;
using testing_support::InputControls;

namespace {

// An atlas folder holding ATLAS.EXE (a script that writes TSRTEMP.TXT into
// the work folder and notes how it was started) and PCATPATH.TXT.
class DosAtlasFolder {
public:
    // Builds the whole folder on disk before a test points Config().AtlasDir at it. zoneLine
    // becomes the fifth line of TSRTEMP.TXT, after the heading, latitude, longitude and place. It
    // is pasted into a single-quoted shell printf format, so it must hold no quote, percent sign
    // or backslash.
    explicit DosAtlasFolder(const QString& sub = QStringLiteral("atlas"), const QByteArray& zoneLine = "5")
    {
        atlas = root.filePath(sub);
        work = QDir(atlas).filePath(QStringLiteral("work"));
        QDir().mkpath(work);
        // The doubled backslashes leave the line ends for the shell's printf to expand. The script
        // first notes its own path and its argument count in started.txt, then writes the answer
        // beside itself in work, wherever PCATPATH.TXT may point.
        const QByteArray script = "#!/bin/sh\n"
                                  "d=\"$(dirname \"$0\")\"\n"
                                  "printf '%s\\n%s\\n' \"$0\" \"$#\" > \"$d/started.txt\"\n"
                                  "printf 'ANSWER\\r\\n40N43\\r\\n74W00\\r\\nNew York, NY\\r\\n"
                                  + zoneLine + "\\r\\n' > \"$d/work/TSRTEMP.TXT\"\n";
        write(QStringLiteral("ATLAS.EXE"), script);
        // A newly written file has no execute permission, and without it the script could not be
        // started as a program.
        QFile::setPermissions(QDir(atlas).filePath(QStringLiteral("ATLAS.EXE")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // PCATPATH.TXT names the data folder with a final slash and a CR LF. The lookup has to
        // drop the line end but keep the slash, as the AcsDataDir check in the first test shows.
        write(QStringLiteral("PCATPATH.TXT"), (work + QStringLiteral("/\r\n")).toUtf8());
    }
    // Replaces the file if it is already there. A failed ASSERT leaves only this method, so the
    // constructor or test that called it carries on.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(QDir(atlas).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // Returns the script's path and its argument count, or an empty list when started.txt does not
    // exist, which means the program never ran.
    QStringList started() const
    {
        QFile f(QDir(atlas).filePath(QStringLiteral("started.txt")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QString dirWithSeparator() const { return atlas + QLatin1Char('/'); }

    // QTemporaryDir deletes the folder when this object goes, so the object must outlive the
    // lookup and every read of the files.
    QTemporaryDir root;
    QString atlas;
    QString work;
};

class DosAtlas : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::RegisterInputWindowsForAtlasTests();
        RegisterAtlasSelectorAndEditors();
        // With 0 here the Label2_Click services run the DOS program; the atlas window tests set 1
        // to get the window instead.
        State().AcsAtlasPresent = 0;
    }
    // The windows go first, while their services are still registered. The explicit
    // sendPostedEvents call then destroys objects waiting on deleteLater, because no event loop is
    // running here to do it.
    void TearDown() override
    {
        platform::UnloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UnregisterAtlasSelectorAndEditorServices();
    }
    testing_support::TempProgramFolder folder;
    // Replies are queued in answers and inputAnswers before the call under test; each box shown is
    // recorded in messages, so no real dialog waits for a user.
    platform::MessageCapture capture;
};

} // namespace

TEST_F(DosAtlas, AcceptedAnswerFillsTheNatalWindow)
{
    DosAtlasFolder dos;
    Config().AtlasDir = dos.dirWithSeparator();
    auto w = InputControls(QStringLiteral("InputD"));
    // The window starts with values opposite to the answer, zone -1 and East, so the later checks
    // for 5 and West can pass only if the lookup wrote them.
    w->zone->setText(QStringLiteral("-1"));
    w->east->setChecked(true);
    capture.answers.push_back(platform::MsgResult::Yes);

    ASSERT_TRUE(platform::CallService(QStringLiteral("InputD.Label2_Click")));

    ASSERT_EQ(capture.messages.size(), 1u);
    const platform::MessageRecord& m = capture.messages[0];
    // Two blanks stand before the 5: one belongs to the label and one takes the place of a minus
    // sign.
    EXPECT_EQ(m.text, "Accept following data? \r\n\r\nLongitude = 74W00\r\nLatitude  = 40N43\r\nTime zone =  5");
    EXPECT_TRUE(m.text.endsWith("Time zone =  5"));
    EXPECT_EQ(m.title, "Accept or Reject data");
    EXPECT_EQ(m.icon, platform::MsgIcon::Question);
    EXPECT_EQ(m.buttons, platform::MsgButtons::YesNo);
    // The reply is stored as a number: 6 for Yes and, in the next test, 7 for No.
    EXPECT_EQ(State().AtlasAnswer, 6);
    EXPECT_EQ(State().AcsDataDir, dos.work + "/");

    EXPECT_EQ(w->zone->text(), "5");
    // 74W00 is split at its letter into degrees, side and minutes. The minutes pass through a
    // number, so "00" arrives in the field as "0".
    EXPECT_EQ(w->edit("txtLongDeg")->text(), "74");
    EXPECT_EQ(w->edit("txtLongMin")->text(), "0");
    EXPECT_TRUE(w->west->isChecked());
    EXPECT_EQ(w->edit("txtLatDeg")->text(), "40");
    EXPECT_EQ(w->edit("txtLatMin")->text(), "43");
    EXPECT_TRUE(w->north->isChecked());

    // One program, started by its absolute path with no arguments.
    const QStringList started = dos.started();
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(QDir::cleanPath(started[0]), QDir(dos.atlas).filePath("ATLAS.EXE"));
    EXPECT_EQ(started[1], "0");
}

TEST_F(DosAtlas, RejectedAnswerChangesNothing)
{
    DosAtlasFolder dos;
    Config().AtlasDir = dos.dirWithSeparator();
    auto w = InputControls(QStringLiteral("InputD1"));
    w->zone->setText(QStringLiteral("8"));
    w->edit("txtDiurnalLongDeg")->setText(QStringLiteral("122"));
    w->edit("txtDiurnalLatDeg")->setText(QStringLiteral("47"));
    w->south->setChecked(true);
    capture.answers.push_back(platform::MsgResult::No);

    platform::CallService(QStringLiteral("InputD1.Label2_Click"));

    EXPECT_EQ(State().AtlasAnswer, 7);
    EXPECT_EQ(w->zone->text(), "8");
    EXPECT_EQ(w->edit("txtDiurnalLongDeg")->text(), "122");
    EXPECT_EQ(w->edit("txtDiurnalLatDeg")->text(), "47");
    EXPECT_TRUE(w->south->isChecked());
    // The test set only South, so West is the side the window had from the start.
    EXPECT_TRUE(w->west->isChecked());
}

// If the path were handed over as one unquoted command line, it would be cut at the first blank
// and "My" would be started. The decoy of that name sits next to the atlas folder and leaves a
// decoy-ran file if it runs.
TEST_F(DosAtlas, FolderWithBlanksIsStartedAsOneProgram)
{
    DosAtlasFolder dos(QStringLiteral("My Atlas Folder"));
    // A program named after the first word must not be what runs.
    QFile decoy(dos.root.filePath(QStringLiteral("My")));
    ASSERT_TRUE(decoy.open(QIODevice::WriteOnly));
    decoy.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/decoy-ran\"\n");
    decoy.close();
    decoy.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    Config().AtlasDir = dos.dirWithSeparator();

    LookupDosAtlas();

    EXPECT_EQ(State().ProcessStarted, 1);
    ASSERT_FALSE(dos.started().isEmpty());
    EXPECT_EQ(QDir::cleanPath(dos.started()[0]), QDir(dos.atlas).filePath("ATLAS.EXE"));
    EXPECT_FALSE(QFile::exists(dos.root.filePath("decoy-ran")));
    EXPECT_EQ(State().AtlasLongitudeText, "74W00");
    EXPECT_EQ(State().AtlasLatitudeText, "40N43");
    EXPECT_FLOAT_EQ(State().AtlasZone, 5);
}

TEST_F(DosAtlas, EmptyFolderAsksForTheFolderAndAddsTheSeparator)
{
    DosAtlasFolder dos;
    Config().AtlasDir.clear();
    capture.inputAnswers.push_back(dos.atlas);   // without a final separator

    LookupDosAtlas();

    // At least one and not exactly one, because the question whether to accept the data follows
    // the input box.
    ASSERT_GE(capture.messages.size(), 1u);
    EXPECT_TRUE(capture.messages[0].isInputBox);
    EXPECT_EQ(capture.messages[0].title, "Where do I find ATLAS.EXE?");
    EXPECT_TRUE(capture.messages[0].text.startsWith(
        "Enter the complete path for where your DOS version of the ACS atlas (ATLAS.EXE) resides: \r\n\r\n"));
    EXPECT_EQ(Config().AtlasDir, dos.atlas + "/");
    EXPECT_EQ(State().ProcessStarted, 1);
    EXPECT_EQ(State().AtlasAnswer, 6);
}

// The configured folder has no ATLAS.EXE, which brings the first box. The reply names the same
// folder, which brings the second. A null QString stands for Cancel and ends the loop with
// AtlasDir left empty.
TEST_F(DosAtlas, WrongFolderIsAskedAgainAndCancelEndsWithoutAnswer)
{
    QTemporaryDir empty;
    Config().AtlasDir = empty.path() + "/";
    // Set to success beforehand, so that the 0 at the end proves the lookup cleared it.
    State().AtlasResultOk = 1;
    capture.inputAnswers = {empty.path(), QString()};   // still wrong, then Cancel

    LookupDosAtlas();

    ASSERT_EQ(capture.messages.size(), 2u);
    EXPECT_TRUE(capture.messages[0].isInputBox);
    EXPECT_TRUE(capture.messages[1].isInputBox);
    EXPECT_EQ(State().ProcessStarted, 0);
    EXPECT_EQ(State().AtlasResultOk, 0);
    EXPECT_EQ(Config().AtlasDir, "");
}

TEST_F(DosAtlas, MissingAnswerFilesAreReported)
{
    {
        DosAtlasFolder dos;
        QFile::remove(QDir(dos.atlas).filePath("PCATPATH.TXT"));
        Config().AtlasDir = dos.dirWithSeparator();
        State().AtlasResultOk = 1;
        LookupDosAtlas();
        ASSERT_EQ(capture.messages.size(), 1u);
        EXPECT_EQ(capture.messages[0].text,
                  "Cannot find the file called PCATPATH in the " + dos.dirWithSeparator() + " directory.");
        EXPECT_EQ(capture.messages[0].title, "Warning!");
        EXPECT_EQ(capture.messages[0].icon, platform::MsgIcon::Stop);
        EXPECT_EQ(State().AtlasResultOk, 0);
    }
    // The second half counts messages from zero again.
    capture.clear();
    {
        DosAtlasFolder dos;
        // The script still writes TSRTEMP.TXT into its own work folder, but PCATPATH.TXT now
        // points to a folder that does not exist. The message must name that folder, not the atlas
        // folder.
        const QString elsewhere = dos.root.filePath("nowhere") + "/";
        dos.write(QStringLiteral("PCATPATH.TXT"), elsewhere.toUtf8() + "\r\n");
        Config().AtlasDir = dos.dirWithSeparator();
        State().AtlasResultOk = 1;
        LookupDosAtlas();
        ASSERT_EQ(capture.messages.size(), 1u);
        EXPECT_EQ(capture.messages[0].text,
                  "Cannot find the file called TSRTEMP.TXT in the " + elsewhere + " directory.");
        EXPECT_EQ(capture.messages[0].icon, platform::MsgIcon::Stop);
        EXPECT_EQ(State().AtlasResultOk, 0);
    }
}

TEST_F(DosAtlas, ZoneLineIsShownWithItsSignRule)
{
    // The number is read from the start of the line: "-10 hours" gives -10, and a leading blank is
    // skipped. Zero and positive values show a blank where the minus sign would be, so 0 appears
    // as "Time zone =  0".
    struct Case {
        QByteArray line;
        const char* shown;
        float zone;
    } cases[] = {{"-10 hours", "Time zone = -10", -10}, {" 3.5", "Time zone =  3.5", 3.5f}, {"0", "Time zone =  0", 0}};
    for (const Case& c : cases) {
        DosAtlasFolder dos(QStringLiteral("atlas"), c.line);
        Config().AtlasDir = dos.dirWithSeparator();
        capture.clear();
        capture.answers.push_back(platform::MsgResult::Yes);
        LookupDosAtlas();
        ASSERT_EQ(capture.messages.size(), 1u);
        EXPECT_TRUE(capture.messages[0].text.endsWith(QString::fromLatin1(c.shown))) << capture.messages[0].text.toStdString();
        EXPECT_FLOAT_EQ(State().AtlasZone, c.zone);
    }
}
