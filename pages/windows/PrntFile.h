#pragma once
// The print preview: the text the Data window wrote to PRNTFILE.XXX,
// editable, printed in a fixed-pitch font sized by its longest lines.
#include "platform/WindowRegistry.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPrinter;
class QPushButton;

namespace pages {

// Where Print sends the pages: empty for the printer chosen in the print
// dialog, else a PDF file of that path (tests; nothing then is modal).
// The same as platform::SetPrintTargetForTests, which every print shares.
void SetPrintTargetForTests(const QString& pdfPath);

// Prints the pages on printer in the given font; false with *error when
// the printer cannot be used.
bool PrintPages(QPrinter& printer, const QStringList& lines, int printFontChoice, int linesPerPage,
                QString* error = nullptr);

} // namespace pages

// The window's class name is its name.
class PrntFile : public QDialog, public platform::FormBase {
    Q_OBJECT
public:
    PrntFile();
    void Form_Load() override;

    QPlainTextEdit* RichtxtContent = nullptr;
    QPushButton* btnPrint = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* btnCancel = nullptr;

public slots:
    void btnPrint_Click();
    void btnCancel_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
};
