#pragma once
// The chart-wheel window: one chart as a single wheel or two as a dual
// wheel, drawn by PaintWheel into a kept image that the window only shows;
// its menus for date steps, the aspect glyph list, orb files, the aspect
// line options, printing, switching the charts, the chart type and help.
#include "platform/WindowRegistry.h"

#include <QImage>
#include <QMainWindow>

class QAction;
class QMenu;

namespace wheels {

// The client area: shows the kept image and nothing else.
class WheelCanvas : public QWidget {
    Q_OBJECT
public:
    explicit WheelCanvas(QWidget* parent);
    QImage image;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace wheels

// The window's class name is its name.
class Wheels : public QMainWindow, public platform::FormBase {
    Q_OBJECT
public:
    Wheels();

    void Form_Load() override;
    void Form_Resize();
    void Form_Paint();
    void Form_Deactivate();

    // Runs the load again on this window and shows it (the set-ups, the
    // Switch item and the date steps reopen the window this way).
    void Reopen();

    wheels::WheelCanvas* ClientArea = nullptr;
    // How many times the paint has drawn the kept image (tests).
    int PaintCount() const { return paintCount_; }
    const QImage& KeptImage() const;
    // The client size a maximized window would have.
    QSize MaximizedClientSize() const;

    QMenu* mnuUpdate = nullptr;
    QAction* mnuUpdateAddDay = nullptr;
    QAction* mnuUpdateSubDay = nullptr;
    QAction* mnuUpdateAddHour = nullptr;
    QAction* mnuUpdateSubHour = nullptr;
    QAction* mnuUpdateAddMinute = nullptr;
    QAction* mnuUpdateSubMinute = nullptr;
    QAction* mnuAspects = nullptr;
    QMenu* mnuOrbs = nullptr;
    QAction* mnuOrbsChange = nullptr;
    QAction* mnuOrbsEdit = nullptr;
    QMenu* mnuOptions = nullptr;
    QAction* mnuOptionAspectLines = nullptr;
    QAction* mnuOptionDisplaySextiles = nullptr;
    QAction* mnuOptions230Toggle = nullptr;
    QAction* mnuPrintChartwheel = nullptr;
    QAction* mnuSwitch = nullptr;
    QMenu* mnuChartType = nullptr;
    QAction* mnuCTAmerican = nullptr;
    QAction* mnuCTEuropean = nullptr;
    QAction* mnuHelp = nullptr;

public slots:
    void mnuOrbsChange_Click();
    void mnuOrbsEdit_Click();
    void mnuOptionAspectLines_Click();
    void mnuOptionDisplaySextiles_Click();
    void mnuOptions230Toggle_Click();
    void mnuPrintChartwheel_Click();
    void mnuSwitch_Click();
    void mnuCTAmerican_Click();
    void mnuCTEuropean_Click();
    void mnuHelp_Click();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UseFirstPlacement();
    void BuildMenus();
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {});
    QAction* AddServiceItem(QMenu* menu, const char* name, const QString& caption,
                            const QKeySequence& shortcut = {});
    void SetChartStyle(int style);
    void PrintFullPage();
    void PrintHalfPage();

    int paintCount_ = 0;
};
