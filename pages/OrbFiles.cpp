#include "pages/OrbFiles.h"

#include "core/CoreState.h"
#include "core/NumberReader.h"
#include "pages/PageState.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace pages {

bool ReadOrbFile(const QString& path, OrbTable& table, QString* error)
{
    QString why;
    const auto content = platform::ReadTextFile(path, &why);
    if (!content) {
        if (error)
            *error = why;
        return false;
    }
    // A line ends at a carriage return, a line feed or both.
    static const QRegularExpression kLineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = content->text.split(kLineEnd);
    // The text after the last line end is a line only when it is not empty.
    const qsizetype count = lines.isEmpty() ? 0 : (lines.last().isEmpty() ? lines.size() - 1 : lines.size());
    int k = 0;
    for (qsizetype i = 0; i < count && k < kOrbLines; ++i) {
        const QString& line = lines[i];
        if (line.isEmpty())
            break;
        ++k;
        table[static_cast<size_t>(k)] =
            static_cast<float>(core::ReadNumber(line.left(7), core::NumberRule::SkipInnerBlanks));
    }
    return true;
}

bool LoadOrbFile(const QString& path, OrbTable& table)
{
    QString error;
    const QString key = QFileInfo(path).absoluteFilePath();
    QStringList& reported = Page().OrbFailuresReported;
    if (ReadOrbFile(path, table, &error)) {
        reported.removeAll(key);
        return true;
    }
    if (!reported.contains(key)) {
        reported.append(key);
        platform::ShowMessage(
            QStringLiteral("The orb file %1 could not be read (%2).\n\nThe aspects are found with the orbs "
                           "that were loaded before. Put the orb file back in the program folder, or save it "
                           "again with the orb editor.")
                .arg(QDir::toNativeSeparators(path), error.isEmpty() ? QStringLiteral("unknown error") : error),
            QStringLiteral("Orb file"), platform::MsgIcon::Exclamation);
    }
    return false;
}

QString OrbFileInProgramFolder(const QString& fileName)
{
    return platform::ResolvePath(core::State().AppPath, fileName);
}

void LoadNatalOrbs()
{
    LoadOrbFile(OrbFileInProgramFolder(QStringLiteral("NATAL.ORB")), Page().NatalOrb);
}

void LoadProgressedOrbs()
{
    LoadOrbFile(OrbFileInProgramFolder(QStringLiteral("PROG2TRAN.ORB")), Page().ProgOrb);
}

void LoadTransitOrbs()
{
    LoadOrbFile(OrbFileInProgramFolder(QStringLiteral("NAT2TRAN.ORB")), Page().TransitOrb);
}

void LoadWheelOrbs()
{
    const QString& path = core::State().OrbFilePath;
    LoadOrbFile(path.isEmpty() ? OrbFileInProgramFolder(QStringLiteral("NATAL.ORB")) : platform::ResolvePath(path),
                Page().WheelOrb);
}

void LoadSynastryOrbs(OrbTable& table)
{
    LoadOrbFile(OrbFileInProgramFolder(QStringLiteral("SYNASTRY.ORB")), table);
}

void StartOrbUserAction()
{
    Page().OrbFailuresReported.clear();
}

} // namespace pages
