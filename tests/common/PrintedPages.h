#pragma once
// Looking at a printed PDF from outside, with the poppler tools: what the
// page holds (bitmaps, fonts) and how it looks when rasterized, and how
// far two pictures agree.
#include <QImage>
#include <QPointF>
#include <QString>

namespace testing_support {

// The tools the helpers below run; false when one is not installed.
bool PdfToolsInstalled();

// The bitmaps on the PDF's pages and the fonts its texts are written in
// (-1 when the tool could not read it).
int PdfImageCount(const QString& pdf);
int PdfFontCount(const QString& pdf);

// The first page rasterized at the given dots per inch (null when it could
// not be made).
QImage PdfPageImage(const QString& pdf, double dpi);

// The share of the dark pixels of `picture` (grey below 100) that find a
// dark pixel of `page` (grey below 170) within one pixel, the picture's
// top-left corner standing at `at` on the page. 1 when the picture has no
// dark pixel.
double DarkPixelsFound(const QImage& picture, const QImage& page, QPointF at);
// The other way round: the share of the page's dark pixels inside the
// picture's rectangle that find one of the picture's within one pixel.
double DarkPixelsFoundOnPicture(const QImage& page, QPointF at, const QImage& picture);

} // namespace testing_support
