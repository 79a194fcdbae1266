#include "common/TestSupport.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "cosmodynes/CosmoState.h"
#include "dial/DialState.h"
#include "pages/PageState.h"
#include "reports/ReportsState.h"
#include "wheels/WheelState.h"
#include "platform/Twips.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace testing_support {

void ResetAllState()
{
    core::ResetState();
    core::ResetConfig();
    pages::ResetPageState();
    wheels::ResetWheelState();
    dial::ResetDialState();
    cosmodynes::ResetCosmoState();
    reports::ResetReportsState();
    platform::SetTwipsPerPixel(0);
}

TempProgramFolder::TempProgramFolder(bool copyShippedFiles)
{
    ResetAllState();
    if (copyShippedFiles) {
        const QString src = ProgramDir();
        QDirIterator it(src, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            const QFileInfo fi(f);
            if (fi.isExecutable() && fi.suffix().isEmpty())
                continue;   // the program itself
            const QString rel = QDir(src).relativeFilePath(f);
            const QString dst = dir_.filePath(rel);
            QDir().mkpath(QFileInfo(dst).path());
            QFile::copy(f, dst);
        }
    }
    core::State().AppPath = dir_.path();
}

TempProgramFolder::~TempProgramFolder() = default;

QString TempProgramFolder::file(const QString& name) const
{
    return dir_.filePath(name);
}

QString TempProgramFolder::write(const QString& name, const QByteArray& bytes) const
{
    const QString p = dir_.filePath(name);
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return p;
}

QByteArray TempProgramFolder::read(const QString& name) const
{
    QFile f(dir_.filePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QString TestOutputDir()
{
    const QString d = QStringLiteral(KESTRUNE_TEST_OUTPUT_DIR);
    QDir().mkpath(d);
    return d;
}

QString SourceDir()
{
    return QStringLiteral(KESTRUNE_SOURCE_DIR);
}

QString ProgramDir()
{
    return QStringLiteral(KESTRUNE_PROGRAM_DIR);
}

} // namespace testing_support
