/*
 * Judges a printed PDF by running poppler's command-line tools as child processes and by comparing
 * pictures pixel by pixel. The counts come from the tools' text listings, the page picture from a
 * PNG in a temporary folder; a tool that fails gives -1 or a null image. Both comparisons use one
 * search for nearby dark pixels, with picture and page trading places.
 */
#include "common/PrintedPages.h"

#include "common/TestSupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>

namespace testing_support {
namespace {
// A tool that cannot start, runs past kPatientMs, crashes or exits with a code other than 0 sets
// ok to false; what it had written is returned all the same.
QString Run(const QString& tool, const QStringList& args, bool* ok = nullptr)
{
    QProcess p;
    p.start(tool, args);
    const bool done = p.waitForFinished(kPatientMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = done;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Lines of a listing after its two header lines, or -1 when unreadable.
int ListedRows(const QString& tool, const QString& pdf)
{
    bool ok = false;
    const QStringList lines = Run(tool, {QStringLiteral("-list"), pdf}, &ok).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Five non-empty lines mean 3 entries; a listing shorter than its header counts as 0, not as a
    // negative number.
    return ok ? std::max(0, int(lines.size()) - 2) : -1;
}

bool Dark(const QImage& image, int x, int y, int below)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < below;
}

bool DarkNear(const QImage& image, int x, int y, int below)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (Dark(image, x + dx, y + dy, below))
                return true;
    return false;
}

// Of the pixels of `from` darker than `strong`, the share with a pixel of
// `in` darker than `weak` within one pixel; `in`'s pixel (x + dx, y + dy)
// stands over `from`'s (x, y), and only `from`'s pixels in `within` count.
double Found(const QImage& from, const QRect& within, const QImage& in, int dx, int dy)
{
    long dark = 0, found = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x) {
            if (!Dark(from, x, y, 100))
                continue;
            ++dark;
            // The looser limit of 170 lets a stroke softened to grey 150 still match.
            found += DarkNear(in, x + dx, y + dy, 170) ? 1 : 0;
        }
    return dark == 0 ? 1.0 : double(found) / dark;
}
} // namespace

bool PdfToolsInstalled()
{
    for (const char* tool : {"pdftoppm", "pdfimages", "pdffonts"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return false;
    return true;
}

int PdfImageCount(const QString& pdf)
{
    return ListedRows(QStringLiteral("pdfimages"), pdf);
}

int PdfFontCount(const QString& pdf)
{
    bool ok = false;
    const QStringList lines = Run(QStringLiteral("pdffonts"), {pdf}, &ok).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return ok ? std::max(0, int(lines.size()) - 2) : -1;
}

QImage PdfPageImage(const QString& pdf, double dpi)
{
    QTemporaryDir dir;
    bool ok = false;
    Run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi, 'f', 4), QStringLiteral("-f"), QStringLiteral("1"),
         QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
         dir.filePath(QStringLiteral("page"))},
        &ok);
    // With -singlefile the PNG has no page number in its name, and it is read before dir goes out
    // of scope and deletes it.
    return ok ? QImage(dir.filePath(QStringLiteral("page.png"))) : QImage();
}

double DarkPixelsFound(const QImage& picture, const QImage& page, QPointF at)
{
    const int dx = static_cast<int>(std::lround(at.x())), dy = static_cast<int>(std::lround(at.y()));
    return Found(picture, picture.rect(), page, dx, dy);
}

double DarkPixelsFoundOnPicture(const QImage& page, QPointF at, const QImage& picture)
{
    const int dx = static_cast<int>(std::lround(at.x())), dy = static_cast<int>(std::lround(at.y()));
    // With at = (10.4, 20.6) the offset is (10, 21), so the page's pixel (12, 25) is sought at the
    // picture's (2, 4), hence the minus signs.
    return Found(page, picture.rect().translated(dx, dy).intersected(page.rect()), picture, -dx, -dy);
}

} // namespace testing_support
