#include "platform/PrintTarget.h"

#include "platform/BusyPointer.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {
QString g_printTarget;
} // namespace

void SetPrintTargetForTests(const QString& pdfPath)
{
    g_printTarget = pdfPath;
}

QString PrintTargetForTests()
{
    return g_printTarget;
}

bool ChoosePrinter(QPrinter& printer, QWidget* parent)
{
    if (!g_printTarget.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(g_printTarget);
        printer.setPageSize(QPageSize(QPageSize::A4));
        return true;
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print"));
    const bool busy = BusyPointerShown();
    if (busy)
        RestorePointer();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (busy)
        ShowBusyPointer();
    return accepted;
}

QSize PrintedPictureSize(const QSize& window, const QSizeF& roomInches, double screenDpi,
                         double screenFloorPoints, double paperFloorPoints)
{
    if (window.isEmpty() || !(roomInches.width() > 0) || !(roomInches.height() > 0) || !(screenDpi > 0) ||
        !(screenFloorPoints > 0) || !(paperFloorPoints > 0))
        return window;
    // Printed points per point of the picture when the window's picture
    // fills the room, and the least that keeps the floor.
    const double fit = std::min(roomInches.width() * screenDpi / window.width(),
                                roomInches.height() * screenDpi / window.height());
    const double least = paperFloorPoints / screenFloorPoints;
    if (fit >= least)
        return window;
    // Whole pixels, not one short where the product lands a hair below one.
    const double shrink = fit / least;
    return QSize(std::max(1, static_cast<int>(std::floor(window.width() * shrink + 1e-6))),
                 std::max(1, static_cast<int>(std::floor(window.height() * shrink + 1e-6))));
}

} // namespace platform
