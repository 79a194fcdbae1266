/*
 * Saves a record typed into the natal input window and checks the names file byte for byte, along
 * with the backup beside it and the messages shown. SetUp writes X.FIL with an older Grace and
 * types a new one; a test then queues an answer, makes a write step fail or registers a file
 * selector, and runs the save through its service name. Whatever a save needs has to be in place
 * before Save, because questions and failures are dealt with before that call returns. The last
 * test makes a new names file instead of saving a record.
 */
#include "ListWindowFixture.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "platform/TextFile.h"

#include <QFile>

using inputs::SetText;

namespace {
const QString D = QStringLiteral("InputD");
// Grace stands in the middle, so a new record put at the end can be told from one rewritten in
// place, and Ann and Zed show that the neighbours keep their exact text.
const QByteArray kOld = "Ann,01 Jan 1960,1.00,A,0,0.10,51.30,\r\n"
                        "Grace,02 Feb 1961,2.00,P,5,74.00,40.43,old@example.com\r\n"
                        "Zed,05 May 1964,5.00,P,8,118.15,34.03,\r\n";
} // namespace

class SaveToDisk : public ListWindowTest {
protected:
    void SetUp() override
    {
        ListWindowTest::SetUp();
        core::Config().NamesFilePath = folder->write("X.FIL", kOld);
        Type(QStringLiteral("Grace"));
    }
    // Sets each field a record is made of, so calling it again also undoes what a case changed in
    // the name or the e-mail.
    static void Type(const QString& name)
    {
        SetText(D, "txtName", name);
        SetText(D, "txtMonth", "3");
        SetText(D, "txtDay", "14");
        SetText(D, "txtYear", "1951");
        SetText(D, "txtBirthHour", "10");
        SetText(D, "txtBirthMinute", "43");
        inputs::Select(D, "optAM");
        inputs::Select(D, "optWest");
        inputs::Select(D, "optNorth");
        SetText(D, "txtTZ", "5");
        SetText(D, "txtLongDeg", "74");
        SetText(D, "txtLongMin", "5");
        SetText(D, "txtLatDeg", "40");
        SetText(D, "txtLatMin", "43");
        SetText(D, "txtEmail", "grace@example.com");
    }
    // A failed ASSERT in here returns from Save alone; the calling test is marked as failed but
    // goes on to its own checks.
    static void Save() { ASSERT_TRUE(platform::CallService(QStringLiteral("InputD.cmdSave_Click"))); }
    static const QByteArray kNewLine;
};
// Minutes follow the point as two digits and the longitude's degrees are filled to three: 74 and 5
// become 074.05, while 10 and 43 become 10.43. West and North are written without a minus sign.
const QByteArray SaveToDisk::kNewLine = "Grace,14 Mar 1951,10.43,A,5,074.05,40.43,grace@example.com\r\n";

