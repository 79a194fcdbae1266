// Saves of the user's files survive a kill at any moment: a child process
// saves a large file again and again and is killed (SIGKILL) at a random
// moment, a few hundred times. After every kill the file is an old or a new
// version, whole, its backup is whole, and what the killed save left behind
// is gone after the next save.
#include "common/TestSupport.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/NamesFile.h"
#include "core/windows/AtlasFilesEditors.h"
#include "core/windows/Names.h"
#include "core/windows/TextEditor.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kKills = 200;

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct KillRun {
    int kills = 0;
    int changed = 0;   // kills after which the file was another version than before
};

// Forks a child that runs save(child) over and over, kills it after a
// random time of up to twice one save's duration, and calls check(child)
// after each kill; prepare(child) runs in this process before each fork.
KillRun KillWhileSaving(const std::function<void(int)>& prepare, const std::function<void(int)>& save,
                        const std::function<void(int)>& check)
{
    KillRun run;
    // One save timed here, and one in a child as the killed ones run it
    // (a fresh child pays for its first touch of the copied memory, which
    // on a busy machine can take longer than the save itself), sets the
    // range of the kill moments.
    prepare(0);
    QElapsedTimer timer;
    timer.start();
    save(0);
    qint64 saveMicros = timer.nsecsElapsed() / 1000;
    check(0);
    timer.restart();
    if (const pid_t timed = ::fork(); timed == 0) {
        save(0);
        ::_exit(0);
    } else if (timed > 0) {
        int status = 0;
        ::waitpid(timed, &status, 0);
        saveMicros = std::max<qint64>(saveMicros, timer.nsecsElapsed() / 1000);
    }
    saveMicros = std::max<qint64>(saveMicros, 200);
    QRandomGenerator random(26);
    QByteArray last;
    for (int child = 1; child <= kKills && !::testing::Test::HasFatalFailure(); ++child) {
        prepare(child);
        const pid_t pid = ::fork();
        if (pid < 0) {
            ADD_FAILURE() << "fork failed";
            break;
        }
        if (pid == 0) {
            for (;;)
                save(child);
        }
        ::usleep(static_cast<useconds_t>(random.bounded(static_cast<quint32>(2 * saveMicros))));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ++run.kills;
        check(child);
    }
    return run;
}

