// The text-file editors: a file comes back byte for byte when saved
// unchanged, edits are written in the file's own encoding and line ends,
// the options editor's Save takes effect at once, Restore copies the
// shipped defaults, and a failed write leaves the file as it was.
#include "core/windows/LongListSupport.h"
#include "common/TestSupport.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/NameTables.h"
#include "core/windows/AtlasFilesEditors.h"
#include "core/windows/Geograph.h"
#include "core/windows/LongList.h"
#include "core/windows/Names.h"
#include "core/windows/TextEditor.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace core;

namespace {

// Gives every test a program folder of its own and points the configured paths into it, so that
// editors work on files the test can write and read. Messages are collected in capture, where the
// tests look them up.
class Editors : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterAtlasSelectorAndEditors();
        RegisterNameAndPlaceLists();
        // write() returns the path of the file it has written, and that path goes straight into
        // the configuration. The names and the city file start with one record each, which the
        // counts in the Quit test build on.
        Config().NamesFilePath = folder.write("NAMES.FIL", "Jane Doe,5/12/1959,4.10,PM,5,74W00,40N43,\r\n");
        Config().CityFilePath = folder.write("GA_MA.LL", "Atlanta,GA,84W23,33N45,5\r\n");
        State().OrbFilePath = folder.write("NATAL.ORB", "8\r\n6\r\n");
    }
    // Unloaded windows wait for their deferred deletion, and no event loop runs here to carry it
    // out, so it is forced. This happens while folder and capture still exist, and before the
    // services are unregistered.
    void TearDown() override
    {
        platform::UnloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UnregisterAtlasSelectorAndEditorServices();
    }
    // Unloads the editor first, so that the window returned has read the file as it is on the disk
    // now. The result is null if the window is not a TextEditor.
    TextEditor* open(const QString& name)
    {
        platform::Unload(name);
        return qobject_cast<TextEditor*>(platform::Window(name));
    }

    // The boxes shown, but the options' and the dial point list's own
    // report on what a saved text holds (text that is not an options file
    // is told as such when the options are read again).
    QStringList BoxesButContentReports() const
    {
        QStringList other;
        // The reports are recognised by their opening words, since the rest depends on the text
        // that was saved.
        for (const platform::MessageRecord& m : capture.messages) {
            if (!m.text.startsWith(QStringLiteral("Some values in the options file"))
                && !m.text.startsWith(QStringLiteral("Some entries of the dial point list")))
                other << m.text;
        }
        return other;
    }

    testing_support::TempProgramFolder folder;
    platform::MessageCapture capture;
};

// Pairs the name under which an editor is registered with the file it edits in the test folder.
struct EditorFile {
    const char* editor;
    const char* file;
};
// For LongLat, NameEdit and OrbsEdit the file is the one SetUp() has configured. A change of name
// there has to be made here too.
const EditorFile kEditors[] = {
    {"LongLat", "GA_MA.LL"},         {"NameEdit", "NAMES.FIL"}, {"options_90", "OPTIONS_90.OPT"},
    {"Options", "OPTIONS.OPT"},      {"OrbsEdit", "NATAL.ORB"}, {"P_Name", "PERSONAL.NAM"},
};

} // namespace

// Each of the six editors gets each of the three contents, and every save must give back the same
// bytes. The editor is opened after the file is written, because it reads the file on loading.
TEST_F(Editors, UnchangedSaveKeepsEveryByte)
{
    // CR LF with Latin-1 bytes, LF only, UTF-8: each comes back as it was.
    const QByteArray contents[] = {
        QByteArray("Caf\xe9 M\xfcller,line one\r\nsecond line\r\n\r\nafter an empty line\r\n"),
        QByteArray("unix line\nanother\n"),
        QByteArray("K\xc3\xb8" "benhavn,DK\r\n"),
    };
    for (const EditorFile& e : kEditors) {
        for (const QByteArray& bytes : contents) {
            folder.write(QString::fromLatin1(e.file), bytes);
            TextEditor* w = open(QString::fromLatin1(e.editor));
            ASSERT_NE(w, nullptr) << e.editor;
            ASSERT_TRUE(w->fileLoaded());
            w->btnSave->click();
            EXPECT_EQ(folder.read(QString::fromLatin1(e.file)), bytes) << e.editor;
        }
    }
    // The contents are not valid options, so the two option editors may report that. Any other
    // message fails the test.
    EXPECT_TRUE(BoxesButContentReports().isEmpty()) << BoxesButContentReports().join(QLatin1Char('|')).toStdString();
}

