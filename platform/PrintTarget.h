#pragma once
// Where printing goes: the printer the user picks in the print dialog, or,
// for tests, a PDF file chosen beforehand (no dialog is shown then).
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

} // namespace platform
