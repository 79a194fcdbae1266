/*
 * Gives a test its own program folder and freshly reset shared state. Constructing a
 * TempProgramFolder resets the subsystems, copies the shipped files unless told not to, and then
 * sets AppPath in the core state; file, write and read take names relative to the folder. AppPath
 * is shared, so the folder built last is the one in force.
 */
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
            // QFile::copy makes no folders, so the one for a file such as atlas/PLACES.TXT has to
            // exist first.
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
    // A file that cannot be opened reads the same as an empty one.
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

QByteArray RandomTextWithoutDigits(qsizetype size, quint32 seed)
{
    QByteArray random;
    random.reserve(size + 2);
    quint32 x = seed;
    while (random.size() < size) {
        x = x * 1664525u + 1013904223u;
        // The top byte of the 32-bit state becomes the character; unsigned overflow simply wraps,
        // so a seed gives the same text everywhere.
        const char c = static_cast<char>(x >> 24);
        if ((c >= '0' && c <= '9') || c == '\r' || c == '\n' || c == '\0')
            continue;
        random += c;
        // About one kept byte in 50 ends a line. The pair can follow the last byte, so the result
        // may be two bytes longer than size, as reserved above.
        if ((x >> 8) % 50 == 0)
            random += "\r\n";
    }
    return random;
}

} // namespace testing_support
