/*
 * Builds the transit interpretations, either for one day on the Data page or for a run of days in
 * the report store. Both go through RunTransitDay, which computes the day's chart, copies it into
 * a TransitDayInput, has AppendTransitDayLines turn it into text and moves TransitDayNumber on by
 * one. The paragraphs come from a cache kept between user actions, which checks a file for changes
 * at its first use after BeginAction. A report run adds a TransitOrbFile and a TransitAspectMemo
 * that last as long as the run, so its days do not repeat the same reads and lookups.
 */
#include "reports/TransitReport.h"

#include "core/ChartRequest.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/DayNumbers.h"
#include "core/Ephemeris.h"
#include "core/Formatting.h"
#include "core/InputSnapshot.h"
#include "core/NumberReader.h"
#include "pages/Aspects.h"
#include "pages/DataPage.h"
#include "pages/PageState.h"
#include "platform/BusyPointer.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"
#include "reports/NatalReport.h"
#include "reports/ReportLayout.h"
#include "reports/ReportProgress.h"
#include "reports/ReportStore.h"
#include "reports/ReportsState.h"
#include "reports/TextReaders.h"

#include <QFile>
#include <QSet>

#include <array>
#include <cmath>
#include <memory>

#include <sys/stat.h>

namespace reports {
namespace {

const QString kFiveBlanks = QStringLiteral("     ");
const QString kRetroFile = QStringLiteral("RETRO.TXT");

QString TrimRight(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    return text.left(n);
}

QString WithoutLeadingBlanks(const QString& line)
{
    qsizetype i = 0;
    while (i < line.size() && line.at(i) == QLatin1Char(' '))
        ++i;
    return line.mid(i);
}

// The text with letter case folded; plain ASCII (every shipped key) the
// quick way.
QString Folded(const QString& text)
{
    // An ASCII character folds to exactly one character, so the result's size is known beforehand
    // and it is filled in place. The first character from 128 up abandons it and has Qt fold the
    // whole text.
    QString out(text.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 128)
            return text.toCaseFolded();
        *to++ = QChar(u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u);
    }
    return out;
}

// Takes the lines below the key line up to the first empty one or the end of the file; a line of
// blanks is not empty and belongs to the paragraph. A key with nothing below it gives an empty
// list, which still counts as found, unlike nullopt.
QStringList ParagraphFrom(const QStringList& lines, qsizetype keyLine)
{
    QStringList paragraph;
    for (qsizetype i = keyLine + 1; i < lines.size() && !lines.at(i).isEmpty(); ++i)
        paragraph << lines.at(i);
    return paragraph;
}

// A run's ephemeris lines: each once, and a long run's repeats summed up,
// so one box stays readable.
QStringList RunWarningLines(const QStringList& problems)
{
    constexpr qsizetype kMostShown = 12;
    QStringList unique;
    qsizetype more = 0;
    QSet<QString> seen;
    for (const QString& line : problems) {
        if (seen.contains(line))
            continue;
        seen.insert(line);
        // Only different lines count towards the limit: 40 lines of which 15 differ give 12 shown
        // and "... and 3 more like these."
        if (unique.size() < kMostShown)
            unique << line;
        else
            ++more;
    }
    if (more > 0)
        unique << QStringLiteral("... and %1 more like these.").arg(more);
    return unique;
}

} // namespace

// ---- The transit paragraph files -----------------------------------------

std::optional<QStringList> ReadProgramParagraphFile(const QString& fileName)
{
    // A name that is not a bare file name comes back as an empty path and is treated like a file
    // that cannot be read.
    const QString path = ProgramTextFile(fileName);
    if (path.isEmpty())
        return std::nullopt;
    return platform::ReadTextLines(path);
}

namespace {
ParagraphFileReader& ReaderOverride()
{
    static ParagraphFileReader reader;
    return reader;
}
} // namespace

ParagraphFileReader CurrentParagraphFileReader()
{
    // An empty std::function tests false, so the program's own files are read until
    // SetParagraphFileReader is given a reader, and again once it is given an empty one.
    return ReaderOverride() ? ReaderOverride() : ParagraphFileReader(ReadProgramParagraphFile);
}

