// Saves of the user's files: the writer checks every write and the flush
// to the disk, reports the system's reason, leaves the old file and its
// backup whole on any failure, and removes what a killed save left behind.
#include "common/TestSupport.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// An unreadable file gives "<missing>" and not an empty array, so a lost file cannot compare equal
// to one that was emptied.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void WriteRaw(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed ASSERT leaves only this helper; the calling test records the failure and runs on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(SafeWrite, StrayTemporaryFilesAreRemovedAtTheNextSaveAndOthersKept)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("NAMES.FIL"));
    WriteRaw(p, "old\r\n");
    // The marker is followed by exactly six letters or digits; among the kept names, "short" has
    // five and "Ab3xY_" holds an underscore.
    const QStringList strays{"NAMES.FIL.kestrune-Ab3xYz", "NAMES.FIL.kestrune-000000"};
    // The user's own files: six letters and digits alone are no marker.
    const QStringList kept{"NAMES.FIL.backup", "NAMES.FIL.BACKUP", "NAMES.FIL.Ab3xYzz", "OTHER.FIL.aB3xYz",
                           "NAMES.OLD", "NAMES.FIL.kestrune-short", "NAMES.FIL.aB3xYz", "NAMES.FIL.X1y2Z3",
                           "NAMES.FIL.Bk2024", "NAMES.FIL.Copy01", "NAMES.OLD.Jan001", "NAMES.FIL.kestrune-Ab3xY_"};
    // Two of the kept names differ only in case, so the directory must tell case apart or the
    // final listing comes out one name short.
    for (const QString& n : strays + kept)
        WriteRaw(dir.filePath(n), "x");
    for (const QString& n : strays)
        EXPECT_TRUE(IsStrayTemporaryFile(dir.path(), n)) << n.toStdString();
    for (const QString& n : kept)
        EXPECT_FALSE(IsStrayTemporaryFile(dir.path(), n)) << n.toStdString();

    ASSERT_TRUE(WriteTextFileSafely(p, QStringLiteral("new\r\n")));
    for (const QString& n : strays)
        EXPECT_FALSE(QFile::exists(dir.filePath(n))) << n.toStdString();
    for (const QString& n : kept)
        EXPECT_TRUE(QFile::exists(dir.filePath(n))) << n.toStdString();
    // Nothing of the save itself stays behind.
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    // Both lists are sorted the same way, so the comparison does not hang on the order in which
    // the directory lists its names.
    left.sort();
    QStringList expected = kept + QStringList{"NAMES.FIL"};
    expected.sort();
    EXPECT_EQ(left, expected);
}

TEST(SafeWrite, KeepsTheFilePermissionsAndWritesThroughALink)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.FIL"));
    const QString link = dir.filePath(QStringLiteral("link.FIL"));
    WriteRaw(real, "old");
    QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(WriteTextFileSafely(link, QStringLiteral("new")));
    // Renaming a new file over the link's own path would leave a plain file here and the old text
    // in the target.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(real), QByteArray("new"));
    // The mask drops Qt's user bits (0x0700), which describe whoever runs the test; owner, group
    // and other remain, here 0x6040.
    EXPECT_EQ(QFile::permissions(real) & 0x7077,
              (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup) & 0x7077);
}

TEST(SafeWrite, EncodingForSavingReadsBackTheSameText)
{
    struct Case { const char* utf8; TextEncoding file, saved; };
    // Latin-1 is kept where its bytes read back as the same text. In the fourth case the lone EB
    // of the last letter makes the whole invalid as UTF-8, so the C3 A9 before it does no harm;
    // U+0141 has no Latin-1 byte at all.
    const Case cases[] = {
        {"plain", TextEncoding::Latin1, TextEncoding::Latin1},
        {"Zo\u00eb", TextEncoding::Latin1, TextEncoding::Latin1},
        {"S\u00c3\u00a9rgio", TextEncoding::Latin1, TextEncoding::Utf8},     // C3 A9 reads as UTF-8
        {"S\u00c3\u00a9rgio Zo\u00eb", TextEncoding::Latin1, TextEncoding::Latin1},
        {"\u0141ukasz", TextEncoding::Latin1, TextEncoding::Utf8},
        {"Zo\u00eb", TextEncoding::Utf8, TextEncoding::Utf8},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        const QString text = QString::fromUtf8(c.utf8);
        EXPECT_EQ(EncodingForSaving(text, c.file), c.saved);
        const QString p = dir.filePath(QStringLiteral("t.txt"));
        ASSERT_TRUE(WriteTextFileSafely(p, text, nullptr, EncodingForSaving(text, c.file)));
        // The reader is not told the encoding, so the bytes alone must lead it back to the text.
        EXPECT_EQ(ReadTextFile(p)->text, text);
    }
}

