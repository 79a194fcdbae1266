#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {
int g_writeFailures = 0;
int g_failingStep = -1;

bool StepFails(WriteStep step)
{
    return g_failingStep == static_cast<int>(step);
}
} // namespace

ScopedWriteFailure::ScopedWriteFailure() { ++g_writeFailures; }
ScopedWriteFailure::~ScopedWriteFailure() { --g_writeFailures; }
bool WriteFailureSimulated() { return g_writeFailures > 0; }

ScopedWriteFailureAt::ScopedWriteFailureAt(WriteStep step) : previous_(g_failingStep)
{
    g_failingStep = static_cast<int>(step);
}
ScopedWriteFailureAt::~ScopedWriteFailureAt() { g_failingStep = previous_; }

namespace {
QString g_refusedFolder;   // absolute, empty when none
int g_refusedError = 0;

// The error a folder about to be made at `absolute` is refused with, or 0.
int RefusalOf(const QString& absolute)
{
    if (g_refusedFolder.isEmpty())
        return 0;
    const bool under = absolute == g_refusedFolder || absolute.startsWith(g_refusedFolder + QLatin1Char('/'));
    return under ? g_refusedError : 0;
}
} // namespace

ScopedFolderRefusal::ScopedFolderRefusal(const QString& under, int err)
    : previousUnder_(g_refusedFolder), previousErr_(g_refusedError)
{
    g_refusedFolder = QFileInfo(under).absoluteFilePath();
    g_refusedError = err;
}
ScopedFolderRefusal::~ScopedFolderRefusal()
{
    g_refusedFolder = previousUnder_;
    g_refusedError = previousErr_;
}

namespace {
QString SystemReasonText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

// A surrogate without its partner cannot be written in any encoding and
// read back: it reads as the replacement character at once.
void ReplaceLoneSurrogates(QString& text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
}
} // namespace