// No-break spaces, line and paragraph separators inside a line, a
// byte-order mark, a last line without its end: a Save without an edit
// writes the file's bytes as they were read, and an edit changes only what
// was edited.
TEST_F(Editors, SaveChangesOnlyWhatWasEdited)
{
    struct Case {
        const char* what;
        QByteArray before;
        QByteArray afterTypingXOnLine2;   // the box's second line
    };
    // Some literals are split, as in "\xa0" "B", because B is a hex digit and would otherwise
    // become part of the escape. The UTF-16 text holds zero bytes, so its length is given: 2 for
    // the mark and 2 for each of 10 characters make 22. It comes back unchanged without an edit,
    // but is written with one byte per character after one. A last line without an end gets one
    // once the text is edited.
    const Case cases[] = {
        {"no-break space (UTF-8)", "Jean\xc2\xa0Pierre,12 May 1959,10.43,A,6,75.23,39.45,\r\nAnn\xc2\xa0" "B,1\r\n",
         "Jean\xc2\xa0Pierre,12 May 1959,10.43,A,6,75.23,39.45,\r\nXAnn\xc2\xa0" "B,1\r\n"},
        {"no-break space (Latin-1)", "Jean\xa0Pierre,x\r\nsecond\r\n", "Jean\xa0Pierre,x\r\nXsecond\r\n"},
        {"line separator in a line", "one\xe2\x80\xa8still one\r\nsecond\r\n",
         "one\xe2\x80\xa8still one\r\nXsecond\r\n"},
        // Shown as a line break, so the box's second line begins after it.
        {"paragraph separator in a line", "para\xe2\x80\xa9graph\r\nsecond\r\n",
         "para\xe2\x80\xa9Xgraph\r\nsecond\r\n"},
        {"byte-order mark", "\xef\xbb\xbfone\r\ntwo\r\n", "\xef\xbb\xbfone\r\nXtwo\r\n"},
        {"LF only", "one\n\xc2\xa0two\n", "one\nX\xc2\xa0two\n"},
        {"last line without its end", "one\r\ntwo", "one\r\nXtwo\r\n"},
        {"UTF-16 with its mark", QByteArray("\xff\xfeo\0n\0e\0\r\0\n\0t\0w\0o\0\r\0\n\0", 22),
         "one\r\nXtwo\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool edit : {false, true}) {
            // Written again for both turns, since the edited turn must not start from what an
            // earlier one has saved.
            folder.write("NAMES.FIL", c.before);
            TextEditor* w = open("NameEdit");
            ASSERT_TRUE(w->fileLoaded());
            if (edit) {
                w->txtContent->setFocus();
                // Blocks are counted from 0, so block 1 is the second line. The new cursor stands
                // at its start, and the X lands in front of the line.
                w->txtContent->setTextCursor(QTextCursor(w->txtContent->document()->findBlockByNumber(1)));
                QTest::keyClicks(w->txtContent, "X");
            }
            QTest::mouseClick(w->btnSave, Qt::LeftButton);
            EXPECT_EQ(folder.read("NAMES.FIL"), edit ? c.afterTypingXOnLine2 : c.before) << (edit ? "edited" : "unedited");
            // Saved again without a further edit: the same bytes.
            const QByteArray once = folder.read("NAMES.FIL");
            // After a save, the editor must measure further changes against what it has just
            // written. Otherwise this second save could add a line end or change the encoding
            // again.
            QTest::mouseClick(w->btnSave, Qt::LeftButton);
            EXPECT_EQ(folder.read("NAMES.FIL"), once);
        }
    }
    // Only the names editor is used here, so no report on options is due and there must be no
    // message at all.
    EXPECT_TRUE(capture.messages.empty());
}

