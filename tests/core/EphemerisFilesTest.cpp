// The ephemeris files stay open from one chart request to the next: the
// library opens them at the first request, and again only when the path
// list changes (the program folder's ephems folder gains or loses its
// files), when one of its files is replaced, or after they were closed. The kernel tells every open of a file
// in a watched folder (inotify), whoever opens it; /proc/self/fd tells
// which files the process holds open.
#include "core/Ephemeris.h"

#include "common/ExampleBirthData.h"
#include "common/KestruneTestSupport.h"
#include "common/TestSupport.h"
#include "core/ChartRequest.h"
#include "core/CoreState.h"
#include "core/InputSnapshot.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <sys/inotify.h>
#include <unistd.h>

#include <map>

using core::State;

namespace {

const QString kSystemFolder = QStringLiteral("/usr/share/libswe/ephe");

// The ephemeris files (names ending in ".se1") opened in the watched
// folders, as folder/name, in the order the kernel told them.
class EphemerisOpens {
public:
    explicit EphemerisOpens(const QStringList& folders) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const QString& f : folders) {
            const int wd = inotify_add_watch(fd_, QFile::encodeName(f).constData(), IN_OPEN);
            if (wd >= 0)
                folders_[wd] = f;
        }
    }
    ~EphemerisOpens() { ::close(fd_); }
    EphemerisOpens(const EphemerisOpens&) = delete;
    EphemerisOpens& operator=(const EphemerisOpens&) = delete;

    bool Watching(size_t folders) const { return fd_ >= 0 && folders_.size() == folders; }

    // The opens since the last call. The kernel queues them as the open
    // is made, so they are all there when the opening call has returned.
    QStringList Take()
    {
        QStringList opened;
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (const char* p = buffer; p < buffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                const QString name = e->len ? QFile::decodeName(e->name) : QString();
                if (name.endsWith(QLatin1String(".se1")))
                    opened << folders_[e->wd] + QLatin1Char('/') + name;
                p += sizeof(inotify_event) + e->len;
            }
        }
        return opened;
    }

private:
    int fd_;
    std::map<int, QString> folders_;
};

// The ephemeris files the process holds open now, by the names they were
// opened under (" (deleted)" after one that was removed since).
QStringList EphemerisFilesHeldOpen()
{
    QStringList held;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t n = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target - 1);
        const QString name = n > 0 ? QFile::decodeName(QByteArray(target, static_cast<int>(n))) : QString();
        if (name.contains(QLatin1String(".se1")))
            held << name;
    }
    return held;
}

class EphemerisFiles : public ::testing::Test {
protected:
    testing_support::TempProgramFolder folder;
    QString own;   // the program's ephems folder
    platform::MessageCapture boxes;   // the request tells of the pages it has no service for

    void SetUp() override
    {
        // Files an earlier test left open would hide the opens of this one.
        core::CloseEphemerisFiles();
        own = QDir(folder.path()).filePath(QStringLiteral("ephems"));
        ASSERT_TRUE(QDir().mkpath(own));
        State().HouseNamesText = QStringLiteral("10TH11TH12TH 1ST 2ND 3RD 4TH 5TH 6TH 7TH 8TH 9TH    ");
        const core::InputSnapshot in = testing_support::ExampleInputs();
        core::SetInputSnapshotProvider([in] { return in; });
    }
    void TearDown() override
    {
        core::SetInputSnapshotProvider(nullptr);
        platform::UnloadAll();
        kestrune_test::FlushDeletes();
        // The temporary folder goes: nothing of it stays open.
        core::CloseEphemerisFiles();
    }

    // Copies the planets' and the Moon's files of 1800 to 2400 into the
    // program's ephems folder, which the library then reads first.
    void CopyIntoOwnFolder()
    {
        for (const char* name : {"sepl_18.se1", "semo_18.se1"}) {
            ASSERT_TRUE(QFile::copy(kSystemFolder + QLatin1Char('/') + QLatin1String(name),
                                    own + QLatin1Char('/') + QLatin1String(name)))
                << name;
        }
    }

    // One chart request; the natal, transit and progressed longitudes it
    // gave, one after the other.
    static std::vector<double> Request()
    {
        core::ComputeCharts();
        const core::CoreState& s = State();
        EXPECT_EQ(s.InputError, 0);
        std::vector<double> longitudes;
        for (const core::PointArray* chart : {&s.NatalLongitude, &s.TransitLongitude, &s.ProgLongitude})
            longitudes.insert(longitudes.end(), chart->begin() + 1, chart->end());
        return longitudes;
    }
};

} // namespace

