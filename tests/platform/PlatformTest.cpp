/*
 * Tests the base services the windows rely on: unit conversion, path lookup, text files, message
 * boxes, the form registry and named services. The file tests work in temporary folders of their
 * own and write real bytes, so encodings, line ends and system errors are met as on a disk. The
 * pixel density, the registered forms and the services are shared by the whole process, so a test
 * that changes the density or adds a service puts it back before it ends.
 */
#include "common/TestSupport.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace platform;

TEST(Twips, ConvertsAtTheScreenDensity)
{
    // Zero drops a set density; the values expected next are those of 15 twips per pixel.
    SetTwipsPerPixel(0);
    EXPECT_EQ(TwipsToPixels(1440), 96);
    // Each number is divided by 15: 45 to 3, 345 to 23, 3495 to 233, 6795 to 453.
    EXPECT_EQ(TwipsRect(45, 345, 3495, 6795), QRect(3, 23, 233, 453));
    // At 12 twips per pixel the same inch of 1440 twips is 120 pixels.
    SetTwipsPerPixel(12);
    EXPECT_EQ(TwipsToPixels(1440), 120);
    SetTwipsPerPixel(0);
}

TEST(Paths, MatchesEachComponentWithoutRegardToCase)
{
    // The names on disk are in lower case and asked for in upper case, which a case-sensitive file
    // system would not match by itself.
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("reports"));
    QFile f(dir.filePath(QStringLiteral("natal.orb")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(ResolvePath(dir.path(), QStringLiteral("NATAL.ORB")), dir.filePath(QStringLiteral("natal.orb")));
    // An existing folder is found; a new file keeps the given spelling.
    EXPECT_EQ(ResolvePath(dir.path(), QStringLiteral("REPORTS\\LASTPAGE.TXT")),
              dir.filePath(QStringLiteral("reports/LASTPAGE.TXT")));
    // A bare name has no folder part, and ".." is refused too although it holds no separator.
    EXPECT_TRUE(IsBareFileName(QStringLiteral("a.DOC")));
    EXPECT_FALSE(IsBareFileName(QStringLiteral("../a.DOC")));
    EXPECT_FALSE(IsBareFileName(QStringLiteral("..")));
}

TEST(TextFile, ReadsUtf8OrLatin1AndBothLineEnds)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("t.txt"));
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The byte E9 followed by a CR is not valid UTF-8, so the reader has to fall back to
        // Latin-1. The block around it closes the file, so that the bytes are on disk before the
        // read.
        f.write("caf\xe9\r\nline2\r\n");
    }
    auto c = ReadTextFile(p);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->encoding, TextEncoding::Latin1);
    EXPECT_TRUE(c->crlf);
    EXPECT_EQ(SplitLines(c->text), (QStringList{QStringLiteral("caf\u00e9"), QStringLiteral("line2")}));
    // Ends may be mixed within one text, and an empty line between two ends is kept.
    EXPECT_EQ(SplitLines(QStringLiteral("a\nb\r\n\nc")), (QStringList{"a", "b", "", "c"}));
}

TEST(TextFile, CrLfLfAndABareCrEachEndALine)
{
    struct Case { const char* text; QStringList lines; };
    // An end closes a line and doesn't open another: "a\r\n" is one line, a lone CR is one empty
    // line, and an empty text has none. CR LF counts as one end, LF CR as two.
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},                 // an old editor's
        {"a\rb", {"a", "b"}},
        {"a\r\rb\n\nc", {"a", "", "b", "", "c"}},
        {"a\n\rb", {"a", "", "b"}},             // LF then CR: two ends
        {"a\r\nb\r\n\r\nc\rd", {"a", "b", "", "c", "d"}},
        {"\r", {""}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        // Shown in hex, since the cases differ mainly in control characters that a log would not
        // show.
        SCOPED_TRACE(QByteArray(c.text).toHex().constData());
        EXPECT_EQ(SplitLines(text), c.lines);
        // The cursor gives the same lines one by one, and a reader that
        // stops early has the first ones as the whole split gives them.
        QStringList viewed;
        LineCursor cursor(text);
        QStringView line;
        while (cursor.Next(&line))
            viewed << line.toString();
        EXPECT_EQ(viewed, c.lines);
        // Runs from no lines up to all of them.
        for (qsizetype stop = 0; stop <= c.lines.size(); ++stop) {
            LineCursor early(text);
            QStringList first;
            // The count is tested first, so the cursor isn't moved past the last line wanted.
            while (first.size() < stop && early.Next(&line))
                first << line.toString();
            EXPECT_EQ(first, c.lines.mid(0, stop)) << "stopped after " << stop;
        }
    }
}

