/*
 * Registers the glyph font files with Qt and keeps each one's id and family in one shared list,
 * which the family lookup and the removal both read. Until registration has run, the lookup gives
 * an empty name. Separately, a fixed table maps text font names to substitutes, either directly
 * when a font is made or through Qt's own substitution list.
 */
#include "platform/Fonts.h"

#include "platform/Glyphs.h"
#include "platform/Paths.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QList>

namespace platform {
namespace {
struct RegisteredFont {
    QString fileName;
    int id = -1;
    QString family;
};
QList<RegisteredFont>& Registered()
{
    static QList<RegisteredFont> r;
    return r;
}

struct Substitution {
    const char* name;
    const char* family;
};
constexpr Substitution kSubstitutions[] = {
    {"Courier New", "Liberation Mono"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Verdana", "DejaVu Sans"},
};
} // namespace

QStringList ProgramFontFiles()
{
    QStringList files;
    for (GlyphFace face : AllGlyphFaces())
        files << GlyphFaceFileName(face);
    return files;
}

int RegisterProgramFonts(const QString& folder)
{
    // Qt's font database needs a QGuiApplication, so without one nothing is registered and the
    // count is 0.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    int count = 0;
    for (const QString& name : ProgramFontFiles()) {
        const QString path = ResolvePath(folder, name);
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0)
            continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // The first family stands for the whole file; value(0) gives an empty string if there is
        // none.
        Registered().append({name, id, families.value(0)});
        ++count;
    }
    return count;
}

void RemoveProgramFonts()
{
    // Each entry leaves the list before its id is released, so a second call finds nothing to do.
    while (!Registered().isEmpty()) {
        const RegisteredFont f = Registered().takeLast();
        QFontDatabase::removeApplicationFont(f.id);
    }
}

QString RegisteredFontFamily(const QString& fileName)
{
    for (const RegisteredFont& f : Registered()) {
        if (f.fileName.compare(fileName, Qt::CaseInsensitive) == 0)
            return f.family;
    }
    return QString();
}

QString SubstituteFontFamily(const QString& fontName)
{
    const QString n = fontName.trimmed();
    for (const Substitution& s : kSubstitutions) {
        if (n.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(s.family);
    }
    return n;
}

void InstallFontSubstitutions()
{
    for (const Substitution& s : kSubstitutions) {
        const QString name = QString::fromLatin1(s.name);
        QFont::insertSubstitution(name, QString::fromLatin1(s.family));
        QFont::insertSubstitution(name.toUpper(), QString::fromLatin1(s.family));
    }
}

QFont MakeFont(const QString& fontName, double pointSize, bool bold, bool italic)
{
    QFont f(SubstituteFontFamily(fontName));
    // Qt does not accept a point size of zero or less; such a size keeps the default.
    if (pointSize > 0)
        f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

} // namespace platform