namespace {
std::unique_ptr<CachedTransitParagraphs>& ProgramParagraphs()
{
    static std::unique_ptr<CachedTransitParagraphs> kept;
    return kept;
}
} // namespace

void SetParagraphFileReader(ParagraphFileReader reader)
{
    ReaderOverride() = std::move(reader);
    // The kept cache holds the old reader and the texts it gave, so it is dropped and
    // ProgramTransitParagraphs makes a new one at its next call. References taken from that
    // function earlier are no longer valid after this.
    ProgramParagraphs().reset();
}

CachedTransitParagraphs& ProgramTransitParagraphs()
{
    std::unique_ptr<CachedTransitParagraphs>& kept = ProgramParagraphs();
    if (!kept)
        kept = std::make_unique<CachedTransitParagraphs>(CurrentParagraphFileReader());
    return *kept;
}

bool StopsAtTenEmptyLines(const QString& fileName)
{
    // The names TransitParagraphFileName gives all match this. RETRO.TXT does not, so it is
    // searched to its end whatever gaps it has.
    return fileName.endsWith(QStringLiteral("_TR.TXT"), Qt::CaseInsensitive);
}

std::optional<QStringList> ScanParagraph(const QStringList& lines, const QString& key, bool tenEmptyLinesEnd)
{
    // Keys match as the cache matches them: letter case folded the same
    // way (a whole-string fold and a letter-by-letter comparison part ways
    // on some characters outside ASCII).
    const QString folded = Folded(key);
    int emptyRun = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.isEmpty()) {
            // The count is raised before the flag is looked at, so the tenth empty line in a row
            // is the one that ends the search.
            if (++emptyRun == 10 && tenEmptyLinesEnd)
                return std::nullopt;
            continue;
        }
        emptyRun = 0;
        // The whole line must match the key, trailing blanks included. IsKeyLine is looser: it
        // accepts a line that merely begins with the key.
        if (Folded(WithoutLeadingBlanks(line)) == folded)
            return ParagraphFrom(lines, i);
    }
    return std::nullopt;
}

CachedTransitParagraphs::CachedTransitParagraphs(ParagraphFileReader reader) : reader_(std::move(reader)) {}

void CachedTransitParagraphs::BeginAction()
{
    // Files are marked unchecked rather than dropped, so File() can keep those whose stamp has not
    // changed. lastFile_ must be cleared as well, or Paragraph would go on using that file without
    // the check.
    for (ParsedFile& file : files_)
        file.current = false;
    lastFile_ = nullptr;
}

FileStamp StampOfFile(const QString& path)
{
    FileStamp stamp;
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return stamp;
    stamp.size = info.st_size;
    // Seconds and nanoseconds join into one 64-bit number, so two saves within the same second can
    // still be told apart: 2 s and 5 ns give 2000000005.
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return stamp;
}

CachedTransitParagraphs::Stamp CachedTransitParagraphs::StampOf(const QString& fileName)
{
    Stamp stamp;
    stamp.path = ProgramTextFile(fileName);
    stamp.file = StampOfFile(stamp.path);
    return stamp;
}

