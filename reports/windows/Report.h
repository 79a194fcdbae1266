#pragma once
// The Report window: the report store one screen page at a time, paged by
// pages and by lines, printed to the default printer and saved as a text
// file in the printed page layout.
#include "platform/WindowRegistry.h"
#include "reports/ReportStore.h"

#include <QDialog>
#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace reports {

// Chooses the file Save As writes: gets the start folder and the proposed
// name, returns the chosen path or "" for Cancel. The default shows the
// file dialog.
using ReportSaveAsChooser = std::function<QString(const QString& folder, const QString& proposedName)>;
void SetReportSaveAsChooserForTests(ReportSaveAsChooser chooser);   // empty: the dialog again

// The folder Save As starts in: the program folder's n_report.
QString ReportSaveFolder();

} // namespace reports

// The window's class name is its name.
class Report : public QDialog, public platform::FormBase, public reports::ReportView {
    Q_OBJECT
public:
    Report();

    void Form_Load() override;

    // ReportView
    void SetPageText(const QString& text) override;
    void ShowPage(const QString& caption) override;

    QPlainTextEdit* txtContent = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdSaveAs = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* cmdPageUP = nullptr;
    QPushButton* cmdPageDOWN = nullptr;
    QPushButton* cmdUp1 = nullptr;
    QPushButton* cmdDown1 = nullptr;

public slots:
    void btnPrint_Click();
    void cmdSave_Click();
    void cmdSaveAs_Click();
    void btnCancel_Click();
    void cmdPageUP_Click();
    void cmdPageDOWN_Click();
    void cmdUp1_Click();
    void cmdDown1_Click();
    void ScrollReportDown();
    void ScrollReportUp();

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    // Keys 33 to 36 (Page Up, Page Down, End, Home); true when handled.
    bool Form_KeyDown(int key);
    bool StoreIsEmptyMessage();
    void WriteSavedReport(const QString& path);
};
