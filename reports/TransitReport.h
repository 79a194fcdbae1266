#pragma once
// The transit interpretations: for one day, the aspects the transiting
// points make to the natal points, each with its paragraph from the transit
// paragraph files (SUN_TR.TXT .. SN_TR.TXT, RETRO.TXT for retrograde
// points). One day goes onto the Data page; a series of days makes the
// transit report in the report store.
#include "core/CoreState.h"
#include "pages/OrbFiles.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace reports {

// ---- The transit paragraph files -----------------------------------------

// A paragraph starts after its key line: the first line that, without its
// leading blanks, equals the key as a whole line, letters compared without
// regard to case. It runs to the first empty line (not part of it) or to
// the end of the file. In the *_TR.TXT files 10 empty lines in a row before
// the key is found end the search; in RETRO.TXT it runs to the end.

// The lines of a paragraph file of the program folder, nullopt when it
// cannot be read.
using ParagraphFileReader = std::function<std::optional<QStringList>(const QString& fileName)>;
// Reads the file of that name in the program folder (found without regard
// to case).
std::optional<QStringList> ReadProgramParagraphFile(const QString& fileName);

// The reader the listings and the report use: ReadProgramParagraphFile,
// or the one set here (tests count the files read through it); an empty
// reader puts the usual one back.
ParagraphFileReader CurrentParagraphFileReader();
void SetParagraphFileReader(ParagraphFileReader reader);

// Whether the 10-empty-lines rule holds for this file (the *_TR.TXT files).
bool StopsAtTenEmptyLines(const QString& fileName);

// The paragraph of key as a scan from the top of lines finds it; nullopt
// when the key is absent.
std::optional<QStringList> ScanParagraph(const QStringList& lines, const QString& key, bool tenEmptyLinesEnd);

// What a file looked like on disk, from one look at it (no time zone is
// worked out): a missing file has no size and no time.
struct FileStamp {
    qint64 size = -1;
    qint64 modifiedNs = -1;   // since the epoch
    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOfFile(const QString& path);

// Where a day's listing takes its paragraphs from.
class TransitParagraphSource {
public:
    virtual ~TransitParagraphSource() = default;
    virtual std::optional<QStringList> Paragraph(const QString& fileName, const QString& key) = 0;
};

// Reads each file at most once, when a paragraph of it is first asked for,
// into key -> paragraph, and answers as a scan would (first key wins, the
// cut-off, the end of the file). After BeginAction a file already read is
// looked at once more when it is next asked for, and read again if it
// changed on disk (another file found by its name, another size or time).
class CachedTransitParagraphs : public TransitParagraphSource {
public:
    explicit CachedTransitParagraphs(ParagraphFileReader reader = ReadProgramParagraphFile);
    std::optional<QStringList> Paragraph(const QString& fileName, const QString& key) override;
    void BeginAction();

private:
    // What a file looked like on disk when it was read.
    struct Stamp {
        QString path;
        FileStamp file;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp StampOf(const QString& fileName);
    struct ParsedFile {
        bool readable = false;
        bool current = true;   // not to be looked at again in this action
        Stamp stamp;
        // The paragraph of each key line that comes first for its key,
        // by the folded text and by the text as written (looked up first).
        QHash<QString, QStringList> byFoldedKey;
        QHash<QString, QStringList> byKeyAsWritten;
    };
    const ParsedFile& File(const QString& fileName);