std::optional<TextFileContent> ReadTextFile(const QString& path, QString* error, qint64 maxBytes)
{
    QFile f(path);
    if (QFileInfo(path).isDir()) {
        if (error)
            *error = SystemReasonText(EISDIR);
        return std::nullopt;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return std::nullopt;
    }
    TextFileContent c;
    c.fileSize = f.size();
    // A limit is read as far as the file goes: no buffer of the limit's
    // size for a short file.
    QByteArray bytes = maxBytes >= 0 && (c.fileSize > maxBytes || f.isSequential()) ? f.read(maxBytes + 1)
                                                                                     : f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (error)
            *error = f.errorString();
        return std::nullopt;
    }
    if (maxBytes >= 0 && bytes.size() > maxBytes) {
        // Only whole lines are read: the cut falls after the last line end
        // within the limit (or at the limit when there is none).
        c.truncated = true;
        bytes.truncate(maxBytes);
        qsizetype end = bytes.size();
        while (end > 0 && bytes.at(end - 1) != '\n' && bytes.at(end - 1) != '\r')
            --end;
        if (end > 0)
            bytes.truncate(end);
        if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
            bytes.truncate(bytes.size() & ~qsizetype(1));
    }
    c.bytes = bytes;
    // Saved as UTF-16 by another editor, with its byte-order mark: read as
    // such (and written back as UTF-8 once edited), never as Latin-1 with
    // a NUL after every letter.
    const bool utf16le = bytes.startsWith("\xFF\xFE");
    const bool utf16be = bytes.startsWith("\xFE\xFF");
    if (utf16le || utf16be) {
        QStringDecoder utf16(utf16le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        c.text = utf16.decode(bytes.mid(2));
        ReplaceLoneSurrogates(c.text);
        c.encoding = TextEncoding::Utf8;
        const qsizetype lf = c.text.indexOf(QLatin1Char('\n'));
        c.crlf = lf > 0 && c.text.at(lf - 1) == QLatin1Char('\r');
        return c;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(bytes);
    if (utf8.hasError()) {
        c.text = QString::fromLatin1(bytes);
        c.encoding = TextEncoding::Latin1;
    } else {
        if (decoded.startsWith(QChar(0xFEFF)))
            decoded.remove(0, 1);
        c.text = decoded;
    }
    const int lf = bytes.indexOf('\n');
    c.crlf = lf > 0 && bytes.at(lf - 1) == '\r';
    return c;
}

bool LineCursor::Next(QStringView* line)
{
    // CR LF, LF and a bare CR (an old editor's) each end a line. The ends
    // are found by the library's search, which reads many characters at
    // a time.
    const qsizetype n = text_.size();
    if (at_ >= n)
        return false;
    const auto next = [&](qsizetype& found, QChar c) {
        if (found < at_) {
            found = text_.indexOf(c, at_);
            if (found < 0)
                found = n;
        }
    };
    next(cr_, QLatin1Char('\r'));
    next(lf_, QLatin1Char('\n'));
    const qsizetype end = std::min(cr_, lf_);
    *line = text_.mid(at_, end - at_);
    at_ = end == cr_ && end + 1 == lf_ ? end + 2 : end + 1;
    return true;
}

QStringList SplitLines(const QString& text)
{
    QStringList lines;
    LineCursor cursor(text);
    QStringView line;
    while (cursor.Next(&line))
        lines << text.mid(line.data() - text.constData(), line.size());
    return lines;
}

std::optional<QStringList> ReadTextLines(const QString& path, QString* error, qint64 maxBytes, bool* truncated)
{
    auto c = ReadTextFile(path, error, maxBytes);
    if (truncated)
        *truncated = c && c->truncated;
    if (!c)
        return std::nullopt;
    return SplitLines(c->text);
}

TextEncoding EncodingForSaving(const QString& text, TextEncoding fileEncoding)
{
    if (fileEncoding != TextEncoding::Latin1)
        return TextEncoding::Utf8;
    for (QChar c : text) {
        if (c.unicode() > 0xFF)
            return TextEncoding::Utf8;
    }
    // Latin-1 bytes that happen to form valid UTF-8 ("SÃ©rgio" is C3 A9)
    // would be read back as other letters; such a text is written as UTF-8.
    const QByteArray bytes = text.toLatin1();
    // Latin-1 text that begins with the bytes of a UTF-16 byte-order mark
    // ("þÿ" as the letters thorn and y-diaeresis) would be read back
    // as UTF-16: it is written as UTF-8.
    if (bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xFF\xFE"))
        return TextEncoding::Utf8;
    bool nonAscii = false;
    for (char b : bytes)
        nonAscii = nonAscii || static_cast<unsigned char>(b) >= 0x80;
    if (!nonAscii)
        return TextEncoding::Latin1;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    return utf8.hasError() ? TextEncoding::Latin1 : TextEncoding::Utf8;
}

bool EnsureFolder(const QString& path, QString* error)
{
    const QFileInfo fi(path);
    if (fi.isDir())
        return true;
    if (fi.exists()) {
        if (error)
            *error = SystemReasonText(ENOTDIR);
        return false;
    }
    const QString absolute = fi.absoluteFilePath();
    const QString parent = fi.absolutePath();
    if (parent != absolute && !EnsureFolder(parent, error))
        return false;
    const int refused = RefusalOf(absolute);
    if (refused == 0 && ::mkdir(QFile::encodeName(absolute).constData(), 0777) == 0)
        return true;
    const int err = refused != 0 ? refused : errno;
    if (QFileInfo(absolute).isDir())
        return true;
    if (error)
        *error = SystemReasonText(err);
    return false;
}

QString JoinCrLf(const QStringList& lines)
{
    QString out;
    for (const QString& l : lines) {
        out += l;
        out += QLatin1String("\r\n");
    }
    return out;
}

namespace {

QString SystemReason(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

// The marker of our temporary files: "NAMES.FIL.kestrune-Ab3xYz".
const QLatin1String kTempMarker(".kestrune-");

// Writes bytes to a new temporary file beside target, flushed to the disk;
// its path in *tempPath. false (the temporary file removed) on any failure.
bool WriteTemporary(const QString& target, const QByteArray& bytes, mode_t mode, QString* tempPath, QString* error)
{
    QByteArray templ = QFile::encodeName(target + kTempMarker + QStringLiteral("XXXXXX"));
    const int fd = ::mkstemp(templ.data());
    if (fd < 0) {
        if (error)
            *error = SystemReason(errno);
        return false;
    }
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(templ.constData());
        if (error)
            *error = SystemReason(err);
        return false;
    };
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        if (n == 0)
            return fail(ENOSPC);
        p += n;
        left -= n;
    }
    if (::fchmod(fd, mode) != 0)
        return fail(errno);
    if (::fsync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(templ.constData());
        if (error)
            *error = SystemReason(err);
        return false;
    }
    *tempPath = QFile::decodeName(templ);
    return true;
}

void Unlink(const QString& path)
{
    if (!path.isEmpty())
        ::unlink(QFile::encodeName(path).constData());
}

QString BackupError(const QString& backupPath, const QString& why)
{
    return QStringLiteral("The backup copy %1 could not be written (%2).").arg(backupPath, why);
}

bool RenameOver(const QString& from, const QString& to, QString* error)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    const int err = errno;
    ::unlink(QFile::encodeName(from).constData());
    if (error)
        *error = SystemReason(err);
    return false;
}

void SyncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The file a path names, symbolic links followed, so that a save writes
// the linked file and keeps the link.
QString WrittenPath(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.isSymLink())
        return path;
    const QString target = fi.symLinkTarget();
    return target.isEmpty() ? path : target;
}

mode_t ModeFor(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The six characters the system's temporary-file call puts after the
// marker: letters and digits of ASCII.
bool IsTempSuffix(const QString& s)
{
    if (s.size() != 6)
        return false;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')))
            return false;
    }
    return true;
}

// What a save of this program leaves when it is cut off is a plain file
// of the user running it: never a link, a folder or another user's file.
bool MadeByUs(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

} // namespace

