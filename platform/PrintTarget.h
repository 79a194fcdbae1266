#pragma once
// Where printing goes: the printer the user picks in the print dialog, or,
// for tests, a PDF file chosen beforehand (no dialog is shown then).
#include <QSize>
#include <QSizeF>
#include <QString>

class QPrinter;
class QWidget;

namespace platform {

// Empty for the print dialog, else every print goes to a PDF file of that
// path without a dialog.
void SetPrintTargetForTests(const QString& pdfPath);
QString PrintTargetForTests();

// Points the printer at the test PDF, or runs the print dialog over it
// (the busy pointer is lifted while the dialog is open). False when the
// user cancels the dialog: nothing is to be printed then.
bool ChoosePrinter(QPrinter& printer, QWidget* parent);

// The size of a window's picture that a print draws, in the window's shape,
// filling a room of the page (its size in inches) as far as the shape
// lets it, for a screen of the given dots per inch. The window's own size
// where the page shows the picture's smallest text (screenFloorPoints on
// the screen) at paperFloorPoints or above; else the largest picture that
// it shows so, so that no text comes out on paper smaller than can be
// read.
QSize PrintedPictureSize(const QSize& window, const QSizeF& roomInches, double screenDpi,
                         double screenFloorPoints, double paperFloorPoints);

} // namespace platform
