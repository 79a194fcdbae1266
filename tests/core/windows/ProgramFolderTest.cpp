// What the start-up window promises about the program folder is there.
#include "common/TestSupport.h"
#include "core/CoreState.h"
#include "core/windows/Title.h"
#include "platform/WindowRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(ProgramFolder, TheFileTheSplashPointsToIsShippedAndSaysHowToReportAFault)
{
    testing_support::TempProgramFolder folder;
    core::State().SplashDone = 0;
    TITLE* t = platform::Form<TITLE>();
    const QString text = t->Label5->text();
    platform::Unload(QStringLiteral("TITLE"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The splash names the file by an upper-case word before "file".
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\b([A-Z][A-Z0-9_.]+) file\\b")).match(text);
    ASSERT_TRUE(m.hasMatch()) << text.toStdString();
    const QString name = m.captured(1);

    // In the built program folder, and so in every copy made of it.
    const QString path = QDir(testing_support::ProgramDir()).filePath(name);
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    EXPECT_EQ(folder.read(name), [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }());

    const QString readme = QString::fromUtf8(folder.read(name));
    for (const char* needed : {"Kestrune", "AGPL-3.0-or-later", "issue tracker", "step by step", "NAMES.FIL",
                               "Kestrune.INI"})
        EXPECT_TRUE(readme.contains(QLatin1String(needed))) << needed;
    // No address is made up: faults go to the tracker.
    EXPECT_FALSE(readme.contains(QLatin1Char('@')));
}