// Editors of a configurable file show its whole path, while those of a fixed file show the bare
// name.
TEST_F(Editors, CaptionsNameTheFile)
{
    EXPECT_EQ(open("LongLat")->windowTitle(), "Edit: " + Config().CityFilePath);
    EXPECT_EQ(open("NameEdit")->windowTitle(), "Edit: " + Config().NamesFilePath);
    EXPECT_EQ(open("OrbsEdit")->windowTitle(), "Edit: " + State().OrbFilePath);
    EXPECT_EQ(open("Options")->windowTitle(), "Edit: OPTIONS.OPT");
    EXPECT_EQ(open("P_Name")->windowTitle(), "Edit: PERSONAL.NAM");
    EXPECT_EQ(open("options_90")->windowTitle(),
              "Edit: OPTIONS_90.OPT - see HELP - Kestrune Window - Kestrune main menu for details");
    EXPECT_NE(open("Options")->cmdRestoreDefault, nullptr);
    // The pointer is null in an editor that has no Restore button, so code shared by the editors
    // has to test it.
    EXPECT_EQ(open("P_Name")->cmdRestoreDefault, nullptr);
    EXPECT_NE(open("NameEdit")->Label1, nullptr);
}

// The box works with plain line feeds, and saving turns them into the file's own line ends. Text
// typed after the last line end gets an end as well, and an empty box gives an empty file.
TEST_F(Editors, EditsAreWrittenWithTheFilesLineEnds)
{
    struct Case {
        QByteArray before;
        QString typed;   // the whole new text of the box
        QByteArray after;
    } cases[] = {
        {"a\r\nb\r\n", "a\nb\nc\n", "a\r\nb\r\nc\r\n"},
        {"a\nb\n", "a\nB\n", "a\nB\n"},
        {"a\r\nb\r\n", "a\nb\ntyped after the end", "a\r\nb\r\ntyped after the end\r\n"},   // nothing lost
        // The text as shown, so no edit: the file stays as it was.
        {"last line without end", "last line without end\n", "last line without end"},
        {"last line without end", "last line without END\n", "last line without END\r\n"},
        {"a\r\nb\r\n", "", ""},
    };
    for (const Case& c : cases) {
        folder.write("PERSONAL.NAM", c.before);
        TextEditor* w = open("P_Name");
        w->txtContent->setPlainText(c.typed);
        w->btnSave->click();
        EXPECT_EQ(folder.read("PERSONAL.NAM"), c.after) << c.typed.toStdString();
    }

    // A file whose last line had no end shows with one.
    folder.write("PERSONAL.NAM", "one\r\ntwo");
    // The end is only added to the text on show. As the fourth case above proves, saving it
    // without a change does not bring it into the file.
    EXPECT_EQ(open("P_Name")->txtContent->toPlainText(), "one\ntwo\n");
}

// Each editor keeps a file's own line ends through an edit: a line typed
// in the middle with Enter and one typed after the last line end take the
// file's CR LF, LF or bare CR (an old editor's), and every other byte stays.
TEST_F(Editors, AnEditKeepsTheFilesOwnLineEnds)
{
    struct Style {
        const char* what;
        const char* end;
    };
    // The end found in the file has to be used for new lines, not one that suits the platform.
    const Style styles[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"bare CR", "\r"}};
    for (const EditorFile& e : kEditors) {
        for (const Style& style : styles) {
            SCOPED_TRACE(std::string(e.editor) + ", " + style.what);
            const QByteArray end(style.end);
            // The lines are one, two, an empty one and four. The empty line would show if two line
            // ends in a row were merged or lost.
            folder.write(QString::fromLatin1(e.file), "one" + end + "two" + end + end + "four" + end);
            TextEditor* w = open(QString::fromLatin1(e.editor));
            ASSERT_TRUE(w->fileLoaded());
            ASSERT_EQ(w->txtContent->document()->blockCount(), 5);   // four lines and the one after the last end
            w->txtContent->setFocus();
            // The cursor goes to the start of the second line, so "new" and Enter make a line of
            // their own in front of "two".
            w->txtContent->setTextCursor(QTextCursor(w->txtContent->document()->findBlockByNumber(1)));
            QTest::keyClicks(w->txtContent, "new");
            QTest::keyClick(w->txtContent, Qt::Key_Return);
            // Behind the last line end there is an empty block. The text typed there has no end of
            // its own, and saving has to supply it.
            w->txtContent->moveCursor(QTextCursor::End);
            QTest::keyClicks(w->txtContent, "last");
            w->btnSave->click();
            const QByteArray saved = "one" + end + "new" + end + "two" + end + end + "four" + end + "last" + end;
            EXPECT_EQ(folder.read(QString::fromLatin1(e.file)), saved);
            // A further edit after the save keeps them too.
            w->txtContent->moveCursor(QTextCursor::Start);
            // Enter at the very start puts one empty line in front, so the file must become one
            // line end followed by the bytes saved before.
            QTest::keyClick(w->txtContent, Qt::Key_Return);
            w->btnSave->click();
            EXPECT_EQ(folder.read(QString::fromLatin1(e.file)), end + saved);
        }
    }
    EXPECT_TRUE(BoxesButContentReports().isEmpty()) << BoxesButContentReports().join(QLatin1Char('|')).toStdString();
}

