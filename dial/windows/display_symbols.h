#pragma once
// The symbols window: one line per entry of the dial's list, its glyph or
// number and its name, and on request its position in chart 1 or chart 2.
// A tool window owned by the main window.
#include "platform/WindowRegistry.h"

#include <QMainWindow>

class QAction;
class QPlainTextEdit;

// The window's class name is its name.
class display_symbols : public QMainWindow, public platform::FormBase {
    Q_OBJECT
public:
    display_symbols();

    void Form_Load() override;
    void Form_Unload() override;

    QPlainTextEdit* Text1 = nullptr;
    QAction* mnuDisplayNatal = nullptr;
    QAction* mnuDisplayTransit = nullptr;

public slots:
    void mnuDisplayNatal_Click();
    void mnuDisplayTransit_Click();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowLegend();
    void StorePlacement();
    void GiveMainWindowFocus();
};