bool IsStrayTemporaryName(const QString& name, const QString& ofName)
{
    // Only the program's own form, "NAMES.FIL.kestrune-Ab3xYz": any other
    // name beside a file ("NAMES.FIL.Bk2024", "NAMES.OLD.Jan001") is the
    // user's and is never taken for one.
    if (ofName.isEmpty() || !name.startsWith(ofName))
        return false;
    const QString rest = name.mid(ofName.size());
    return rest.startsWith(kTempMarker) && IsTempSuffix(rest.mid(kTempMarker.size()));
}

bool IsTemporaryFileName(const QString& name)
{
    const qsizetype marker = name.lastIndexOf(kTempMarker);
    return marker > 0 && IsStrayTemporaryName(name, name.left(marker));
}

bool IsStrayTemporaryFile(const QString& folder, const QString& name)
{
    return IsTemporaryFileName(name) && MadeByUs(QDir(folder).filePath(name));
}

void RemoveStrayTemporaryFiles(const QString& path)
{
    const QFileInfo fi(WrittenPath(path));
    const QDir folder = fi.absoluteDir();
    const QString name = fi.fileName();
    if (name.isEmpty())
        return;
    const QStringList candidates =
        folder.entryList({QString(name + kTempMarker + QLatin1Char('*'))}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& c : candidates) {
        if (IsStrayTemporaryName(c, name) && MadeByUs(folder.filePath(c)))
            QFile::remove(folder.filePath(c));
    }
}

int RemoveTemporaryFilesIn(const QString& folderPath)
{
    const QDir folder(folderPath);
    if (folderPath.isEmpty() || !folder.exists())
        return 0;
    int removed = 0;
    const QStringList candidates = folder.entryList({QString(QStringLiteral("*") + kTempMarker + QStringLiteral("*"))},
                                                    QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& c : candidates) {
        if (IsStrayTemporaryFile(folderPath, c) && QFile::remove(folder.filePath(c)))
            ++removed;
    }
    return removed;
}

bool WriteTextFileSafely(const QString& path, const QString& text, QString* error, TextEncoding encoding,
                         const QString& backupPath)
{
    return WriteFileBytesSafely(path, encoding == TextEncoding::Latin1 ? text.toLatin1() : text.toUtf8(), error,
                                backupPath);
}

bool WriteFileBytesSafely(const QString& path, const QByteArray& bytes, QString* error, const QString& backupPath)
{
    if (WriteFailureSimulated()) {
        if (error)
            *error = QStringLiteral("No space left on device");
        return false;
    }
    const QString target = WrittenPath(path);
    const QFileInfo fi(target);
    if (fi.exists() && !fi.isFile()) {
        if (error)
            *error = QStringLiteral("%1 is not a file").arg(path);
        return false;
    }
    RemoveStrayTemporaryFiles(target);

    // The new text goes whole to a temporary file first; the old file is
    // replaced only by a rename, so it is always either the old or the new.
    QString newTemp;
    if (!WriteTemporary(target, bytes, ModeFor(target), &newTemp, error))
        return false;

    // The backup is copied under a temporary name first and renamed over
    // the old backup only once the new file is in place: a failure (or a
    // kill) at any step leaves the file and a whole backup.
    QString backupTemp;
    QString backupTarget;
    if (!backupPath.isEmpty() && fi.exists()) {
        backupTarget = WrittenPath(backupPath);
        RemoveStrayTemporaryFiles(backupTarget);
        QString why;
        QFile old(target);
        QByteArray oldBytes;
        bool ok = old.open(QIODevice::ReadOnly);
        if (ok) {
            oldBytes = old.readAll();
            ok = old.error() == QFileDevice::NoError;
        }
        if (!ok)
            why = old.errorString();
        else if (StepFails(WriteStep::BackupCopy))
            why = SystemReason(ENOSPC);
        else
            ok = WriteTemporary(backupTarget, oldBytes, ModeFor(target), &backupTemp, &why);
        if (!ok || StepFails(WriteStep::BackupCopy)) {
            Unlink(backupTemp);
            Unlink(newTemp);
            if (error)
                *error = BackupError(backupPath, why);
            return false;
        }
    }

    if (StepFails(WriteStep::Commit)) {
        Unlink(newTemp);
        Unlink(backupTemp);
        if (error)
            *error = SystemReason(ENOSPC);
        return false;
    }
    if (!RenameOver(newTemp, target, error)) {
        Unlink(backupTemp);
        return false;
    }
    if (!backupTemp.isEmpty()) {
        // The new file is in place; only the fresh backup may be missing.
        QString why;
        if (StepFails(WriteStep::BackupRename)) {
            Unlink(backupTemp);
            why = SystemReason(ENOSPC);
        } else {
            RenameOver(backupTemp, backupTarget, &why);
        }
        if (!why.isEmpty() && error)
            *error = BackupError(backupPath, why);
    }
    SyncFolder(fi.absolutePath());
    return true;
}

} // namespace platform