    ParagraphFileReader reader_;
    QHash<QString, ParsedFile> files_;   // by upper-case file name
    // The file last asked for, under the name it was asked by.
    const ParsedFile* lastFile_ = nullptr;
    QString lastFileName_;
};

// The paragraphs the listings and the report read, kept for the program's
// life while their files are unchanged: the day's listing and the report
// call BeginAction on it first. Setting another reader empties it.
CachedTransitParagraphs& ProgramTransitParagraphs();

// ---- One day ------------------------------------------------------------

// The paragraph file of transiting point 1 to 12; empty for the others.
QString TransitParagraphFileName(int point);
// "MERCURY Retrograde".
QString RetrogradeKey(const QString& pointName);
// "SUN square MC ": the transiting name without trailing blanks, the
// aspect's name, the natal name as it stands.
QString TransitAspectKey(const QString& transitingName, const QString& aspectName, const QString& natalName);
// The name of aspect code c in AspectNamesText (12-character fields),
// trailing blanks removed.
QString AspectNameOfCode(const QString& aspectNamesText, int code);
// "Monday, 15 Mar 2010" for a day number (English names, from the number).
QString DayHeaderDate(double dayNumber);

// Everything the day's lines depend on, as the adapter gathers it.
struct TransitDayInput {
    bool dataPage = true;              // the Data-page version, else the report's
    QString date;                      // "Monday, 15 Mar 2010"
    QString natalName;
    std::vector<double> transitLongitude;   // points 1 to 15 (element 0 unused)
    std::vector<double> natalLongitude;     // points 1 to 15
    // A point the ephemeris could not give has no aspect and no paragraph.
    core::PointKnownFlags transitKnown = core::AllPointsKnown();
    core::PointKnownFlags natalKnown = core::AllPointsKnown();
    QString retroFlags;                // character p - 1: "R" when point p is retrograde
    bool retrogradeParagraphs = false; // option 35 not 0
    pages::OrbTable orbs{};            // TransitOrb
    QStringList pointName;             // PointName, 0 to 16
    QString aspectNamesText;
    QString signAbbrevText;
};

// The aspect keys of the days of one run and what the source answered for
// them, so that a key is built and looked up once in the run and not again
// every day. Only for a run over which the source answers the same (a
// CachedTransitParagraphs within one user action); a day with other point
// or aspect names empties it first.
class TransitAspectMemo {
public:
    struct Entry {
        bool known = false;
        QString key;
        // The aspect line's start: five blanks, the key and " (".
        QString lineStart;
        std::optional<QStringList> paragraph;
    };
    // The entry of transiting point i (1 to 12), aspect code (2 to 11) and
    // natal point j (1 to 15).
    Entry& At(int i, int code, int j);
    // The entry of the retrograde paragraph of point i (1 to 15); its line
    // start is the paragraph's heading line.
    Entry& Retrograde(int i);
    // Empties the memo unless its entries were made with these names.
    void UseNames(const QStringList& pointName, const QString& aspectNamesText);
    // The names of the aspect codes 2 to 11 in the names last used.
    const std::array<QString, 12>& AspectNames() const { return aspectNames_; }

private:
    std::vector<Entry> entries_;
    std::array<Entry, 16> retrograde_;
    QStringList pointName_;
    QString aspectNamesText_;
    std::array<QString, 12> aspectNames_;
    bool named_ = false;
};

// The lines of one day, from the empty line that opens it to the empty
// line that closes the Data-page version.
QStringList TransitDayLines(const TransitDayInput& in, TransitParagraphSource& source);
// The same lines appended to lines; with a memo, the keys and paragraphs
// of earlier days of the run are taken from it.
void AppendTransitDayLines(const TransitDayInput& in, TransitParagraphSource& source, QStringList& lines,
                           TransitAspectMemo* memo = nullptr);

// The heading of the listing, 20 blanks first.
QString TransitHeadingLine();

// ---- The adapters -------------------------------------------------------

// NAT2TRAN.ORB for the days of one listing or report: the first day reads
// it, a later day only when the file's size or modification time changed
// (or it could not be read before), so an edited file is read at the next
// day while an unchanged one is not read 366 times.
class TransitOrbFile {
public:
    // The file's orbs into the transit orbs, or, when it cannot be read,
    // the orb loader's message (once per user action) and the orbs in
    // memory kept.
    void Load();

private:
    QString path_;   // as found in the program folder
    FileStamp stamp_;
    bool loaded_ = false;
};

// One day of TransitDayNumber onto the current Data page (the caller
// begins and shows the page), or into the report store: the orbs read
// afresh, the day's date into the diurnal and calculation dates, the
// transit chart computed (ChartKind 3, left so) at the diurnal window's
// time and place, then the lines, and TransitDayNumber one day on. The
// lines the ephemeris could not give are added to problems.
// Without orbs, the orb file is read as on a first day. A report's day
// without houses leaves the house cusps of the chart as they were (see
// core::ComputePlanetsAndHouses): only the day whose chart stays behind
// needs them.
void ListTransitDay(TransitParagraphSource& source, QStringList& problems, TransitOrbFile* orbs = nullptr);
void WriteTransitReportDay(TransitParagraphSource& source, QStringList& problems, TransitOrbFile* orbs = nullptr,
                           TransitAspectMemo* memo = nullptr, bool houses = true);

// The service "ListTransitInterpretations": one listing, one user action;
// a body the ephemeris could not give is told once.
void ListTransitInterpretations();
// Data > Transit Interpretations.
void mnuDataTransitInterps_Click();

// The day count of the report's box: the answer read as a number, more than
// 366 held at 366, rounded halves to even. 0 means stop, a negative count
// asks again.
long long TransitReportDayCount(const QString& answer);
// Reports > Transit Report.
void mnuReportTransit_Click();
// The report after the box: title page, PHILO.HLP, the days with progress,
// the Report window at its first page.
void WriteTransitReport(long long days);

} // namespace reports