QStringList StraysIn(const QString& folder)
{
    QStringList out;
    for (const QString& n : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (platform::IsStrayTemporaryFile(folder, n))
            out << n;
    return out;
}

class SaveKill : public ::testing::Test {
protected:
    void TearDown() override
    {
        platform::UnloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The files lie in memory where the system offers it: a kill does not
    // lose what was written (the page cache stays), and the saves' flushes
    // to the disk do not slow the test down.
    class MemoryFolder {
    public:
        MemoryFolder()
            : dir_(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/kestrune-kill-XXXXXX")
                                                             : QDir::tempPath() + QStringLiteral("/kestrune-kill-XXXXXX"))
        {
            core::State().AppPath = dir_.path();
        }
        QString path() const { return dir_.path(); }
        QString file(const QString& name) const { return dir_.filePath(name); }
        QString write(const QString& name, const QByteArray& bytes) const
        {
            QFile f(file(name));
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
            return file(name);
        }

    private:
        QTemporaryDir dir_;
    };
    testing_support::TempProgramFolder reset{false};
    MemoryFolder folder;
    platform::MessageCapture capture;
};

core::BirthRecord Person(const QString& name)
{
    return core::BirthRecord::FromFields(
        {name, "14 Mar 1951", "10.43", "A", "5", "74.05", "40.43", "someone.with.a.long.address@example.com"});
}

// The names file keeps its first records and gains one per save.
TEST_F(SaveKill, NamesFileAndBackupAreAlwaysWhole)
{
    constexpr int kRecords = 300;
    QString text;
    for (int i = 0; i < kRecords; ++i)
        text += core::RecordLine(Person(QStringLiteral("Kept %1").arg(i)).Fields());
    const QString path = folder.write(QStringLiteral("NAMES.FIL"), text.toUtf8());
    const QString backup = core::NamesBackupPath(path);
    const QByteArray kept = text.toUtf8();
    size_t lastCount = kRecords;
    int changes = 0;
    // Whole: the kept records byte for byte, then whole added records, one
    // a line (the form every save writes).
    auto wholeFile = [&](const QString& file, size_t* count) {
        const QByteArray bytes = ReadBytes(file);
        if (!bytes.startsWith(kept) || !bytes.endsWith("\r\n"))
            return false;
        QList<QByteArray> added = bytes.mid(kept.size()).split('\n');
        added.removeLast();
        for (const QByteArray& line : added) {
            const QByteArray name = line.left(line.indexOf(','));
            if (!name.startsWith("Added ") || line + '\n' != core::RecordLine(Person(QString::fromUtf8(name)).Fields()).toUtf8())
                return false;
        }
        *count = size_t(kRecords) + size_t(added.size());
        return true;
    };
    const KillRun run = KillWhileSaving(
        [](int) {},
        [&](int child) {
            core::SaveRecordToNamesFile(path, Person(QStringLiteral("Added %1").arg(child)),
                                        [](const core::BirthRecord&) { return false; });
        },
        [&](int child) {
            size_t count = 0, backupCount = 0;
            ASSERT_TRUE(wholeFile(path, &count)) << "after kill " << child;
            ASSERT_GE(count, lastCount) << "a record was lost at kill " << child;
            changes += count != lastCount;
            lastCount = count;
            if (QFile::exists(backup)) {
                ASSERT_TRUE(wholeFile(backup, &backupCount)) << "backup after kill " << child;
                ASSERT_LE(backupCount, count);
            }
        });
    EXPECT_EQ(run.kills, kKills);
    EXPECT_GT(changes, 0);
    // The next save removes what the killed ones left.
    ASSERT_TRUE(core::SaveRecordToNamesFile(path, Person(QStringLiteral("Added last")),
                                            [](const core::BirthRecord&) { return false; })
                    .saved);
    EXPECT_EQ(StraysIn(folder.path()), QStringList());
    RecordProperty("kills", run.kills);
    RecordProperty("savesThatLanded", changes);
}

// The settings file: one long text makes it large; every version is the
// whole file the writer wrote.
TEST_F(SaveKill, SettingsFileIsAlwaysWhole)
{
    core::LoadSettings();
    const QString filler(60000, QLatin1Char('n'));
    auto pathOf = [&](int child) { return QStringLiteral("/home/ana/") + filler + QStringLiteral("-%1.FIL").arg(child); };
    QSet<QByteArray> versions;
    int changes = 0;
    QByteArray last;
    const QString settings = folder.file(QStringLiteral("Kestrune.INI"));
    const KillRun run = KillWhileSaving(
        [&](int child) {
            core::Config().NamesFilePath = pathOf(child);
            versions.insert(core::SettingsFileText(core::MainWindowPlacement{}).toUtf8());
        },
        [&](int) { core::SaveSettings(core::MainWindowPlacement{}); },
        [&](int child) {
            const QByteArray now = ReadBytes(settings);
            ASSERT_TRUE(versions.contains(now)) << "after kill " << child << ": " << now.size() << " bytes";
            changes += now != last;
            last = now;
        });
    EXPECT_EQ(run.kills, kKills);
    EXPECT_GT(changes, 1);
    core::Config().NamesFilePath = pathOf(0);
    ASSERT_TRUE(core::SaveSettings(core::MainWindowPlacement{}));
    EXPECT_EQ(StraysIn(folder.path()), QStringList());
    RecordProperty("kills", run.kills);
    RecordProperty("savesThatLanded", changes);
}

// The options and orb files through their editors' Save.
TEST_F(SaveKill, EditorSavesAreAlwaysWhole)
{
    core::RegisterAtlasSelectorAndEditors();
    struct Case { const char* editor; const char* file; };
    for (const Case c : {Case{"Options", "OPTIONS.OPT"}, Case{"OrbsEdit", "NATAL.ORB"}}) {
        SCOPED_TRACE(c.editor);
        auto textOf = [](int child) {
            // Values every option allows (0 or 1), so that the re-read
            // after a save has nothing to tell.
            QString t;
            for (int k = 1; k <= 300; ++k)
                t += QStringLiteral("%1      version %2 line %3\n").arg(k % 2).arg(child).arg(k);
            return t;
        };
        core::State().OrbFilePath = folder.write(QStringLiteral("NATAL.ORB"), textOf(-1).toUtf8());
        const QString file = folder.write(QString::fromLatin1(c.file), textOf(-1).replace("\n", "\r\n").toUtf8());
        platform::Unload(QString::fromLatin1(c.editor));
        auto* editor = qobject_cast<TextEditor*>(platform::Window(QString::fromLatin1(c.editor)));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->fileLoaded());
        QSet<QByteArray> versions{ReadBytes(file)};
        QByteArray last = ReadBytes(file);
        int changes = 0;
        const KillRun run = KillWhileSaving(
            [&](int child) {
                editor->txtContent->setPlainText(textOf(child));
                versions.insert(textOf(child).replace("\n", "\r\n").toUtf8());
            },
            [&](int) { editor->btnSave_Click(); },
            [&](int child) {
                const QByteArray now = ReadBytes(file);
                ASSERT_TRUE(versions.contains(now)) << "after kill " << child << ": " << now.size() << " bytes";
                changes += now != last;
                last = now;
            });
        EXPECT_EQ(run.kills, kKills);
        // At least one kill came after a save had landed (how many do
        // depends on the machine's speed, so no more is asked).
        EXPECT_GE(changes, 1);
        editor->btnSave_Click();
        EXPECT_EQ(StraysIn(folder.path()), QStringList());
        EXPECT_TRUE(capture.messages.empty());
        RecordProperty(std::string(c.editor) + "Kills", run.kills);
        RecordProperty(std::string(c.editor) + "SavesThatLanded", changes);
    }
}

} // namespace
