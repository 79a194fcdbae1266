/*
 * Turns paths written with backslashes and in any case into the spelling found on disk.
 * ResolvePath walks a path from left to right, and each component is looked up in the folder that
 * the earlier ones led to, so the disk is read at every step. The remaining functions, apart from
 * the executable's folder, work on the text alone.
 */
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace platform {

QString ExecutableFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString ToNativeSeparators(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

namespace {
// Finds `component` in `dir` without regard to case; an exact match wins.
QString MatchComponent(const QString& dir, const QString& component)
{
    if (component.isEmpty() || component == QLatin1String(".") || component == QLatin1String(".."))
        return component;
    QDir d(dir.isEmpty() ? QStringLiteral("/") : dir);
    // Tried first, so that "Data" is not taken for "data" where both exist, and so that the folder
    // is listed only when needed.
    if (QFileInfo::exists(d.filePath(component)))
        return component;
    const QStringList entries = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Where several entries differ from the name only in case, the first in the listing is taken.
    for (const QString& e : entries) {
        if (e.compare(component, Qt::CaseInsensitive) == 0)
            return e;
    }
    return component;
}
} // namespace

QString ResolvePath(const QString& path)
{
    const QString p = ToNativeSeparators(path);
    if (p.isEmpty())
        return p;
    const bool absolute = p.startsWith(QLatin1Char('/'));
    // Empty parts are dropped, so "a//b/" comes out as "a/b".
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    // The folder searched is kept apart from the result, so a relative path stays relative:
    // "REPORTS\A.TXT" may become "Reports/a.txt" while the search runs below the current folder.
    QString lookIn = absolute ? QStringLiteral("/") : QDir::currentPath();
    for (const QString& part : parts) {
        const QString matched = MatchComponent(lookIn, part);
        if (current.isEmpty())
            current = matched;
        else if (current.endsWith(QLatin1Char('/')))
            current += matched;
        else
            current += QLatin1Char('/') + matched;
        lookIn = lookIn.endsWith(QLatin1Char('/')) ? lookIn + matched : lookIn + QLatin1Char('/') + matched;
    }
    return current;
}

QString ResolvePath(const QString& folder, const QString& name)
{
    QString f = ToNativeSeparators(folder);
    QString n = ToNativeSeparators(name);
    // Leading slashes go, so a name such as "\A.TXT" is taken below the folder, or below the
    // current one when the folder is empty.
    while (n.startsWith(QLatin1Char('/')))
        n.remove(0, 1);
    if (f.isEmpty())
        return ResolvePath(n);
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return ResolvePath(f + n);
}

bool IsBareFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

// Joins the parts rather than keeping the last: "REPORTS\A.TXT" gives "REPORTSA.TXT". The result
// can be empty or "..", which IsBareFileName refuses.
QString StripPathSeparators(const QString& name)
{
    QString n = name;
    n.remove(QLatin1Char('/'));
    n.remove(QLatin1Char('\\'));
    n.remove(QChar(0));
    return n;
}

} // namespace platform