const CachedTransitParagraphs::ParsedFile& CachedTransitParagraphs::File(const QString& fileName)
{
    // Entries are kept under the upper-case name, so "sun_tr.txt" and "SUN_TR.TXT" share one.
    const QString name = fileName.toUpper();
    auto it = files_.find(name);
    if (it != files_.end()) {
        // Already checked in this user action, so the disk is not asked again.
        if (it->current)
            return *it;
        if (StampOf(fileName) == it->stamp) {
            it->current = true;
            return *it;
        }
        files_.erase(it);
        // lastFile_ may point at the entry just erased.
        lastFile_ = nullptr;
    }
    ParsedFile parsed;
    // The stamp is taken before the file is read. If the file changes in between, the kept stamp
    // is the older one and the next action's check sees a difference; taken after the read, it
    // would hide the change.
    parsed.stamp = StampOf(fileName);
    if (std::optional<QStringList> lines = reader_(fileName)) {
        parsed.readable = true;
        const bool tenEnd = StopsAtTenEmptyLines(fileName);
        int emptyRun = 0;
        for (qsizetype i = 0; i < lines->size(); ++i) {
            const QString& line = lines->at(i);
            if (line.isEmpty()) {
                // Past 10 empty lines in a row no scan of this file looks.
                if (++emptyRun == 10 && tenEnd)
                    break;
                continue;
            }
            emptyRun = 0;
            const QString text = WithoutLeadingBlanks(line);
            const QString folded = Folded(text);
            // Each non-empty line goes in as a possible key, lines inside paragraphs too, because
            // ScanParagraph compares them all as well. The first line of a given folded text wins,
            // just as that scan stops at its first match.
            if (parsed.byFoldedKey.contains(folded))
                continue;
            const QStringList paragraph = ParagraphFrom(*lines, i);
            parsed.byFoldedKey.insert(folded, paragraph);
            // The second map spares folding the key when it is written as in the file. QStringList
            // shares its data, so both maps hold the paragraph without a second copy of its text.
            parsed.byKeyAsWritten.insert(text, paragraph);
        }
    }
    return *files_.insert(name, std::move(parsed));
}

std::optional<QStringList> CachedTransitParagraphs::Paragraph(const QString& fileName, const QString& key)
{
    // A day asks for many keys of one file in a row.
    if (lastFile_ == nullptr || fileName != lastFileName_) {
        // File() may insert an entry and so move the others. The pointer is replaced right after
        // each such call, so it does not outlast the place it points to.
        lastFile_ = &File(fileName);
        lastFileName_ = fileName;
    }
    const ParsedFile& file = *lastFile_;
    if (!file.readable)
        return std::nullopt;
    // A key written as the file writes it is the first of its folded text.
    if (const auto it = file.byKeyAsWritten.constFind(key); it != file.byKeyAsWritten.constEnd())
        return *it;
    if (const auto it = file.byFoldedKey.constFind(Folded(key)); it != file.byFoldedKey.constEnd())
        return *it;
    return std::nullopt;
}

// ---- One day ------------------------------------------------------------

QString TransitParagraphFileName(int point)
{
    // Made once: a day asks for them many times.
    static const std::array<QString, 12> names = [] {
        static const char* const stems[] = {"SUN", "MER", "VEN", "MAR", "JUP", "SAT",
                                            "URA", "NEP", "PLU", "MOO", "NN",  "SN"};
        std::array<QString, 12> out;
        for (size_t k = 0; k < out.size(); ++k)
            out[k] = QLatin1String(stems[k]) + QStringLiteral("_TR.TXT");
        return out;
    }();
    // Point 1 gives SUN_TR.TXT and point 12 SN_TR.TXT. The empty name for other numbers tells
    // AppendTransitDayLines that the point lists no aspects.
    if (point < 1 || point > 12)
        return QString();
    return names[static_cast<size_t>(point - 1)];
}

QString RetrogradeKey(const QString& pointName)
{
    return TrimRight(pointName) + QStringLiteral(" Retrograde");
}

namespace {
// Appends the key of TransitAspectKey to out.
void AppendTransitAspectKey(QString& out, QStringView transitingName, const QString& aspectName,
                            const QString& natalName)
{
    // Only the transiting name loses its trailing blanks; the aspect and natal names go in as
    // given. "SUN  ", "Trine" and "MOON" make "SUN Trine MOON".
    qsizetype n = transitingName.size();
    while (n > 0 && transitingName.at(n - 1) == QLatin1Char(' '))
        --n;
    out.append(transitingName.first(n)).append(QLatin1Char(' ')).append(aspectName);
    out.append(QLatin1Char(' ')).append(natalName);
}
} // namespace

QString TransitAspectKey(const QString& transitingName, const QString& aspectName, const QString& natalName)
{
    QString key;
    key.reserve(transitingName.size() + aspectName.size() + natalName.size() + 2);
    AppendTransitAspectKey(key, transitingName, aspectName, natalName);
    return key;
}