// Deleting the whole text is a legitimate edit. The file must be left with no bytes, and the
// second check tells that apart from a file that was removed.
TEST_F(Editors, SelectAllDeleteSaveEmptiesTheFile)
{
    TextEditor* w = open("LongLat");
    w->txtContent->setFocus();
    QTest::keyClick(w->txtContent, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w->txtContent, Qt::Key_Delete);
    w->btnSave->click();
    EXPECT_EQ(folder.read("GA_MA.LL"), QByteArray());
    EXPECT_TRUE(QFile::exists(folder.file("GA_MA.LL")));
}

// The byte e7 alone is a c with cedilla in Latin-1. The added name begins with a letter that
// Latin-1 does not have, so the whole file must be written as UTF-8, and the old name has to be
// converted with it.
TEST_F(Editors, CharacterOutsideLatin1TurnsTheFileIntoUtf8)
{
    folder.write("NAMES.FIL", "Fran\xe7ois,1/1/1950,12.00,PM,5,74W00,40N43,\r\n");
    TextEditor* w = open("NameEdit");
    // The d is written as \x64 because it is a hex digit itself and would be drawn into the escape
    // before it.
    w->txtContent->setPlainText(w->txtContent->toPlainText() + QString::fromUtf8("\xc5\x81\xc3\xb3\x64\xc5\xba,2/2/1960,1.00,AM,-1,19E28,51N46,\n"));
    w->btnSave->click();
    const auto back = platform::ReadTextFile(folder.file("NAMES.FIL"));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->text.contains(QString::fromUtf8("Fran\xc3\xa7ois")));
    EXPECT_TRUE(back->text.contains(QString::fromUtf8("\xc5\x81\xc3\xb3\x64\xc5\xba")));
}

TEST_F(Editors, SavedOptionLineTakesEffectAtOnce)
{
    ASSERT_TRUE(LoadOptions());
    // The option starts at 1, so that the 0 expected after the save can only come from the edited
    // line.
    ASSERT_FLOAT_EQ(Option(42), 1);
    TextEditor* w = open("Options");
    QStringList lines = w->txtContent->toPlainText().split('\n');
    ASSERT_GT(lines.size(), 42);
    // Option n stands on line n and the list counts from 0, so option 42 is lines[41].
    lines[41] = "0      #42 Tip of the day at start-up: 1 shown, 0 not shown";
    w->txtContent->setPlainText(lines.join('\n'));
    // Emptied so that a filled prefix afterwards proves that Save has built it anew.
    State().CaptionPrefix.clear();
    w->btnSave->click();
    EXPECT_FLOAT_EQ(Option(42), 0);
    EXPECT_FALSE(State().CaptionPrefix.isEmpty());
}

