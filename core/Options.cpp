// OPTIONS.OPT and the dial point list OPTIONS_90.OPT.
#include "core/Config.h"

#include "core/CoreState.h"
#include "core/NameTables.h"
#include "core/NumberReader.h"
#include "core/OptionReaders.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace core {
namespace {

const QString kWarningTitle = QStringLiteral("Warning!");

// No options file holds more than this: 244 lines of a value and a short
// description. A longer file is read up to here.
constexpr qint64 kOptionsFileLimit = 1024 * 1024;
// The dial point list: far more than the dial can place.
constexpr qint64 kDialListFileLimit = 1024 * 1024;

// Line k of the file's text sets option k from its first 7 characters, up
// to the first empty line. Lines after the 244th are outside the format and
// are not read (nor split off the text). A value that is not a number, or
// outside what its option allows, is replaced by the shipped default; the
// lines telling so are added to told, in option order.
void ApplyOptionLines(const QString& text, std::array<float, kOptionCount>& values, QStringList& told)
{
    // Lines past the 244th or after an empty line change nothing: options beyond the last line
    // taken keep the value they have in values. A file of 30 lines therefore sets options 1 to 30
    // and leaves 31 to 244 as they were.
    const auto& table = OptionTable();
    // Held as double so that a number too large for a float still reaches the range check; it is
    // narrowed to float only after that.
    std::array<double, kOptionCount> read{};
    int k = 0;
    platform::LineCursor lines(text);
    QStringView line;
    // The count is tested first, so once option 244 is set no further line is split off the text.
    // A line of blanks is not empty: it does not end the loop, but counts as a field without a
    // number.
    while (k < kLastOption && lines.Next(&line) && !line.isEmpty()) {
        ++k;
        const std::optional<double> v = OptionFieldNumber(line);
        if (v) {
            read[static_cast<size_t>(k)] = *v;
            // Checks just this one option, after its value is stored, because the call corrects
            // read in place. Going one option at a time keeps its lines in option order with the
            // not-a-number lines of the other branch.
            told << ReplaceOptionsOutOfRange(read, k, k);
        } else {
            read[static_cast<size_t>(k)] = table[static_cast<size_t>(k)].Shipped;
            told << OptionNotANumberText(k, line.left(7));
        }
    }
    // Starts at 1 because element 0 belongs to no option.
    for (int i = 1; i <= k; ++i)
        values[static_cast<size_t>(i)] = static_cast<float>(read[static_cast<size_t>(i)]);
}

void TellOptionsOutOfRange(const QString& path, const QStringList& told)
{
    TellUnusableLines(QStringLiteral("Some values in the options file %1 are outside what the program can use. "
                                     "The shipped default is used for each of them until the file is corrected:")
                          .arg(path),
                      told);
}

void TellDialEntriesWithoutBody(const QString& path, const QStringList& told)
{
    TellUnusableLines(QStringLiteral("Some entries of the dial point list %1 do not begin with a body number and "
                                     "a blank. Each line is to hold the body number, a blank and the name:")
                          .arg(path),
                      told);
}

void TellDialListLeftOut(const QString& path, int leftOut, bool truncated)
{
    if (leftOut <= 0 && !truncated)
        return;
    // Truncation is told in preference to leftOut: with only part of the file read, leftOut counts
    // just the lines in that part, so a total made from it would be too low.
    QString text;
    if (truncated)
        text = QStringLiteral("The dial point list %1 is larger than the %2 KB a point list may hold. The dial "
                              "uses the points in its first %2 KB, at most %3 (27 with their own symbols and 99 "
                              "numbered), and leaves the rest of the list out.")
                   .arg(path)
                   .arg(kDialListFileLimit / 1024)
                   .arg(kDialMaxPoints);
    else
        text = QStringLiteral("The dial point list %1 holds %2 points. The dial places at most %3 (27 with their "
                              "own symbols and 99 numbered); it uses the first %3 and leaves the other %4 out.")
                   .arg(path)
                   .arg(kDialMaxPoints + leftOut)
                   .arg(kDialMaxPoints)
                   .arg(leftOut);
    platform::ShowMessage(text, kWarningTitle, platform::MsgIcon::Exclamation);
}

void SetDialList(const QStringList& list)
{
    // Element 0 is the empty entry, so the count is one less than the size: the 11 basic points
    // make a list of 12 and a count of 11. The list passed in must already have that element, or
    // the count is one short.
    ConfigState& c = Config();
    c.DialPointList = list;
    c.DialPointCount = static_cast<int>(list.size()) - 1;
}

QString ProgramFile(const char* name)
{
    return platform::ResolvePath(State().AppPath, QString::fromLatin1(name));
}

} // namespace

