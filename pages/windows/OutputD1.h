#pragma once
// The Data window: the current page as plain text in a fixed-pitch font,
// with its own menus for saving, printing, fonts, clearing the data, the
// day-by-day transit interpretations and its help text.
#include "pages/DataPage.h"
#include "platform/WindowRegistry.h"

#include <QMainWindow>
#include <functional>

class QAction;
class QMenu;
class QPlainTextEdit;
class QDialog;

namespace pages {

// Chooses the file Save As writes: gets the folder and the proposed name,
// returns the chosen path or "" for Cancel. The default shows the dialog.
using SaveAsChooser = std::function<QString(const QString& folder, const QString& proposedName)>;
void SetSaveAsChooserForTests(SaveAsChooser chooser);   // empty: the dialog again

// Runs a dialog modal. Tests replace it so that nothing blocks.
using ModalRunner = std::function<void(QDialog*)>;
void SetModalRunnerForTests(ModalRunner runner);        // empty: exec()
void RunModal(QDialog* dialog);

// The print preview's file.
QString PrintFilePath();

} // namespace pages

// The window's class name is its name.
class OutputD1 : public QMainWindow, public platform::FormBase, public pages::DataView {
    Q_OBJECT
public:
    OutputD1();

    void Form_Load() override;
    void Form_Unload() override;

    // DataView
    bool HasClientHeight() const override;
    void SetMoreMenuVisible(bool visible) override;
    void SetNewDateVisible(bool visible) override;
    void ShowPageText(const QStringList& lines) override;
    // At the first placement, widens the window to the widest page line.
    void WidenToTheWidestPageLine();
    void ShowWindow(const QString& caption) override;
    void RestoreWindow() override;

    void RefreshPageAndFontMenus();

    QPlainTextEdit* RichText1 = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QMenu* mnuFonts = nullptr;
    QAction* mnuFontsIncrease = nullptr;
    QAction* mnuFontsDecrease = nullptr;
    QAction* mnuFontsBold = nullptr;
    QAction* mnuFontsItalic = nullptr;
    QAction* mnuClearBuffer = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuPrintData = nullptr;
    QMenu* mnuMore = nullptr;
    QAction* mnuMoreZForward = nullptr;
    QAction* mnuMoreBackward = nullptr;
    QAction* mnuMoreNewDate = nullptr;
    QAction* mnuHelp = nullptr;

public slots:
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFontsIncrease_Click();
    void mnuFontsDecrease_Click();
    void mnuFontsBold_Click();
    void mnuFontsItalic_Click();
    void mnuClearBuffer_Click();
    void mnuPrint_Click();
    void mnuPrintData_Click();
    void mnuMoreZForward_Click();
    void mnuMoreBackward_Click();
    void mnuMoreNewDate_Click();
    void mnuHelp_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Resize();
    void ApplyFont();
    void UpdateFontMenus();
    void UpdateMoreItems();
    bool WriteSavedData(const QString& path);
    void ShowPrintPreview(const QStringList& lines);
    void ListTransitDay();
    void GiveMainWindowFocus();
};