// Option 15 chooses the name of point 13. Saving it must rename the point in the tables that
// follow the option, and leave the others alone.
TEST_F(Editors, SavedOptionFifteenRenamesPointThirteenAtOnce)
{
    // Start-up's names, of the option 15 the program started with.
    ASSERT_TRUE(LoadOptions());
    ASSERT_FLOAT_EQ(Option(15), 0);
    // The tables are filled once for option 15 at 0, as the names to be changed must be there
    // before the first save.
    FillNameTables(State(), Option(15));
    // The same name is held in several fixed forms: padded with blanks to 10 characters, as it is,
    // and padded to 9.
    struct Case {
        const char* line15;
        const char* planetName;   // field 13 of PlanetNamesText
        const char* pointName;
        const char* pointName9;
    };
    const Case cases[] = {
        {"1      #15 Point 13: 0 Part of Fortune, 1 lunar apogee (BML)", "BML       ", "BML", "BML      "},
        {"0      #15 Point 13: 0 Part of Fortune, 1 lunar apogee (BML)", "Part F.   ", "Part F.", "PART F.  "},
    };
    // The first case switches the option from 0 to 1 and the second switches it back, starting
    // from the file the first has saved. The order matters, because each turn then makes a real
    // change.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line15);
        TextEditor* w = open("Options");
        QStringList lines = w->txtContent->toPlainText().split('\n');
        ASSERT_GT(lines.size(), 15);
        lines[14] = QString::fromLatin1(c.line15);
        w->txtContent->setPlainText(lines.join('\n'));
        w->btnSave->click();
        // The table is one long string of fields 10 characters wide, counted from 1.
        EXPECT_EQ(TableField(State().PlanetNamesText, 13, 10), QString::fromLatin1(c.planetName));
        EXPECT_EQ(State().PointName.value(13), QString::fromLatin1(c.pointName));
        EXPECT_EQ(State().PointName9.value(13), QString::fromLatin1(c.pointName9));
        // The names of the other points stay as they are.
        EXPECT_EQ(TableField(State().PlanetNamesText, 12, 10), QStringLiteral("S. NODE   "));
        EXPECT_EQ(State().PointName.value(16), QStringLiteral("CHIRON "));
        // The grid's name for point 13 does not follow option 15 and is the same in both cases.
        EXPECT_EQ(State().GridPointName.value(13), QStringLiteral("P_of_F"));
    }
}

// Two lines in the box give two points. The list is counted from 1, so value(2) is the second
// line.
TEST_F(Editors, SavedDialListIsReadAgain)
{
    TextEditor* w = open("options_90");
    w->txtContent->setPlainText("0     Sun\n1     Moon\n");
    w->btnSave->click();
    EXPECT_EQ(Config().DialPointCount, 2);
    EXPECT_EQ(Config().DialPointList.value(2).trimmed(), "1     Moon");
}

TEST_F(Editors, RestoreShowsTheShippedDefaultsButKeepsTheOptionsUntilSave)
{
    ASSERT_TRUE(LoadOptions());
    // The options are loaded before this, so Option(1) still has the value from the earlier file,
    // while the file and the box now hold 7.
    folder.write("OPTIONS.OPT", "7\r\n");
    const QByteArray mst = folder.read("OPTIONS.MST");
    ASSERT_FALSE(mst.isEmpty());
    const float before = Option(1);
    TextEditor* w = open("Options");
    EXPECT_EQ(w->txtContent->toPlainText(), "7\n");
    w->cmdRestoreDefault->click();
    // Restore copies the defaults over the file at once, byte for byte, and shows them in the box
    // with plain line feeds.
    EXPECT_EQ(folder.read("OPTIONS.OPT"), mst);
    EXPECT_EQ(w->txtContent->toPlainText(), platform::ReadTextFile(folder.file("OPTIONS.MST"))->text.replace("\r\n", "\n"));
    // The options in use are not touched by Restore; they change when the text is saved.
    EXPECT_FLOAT_EQ(Option(1), before);
    EXPECT_TRUE(capture.messages.empty());

    TextEditor* d = open("options_90");
    // Written after the editor has opened, so that the file differs from the defaults and the copy
    // made by Restore can be seen.
    folder.write("OPTIONS_90.OPT", "0     Sun\r\n");
    d->cmdRestoreDefault->click();
    EXPECT_EQ(folder.read("OPTIONS_90.OPT"), folder.read("OPTIONS_90.MST"));
}