// True means that OPTIONS.OPT itself was read, even if some of its values were replaced. False
// covers both other outcomes: defaults taken at start-up, or the present options kept on a later
// call.
bool LoadOptions()
{
    ConfigState& c = Config();
    // Must be read before the flag is set below. It decides whether an unreadable file leads to
    // the defaults or leaves the options alone.
    const bool startUp = !c.OptionsLoaded;
    const QString path = ProgramFile("OPTIONS.OPT");
    QString error;
    if (const auto file = platform::ReadTextFile(path, &error, kOptionsFileLimit)) {
        QStringList told;
        ApplyOptionLines(file->text, c.OptionValue, told);
        c.OptionsLoaded = true;
        // Has to follow the new values, since option 15 chooses between the Part of Fortune and
        // the lunar apogee as point 13.
        FillPointNames(State(), Option(15));
        TellOptionsOutOfRange(path, told);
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
    QStringList told;
    // No error text is asked for here; the message below gives the reason OPTIONS.OPT failed.
    if (const auto file = platform::ReadTextFile(master, nullptr, kOptionsFileLimit)) {
        ApplyOptionLines(file->text, c.OptionValue, told);
        fallback = QStringLiteral("the default options of %1").arg(master);
    } else {
        c.OptionValue = ShippedOptionValues();
        fallback = QStringLiteral("its built-in default options");
    }
    // Set although OPTIONS.OPT was not read, so that a later failed load keeps these options
    // instead of falling back again.
    c.OptionsLoaded = true;
    FillPointNames(State(), Option(15));
    platform::ShowMessage(
        QStringLiteral("The options file %1 could not be read (%2). The program goes on with %3.")
            .arg(path, error, fallback),
        kWarningTitle, platform::MsgIcon::Exclamation);
    // Names the master file because told was filled from it. With the built-in defaults told is
    // empty and no box appears.
    TellOptionsOutOfRange(master, told);
    return false;
}

// Follows the same course as LoadOptions: the list file, then on the first load only the master
// file, then the built-in list. A list cut to what the dial takes still returns true.
bool LoadDialPlanetList()
{
    ConfigState& c = Config();
    const bool startUp = !c.DialPointListLoaded;
    const QString path = ProgramFile("OPTIONS_90.OPT");
    QString error;
    if (const auto file = platform::ReadTextFile(path, &error, kDialListFileLimit)) {
        int leftOut = 0;
        SetDialList(DialPointListFromText(file->text, &leftOut));
        c.DialPointListLoaded = true;
        TellDialListLeftOut(path, leftOut, file->truncated);
        TellDialEntriesWithoutBody(path, DialEntriesWithoutBody(file->text));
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
    if (const auto file = platform::ReadTextFile(master, nullptr, kDialListFileLimit)) {
        // leftOut is not requested, so points beyond the dial's limit are dropped from the master
        // list without a message.
        SetDialList(DialPointListFromText(file->text));
        fallback = QStringLiteral("the default list of %1").arg(master);
    } else {
        // The built-in names are joined into text and sent through the same reader as a file,
        // which puts the empty element 0 in front that SetDialList counts on.
        SetDialList(DialPointListFromText(BasicDialPointList().join(QLatin1Char('\n'))));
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
