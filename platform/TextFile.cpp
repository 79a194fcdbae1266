#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <memory>

namespace platform {
namespace {
int g_writeFailures = 0;
int g_failingStep = -1;

bool StepFails(WriteStep step)
{
    return g_failingStep == static_cast<int>(step);
}

// The first half of a backup: a copy of the file at path, written whole
// under a temporary name beside backupPath. Committing the result renames
// it over the old backup in one step.
std::unique_ptr<QSaveFile> PrepareBackupCopy(const QString& path, const QString& backupPath, QString* error)
{
    auto fail = [&](const QString& reason) {
        if (error)
            *error = QStringLiteral("The backup copy %1 could not be written (%2).").arg(backupPath, reason);
        return nullptr;
    };
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return fail(source.errorString());
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return fail(source.errorString());
    auto copy = std::make_unique<QSaveFile>(backupPath);
    copy->setDirectWriteFallback(false);
    if (!copy->open(QIODevice::WriteOnly))
        return fail(copy->errorString());
    if (copy->write(bytes) != bytes.size() || !copy->flush() || StepFails(WriteStep::BackupCopy)) {
        const QString reason = StepFails(WriteStep::BackupCopy) ? QStringLiteral("No space left on device")
                                                                 : copy->errorString();
        copy->cancelWriting();
        return fail(reason);
    }
    return copy;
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

std::optional<TextFileContent> ReadTextFile(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (error)
            *error = f.errorString();
        return std::nullopt;
    }
    TextFileContent c;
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

QStringList SplitLines(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = t.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& l : lines) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    return lines;
}

std::optional<QStringList> ReadTextLines(const QString& path, QString* error)
{
    auto c = ReadTextFile(path, error);
    if (!c)
        return std::nullopt;
    return SplitLines(c->text);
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

bool WriteTextFileSafely(const QString& path, const QString& text, QString* error, TextEncoding encoding,
                         const QString& backupPath)
{
    if (WriteFailureSimulated()) {
        if (error)
            *error = QStringLiteral("No space left on device");
        return false;
    }
    const QByteArray bytes = encoding == TextEncoding::Latin1 ? text.toLatin1() : text.toUtf8();
    QSaveFile out(path);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly)) {
        if (error)
            *error = out.errorString();
        return false;
    }
    if (out.write(bytes) != bytes.size()) {
        if (error)
            *error = out.errorString();
        out.cancelWriting();
        return false;
    }
    // The backup is copied under a temporary name first and renamed over
    // the old backup only once the new file is in place: a failure at any
    // step leaves the file and its previous backup whole.
    std::unique_ptr<QSaveFile> backup;
    if (!backupPath.isEmpty() && QFileInfo::exists(path)) {
        backup = PrepareBackupCopy(path, backupPath, error);
        if (!backup) {
            out.cancelWriting();
            return false;
        }
    }
    if (StepFails(WriteStep::Commit)) {
        out.cancelWriting();
        if (backup)
            backup->cancelWriting();
        if (error)
            *error = QStringLiteral("No space left on device");
        return false;
    }
    if (!out.commit()) {
        if (error)
            *error = out.errorString();
        if (backup)
            backup->cancelWriting();
        return false;
    }
    if (backup) {
        const bool renamed = !StepFails(WriteStep::BackupRename) && backup->commit();
        if (!renamed) {
            // The new file is in place; only the fresh backup is missing.
            if (StepFails(WriteStep::BackupRename))
                backup->cancelWriting();
            if (error)
                *error = QStringLiteral("The backup copy %1 could not be written (%2).")
                             .arg(backupPath, StepFails(WriteStep::BackupRename)
                                                  ? QStringLiteral("No space left on device")
                                                  : backup->errorString());
        }
    }
    return true;
}

} // namespace platform
