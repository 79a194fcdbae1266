#include "platform/PrintTarget.h"

#include "platform/BusyPointer.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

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

} // namespace platform