QString AspectNameOfCode(const QString& aspectNamesText, int code)
{
    if (code < 1)
        return QString();
    // The names stand in fields of 12 characters, so code 1 is cut from position 0 and code 3 from
    // position 24. A code past the end of the text gives an empty name.
    return TrimRight(aspectNamesText.mid(12 * (code - 1), 12));
}

QString DayHeaderDate(double dayNumber)
{
    static const char* const weekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                           "Friday", "Saturday", "Sunday"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const core::CalendarDate date = core::JulianDayToDate(dayNumber);
    // Day number 0 fell on a Monday.
    const double whole = std::floor(dayNumber + 0.5);
    // Taking the floor keeps the remainder within 0 to 6 for negative day numbers too: 9 gives 9 -
    // 7 = 2, Wednesday, and -1 gives -1 + 7 = 6, Sunday. The half added above moves the change of
    // day from noon, where Julian days begin, to midnight.
    const int weekday = static_cast<int>(whole - 7.0 * std::floor(whole / 7.0));
    // A month outside 1 to 12 is printed as Jan, so the table is not read beyond its ends.
    const int month = date.Month >= 1 && date.Month <= 12 ? date.Month : 1;
    QString year = QString::number(date.Year);
    // Year 476 prints as 0476; a negative year keeps its sign and is not padded.
    if (date.Year >= 0 && year.size() < 4)
        year = year.rightJustified(4, QLatin1Char('0'));
    return QLatin1String(weekdays[weekday]) + QStringLiteral(", ") + core::TwoDigits(date.Day) + QLatin1Char(' ') +
           QLatin1String(months[month - 1]) + QLatin1Char(' ') + year;
}

QString TransitHeadingLine()
{
    return QString(20, QLatin1Char(' ')) + QStringLiteral("TRANSITING PLANET ASPECTS TO NATAL PLANETS");
}

TransitAspectMemo::Entry& TransitAspectMemo::At(int i, int code, int j)
{
    // The table runs by transiting point 1 to 12, then aspect code 2 to 11, then natal point 1 to
    // 15. Point 2, code 3 and natal point 4 give (1 * 10 + 1) * 15 + 3 = entry 168 of 1800.
    // Callers must keep to these ranges; AppendTransitDayLines tests point and code before it
    // comes here.
    constexpr int kPoints = 12, kCodes = 10, kNatal = 15;
    // Made at first use and again after UseNames has cleared it. Between those times the table
    // does not grow, so a reference to an entry stays valid.
    if (entries_.empty())
        entries_.resize(kPoints * kCodes * kNatal);
    return entries_[static_cast<size_t>(((i - 1) * kCodes + (code - 2)) * kNatal + (j - 1))];
}

TransitAspectMemo::Entry& TransitAspectMemo::Retrograde(int i)
{
    return retrograde_[static_cast<size_t>(i)];
}

void TransitAspectMemo::UseNames(const QStringList& pointName, const QString& aspectNamesText)
{
    // The kept keys and line starts are built from these names, so other names make them useless
    // and all entries go. named_ covers the first call, when empty names would equal the memo's
    // own empty ones. A change of paragraph source is not noticed here, so a memo belongs to one
    // source.
    if (named_ && pointName == pointName_ && aspectNamesText == aspectNamesText_)
        return;
    entries_.clear();
    retrograde_.fill(Entry{});
    pointName_ = pointName;
    aspectNamesText_ = aspectNamesText;
    for (int code = 2; code <= 11; ++code)
        aspectNames_[static_cast<size_t>(code)] = AspectNameOfCode(aspectNamesText, code);
    named_ = true;
}

