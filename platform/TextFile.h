#pragma once
// Text files: read as UTF-8, or Latin-1 when the bytes are not valid UTF-8,
// or UTF-16 when they begin with its byte-order mark (written back as UTF-8);
// CR LF, LF and a bare CR each end a line. Files that hold the user's work are
// written whole to a temporary file in their own folder and renamed over
// the old one, so a failed write leaves the old file as it was.
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

enum class TextEncoding { Utf8, Latin1 };

struct TextFileContent {
    QString text;                           // the decoded file
    TextEncoding encoding = TextEncoding::Utf8;
    bool crlf = false;                      // the first line end found was CR LF
    QByteArray bytes;                       // the file as it was read
    // The file is longer than the reader's limit: only its first lines
    // (up to the last line end within the limit) were read.
    bool truncated = false;
    qint64 fileSize = 0;                    // bytes in the whole file
};

// nullopt when the file is missing or cannot be read (a folder, no right
// to read it); *error then says why. With maxBytes >= 0 no more than that
// is read.
std::optional<TextFileContent> ReadTextFile(const QString& path, QString* error = nullptr, qint64 maxBytes = -1);
// The file's lines without their ends. A last line end adds no empty line.
// *truncated (when given) tells that the file was longer than maxBytes.
std::optional<QStringList> ReadTextLines(const QString& path, QString* error = nullptr, qint64 maxBytes = -1,
                                         bool* truncated = nullptr);
QStringList SplitLines(const QString& text);
// The lines of a text one after the other, as views into it (without their
// ends, which are as in SplitLines): a reader that uses only the first
// lines of a file, or keeps few of its many lines, splits or copies only
// those. The text must outlive the cursor.
class LineCursor {
public:
    explicit LineCursor(QStringView text) : text_(text) {}
    // The next line; false once the text is used up.
    bool Next(QStringView* line);

private:
    QStringView text_;
    qsizetype at_ = 0;
    // Where the next CR and the next LF stand from at_ on (the text's size
    // where there is none): each search looks at every character once.
    qsizetype cr_ = -1, lf_ = -1;
};

// Writes text (line ends as given) safely: every byte written and flushed
// to the disk in a temporary file, then renamed over the old file. When
// backupPath is not empty and the old file exists, a copy of the old file
// replaces the backup: it is written whole under a temporary name and
// renamed over the backup once the new file is in place. false on any
// failure, the old file and the old backup untouched; *error gives the
// system's reason ("No space left on device"). When only the last step,
// renaming the fresh backup, fails, the result is true (the file was
// written) and *error names the missing backup.
bool WriteTextFileSafely(const QString& path, const QString& text, QString* error = nullptr,
                         TextEncoding encoding = TextEncoding::Utf8, const QString& backupPath = QString());
// Temporary files a killed save left beside a file: only the program's own
// form, the file's name, ".kestrune-" and six letters or digits
// ("NAMES.FIL.kestrune-Ab3xYz"), a plain file of the user running the
// program. Nothing else beside a file is ever taken for one (the user's
// "NAMES.FIL.Bk2024" or "NAMES.OLD.Jan001" are kept). A save removes those
// of the file it writes; file lists leave them out.
bool IsStrayTemporaryName(const QString& name, const QString& ofName);
bool IsTemporaryFileName(const QString& name);                          // of any file
bool IsStrayTemporaryFile(const QString& folder, const QString& name);   // and made by us
void RemoveStrayTemporaryFiles(const QString& path);
// Removes every temporary file of the program in a folder (start-up);
// the number removed.
int RemoveTemporaryFilesIn(const QString& folder);

// The same for bytes as they are.
bool WriteFileBytesSafely(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                          const QString& backupPath = QString());

// The encoding a file read with fileEncoding is written in, so that it
// reads back as the same text: Latin-1 stays Latin-1 unless the text holds
// a character Latin-1 cannot, or its Latin-1 bytes would read as UTF-8
// or begin with a UTF-16 byte-order mark.
TextEncoding EncodingForSaving(const QString& text, TextEncoding fileEncoding);

// Makes a folder and the folders above it that are missing; true when it
// is there. false with the system's reason in *error ("Read-only file
// system", "Permission denied", "Not a directory").
bool EnsureFolder(const QString& path, QString* error = nullptr);

// Joins lines with CR LF, each line ended (also the last).
QString JoinCrLf(const QStringList& lines);

// For tests: while one exists, every safe write fails as a full disk would.
class ScopedWriteFailure {
public:
    ScopedWriteFailure();
    ~ScopedWriteFailure();
    ScopedWriteFailure(const ScopedWriteFailure&) = delete;
    ScopedWriteFailure& operator=(const ScopedWriteFailure&) = delete;
};
bool WriteFailureSimulated();

// For tests: while one exists, making a folder at or below `under` fails
// with err, as a file system mounted read-only (EROFS) or a folder the user
// may not write to (EACCES) refuses it where the machine cannot be made to.
class ScopedFolderRefusal {
public:
    ScopedFolderRefusal(const QString& under, int err);
    ~ScopedFolderRefusal();
    ScopedFolderRefusal(const ScopedFolderRefusal&) = delete;
    ScopedFolderRefusal& operator=(const ScopedFolderRefusal&) = delete;

private:
    QString previousUnder_;
    int previousErr_;
};

// For tests: while one exists, the safe write fails at that step, after the
// steps before it have really been done.
enum class WriteStep {
    BackupCopy,     // writing the copy of the old file under its temporary name
    Commit,         // renaming the new file over the old one
    BackupRename,   // renaming the fresh copy over the old backup
};
class ScopedWriteFailureAt {
public:
    explicit ScopedWriteFailureAt(WriteStep step);
    ~ScopedWriteFailureAt();
    ScopedWriteFailureAt(const ScopedWriteFailureAt&) = delete;
    ScopedWriteFailureAt& operator=(const ScopedWriteFailureAt&) = delete;

private:
    int previous_;
};

} // namespace platform