TEST(TextFile, AReadStopsAtItsLimitAfterAWholeLineAndSaysSo)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("long.txt"));
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The first two lines take 5 bytes each with their ends. A limit of 12 falls two bytes
        // into "three", and that broken piece must be left out.
        f.write("one\r\ntwo\r\nthree\r\n");
    }
    bool truncated = false;
    auto lines = ReadTextLines(p, nullptr, 12, &truncated);
    ASSERT_TRUE(lines);
    EXPECT_TRUE(truncated);
    EXPECT_EQ(*lines, (QStringList{"one", "two"}));
    // The file's 17 bytes fit now; the flag is still true from the read before, so the call itself
    // has to clear it.
    lines = ReadTextLines(p, nullptr, 1024, &truncated);
    EXPECT_FALSE(truncated);
    EXPECT_EQ(lines->size(), 3);
    // A folder is no text file: the reason is the system's.
    QString error;
    EXPECT_FALSE(ReadTextFile(dir.path(), &error));
    EXPECT_EQ(error, QStringLiteral("Is a directory"));
}

TEST(TextFile, EnsureFolderMakesTheFoldersOrGivesTheReason)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_TRUE(EnsureFolder(dir.filePath(QStringLiteral("a/b/c")), &error));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("a/b/c"))).isDir());
    EXPECT_TRUE(EnsureFolder(dir.filePath(QStringLiteral("a/b")), &error));   // there already
    QFile f(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // A plain file stands where a folder is needed, so the path can't be made.
    EXPECT_FALSE(EnsureFolder(dir.filePath(QStringLiteral("file/sub")), &error));
    EXPECT_EQ(error, QStringLiteral("Not a directory"));
}

TEST(TextFile, FailedSafeWriteLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("keep.FIL"));
    ASSERT_TRUE(WriteTextFileSafely(p, QStringLiteral("old\r\n")));
    {
        // Writes fail only while this object lives; the block ends it before the later write,
        // which must succeed.
        ScopedWriteFailure fail;
        QString err;
        EXPECT_FALSE(WriteTextFileSafely(p, QStringLiteral("new\r\n"), &err));
        EXPECT_FALSE(err.isEmpty());
    }
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old\r\n"));
    // A backup is the previous file, byte for byte.
    ASSERT_TRUE(WriteTextFileSafely(p, QStringLiteral("new\r\n"), nullptr, TextEncoding::Utf8,
                                    dir.filePath(QStringLiteral("keep.OLD"))));
    // Holds the first text: the failed write changed nothing, so that was still the previous file
    // when the backup was made.
    QFile b(dir.filePath(QStringLiteral("keep.OLD")));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), QByteArray("old\r\n"));
}

TEST(MessageBox, CaptureRecordsAndAnswers)
{
    // While the capture lives, messages are recorded in order and answered from the queue. The
    // second message finds the queue empty and gets Ok.
    MessageCapture cap;
    cap.answers.push_back(MsgResult::No);
    EXPECT_EQ(ShowMessage("Replace?", "Warning!", MsgIcon::Question, MsgButtons::YesNo), MsgResult::No);
    EXPECT_EQ(ShowMessage("Done", "Information", MsgIcon::Information), MsgResult::Ok);
    ASSERT_EQ(cap.messages.size(), 2u);
    EXPECT_EQ(cap.messages[0].title, "Warning!");
    EXPECT_EQ(cap.texts(), (QStringList{"Replace?", "Done"}));
}

namespace {
// The counters are static so that they outlast any one window: the registry makes the windows
// itself, and the test counts across an unload. Q_OBJECT in a .cpp file needs the moc include at
// the end.
class ProbeWindow : public QWidget, public FormBase {
    Q_OBJECT
public:
    static inline int loads = 0;
    static inline int unloads = 0;
    void Form_Load() override { ++loads; }
    void Form_Unload() override { ++unloads; }
};
} // namespace

TEST(WindowRegistry, TouchLoadsOnceAndUnloadRebuilds)
{
    // The counters keep their values between runs in one process, so they start from zero here.
    ProbeWindow::loads = ProbeWindow::unloads = 0;
    RegisterForm<ProbeWindow>();
    ProbeWindow* a = Form<ProbeWindow>();
    // A second touch gives the same window and must not load it again.
    EXPECT_EQ(Form<ProbeWindow>(), a);
    EXPECT_EQ(Window(QStringLiteral("ProbeWindow")), a);
    EXPECT_EQ(ProbeWindow::loads, 1);
    Unload(QStringLiteral("ProbeWindow"));
    EXPECT_FALSE(IsLoaded(QStringLiteral("ProbeWindow")));
    EXPECT_EQ(ProbeWindow::unloads, 1);
    // Touching the form after its unload loads it anew, hence the second load.
    Form<ProbeWindow>();
    EXPECT_EQ(ProbeWindow::loads, 2);
    Unload(QStringLiteral("ProbeWindow"));
    EXPECT_EQ(Window(QStringLiteral("NoSuchWindow")), nullptr);
}

TEST(Services, CallsOnlyWhatIsRegistered)
{
    int calls = 0;
    // The service refers to the local counter, so it has to be unregistered before the test
    // returns.
    RegisterService(QStringLiteral("probe"), [&] { ++calls; });
    EXPECT_TRUE(CallService(QStringLiteral("probe")));
    // An unknown name is reported by the result, and runs nothing: the count stays at 1.
    EXPECT_FALSE(CallService(QStringLiteral("missing")));
    EXPECT_EQ(calls, 1);
    UnregisterService(QStringLiteral("probe"));
    EXPECT_FALSE(HasService(QStringLiteral("probe")));
}

#include "PlatformTest.moc"