// Restore can fail in two ways, because its source is missing or because the file cannot be
// written. Both must give the editor's own message once, and change neither the file nor the text
// in the box.
TEST_F(Editors, FailedRestoreLeavesFileAndBox)
{
    struct Case {
        const char* editor;
        const char* file;
        const char* source;
        const char* text;
        const char* title;
        platform::MsgIcon icon;
    } cases[] = {
        {"Options", "OPTIONS.OPT", "OPTIONS.MST", "Error in operation. Cannot do what is requested.", "Warning!",
         platform::MsgIcon::Information},
        {"options_90", "OPTIONS_90.OPT", "OPTIONS_90.MST", "Error in operation. Cannot restore your defaults.",
         "Cannot restore your defaults", platform::MsgIcon::Stop},
    };
    for (const Case& c : cases) {
        folder.write(c.file, "mine\r\n");
        TextEditor* w = open(c.editor);
        // Text that is in the box but not in the file shows whether a failed Restore has loaded
        // anything.
        w->txtContent->setPlainText("typed, not saved\n");
        for (int attempt = 0; attempt < 2; ++attempt) {
            capture.clear();
            // Held by a pointer because only the second attempt needs the write failure. It ends
            // with the turn of the loop.
            std::unique_ptr<platform::ScopedWriteFailure> fail;
            if (attempt == 0)
                QFile::remove(folder.file(c.source));            // the source is missing
            else
                fail = std::make_unique<platform::ScopedWriteFailure>();   // or the disk is full
            w->cmdRestoreDefault->click();
            ASSERT_EQ(capture.messages.size(), 1u) << c.editor;
            EXPECT_EQ(capture.messages[0].text, c.text);
            EXPECT_EQ(capture.messages[0].title, c.title);
            EXPECT_EQ(capture.messages[0].icon, c.icon);
            EXPECT_EQ(folder.read(c.file), "mine\r\n");
            EXPECT_EQ(w->txtContent->toPlainText(), "typed, not saved\n");
            // Puts the source back, so that the second attempt fails on the write and not on a
            // missing source.
            folder.write(c.source, "default\r\n");
        }
    }
}

TEST_F(Editors, FailedWriteLeavesTheFileAndTheText)
{
    ASSERT_TRUE(LoadOptions());
    const QByteArray before = folder.read("OPTIONS.OPT");
    TextEditor* w = open("Options");
    w->txtContent->setPlainText("9\n9\n9\n");
    {
        // Writing fails only within this block, so the checks below run under normal conditions.
        platform::ScopedWriteFailure full;
        w->btnSave->click();
    }
    EXPECT_EQ(folder.read("OPTIONS.OPT"), before);
    EXPECT_EQ(w->txtContent->toPlainText(), "9\n9\n9\n");
    // The options are not taken from a text that could not be saved, even though it is still in
    // the box.
    EXPECT_NE(Option(1), 9);
    ASSERT_EQ(capture.messages.size(), 1u);
    // The message gives the whole path, so the user knows which file was not written.
    EXPECT_TRUE(capture.messages[0].text.contains(folder.file("OPTIONS.OPT")));
}

// Each menu item is called twice, with its file and without it. The first call opens the editor
// silently. The second shows one message and opens nothing.
TEST_F(Editors, MenuItemsTestTheirFileFirst)
{
    struct Case {
        const char* service;
        const char* file;
        const char* editor;
        const char* message;
    } cases[] = {
        {"Kestrune.mnuOptionOptionSettings_Click", "OPTIONS.OPT", "Options", "File Not Found"},
        {"Kestrune.mnuOptionPlanetaryOptionSettings_Click", "OPTIONS_90.OPT", "options_90", "File Not Found"},
        {"Kestrune.mnuHeader_Click", "PERSONAL.NAM", "P_Name", "PERSONAL.NAM file Not Found"},
    };
    for (const Case& c : cases) {
        capture.clear();
        ASSERT_TRUE(platform::CallService(c.service));
        EXPECT_TRUE(capture.messages.empty());
        ASSERT_TRUE(platform::IsLoaded(c.editor));
        EXPECT_TRUE(platform::Window(c.editor)->isVisible());
        // Unloaded in between, so that the last check is about the second call and not an editor
        // left from the first.
        platform::Unload(c.editor);

        QFile::remove(folder.file(c.file));
        platform::CallService(c.service);
        ASSERT_EQ(capture.messages.size(), 1u);
        EXPECT_EQ(capture.messages[0].text, c.message);
        EXPECT_EQ(capture.messages[0].title, "Warning!");
        EXPECT_EQ(capture.messages[0].icon, platform::MsgIcon::Information);
        EXPECT_FALSE(platform::IsLoaded(c.editor));
    }
}