TEST_F(EphemerisFiles, TheSecondRequestOpensNoEphemerisFile)
{
    CopyIntoOwnFolder();
    EphemerisOpens opens({own, kSystemFolder});
    ASSERT_TRUE(opens.Watching(2));

    const std::vector<double> first = Request();
    const QStringList firstOpens = opens.Take();
    EXPECT_TRUE(firstOpens.contains(own + QStringLiteral("/sepl_18.se1"))) << firstOpens.join(' ').toStdString();
    EXPECT_TRUE(firstOpens.contains(own + QStringLiteral("/semo_18.se1"))) << firstOpens.join(' ').toStdString();
    EXPECT_TRUE(EphemerisFilesHeldOpen().contains(own + QStringLiteral("/sepl_18.se1")));

    for (int request = 2; request <= 3; ++request) {
        EXPECT_EQ(Request(), first) << "request " << request;
        EXPECT_EQ(opens.Take(), QStringList()) << "request " << request;
    }
    // A run outside a request (a test's, a listing's) finds them open too,
    // and a file that is no ephemeris file changes nothing.
    folder.write(QStringLiteral("ephems/notes.txt"), "read me");
    core::ComputePlanetsAndHouses();
    EXPECT_EQ(opens.Take(), QStringList());
}

TEST_F(EphemerisFiles, AReplacedFileIsReadAtTheNextRequest)
{
    CopyIntoOwnFolder();
    const std::vector<double> first = Request();
    EphemerisOpens opens({own, kSystemFolder});
    ASSERT_TRUE(opens.Watching(2));

    // A new copy put in place of the planets' file, as a copy tool does it.
    const QString planets = own + QStringLiteral("/sepl_18.se1");
    const QString fresh = own + QStringLiteral("/fresh.tmp");
    ASSERT_TRUE(QFile::copy(kSystemFolder + QStringLiteral("/sepl_18.se1"), fresh));
    ASSERT_EQ(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(planets).constData()), 0);
    opens.Take();   // the copy's own reading

    EXPECT_EQ(Request(), first);
    EXPECT_TRUE(opens.Take().contains(planets));
    for (const QString& held : EphemerisFilesHeldOpen())
        EXPECT_FALSE(held.endsWith(QLatin1String("(deleted)"))) << held.toStdString();
}

TEST_F(EphemerisFiles, FilesAddedToTheProgramsFolderAreReadAtTheNextRequest)
{
    // The empty ephems folder is not on the path.
    EphemerisOpens opens({own, kSystemFolder});
    ASSERT_TRUE(opens.Watching(2));
    const std::vector<double> fromSystem = Request();
    EXPECT_TRUE(opens.Take().contains(kSystemFolder + QStringLiteral("/sepl_18.se1")));
    Request();
    EXPECT_EQ(opens.Take(), QStringList());

    // The user copies the files in while the program runs (the copy reads
    // the system's files).
    CopyIntoOwnFolder();
    opens.Take();
    const std::vector<double> fromOwn = Request();
    const QStringList opened = opens.Take();
    EXPECT_TRUE(opened.contains(own + QStringLiteral("/sepl_18.se1"))) << opened.join(' ').toStdString();
    EXPECT_FALSE(opened.contains(kSystemFolder + QStringLiteral("/sepl_18.se1"))) << opened.join(' ').toStdString();
    EXPECT_EQ(fromOwn, fromSystem);   // the same files, copied
}

TEST_F(EphemerisFiles, AnEphemsFolderMadeLaterIsRead)
{
    ASSERT_TRUE(QDir(own).removeRecursively());
    const std::vector<double> fromSystem = Request();

    ASSERT_TRUE(QDir().mkpath(own));
    CopyIntoOwnFolder();
    EphemerisOpens opens({own});
    ASSERT_TRUE(opens.Watching(1));
    EXPECT_EQ(Request(), fromSystem);
    EXPECT_TRUE(opens.Take().contains(own + QStringLiteral("/sepl_18.se1")));
}

TEST_F(EphemerisFiles, FilesTakenFromThePathAreClosedAndTheOthersRead)
{
    CopyIntoOwnFolder();
    const std::vector<double> fromOwn = Request();
    ASSERT_TRUE(EphemerisFilesHeldOpen().contains(own + QStringLiteral("/sepl_18.se1")));

    EphemerisOpens opens({own, kSystemFolder});
    ASSERT_TRUE(opens.Watching(2));
    for (const char* name : {"sepl_18.se1", "semo_18.se1"})
        ASSERT_TRUE(QFile::remove(own + QLatin1Char('/') + QLatin1String(name)));
    EXPECT_EQ(Request(), fromOwn);
    EXPECT_TRUE(opens.Take().contains(kSystemFolder + QStringLiteral("/sepl_18.se1")));
    // Nothing of the removed copies is held any more.
    for (const QString& held : EphemerisFilesHeldOpen())
        EXPECT_FALSE(held.startsWith(own)) << held.toStdString();
}

TEST_F(EphemerisFiles, ClosingLeavesNoneOpenAndTheNextRequestOpensThemAgain)
{
    const std::vector<double> before = Request();
    EXPECT_FALSE(EphemerisFilesHeldOpen().isEmpty());

    core::CloseEphemerisFiles();
    EXPECT_EQ(EphemerisFilesHeldOpen(), QStringList());

    EphemerisOpens opens({kSystemFolder});
    ASSERT_TRUE(opens.Watching(1));
    EXPECT_EQ(Request(), before);
    EXPECT_TRUE(opens.Take().contains(kSystemFolder + QStringLiteral("/sepl_18.se1")));
}
