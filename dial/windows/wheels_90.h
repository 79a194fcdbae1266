#pragma once
// The dial window: the 90-degree dial drawn into a kept image of the
// drawing area's pixel size, the three-armed pointer over it, the planet
// list menu (F1 to F6), the pointer input boxes, printing and help.
#include "core/Config.h"
#include "dial/DialDrawn.h"
#include "platform/WindowRegistry.h"

#include <QImage>
#include <QMainWindow>
#include <QRegion>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QMenu;

namespace platform {
class Surface;
}

namespace dial {
// Tests may draw the window's paints on a surface of their own (a
// recording one) instead of the kept image; empty: the image.
using DialSurfaceFactory = std::function<std::unique_ptr<platform::Surface>(QImage& image)>;
void SetDialSurfaceFactoryForTests(DialSurfaceFactory factory);
} // namespace dial

class DialArea;

// The window's class name is its name.
class wheels_90 : public QMainWindow, public platform::FormBase {
    Q_OBJECT
public:
    wheels_90();

    void Form_Load() override;
    void Form_Unload() override;

    // The kept image of the last paint (pointer sectors included).
    const QImage& DialImage() const { return image_; }
    QWidget* DrawingArea() const;
    // Full paints of the dial since the window was made; a pointer step
    // over the kept full paint adds none.
    int FullPaintCount() const { return fullPaints_; }
    // What the last full paint drew (each entry's column and leader, the
    // rim's labels), in the image's pixels.
    const dial::DialDrawnRecord& LastDrawn() const { return lastDrawn_; }
    // Drops the kept full paint: the next pointer step paints the dial
    // whole.
    void ForgetKeptPaint();

    QMenu* mnuChoosePlanetList = nullptr;
    QAction* mnuDisplaySymbols = nullptr;
    QAction* mnuUseList[7] = {};
    QAction* mnuChangePointerMovementAmount = nullptr;
    QAction* mnuChangePointerWidth = nullptr;
    QAction* mnuPrintChartwheel = nullptr;
    QAction* mnuHelp = nullptr;

public slots:
    void mnuDisplaySymbols_Click();
    void mnuUseList_Click(int index);
    void mnuChangePointerMovementAmount_Click();
    void mnuChangePointerWidth_Click();
    void mnuPrintChartwheel_Click();
    void mnuHelp_Click();

    void Form_Resize();
    void Form_Paint();
    void Form_KeyDown(int keyCode);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class DialArea;
    void PaintAreaOnWidget(QWidget& area, const QRegion& region);
    void GiveMainWindowFocus();
    bool PrintFullPage();
    bool PrintHalfPage();
    void UseFirstPlacement();
    void StorePlacement();

    // What the picture of a full paint depends on besides the dial's data
    // (which only a dial set-up changes, and every set-up makes a new
    // window): the kept copy serves a pointer step only while these are
    // as they were at that paint.
    struct PaintInputs {
        QSize size;
        int scaleHalf = 0;
        int halfPagePrint = 0;
        std::array<float, core::kOptionCount> options{};
        bool operator==(const PaintInputs&) const = default;
    };
    PaintInputs CurrentPaintInputs() const;
    bool KeptPaintFits() const;

    // A pointer step: puts back the pixels the last sectors changed and
    // merges the sectors of the pointer as it stands into the image.
    void PutBackSectors();
    void MergeSectors();
    // The drawing area's pixels that the sectors cover, and the pixels
    // round the arms, where they stand now.
    QRegion SectorCover() const;
    QRegion ArmCover() const;

    DialArea* area_ = nullptr;
    QImage image_;
    PaintInputs lastFullPaintInputs_;
    int fullPaints_ = 0;
    dial::DialDrawnRecord lastDrawn_;
    // False once the image may no longer hold the dial as it is.
    bool fullPaintKept_ = false;
    // The half-extent of the screen scale the last full paint drew in.
    double fullPaintHalf_ = 0;
    // The runs of pixels the sectors merged into the image changed (the
    // index in the image of each run's first pixel, and its length), the
    // values they had, run after run, and the area the sectors cover.
    std::vector<std::pair<quint32, quint32>> sectorRuns_;
    std::vector<quint32> underSectors_;
    QRegion sectorCover_;
    // The sectors drawn in plain yellow on black, where the merge covers;
    // black again everywhere once read.
    QImage sectorMask_;
};