// Goes round from the list to its editor and back, once for names and once for cities. The list
// must show the record that was added in the editor, which it can only do by reading the file
// again.
TEST_F(Editors, QuitHandsBackToTheListWhichReadsTheFileAgain)
{
    auto* names = platform::Form<Names>();
    ASSERT_EQ(names->NamesOnFile->count(), 1);
    ASSERT_TRUE(platform::CallService("Names.cmdEditList_Click"));
    auto* w = qobject_cast<TextEditor*>(platform::LoadedWindow("NameEdit"));
    ASSERT_NE(w, nullptr);
    w->txtContent->setPlainText(w->txtContent->toPlainText() + "John Roe,1/2/1970,3.00,AM,0,0W10,51N30,\n");
    // Set to 1 beforehand, so that the 0 after the save shows that saving has reset it.
    State().KeepNameListPosition = 1;
    w->btnSave->click();
    EXPECT_EQ(State().KeepNameListPosition, 0);
    w->btnQuit->click();
    EXPECT_FALSE(platform::IsLoaded("NameEdit"));
    EXPECT_TRUE(folder.read("NAMES.FIL").endsWith("John Roe,1/2/1970,3.00,AM,0,0W10,51N30,\r\n"));
    // The list is fetched anew, because the pointer from before the editor may belong to a window
    // that has gone.
    auto* again = platform::Form<Names>();
    EXPECT_TRUE(again->isVisible());
    ASSERT_EQ(again->NamesOnFile->count(), 2);
    EXPECT_FALSE(long_list::RowsOf(again->NamesOnFile, QStringLiteral("John Roe")).isEmpty());

    platform::CallService("Geograph.cmdEditList_Click");
    auto* cities = qobject_cast<TextEditor*>(platform::LoadedWindow("LongLat"));
    ASSERT_NE(cities, nullptr);
    cities->txtContent->setPlainText(cities->txtContent->toPlainText() + "Athens,GA,83W23,33N57,5\n");
    cities->btnSave->click();
    cities->btnQuit->click();
    // Checked before Form<Geograph>() is called, as that would load the window itself and hide a
    // Quit that had not brought it back.
    ASSERT_TRUE(platform::IsLoaded("Geograph"));
    EXPECT_EQ(platform::Form<Geograph>()->CitiesOnFile->count(), 2);

    // The other editors' Quit only closes them.
    open("OrbsEdit")->btnQuit->click();
    EXPECT_FALSE(platform::IsLoaded("OrbsEdit"));
}

// Esc is sent to the text box and to the window, since either could handle it. Neither may close
// the editor or undo the typing.
TEST_F(Editors, EscapeKeepsTheEditorAndItsText)
{
    TextEditor* w = open("P_Name");
    w->show();
    w->txtContent->setPlainText("typed\n");
    QTest::keyClick(w->txtContent, Qt::Key_Escape);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(platform::IsLoaded("P_Name"));
    EXPECT_EQ(w->txtContent->toPlainText(), "typed\n");
}

// An editor that could not read its file has an empty box, and saving that would create or
// overwrite the file with nothing. Save is therefore disabled after the message has named the
// file.
TEST_F(Editors, FileThatCannotBeOpenedIsNeverOverwritten)
{
    Config().CityFilePath = folder.file("MISSING.LL");
    TextEditor* w = open("LongLat");
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_TRUE(capture.messages[0].text.contains("MISSING.LL"));
    EXPECT_FALSE(w->fileLoaded());
    EXPECT_FALSE(w->btnSave->isEnabled());
    // Called directly, past the disabled button, to show that the handler itself refuses as well.
    w->btnSave_Click();
    EXPECT_FALSE(QFile::exists(folder.file("MISSING.LL")));
}

// Needs only the folder with the shipped files and no editors, so it does without the fixture.
TEST(ShippedHeader, PersonalHeaderLinesShipWithCrLf)
{
    testing_support::TempProgramFolder folder;
    const QByteArray bytes = folder.read("PERSONAL.NAM");
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Every CR LF contains one line feed, so equal counts mean that no line feed stands alone.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
}
