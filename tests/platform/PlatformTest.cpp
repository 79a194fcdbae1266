#include "common/TestSupport.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace platform;

TEST(Twips, ConvertsAtTheScreenDensity)
{
    SetTwipsPerPixel(0);
    EXPECT_EQ(TwipsToPixels(1440), 96);
    EXPECT_EQ(TwipsRect(45, 345, 3495, 6795), QRect(3, 23, 233, 453));
    SetTwipsPerPixel(12);
    EXPECT_EQ(TwipsToPixels(1440), 120);
    SetTwipsPerPixel(0);
}

TEST(Paths, MatchesEachComponentWithoutRegardToCase)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("reports"));
    QFile f(dir.filePath(QStringLiteral("natal.orb")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(ResolvePath(dir.path(), QStringLiteral("NATAL.ORB")), dir.filePath(QStringLiteral("natal.orb")));
    // An existing folder is found; a new file keeps the given spelling.
    EXPECT_EQ(ResolvePath(dir.path(), QStringLiteral("REPORTS\\LASTPAGE.TXT")),
              dir.filePath(QStringLiteral("reports/LASTPAGE.TXT")));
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
        f.write("caf\xe9\r\nline2\r\n");
    }
    auto c = ReadTextFile(p);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->encoding, TextEncoding::Latin1);
    EXPECT_TRUE(c->crlf);
    EXPECT_EQ(SplitLines(c->text), (QStringList{QStringLiteral("caf\u00e9"), QStringLiteral("line2")}));
    EXPECT_EQ(SplitLines(QStringLiteral("a\nb\r\n\nc")), (QStringList{"a", "b", "", "c"}));
}

TEST(TextFile, FailedSafeWriteLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("keep.FIL"));
    ASSERT_TRUE(WriteTextFileSafely(p, QStringLiteral("old\r\n")));
    {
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
    QFile b(dir.filePath(QStringLiteral("keep.OLD")));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), QByteArray("old\r\n"));
}

TEST(MessageBox, CaptureRecordsAndAnswers)
{
    MessageCapture cap;
    cap.answers.push_back(MsgResult::No);
    EXPECT_EQ(ShowMessage("Replace?", "Warning!", MsgIcon::Question, MsgButtons::YesNo), MsgResult::No);
    EXPECT_EQ(ShowMessage("Done", "Information", MsgIcon::Information), MsgResult::Ok);
    ASSERT_EQ(cap.messages.size(), 2u);
    EXPECT_EQ(cap.messages[0].title, "Warning!");
    EXPECT_EQ(cap.texts(), (QStringList{"Replace?", "Done"}));
}

namespace {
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
    ProbeWindow::loads = ProbeWindow::unloads = 0;
    RegisterForm<ProbeWindow>();
    ProbeWindow* a = Form<ProbeWindow>();
    EXPECT_EQ(Form<ProbeWindow>(), a);
    EXPECT_EQ(Window(QStringLiteral("ProbeWindow")), a);
    EXPECT_EQ(ProbeWindow::loads, 1);
    Unload(QStringLiteral("ProbeWindow"));
    EXPECT_FALSE(IsLoaded(QStringLiteral("ProbeWindow")));
    EXPECT_EQ(ProbeWindow::unloads, 1);
    Form<ProbeWindow>();
    EXPECT_EQ(ProbeWindow::loads, 2);
    Unload(QStringLiteral("ProbeWindow"));
    EXPECT_EQ(Window(QStringLiteral("NoSuchWindow")), nullptr);
}

TEST(Services, CallsOnlyWhatIsRegistered)
{
    int calls = 0;
    RegisterService(QStringLiteral("probe"), [&] { ++calls; });
    EXPECT_TRUE(CallService(QStringLiteral("probe")));
    EXPECT_FALSE(CallService(QStringLiteral("missing")));
    EXPECT_EQ(calls, 1);
    UnregisterService(QStringLiteral("probe"));
    EXPECT_FALSE(HasService(QStringLiteral("probe")));
}

#include "PlatformTest.moc"
