#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace platform {
namespace {
int g_writeFailures = 0;
}

ScopedWriteFailure::ScopedWriteFailure() { ++g_writeFailures; }
ScopedWriteFailure::~ScopedWriteFailure() { --g_writeFailures; }
bool WriteFailureSimulated() { return g_writeFailures > 0; }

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
    if (!backupPath.isEmpty() && QFileInfo::exists(path)) {
        QFile::remove(backupPath);
        if (!QFile::copy(path, backupPath)) {
            if (error)
                *error = QStringLiteral("The backup copy %1 could not be written.").arg(backupPath);
            out.cancelWriting();
            return false;
        }
    }
    if (!out.commit()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
}

} // namespace platform
