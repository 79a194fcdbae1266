// Child programs: started by their own path without a shell, waited for
// until they end; a file that cannot be started reports so.
#include "platform/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString WriteScript(const QTemporaryDir& dir, const QString& name, const QByteArray& body, bool executable)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(body);
    f.close();
    QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable)
        p |= QFileDevice::ExeOwner;
    f.setPermissions(p);
    return path;
}

} // namespace

TEST(RunProgramAndWait, WaitsUntilTheProgramHasEnded)
{
    QTemporaryDir dir;
    const QString done = dir.filePath("done.txt");
    const QString program = WriteScript(dir, "slow prog", "#!/bin/sh\nsleep 0.3\necho \"$#\" > \"$(dirname \"$0\")/done.txt\"\n", true);
    ASSERT_TRUE(platform::RunProgramAndWait(program));
    QFile f(done);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));   // written before the call returned
    EXPECT_EQ(f.readAll().trimmed(), "0");
}

TEST(RunProgramAndWait, ReportsAProgramThatCannotBeStarted)
{
    QTemporaryDir dir;
    EXPECT_FALSE(platform::RunProgramAndWait(dir.filePath("missing")));
    EXPECT_FALSE(platform::RunProgramAndWait(WriteScript(dir, "plain.txt", "not a program\n", false)));
    // A command line is not split into a program and arguments.
    EXPECT_FALSE(platform::RunProgramAndWait(QStringLiteral("/bin/sh -c true")));
}
