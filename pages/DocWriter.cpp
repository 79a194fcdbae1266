/*
 * Turns the data lines into a paged text file and proposes a name for it. WriteDocFile passes the
 * lines through DocFileLines, which places the form feeds, and then writes the result in one go.
 */
#include "pages/DocWriter.h"

#include "platform/TextFile.h"

namespace pages {

QStringList DocFileLines(const QStringList& dataLines, int linesPerPage)
{
    const QString formFeed(QChar(12));
    QStringList out;
    bool dataHasBreaks = false;
    int count = 0;
    for (const QString& line : dataLines) {
        out << line;
        if (line == formFeed) {
            dataHasBreaks = true;
            // A break in the data starts a fresh page, so the next automatic break comes a full
            // linesPerPage lines later.
            count = 0;
            continue;
        }
        ++count;
        if (linesPerPage > 0 && count == linesPerPage) {
            out << formFeed;
            count = 0;
        }
    }
    // Avoids a double break at the end: with 2 lines per page, 4 lines already end in a form feed,
    // while 5 lines get one more. Empty data gives a single form feed.
    if (!dataHasBreaks && !(linesPerPage > 0 && !dataLines.isEmpty() && out.last() == formFeed && count == 0))
        out << formFeed;
    return out;
}

bool WriteDocFile(const QString& path, const QStringList& dataLines, int linesPerPage, QString* error)
{
    return platform::WriteTextFileSafely(path, platform::JoinCrLf(DocFileLines(dataLines, linesPerPage)), error);
}

QString ProposedDocFileName(const QString& natalName)
{
    const int blank = natalName.indexOf(QLatin1Char(' '));
    const QString firstWord = blank >= 0 ? natalName.left(blank) : natalName;
    QString bare;
    for (const QChar c : firstWord) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            continue;
        bare += c;
    }
    while (bare.startsWith(QLatin1Char('.')))
        bare.remove(0, 1);
    return bare.left(8) + QStringLiteral(".DOC");
}

} // namespace pages