TEST_F(SaveToDisk, YesReplacesWithTheNewRecordLastAndKeepsTheBackup)
{
    capture.answers.push_back(platform::MsgResult::Yes);
    Save();
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].title, QStringLiteral("Grace already exists"));
    EXPECT_EQ(capture.messages[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(capture.messages[0].icon, platform::MsgIcon::Question);
    EXPECT_EQ(folder->read("X.FIL"), QByteArray("Ann,01 Jan 1960,1.00,A,0,0.10,51.30,\r\n"
                                                "Zed,05 May 1964,5.00,P,8,118.15,34.03,\r\n")
                                         + kNewLine);
    EXPECT_EQ(folder->read("X.OLD"), kOld);
    // The list is read anew without re-selecting the locked entry.
    EXPECT_EQ(core::State().KeepNameListPosition, 1);
    // Asserted, not just expected, because the next line uses the window through a pointer. Its
    // three rows are Ann, Zed and the new Grace.
    ASSERT_TRUE(platform::IsLoaded(QStringLiteral("Names")));
    EXPECT_EQ(static_cast<Names*>(platform::Window(QStringLiteral("Names")))->NamesOnFile->count(), 3);
}

TEST_F(SaveToDisk, NoKeepsBoth)
{
    capture.answers.push_back(platform::MsgResult::No);
    Save();
    // The new line is appended behind the untouched old bytes, so the file now has two records
    // named Grace. The backup is made in this case too.
    EXPECT_EQ(folder->read("X.FIL"), kOld + kNewLine);
    EXPECT_EQ(folder->read("X.OLD"), kOld);
}

TEST_F(SaveToDisk, RefusalsAndFailuresChangeNoFile)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* title;
        QString text;
    };
    // The expected text is left empty for the comma in the e-mail; the loop then checks just the
    // title, the icon and the files.
    const Case cases[] = {
        {"comma in the name", [] { SetText(D, "txtName", "Whitfield, Grace"); }, "Warning!", core::NameCommaText()},
        {"comma in the e-mail", [] { SetText(D, "txtEmail", "a@example.com,b@example.com"); }, "Warning!",
         QString()},
        {"malformed file", [this] { folder->write("X.FIL", kOld + "Bob,01 Jan 1960\r\n"); }, "Error!",
         core::NamesFileSaveRefusedText(folder->file("X.FIL"), false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder->write("X.FIL", kOld);
        folder->write("X.OLD", "older");
        Type(QStringLiteral("Grace"));
        c.arrange();
        // Read after arrange, since the malformed case rewrites X.FIL and that text is what must
        // survive.
        const QByteArray before = folder->read("X.FIL");
        capture.clear();
        Save();
        // X.FIL already has a Grace in the last two cases, and still one message comes: the
        // refusal is made before the question whether to replace her.
        ASSERT_EQ(capture.messages.size(), 1u);
        EXPECT_EQ(capture.messages[0].title, QString::fromLatin1(c.title));
        EXPECT_EQ(capture.messages[0].icon, platform::MsgIcon::Stop);
        if (!c.text.isEmpty()) {
            EXPECT_EQ(capture.messages[0].text, c.text);
        }
        EXPECT_EQ(folder->read("X.FIL"), before);
        EXPECT_EQ(folder->read("X.OLD"), QByteArray("older"));
    }
}

TEST_F(SaveToDisk, AFailedWriteIsReportedAndLeavesFileAndBackup)
{
    for (platform::WriteStep step : {platform::WriteStep::BackupCopy, platform::WriteStep::Commit}) {
        SCOPED_TRACE(static_cast<int>(step));
        capture.clear();
        folder->write("X.FIL", kOld);
        folder->write("X.OLD", "older");
        capture.answers.push_back(platform::MsgResult::Yes);
        // Ends with this pass of the loop, so each step is made to fail on its own.
        platform::ScopedWriteFailureAt fail(step);
        Save();
        ASSERT_EQ(capture.messages.size(), 2u);   // the question, then the failure
        EXPECT_EQ(capture.messages[1].title, QStringLiteral("Error!"));
        EXPECT_TRUE(capture.messages[1].text.contains(QStringLiteral("could not be saved")));
        EXPECT_EQ(folder->read("X.FIL"), kOld);
        EXPECT_EQ(folder->read("X.OLD"), QByteArray("older"));
    }
}

TEST_F(SaveToDisk, AMissingFreshBackupIsToldThoughTheRecordIsSaved)
{
    folder->write("X.OLD", "older");
    capture.answers.push_back(platform::MsgResult::No);
    // Unlike the two steps above, a failure here costs only the fresh backup: the record is in
    // X.FIL, X.OLD stays the older one, and the user gets a warning instead of an error.
    platform::ScopedWriteFailureAt fail(platform::WriteStep::BackupRename);
    Save();
    ASSERT_EQ(capture.messages.size(), 2u);
    EXPECT_EQ(capture.messages[1].title, QStringLiteral("Warning!"));
    EXPECT_TRUE(capture.messages[1].text.contains(QStringLiteral("X.OLD"))) << capture.messages[1].text.toStdString();
    EXPECT_EQ(folder->read("X.FIL"), kOld + kNewLine);
    EXPECT_EQ(folder->read("X.OLD"), QByteArray("older"));
}

TEST_F(SaveToDisk, TheFileSelectorChoosesTheTargetAndCancelWritesNothing)
{
    const QString other = folder->write("OTHER.FIL", "Bo,01 Jan 1960,1.00,A,0,0.10,51.30,\r\n");
    QString answer = other;
    // The lambda refers to the local answer, so clearing it further down turns the same service
    // into a cancelled choice.
    platform::RegisterService(QStringLiteral("PickNamesFile"), [&] { core::State().SelectedFilePath = answer; });
    Save();
    EXPECT_EQ(folder->read("OTHER.FIL"), QByteArray("Bo,01 Jan 1960,1.00,A,0,0.10,51.30,\r\n") + kNewLine);
    EXPECT_EQ(folder->read("X.FIL"), kOld);

    // Both files hold a Grace by now, so a save that went ahead would have to ask about her; no
    // message at all shows that it stopped before that.
    answer.clear();
    capture.clear();
    const QByteArray before = folder->read("OTHER.FIL");
    Save();
    EXPECT_TRUE(capture.messages.empty());
    EXPECT_EQ(folder->read("OTHER.FIL"), before);
}

// Saving into another names file that holds an empty line is refused with
// a message about that file, never about the one the Names window lists.
TEST_F(SaveToDisk, ARefusedSaveIntoAnotherFileNamesThatFile)
{
    const QByteArray broken = "Bo,01 Jan 1960,1.00,A,0,0.10,51.30,\r\n\r\nCy,02 Feb 1961,2.00,P,5,1,2,\r\n";
    const QString other = folder->write("OTHER.FIL", broken);
    platform::RegisterService(QStringLiteral("PickNamesFile"), [&] { core::State().SelectedFilePath = other; });
    Save();
    ASSERT_EQ(capture.messages.size(), 1u);
    const QString text = capture.messages[0].text;
    EXPECT_EQ(capture.messages[0].title, QStringLiteral("Error!"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("The names file %1 holds an empty line").arg(other)))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("current names file")));
    EXPECT_FALSE(text.contains(QStringLiteral("X.FIL")));
    EXPECT_TRUE(text.contains(QStringLiteral("Change List"))) << text.toStdString();
    EXPECT_EQ(folder->read("OTHER.FIL"), broken);
    EXPECT_EQ(folder->read("X.FIL"), kOld);
}

TEST_F(SaveToDisk, MakeNewWritesTheSampleLine)
{
    QString chosen = folder->file("NEW.FIL");
    core::SetNewNamesFileChooser([&] { return chosen; });
    ASSERT_TRUE(platform::CallService(QStringLiteral("Kestrune.mnuFileNewFil_Click")));
    EXPECT_EQ(folder->read("NEW.FIL"), QByteArray("Example,12 May 1959,10.43,A,6,75.23,39.45,example@example.com\r\n"));
    EXPECT_EQ(core::Config().NamesFilePath, folder->file("X.FIL"));   // the current file stays
    EXPECT_TRUE(capture.messages.empty());

    chosen = folder->file("FAIL.FIL");
    platform::ScopedWriteFailure fail;
    platform::CallService(QStringLiteral("Kestrune.mnuFileNewFil_Click"));
    EXPECT_FALSE(QFile::exists(chosen));
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].title, QStringLiteral("Error!"));

    // The write failure is still in force here, so an attempt to write would bring up an error as
    // it did above.
    chosen.clear();   // Cancel
    capture.clear();
    platform::CallService(QStringLiteral("Kestrune.mnuFileNewFil_Click"));
    EXPECT_TRUE(capture.messages.empty());
}
