/*
 * Fills the aspect orb tables from small text files and keeps them usable when a file is missing
 * or holds bad values. LoadOrbFile does the work: ReadOrbFile parses the lines and lists the
 * faults, ShippedOrbsFor gives the built-in orbs that replace them, and one message box tells the
 * user. The named loaders only choose a file and the table it fills. The list
 * Page().OrbFailuresReported, shared by all loads, keeps a file from being reported twice until
 * StartOrbUserAction empties it or the file loads without faults.
 */
#include "pages/OrbFiles.h"

#include "core/CoreState.h"
#include "core/NumberReader.h"
#include "core/OptionReaders.h"
#include "pages/PageState.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace pages {
namespace {

// Sixteen short lines: a longer file is read up to here.
constexpr qint64 kOrbFileLimit = 1024 * 1024;

// The aspect of each line, as the shipped files describe it.
const char* const kLineAspects[kOrbLines + 1] = {
    "",           "conjunction",   "sextile",     "square",        "trine",    "opposition",
    "parallel",   "semi-sextile",  "semi-square", "sesqui-square", "quincunx", "semi-quintile",
    "nonagen",    "quintile",      "trecile",     "bi-quintile",   "septile"};

// The orbs of the files in data/, line 1 to 16.
struct ShippedFile {
    const char* Name;
    float Orbs[kOrbLines];
};
const ShippedFile kShippedFiles[] = {
    {"NATAL.ORB", {8, 6, 7, 8, 8, 1, 2, 2, 2, 3, 1, 1, 2, 1, 2, 1}},
    {"TRANSIT.ORB", {7, 5, 6, 6, 7, 1, 2, 2, 2, 2, 1, 1, 1.5f, 1, 1.5f, 1}},
    {"NAT2TRAN.ORB", {2, 1.5f, 2, 2, 2, 1, 1, 1, 1, 1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
    {"PROG2TRAN.ORB", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
    {"SYNASTRY.ORB", {6, 4, 5, 5, 6, 1, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1}},
};

QString OrbText(double v)
{
    return QString::number(v, 'g', 7);
}

QString FaultLine(const OrbLineFault& f, const OrbTable& used)
{
    const QString what = f.Negative ? QStringLiteral("%1 is negative").arg(core::QuotedFileText(f.Text))
                                    : QStringLiteral("%1 is not a number").arg(core::QuotedFileText(f.Text));
    // The three texts go in with one arg call, so a percent sign and digit in the file's text is
    // not taken for a place to fill.
    return QStringLiteral("Line %1 (%2): %3; %4 is used instead.")
        .arg(f.Line)
        .arg(QLatin1String(kLineAspects[f.Line]), what, OrbText(used[static_cast<size_t>(f.Line)]));
}

// The box telling what an orb file holds that cannot be used.
QString OrbFileFaultText(const QString& path, const OrbFileRead& read, const ShippedOrbTable& shipped,
                         bool anyUsable)
{
    QStringList lines;
    for (const OrbLineFault& f : read.Faults)
        lines << FaultLine(f, shipped.Orbs);
    const QString file = QDir::toNativeSeparators(path);
    const QString listed = lines.isEmpty() ? QString() : QStringLiteral(":\n\n") + lines.join(QLatin1Char('\n'));
    if (!anyUsable)
        return QStringLiteral("The orb file %1 holds no orb the program can use%2\n\nThe aspects are found with "
                              "the orbs the program ships in %3 until the file is corrected with the orb editor.")
            .arg(file, lines.isEmpty() ? QStringLiteral(": it has no line before its first empty line.") : listed,
                 shipped.FileName);
    return QStringLiteral("The orb file %1 holds values that cannot be orbs. Each is replaced by the orb the "
                          "program ships in %2 until the file is corrected with the orb editor%3")
        .arg(file, shipped.FileName, listed);
}

} // namespace

bool ReadOrbFile(const QString& path, OrbTable& table, QString* error, OrbFileRead* read)
{
    QString why;
    const auto content = platform::ReadTextFile(path, &why, kOrbFileLimit);
    if (!content) {
        if (error)
            *error = why;
        return false;
    }
    OrbFileRead found;
    platform::LineCursor lines(content->text);
    QStringView line;
    while (found.Lines < kOrbLines && lines.Next(&line) && !line.isEmpty()) {
        const int k = ++found.Lines;
        const QStringView field = line.left(7);
        const std::optional<double> v = core::ReadNumberIfAny(field, core::NumberRule::SkipInnerBlanks);
        // A field without a number is stored as 0 and a negative one as it stands; LoadOrbFile
        // puts the shipped orb over both.
        table[static_cast<size_t>(k)] = static_cast<float>(v.value_or(0.0));
        // Zero passes as an orb. A value present inside this branch can only be negative, which is
        // why has_value serves as the Negative flag.
        if (!v || *v < 0)
            found.Faults.push_back({k, field.toString(), v.has_value()});
    }
    if (read)
        *read = std::move(found);
    return true;
}

ShippedOrbTable ShippedOrbsFor(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const ShippedFile* from = &kShippedFiles[0];
    for (const ShippedFile& f : kShippedFiles) {
        if (name.compare(QLatin1String(f.Name), Qt::CaseInsensitive) == 0)
            from = &f;
    }
    ShippedOrbTable t;
    t.FileName = QLatin1String(from->Name);
    for (int k = 1; k <= kOrbLines; ++k)
        t.Orbs[static_cast<size_t>(k)] = from->Orbs[k - 1];
    return t;
}

bool LoadOrbFile(const QString& path, OrbTable& table)
{
    QString error;
    OrbFileRead read;
    // The absolute path is the key, so a relative and a full path to one file share one report.
    const QString key = QFileInfo(path).absoluteFilePath();
    QStringList& reported = Page().OrbFailuresReported;
    if (!ReadOrbFile(path, table, &error, &read)) {
        if (!reported.contains(key)) {
            // Noted before the box opens, so a load of the same file while the box is up would
            // stay silent.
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
    // Each line read adds at most one fault: 16 lines with 3 faults leave 13 usable, while 2 lines
    // with 2 faults, or no lines at all, leave none.
    const bool anyUsable = read.Lines > static_cast<int>(read.Faults.size());
    if (anyUsable && read.Faults.empty()) {
        reported.removeAll(key);
        return true;
    }
    // What cannot be used gets the shipped orb of its line; a file without
    // one usable line, all sixteen.
    const ShippedOrbTable shipped = ShippedOrbsFor(path);
    // When some line is usable, elements past the last line read keep what the table held before.
    if (!anyUsable) {
        for (int k = 1; k <= kOrbLines; ++k)
            table[static_cast<size_t>(k)] = shipped.Orbs[static_cast<size_t>(k)];
    }
    for (const OrbLineFault& f : read.Faults)
        table[static_cast<size_t>(f.Line)] = shipped.Orbs[static_cast<size_t>(f.Line)];
    if (!reported.contains(key)) {
        reported.append(key);
        platform::ShowMessage(OrbFileFaultText(path, read, shipped, anyUsable), QStringLiteral("Orb file"),
                              platform::MsgIcon::Exclamation);
    }
    return true;
}

QString OrbFileInProgramFolder(const QString& fileName)
{
    return platform::ResolvePath(core::State().AppPath, fileName);
}

// This loader and the ones below drop the result: after a failed read the table simply keeps its
// former orbs.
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

// An empty OrbFilePath stands for NATAL.ORB in the program folder.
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