// Adds one day's block to the end of lines, which may already hold other days. After the date
// line, each known transiting point gives its retrograde paragraph, if wanted, and then its
// aspects to the known natal points. An aspect whose paragraph is not found leaves no line at all.
// With a memo the texts are looked up once for each combination, while the aspects and their
// distances are worked out anew for each day.
void AppendTransitDayLines(const TransitDayInput& in, TransitParagraphSource& source, QStringList& lines,
                           TransitAspectMemo* memo)
{
    static const QString kOpen = QStringLiteral(" (");
    static const QString kDegree = QStringLiteral(" degree) - ");
    static const QString kAt = QStringLiteral(" at ");
    lines << QString();
    if (in.dataPage)
        lines << TransitHeadingLine() << QString();
    lines << kFiveBlanks + in.date + QStringLiteral(" - ") + in.natalName << QString();

    // A list too short for point p reads as 0.0 instead of beyond its end.
    auto at = [](const std::vector<double>& v, int p) { return p < static_cast<int>(v.size()) ? v[p] : 0.0; };
    // The aspects' names: the memo's, or worked out for the day.
    std::array<QString, 12> ownAspectNames;
    if (memo) {
        memo->UseNames(in.pointName, in.aspectNamesText);
    } else {
        for (int code = 2; code <= 11; ++code)
            ownAspectNames[static_cast<size_t>(code)] = AspectNameOfCode(in.aspectNamesText, code);
    }
    const std::array<QString, 12>& aspectNames = memo ? memo->AspectNames() : ownAspectNames;
    // The natal names as they stand, and one key text reused for every
    // aspect looked up.
    std::array<QString, 16> natalNames;
    // Points count from 1, so element 0 stays empty; value() gives an empty name where the list is
    // too short.
    for (int j = 1; j <= 15; ++j)
        natalNames[static_cast<size_t>(j)] = in.pointName.value(j);
    // The day's orbs, their windows' bounds worked out once.
    const pages::AspectWindowBounds windows(in.orbs, pages::ClassifyAspectWindows());
    QString key;
    QString ownLineStart;
    // Set by aspect lines only, so a day that shows just a retrograde paragraph still says "No
    // aspects today."
    bool listed = false;
    // Points 13 to 15 have no paragraph file, but the loop still visits them because the
    // retrograde paragraph is handled before that test.
    for (int i = 1; i <= 15; ++i) {
        if (!in.transitKnown[static_cast<size_t>(i)])
            continue;
        const QString transiting = in.pointName.value(i);
        // The flags count from 0 and the points from 1, so point 3 is read at position 2. A point
        // beyond the end of the flags counts as not retrograde.
        if (in.retrogradeParagraphs && i - 1 < in.retroFlags.size() && in.retroFlags.at(i - 1) == QLatin1Char('R')) {
            TransitAspectMemo::Entry ownEntry;
            TransitAspectMemo::Entry& entry = memo ? memo->Retrograde(i) : ownEntry;
            if (!entry.known) {
                entry.key = RetrogradeKey(transiting);
                entry.paragraph = source.Paragraph(kRetroFile, entry.key);
                entry.lineStart = kFiveBlanks + entry.key;
                // Set whether or not a paragraph was found, so with a memo a missing one is not
                // searched for again on each day.
                entry.known = true;
            }
            if (entry.paragraph) {
                lines << entry.lineStart;
                lines << *entry.paragraph;
                lines << QString();
            }
        }
        // Only points with a paragraph file list their aspects.
        const QString file = TransitParagraphFileName(i);
        if (file.isEmpty())
            continue;
        const QString name = TrimRight(transiting);
        const double longitude = at(in.transitLongitude, i);
        // " degree) - SUN at 15 ARI 23": the end of each of the point's
        // aspect lines, worked out at its first aspect.
        QString lineEnd;
        for (int j = 1; j <= 15; ++j) {
            if (!in.natalKnown[static_cast<size_t>(j)])
                continue;
            // The plain difference of the two longitudes, not folded to 180 degrees: 350 and 10
            // hand 340 to Classify.
            const double separation = std::fabs(longitude - at(in.natalLongitude, j));
            const pages::AspectResult found = windows.Classify(separation);
            // Codes 2 to 11 are the ones with a name in aspectNames and a place in the memo. Other
            // results must not get past this line, as the code is used as an index below.
            if (found.SignOrAspect < 2 || found.SignOrAspect > 11)
                continue;
            // Leaves the finished key in keyText, where startOf reads it afterwards. With a memo
            // that text is the entry's own key; without one it is the shared key buffer.
            auto lookUp = [&](QString& keyText) {
                keyText.truncate(0);
                AppendTransitAspectKey(keyText, name, aspectNames[static_cast<size_t>(found.SignOrAspect)],
                                       natalNames[static_cast<size_t>(j)]);
                return source.Paragraph(file, keyText);
            };
            auto startOf = [](const QString& keyText) {
                QString start;
                start.reserve(kFiveBlanks.size() + keyText.size() + kOpen.size());
                start.append(kFiveBlanks).append(keyText).append(kOpen);
                return start;
            };
            // lineStart and paragraph point either at this pass's own values or at the memo's
            // entry, so the code after the branch serves both and copies no paragraph.
            const QString* lineStart = &ownLineStart;
            std::optional<QStringList> lookedUp;
            const std::optional<QStringList>* paragraph = &lookedUp;
            if (memo) {
                TransitAspectMemo::Entry& entry = memo->At(i, found.SignOrAspect, j);
                if (!entry.known) {
                    entry.paragraph = lookUp(entry.key);
                    if (entry.paragraph)
                        entry.lineStart = startOf(entry.key);
                    entry.known = true;
                }
                lineStart = &entry.lineStart;
                paragraph = &entry.paragraph;
            } else {
                lookedUp = lookUp(key);
                if (lookedUp)
                    ownLineStart = startOf(key);
            }
            if (!*paragraph)
                continue;
            if (lineEnd.isEmpty()) {
                lineEnd.reserve(kDegree.size() + name.size() + kAt.size() + 9);
                lineEnd.append(kDegree).append(name).append(kAt);
                core::AppendSignPosition(lineEnd, longitude, in.signAbbrevText);
            }
            // Start, distance and end make a line such as "     SUN Trine MOON (1.2 degree) - SUN
            // at 15 ARI 23". The distance is printed without its sign, to one decimal.
            QString header;
            header.reserve(lineStart->size() + 8 + lineEnd.size());
            header.append(*lineStart);
            core::AppendFixed(header, std::fabs(found.Separation), 1);
            header.append(lineEnd);
            lines << std::move(header);
            lines << **paragraph;
            lines << QString();
            listed = true;
        }
    }
    if (!listed) {
        lines << kFiveBlanks + QStringLiteral("No aspects today.");
        // In the report each day ends with an empty line. A listed aspect brings its own, so one
        // is needed here only when there was none; the Data page gets its closing line below.
        if (!in.dataPage)
            lines << QString();
    }
    if (in.dataPage)
        lines << QString();
}