// A 64 kB tmpfs: where the machine lets us mount one, saves meet a real
// full disk.
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        QProcess mount;
        mount.start(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", dir_.path()});
        // A skip here keeps the test body from running, but TearDown still runs, hence the flag
        // set below.
        if (!mount.waitForFinished(testing_support::kPatientMs) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
            GTEST_SKIP() << "A small tmpfs cannot be mounted here (mounting needs root): the full-disk saves are "
                            "not tested on this machine.";
        mounted_ = true;
    }
    // Runs before dir_ is destroyed, so the temporary directory is no longer a mount point when it
    // is removed.
    void TearDown() override
    {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {dir_.path()});
    }
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Fills the disk until fewer than keepFree bytes are left.
    void Fill(qint64 keepFree)
    {
        QFile f(path(QStringLiteral("filler")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
        const QByteArray block(1024, 'f');
        // The free space is asked anew for each block, and the flush hands the block to the system
        // so that the figure moves. A failed write means the disk is already full, which also ends
        // the filling.
        while (QStorageInfo(dir_.path()).bytesAvailable() > keepFree) {
            if (f.write(block) != block.size() || !f.flush())
                break;
        }
    }

    QTemporaryDir dir_;
    bool mounted_ = false;
};

TEST_F(FullDisk, EverySaveReportsTheFailureAndKeepsTheOldFileAndBackup)
{
    const QString p = path(QStringLiteral("NAMES.FIL"));
    const QString backup = path(QStringLiteral("NAMES.OLD"));
    QString text;
    // The lines come to 6640 bytes, so the 8 kB left free later cannot hold two more copies.
    for (int i = 0; i < 150; ++i)
        text += QStringLiteral("Person %1,01 Jan 1960,1.00,A,0,0.10,51.30,\r\n").arg(i);
    ASSERT_TRUE(WriteTextFileSafely(p, text));
    // The second save turns the first text into the backup, so there is a backup to lose before
    // the disk fills.
    ASSERT_TRUE(WriteTextFileSafely(p, text + QStringLiteral("x\r\n"), nullptr, TextEncoding::Utf8, backup));
    Fill(8 * 1024);
    int failures = 0, saves = 0;
    for (int i = 0; i < 40; ++i) {
        // Taken afresh each round, because a successful save changes both files; after a failure
        // the next round starts from the same text.
        const QByteArray before = ReadAll(p);
        const QByteArray backupBefore = ReadAll(backup);
        const QString next = QString::fromUtf8(before) + QStringLiteral("Added %1,01 Jan 1960,1.00,A,0,0,0,\r\n").arg(i);
        QString error;
        if (WriteTextFileSafely(p, next, &error, TextEncoding::Utf8, backup)) {
            ++saves;
            EXPECT_EQ(ReadAll(p), next.toUtf8());
            EXPECT_EQ(ReadAll(backup), before);
        } else {
            ++failures;
            EXPECT_TRUE(error.contains(QStringLiteral("No space left on device"))) << error.toStdString();
            EXPECT_EQ(ReadAll(p), before);
            EXPECT_EQ(ReadAll(backup), backupBefore);
        }
    }
    // Without a failure the branch that checks the untouched files would never have run. How many
    // saves succeed first depends on the disk, so the counts are only recorded.
    EXPECT_GT(failures, 0);
    // No temporary file is left on the full disk.
    QStringList names = QDir(dir_.path()).entryList(QDir::Files);
    names.sort();
    // The sort goes by character code, which puts the capitals before "filler".
    EXPECT_EQ(names, (QStringList{"NAMES.FIL", "NAMES.OLD", "filler"}));
    RecordProperty("saves", saves);
    RecordProperty("failures", failures);
}
