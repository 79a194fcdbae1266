// OPTIONS.OPT and the dial point list OPTIONS_90.OPT.
#include "core/Config.h"

#include "core/CoreState.h"
#include "core/NumberReader.h"
#include "core/OptionReaders.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace core {
namespace {

const QString kWarningTitle = QStringLiteral("Warning!");

// Line k sets option k from its first 7 characters, up to the first empty
// line. Lines after the 244th are outside the format and are not read.
void ApplyOptionLines(const QStringList& lines, std::array<float, kOptionCount>& values)
{
    int k = 0;
    for (const QString& line : lines) {
        if (line.isEmpty() || k == kLastOption)
            break;
        ++k;
        values[static_cast<size_t>(k)] =
            static_cast<float>(ReadNumber(line.left(7), NumberRule::SkipInnerBlanks));
    }
}

// Element 0 empty, then every non-empty line in file order (a line of
// blanks is not empty).
QStringList DialListFromLines(const QStringList& lines)
{
    QStringList list(1, QString());
    for (const QString& line : lines) {
        if (!line.isEmpty())
            list << line;
    }
    return list;
}

void SetDialList(const QStringList& list)
{
    ConfigState& c = Config();
    c.DialPointList = list;
    c.DialPointCount = static_cast<int>(list.size()) - 1;
}

QString ProgramFile(const char* name)
{
    return platform::ResolvePath(State().AppPath, QString::fromLatin1(name));
}

} // namespace

bool LoadOptions()
{
    ConfigState& c = Config();
    const bool startUp = !c.OptionsLoaded;
    const QString path = ProgramFile("OPTIONS.OPT");
    QString error;
    if (const auto lines = platform::ReadTextLines(path, &error)) {
        ApplyOptionLines(*lines, c.OptionValue);
        c.OptionsLoaded = true;
        return true;
    }
    if (!startUp) {
        platform::ShowMessage(
            QStringLiteral("The options file %1 could not be read (%2). The options in use are kept.")
                .arg(path, error),
            kWarningTitle, platform::MsgIcon::Exclamation);
        return false;
    }
    const QString master = ProgramFile("OPTIONS.MST");
    QString fallback;
    if (const auto lines = platform::ReadTextLines(master)) {
        ApplyOptionLines(*lines, c.OptionValue);
        fallback = QStringLiteral("the default options of %1").arg(master);
    } else {
        c.OptionValue = ShippedOptionValues();
        fallback = QStringLiteral("its built-in default options");
    }
    c.OptionsLoaded = true;
    platform::ShowMessage(
        QStringLiteral("The options file %1 could not be read (%2). The program goes on with %3.")
            .arg(path, error, fallback),
        kWarningTitle, platform::MsgIcon::Exclamation);
    return false;
}

bool LoadDialPlanetList()
{
    ConfigState& c = Config();
    const bool startUp = !c.DialPointListLoaded;
    const QString path = ProgramFile("OPTIONS_90.OPT");
    QString error;
    if (const auto lines = platform::ReadTextLines(path, &error)) {
        SetDialList(DialListFromLines(*lines));
        c.DialPointListLoaded = true;
        return true;
    }
    if (!startUp) {
        platform::ShowMessage(
            QStringLiteral("The dial point list %1 could not be read (%2). The list in use is kept.")
                .arg(path, error),
            kWarningTitle, platform::MsgIcon::Exclamation);
        return false;
    }
    const QString master = ProgramFile("OPTIONS_90.MST");
    QString fallback;
    if (const auto lines = platform::ReadTextLines(master)) {
        SetDialList(DialListFromLines(*lines));
        fallback = QStringLiteral("the default list of %1").arg(master);
    } else {
        SetDialList(DialListFromLines(BasicDialPointList()));
        fallback = QStringLiteral("its built-in basic list");
    }
    c.DialPointListLoaded = true;
    platform::ShowMessage(
        QStringLiteral("The dial point list %1 could not be read (%2). The program goes on with %3.")
            .arg(path, error, fallback),
        kWarningTitle, platform::MsgIcon::Exclamation);
    return false;
}

} // namespace core