QStringList TransitDayLines(const TransitDayInput& in, TransitParagraphSource& source)
{
    QStringList lines;
    AppendTransitDayLines(in, source, lines);
    return lines;
}

// ---- The adapters -------------------------------------------------------

void TransitOrbFile::Load()
{
    // During a run the orbs are read again only if the file's stamp has changed or the last load
    // failed. On a match TransitOrb keeps what that load put there, so no other code may overwrite
    // it during the run. The size test sends a file that cannot be found through the full load
    // each time.
    if (loaded_) {
        const FileStamp now = StampOfFile(path_);
        if (now.size >= 0 && now == stamp_)
            return;
    }
    path_ = pages::OrbFileInProgramFolder(QStringLiteral("NAT2TRAN.ORB"));
    // Stamped before the load, so a change during the read shows up as a different stamp at the
    // next call.
    stamp_ = StampOfFile(path_);
    loaded_ = pages::LoadOrbFile(path_, pages::Page().TransitOrb);
}

namespace {

// Runs the day in TransitDayNumber for either output. The orbs, the date and the chart have to be
// in the shared state before the TransitDayInput is filled from it, and the day number moves on
// only after the last step that reads it.
void RunTransitDay(bool dataPage, TransitParagraphSource& source, QStringList& problems, TransitOrbFile* orbs,
                   TransitAspectMemo* memo, bool houses)
{
    core::CoreState& s = core::State();
    if (orbs)
        orbs->Load();
    else
        pages::LoadTransitOrbs();
    if (dataPage) {
        pages::Page().MoreMenuShown = 1;
        if (pages::DataView* view = pages::DataWindow()) {
            view->SetMoreMenuVisible(true);
            view->SetNewDateVisible(true);
        }
    }

    s.DateText = core::JulianDayToDateText(s.TransitDayNumber, core::Config().DateOrder);
    const core::CalendarDate date = core::JulianDayToDate(s.TransitDayNumber);
    s.DiurnalDay = date.Day;
    s.DiurnalMonth = date.Month;
    s.DiurnalYear = date.Year;

    // The transit chart of the day, computed as the chart request computes
    // the diurnal chart.
    s.ChartKind = 3;
    // The snapshot call takes no arguments, so what it needs of the day, such as the date fields
    // and ChartKind, has to be in the state by now.
    core::SetDiurnalCalcInputs(core::TakeInputSnapshot());
    // The interpretations use the points up to the MC: Chiron, known or
    // not, is no concern of theirs. Their aspects and paragraphs stand on
    // the points with a paragraph file (the Sun to the South Node) and the
    // retrograde ones: no cusp is read, and a day whose chart is not left
    // behind for the next user action goes without them.
    problems += core::ComputePlanetsAndHouses(QString(), false, houses);
    // Has to follow the computation and come before the copies below, so that they take in what it
    // sets.
    core::SetNodePoints();

    TransitDayInput in;
    in.dataPage = dataPage;
    in.date = DayHeaderDate(s.TransitDayNumber);
    in.natalName = s.NatalName;
    in.transitLongitude.assign(s.WorkLongitude.begin(), s.WorkLongitude.end());
    in.natalLongitude.assign(s.NatalLongitude.begin(), s.NatalLongitude.end());
    in.transitKnown = s.WorkKnown;
    in.natalKnown = s.NatalKnown;
    in.retroFlags = s.WorkRetroFlags;
    in.retrogradeParagraphs = core::Option(35) != 0;
    in.orbs = pages::Page().TransitOrb;
    in.pointName = s.PointName;
    in.aspectNamesText = s.AspectNamesText;
    in.signAbbrevText = s.SignAbbrevText;
    if (dataPage) {
        for (const QString& line : TransitDayLines(in, source))
            pages::AppendLine(line);
    } else {
        // Straight into the report store.
        AppendTransitDayLines(in, source, ReportLinesToAppend(), memo);
        // The lines were added without going through AppendReportLine, so ReportLineCount lags
        // behind until this call.
        EndReportLinesAppend();
    }
    // Each call therefore handles the day after the previous one; the loop in WriteTransitReport
    // counts its passes but sets no date itself.
    s.TransitDayNumber += 1;
}

} // namespace

