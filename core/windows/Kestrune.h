#pragma once
// The main window: a thin window holding the menu bar, with the clock in
// its caption. Its load is the program's start-up; File > Exit and its
// close box end the program.
#include "core/Config.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowRegistry.h"

#include <QDateTime>
#include <QMainWindow>
#include <functional>

class QAction;
class QMenu;
class QTimer;

class Kestrune : public QMainWindow, public platform::FormBase {
    Q_OBJECT
public:
    Kestrune();
    ~Kestrune() override;
    void Form_Load() override;

    // What exit does beyond this window; tests replace them.
    struct ExitActions {
        std::function<bool(const core::MainWindowPlacement&)> saveSettings;
        std::function<void()> endProgram;
    };
    static ExitActions& Exit();
    static void ResetExitActions();

    // The caption the clock writes for a moment.
    static QString ClockCaption(const QDateTime& now);

    QTimer* Timer1 = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuFileNewFil = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuInputData = nullptr;
    QMenu* mnuHouseSystem = nullptr;
    QAction* mnuHousePlacidus = nullptr;
    QAction* mnuHouseRegiomontanus = nullptr;
    QAction* mnuHouseKoch = nullptr;
    QAction* mnuHouseCampanus = nullptr;
    QAction* mnuHousePorphyry = nullptr;
    QAction* mnuHouseAlcabitus = nullptr;
    QAction* mnuHouseTopocentric = nullptr;
    QMenu* mnuData = nullptr;
    QMenu* mnuWheels = nullptr;
    QMenu* mnuDataMeanings = nullptr;
    QMenu* mnuKeywords = nullptr;
    QMenu* mnuReport = nullptr;
    QAction* mnuOptionOptionSettings = nullptr;
    QAction* mnuOptionPlanetaryOptionSettings = nullptr;
    QAction* mnuHeader = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpTipoftheDay = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // The current placement of the window, in twips.
    // The placement is the window's outer rectangle, frame included, read
    // and applied through the same frame (platform/WindowPlacement.h).
    core::MainWindowPlacement Placement() const;
    void ApplyPlacement(const core::MainWindowPlacement& p);
    // The client area never gets narrower than its visible menus need.
    QSize MinimumClientSize() const;
    void FitMenus();

public slots:
    void Timer1_Timer();
    void mnuFileExit_Click();
    void mnuInputData_Click();
    void ClearHouseChecks();
    void ApplyHouseSystem();
    void mnuHelpTipoftheDay_Click();
    void mnuHelpAbout_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void BuildMenus();
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {});
    QAction* AddServiceItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {});
    QAction* AddHouseItem(const char* name, const QString& caption, const QKeySequence& shortcut);
    void HouseItem_Click(QAction* item);
    // The splash with its Continue button, then the wait for Continue.
    void ShowSplash();
    void WaitForSplash();
    void ExitProgram();
    void SetInputWindowToNow();

    bool exiting_ = false;
};

using platform::MenuBarWidthNeeded;

namespace core {
void RegisterMainWindows();
}