void ListTransitDay(TransitParagraphSource& source, QStringList& problems, TransitOrbFile* orbs)
{
    // A listed day leaves its chart behind for the next user action, so the houses are computed
    // too. One day has no use for a memo.
    RunTransitDay(true, source, problems, orbs, nullptr, true);
}

void WriteTransitReportDay(TransitParagraphSource& source, QStringList& problems, TransitOrbFile* orbs,
                           TransitAspectMemo* memo, bool houses)
{
    RunTransitDay(false, source, problems, orbs, memo, houses);
}

void ListTransitInterpretations()
{
    const core::EphemerisFilesKept filesKept;
    pages::StartOrbUserAction();
    CachedTransitParagraphs& source = ProgramTransitParagraphs();
    // Has to come before the first lookup, so that files edited since the last action are read
    // again.
    source.BeginAction();
    QStringList problems;
    ListTransitDay(source, problems);
    core::ShowEphemerisWarning(RunWarningLines(problems));
}

void mnuDataTransitInterps_Click()
{
    platform::BusyPointer busy;
    // ListTransitInterpretations only appends lines, so the page is begun before it and shown
    // after it.
    pages::BeginDataPage();
    ListTransitInterpretations();
    pages::ShowDataPage();
}

// The sign of the result is what mnuReportTransit_Click acts on: 0 ends without a report, a
// negative number asks again and a positive one is the length of the run. "400" gives 366, "7"
// gives 7 and "-3" gives -3.
long long TransitReportDayCount(const QString& answer)
{
    double v = core::ReadNumber(answer);
    if (std::isnan(v))
        return 0;
    if (v > 366)
        v = 366;
    // Very large negative numbers are cut off before the conversion to a whole number, where they
    // could overflow. The caller looks only at the sign, so -1 serves for them all.
    if (v < -1e9)
        return -1;
    return RoundHalfEven(v);
}

// Expects a day count from 1 to 366, as TransitReportDayCount gives it. The run starts at the
// TransitDayNumber in the core state and leaves it at the day after the last one written.
void WriteTransitReport(long long days)
{
    platform::BusyPointer busy;
    // Every day's run reads the same ephemeris files: they stay open until
    // the report is done.
    const core::EphemerisFilesKept filesKept;
    pages::StartOrbUserAction();
    // The order counts: the personal lines are loaded before the title page that prints them, the
    // store is emptied before its first line goes in, and the list of file problems is cleared
    // before PHILO.HLP is read, or a problem with that file would be lost.
    LoadPersonalNameLines();
    ClearReportBuffer();
    BeginReportFileChecks();
    Reports().ReportTitle = CentredText(QStringLiteral("TRANSIT REPORT FOR"));
    WriteReportTitlePage();
    AppendTextFileToReport(ProgramTextFile(QStringLiteral("PHILO.HLP")));
    AppendReportBlankLine();
    AppendReportBlankLine();
    AppendReportText(TransitHeadingLine());
    AppendReportBlankLine();

    // Room for the days' lines at once (a day of many aspects takes about
    // 200), so the store does not grow and move them as the run goes.
    constexpr qsizetype kLinesOfADay = 200;
    // A full run of 366 days asks for room for 73,200 lines. This is only a reservation: a run
    // with more lines still fits, at the cost of growing the list.
    ReserveReportLines(days * kLinesOfADay);

    ReportProgress& progress = Progress();
    progress.Open();
    CachedTransitParagraphs& source = ProgramTransitParagraphs();
    source.BeginAction();
    // Made anew for each run, so the next report reads the orb file and looks up its paragraphs
    // afresh.
    TransitOrbFile orbs;
    TransitAspectMemo memo;   // the source answers the same for the whole run
    QStringList problems;
    const qint32 total = static_cast<qint32>(days);
    for (qint32 d = 1; d <= total; ++d) {
        // The last day's chart stays behind, cusps and all, as every
        // chart of a day did.
        WriteTransitReportDay(source, problems, &orbs, &memo, d == total);
        progress.Show(d, total);
    }
    progress.Close();

    // ClearReportBuffer leaves the top line where the last report was being read, so it is set
    // back before the window cuts its first page.
    Reports().ReportTopLine = 0;
    // With false only a window that already exists is returned. It has no load ahead of it that
    // would show the new report, so the page is put into it here.
    if (ReportView* open = ReportWindow(false))
        ShowReportPage(*open);
    else
        ReportWindow(true);   // its load shows the first page
    core::ShowEphemerisWarning(RunWarningLines(problems));
    TellReportFileProblems();
}

void mnuReportTransit_Click()
{
    // Comes round again only after a negative answer, with the box back at its preset of 1.
    for (;;) {
        const QString answer =
            platform::ShowInputBox(QStringLiteral("Enter number of days for interpretations (maximum of 366 days):"),
                                   QStringLiteral("Number of days"), QStringLiteral("1"));
        const long long days = TransitReportDayCount(answer);
        if (days == 0)
            return;
        if (days > 0) {
            WriteTransitReport(days);
            return;
        }
    }
}

} // namespace reports
