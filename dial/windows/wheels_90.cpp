#include "dial/windows/wheels_90.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/NumberReader.h"
#include "dial/DialData.h"
#include "dial/DialPaint.h"
#include "dial/DialState.h"
#include "pages/HelpTexts.h"
#include "platform/BusyPointer.h"
#include "platform/DrawingFrame.h"
#include "platform/MessageBox.h"
#include "platform/PrintTarget.h"
#include "platform/QtSurface.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QLineF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <algorithm>
#include <array>
#include <cmath>

namespace dial {
namespace {
DialSurfaceFactory g_surfaceFactory;
} // namespace

void SetDialSurfaceFactoryForTests(DialSurfaceFactory factory)
{
    g_surfaceFactory = std::move(factory);
}
} // namespace dial

using namespace dial;

// The drawing area: shows the kept image and draws the pointer's arms over
// it, so a repaint of the area wipes nothing but what the image holds; it
// repaints only the part asked for.
class DialArea : public QWidget {
public:
    explicit DialArea(wheels_90* owner) : QWidget(owner), owner_(owner)
    {
        setObjectName(QStringLiteral("picDial"));
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* e) override { owner_->PaintAreaOnWidget(*this, e->region()); }
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        owner_->Form_Resize();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape) {
            owner_->GiveMainWindowFocus();
            return;
        }
        int code = 0;
        switch (e->key()) {
        case Qt::Key_Left: code = 37; break;
        case Qt::Key_Up: code = 38; break;
        case Qt::Key_Right: code = 39; break;
        case Qt::Key_Down: code = 40; break;
        default: code = e->key() & 0xffff; break;
        }
        owner_->Form_KeyDown(code);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::RightButton)
            owner_->GiveMainWindowFocus();
        QWidget::mouseReleaseEvent(e);
    }

private:
    wheels_90* owner_;
};

namespace {

QAction* NewItem(QObject* parent, const QString& name, const QString& caption, const QKeySequence& key = {})
{
    auto* a = new QAction(caption, parent);
    a->setObjectName(name);
    if (!key.isEmpty()) {
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    return a;
}

// The answer of a pointer input box: a whole number above 0 (halves to
// even) up to the limit, or 0 when the answer changes nothing.
int PointerAnswer(const QString& answer, int limit)
{
    if (answer.trimmed().isEmpty())
        return 0;
    const double v = std::nearbyint(core::ReadNumber(answer));
    if (!std::isfinite(v) || v <= 0 || v > limit)
        return 0;
    return static_cast<int>(v);
}

void Warn(const QString& text)
{
    platform::ShowMessage(text, QStringLiteral("Warning!"), platform::MsgIcon::Exclamation);
}

// The screen scale a full paint drew with, half-extent `half` across the
// device's width, y up: the pointer's sectors are drawn in it.
void UseDrawnDialScale(platform::Surface& s, double half)
{
    const QSizeF px = s.DeviceSize();
    const double ratio = px.width() > 0 ? std::abs(px.height() / px.width()) : 1.0;
    s.SetScale(-half, half * ratio, half, -half * ratio);
}

// The pointer's three arms on a drawing area of this size, in its pixels.
std::array<QLineF, 3> PointerArmLines(QSizeF area)
{
    const DialState& d = Dial();
    const double S = DialDrawnScaleHalf();
    const double w = area.width(), h = area.height();
    const double r = w > 0 ? h / w : 1;
    const auto toDevice = [&](QPointF q) {
        return QPointF((q.x() + S) / (2 * S) * w, (S * r - q.y()) / (2 * S * r) * h);
    };
    const QPointF c = toDevice({0, 0});
    return {QLineF(c, toDevice(DialArmEnd(d.DialPointerAngle1))), QLineF(c, toDevice(DialArmEnd(d.DialPointerAngle2))),
            QLineF(c, toDevice(DialArmEnd(d.DialPointerAngle3)))};
}

// Pixels of air round a drawn shape's sampled outline: the pen's width,
// the antialiasing and the rounding to whole pixels.
constexpr int kPointerShapeAir = 3;

// Adds the pixels round a run of points.
void AddAroundPoints(QRegion& region, const std::vector<QPointF>& points)
{
    if (points.empty())
        return;
    double x0 = points[0].x(), x1 = x0, y0 = points[0].y(), y1 = y0;
    for (const QPointF& q : points) {
        x0 = std::min(x0, q.x()), x1 = std::max(x1, q.x());
        y0 = std::min(y0, q.y()), y1 = std::max(y1, q.y());
    }
    const int air = kPointerShapeAir;
    region += QRect(QPoint(static_cast<int>(std::floor(x0)) - air, static_cast<int>(std::floor(y0)) - air),
                    QPoint(static_cast<int>(std::ceil(x1)) + air, static_cast<int>(std::ceil(y1)) + air));
}

// The pixels a pie (centre, radius in pixels, screen degrees counter-
// clockwise from start) covers, as rings of boxes: a thin sector across
// the area takes little more than itself.
void AddPieCover(QRegion& region, QPointF c, double radius, double startDeg, double spanDeg)
{
    constexpr int kRings = 8;
    const int samples = std::max(2, static_cast<int>(std::ceil(spanDeg / 6.0)) + 1);
    std::vector<QPointF> ring;
    for (int k = 0; k < kRings; ++k) {
        ring.clear();
        for (const double rr : {radius * k / kRings, radius * (k + 1) / kRings})
            for (int i = 0; i < samples; ++i) {
                const double a = (startDeg + spanDeg * i / (samples - 1)) * M_PI / 180;
                ring.emplace_back(c.x() + rr * std::cos(a), c.y() - rr * std::sin(a));
            }
        AddAroundPoints(region, ring);
    }
}

// The pixels round a line, as a run of boxes.
void AddLineCover(QRegion& region, const QLineF& line)
{
    constexpr int kPieces = 8;
    for (int k = 0; k < kPieces; ++k)
        AddAroundPoints(region, {line.pointAt(static_cast<double>(k) / kPieces),
                                 line.pointAt(static_cast<double>(k + 1) / kPieces)});
}

} // namespace

wheels_90::wheels_90()
{
    setObjectName(QStringLiteral("wheels_90"));
    setWindowTitle(QStringLiteral("90 deg Chartwheels"));
    resize(platform::TwipsToPixels(8160), platform::TwipsToPixels(6225));

    area_ = new DialArea(this);
    setCentralWidget(area_);

    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    mnuDisplaySymbols = NewItem(bar, QStringLiteral("mnuDisplaySymbols"), QStringLiteral("&Display symbols"));
    bar->addAction(mnuDisplaySymbols);

    mnuChoosePlanetList = bar->addMenu(QStringLiteral("&Choose planet list"));
    mnuChoosePlanetList->setObjectName(QStringLiteral("mnuChoosePlanetList"));
    mnuChoosePlanetList->menuAction()->setObjectName(QStringLiteral("mnuChoosePlanetList"));
    const QString captions[7] = {QString(),
                                 QStringLiteral("Use planet list #1 (full list)"),
                                 QStringLiteral("Use planet list #2 (basic list)"),
                                 QStringLiteral("Use planet list #3 (basic plus big 5)"),
                                 QStringLiteral("Use planet list #4 (#3 plus TNP's)"),
                                 QStringLiteral("Use planet list #5"),
                                 QStringLiteral("Use planet list #6")};
    const Qt::Key keys[7] = {Qt::Key_unknown, Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6};
    for (int i = 1; i <= 6; ++i) {
        mnuUseList[i] = NewItem(this, QStringLiteral("mnuUseList%1").arg(i), captions[i], keys[i]);
        mnuChoosePlanetList->addAction(mnuUseList[i]);
        // F1 to F6 belong to this window only.
        addAction(mnuUseList[i]);
        connect(mnuUseList[i], &QAction::triggered, this, [this, i] { mnuUseList_Click(i); });
    }

    mnuChangePointerMovementAmount = NewItem(bar, QStringLiteral("mnuChangePointerMovementAmount"),
                                             QStringLiteral("Change pointer &movement amount"));
    bar->addAction(mnuChangePointerMovementAmount);
    mnuChangePointerWidth =
        NewItem(bar, QStringLiteral("mnuChangePointerWidth"), QStringLiteral("Change pointer &width"));
    bar->addAction(mnuChangePointerWidth);
    mnuPrintChartwheel = NewItem(bar, QStringLiteral("mnuPrintChartwheel"), QStringLiteral("&Print"));
    bar->addAction(mnuPrintChartwheel);
    mnuHelp = NewItem(bar, QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    bar->addAction(mnuHelp);

    connect(mnuDisplaySymbols, &QAction::triggered, this, &wheels_90::mnuDisplaySymbols_Click);
    connect(mnuChangePointerMovementAmount, &QAction::triggered, this,
            &wheels_90::mnuChangePointerMovementAmount_Click);
    connect(mnuChangePointerWidth, &QAction::triggered, this, &wheels_90::mnuChangePointerWidth_Click);
    connect(mnuPrintChartwheel, &QAction::triggered, this, &wheels_90::mnuPrintChartwheel_Click);
    connect(mnuHelp, &QAction::triggered, this, &wheels_90::mnuHelp_Click);
}

QWidget* wheels_90::DrawingArea() const
{
    return area_;
}

void wheels_90::Form_Load()
{
    DialState& d = Dial();
    UseFirstPlacement();
    const core::ConfigState& c = core::Config();
    const core::CoreState& s = core::State();
    d.DialLoading = 1;
    resize(platform::ClientSizeOnScreen(
        this, QSize(platform::TwipsToPixels(c.DialWindowWidth), platform::TwipsToPixels(c.DialWindowHeight))));
    // Wide enough for the whole menu bar: a narrower saved width would hide
    // Print and Help behind the bar's overflow button.
    if (const int need = platform::MenuBarWidthNeeded(menuBar()); width() < need)
        resize(need, height());
    // A placement off every screen (another monitor layout) comes back on.
    move(platform::OnScreenFramePosition(this, c.DialWindowTop, c.DialWindowLeft));
    d.DialLoading = 0;

    const int n = d.DialSetupCount;
    if (static_cast<int>(d.DialOuterLongitude.size()) < n + 1)
        d.DialOuterLongitude.resize(static_cast<size_t>(n + 1), 0.0);
    for (int i = 1; i <= n && static_cast<size_t>(i) < s.WorkLongitude.size(); ++i)
        d.DialOuterLongitude[static_cast<size_t>(i)] = s.WorkLongitude[static_cast<size_t>(i)];
    for (int k = 1; k <= 12; ++k)
        d.DialCusps[static_cast<size_t>(k)] = s.WorkCusps[static_cast<size_t>(k)];
    d.OuterRetroFlags = d.DialRetroFlags;
    d.DialSecondPassStart = kDialSecondPassStart;

    d.DialPointerAngle1 = 90;
    d.DialPointerAngle2 = 210;
    d.DialPointerAngle3 = 330;
    d.DialPointerShown = false;
}

void wheels_90::Form_Unload() {}

void wheels_90::Form_Resize()
{
    ForgetKeptPaint();
    core::Config().DialScaleHalf = DialScaleForArea(area_->width(), area_->height());
    if (Dial().DialLoading != 1)
        Form_Paint();
}

void wheels_90::Form_Paint()
{
    if (isMinimized() || area_->width() <= 0 || area_->height() <= 0)
        return;
    if (image_.size() != area_->size())
        image_ = QImage(area_->size(), QImage::Format_RGB32);
    {
        std::unique_ptr<platform::Surface> surface;
        if (g_surfaceFactory)
            surface = g_surfaceFactory(image_);
        else
            surface = std::make_unique<platform::QtSurface>(image_);
        DialPaintTarget t{*surface, false, [this](const QString& caption) { setWindowTitle(caption); }, {}};
        DialPaint(t);
        lastDrawn_ = std::move(t.drawn);
    }
    // A full paint wipes the sectors.
    sectorRuns_.clear();
    underSectors_.clear();
    sectorCover_ = QRegion();
    fullPaintKept_ = true;
    fullPaintHalf_ = DialDrawnScaleHalf();
    lastFullPaintInputs_ = CurrentPaintInputs();
    ++fullPaints_;
    area_->update();
}

wheels_90::PaintInputs wheels_90::CurrentPaintInputs() const
{
    PaintInputs in;
    in.size = area_->size();
    in.scaleHalf = core::Config().DialScaleHalf;
    in.halfPagePrint = Dial().DialHalfPagePrint;
    in.options = core::Config().OptionValue;
    return in;
}

bool wheels_90::KeptPaintFits() const
{
    return fullPaintKept_ && !image_.isNull() && image_.size() == area_->size() &&
           lastFullPaintInputs_ == CurrentPaintInputs();
}

void wheels_90::ForgetKeptPaint()
{
    fullPaintKept_ = false;
}

QRegion wheels_90::SectorCover() const
{
    QRegion region;
    const QSizeF size(image_.size());
    if (image_.isNull() || fullPaintHalf_ <= 0)
        return region;
    // The pies as the surface draws them: centred on the area, of the
    // dial's radius in the scale's pixels per unit.
    const QPointF c(size.width() / 2, size.height() / 2);
    const double radius = kDialRadius * (size.width() / (2 * fullPaintHalf_));
    for (const DialPointerSector& sec : DialPointerSectors(Dial().DialPointerAngle1, core::Config().DialPointerOrb)) {
        double span = std::fmod(static_cast<double>(sec.end - sec.start), 360.0);
        if (span <= 0)
            span += 360.0;
        AddPieCover(region, c, radius, sec.start, span);
    }
    return region & image_.rect();
}

QRegion wheels_90::ArmCover() const
{
    QRegion region;
    if (!Dial().DialPointerShown)
        return region;
    for (const QLineF& arm : PointerArmLines(area_->size()))
        AddLineCover(region, arm);
    return region & area_->rect();
}

void wheels_90::PutBackSectors()
{
    auto* px = reinterpret_cast<quint32*>(image_.bits());
    const quint32* old = underSectors_.data();
    for (const auto& [at, length] : sectorRuns_) {
        std::copy(old, old + length, px + at);
        old += length;
    }
    sectorRuns_.clear();
    underSectors_.clear();
    sectorCover_ = QRegion();
}

// The sectors as DrawDialPointerSectors merges them (pen-not OR
// destination, yellow, hard edges), without the painter's raster
// operation, which writes pixel by pixel and hands large fills to threads:
// the pies are painted in plain yellow on a black mask at the points the
// surface paints them (QtSurface's pie), which sets the very pixels the
// merge changes, and each pixel the mask sets takes the inverted yellow's
// bits here. The old values of the runs of pixels changed are kept, so
// that the next step puts them back.
void wheels_90::MergeSectors()
{
    constexpr quint32 kMaskBlack = 0xff000000u;
    if (sectorMask_.size() != image_.size()) {
        sectorMask_ = QImage(image_.size(), QImage::Format_RGB32);
        sectorMask_.fill(kMaskBlack);
    }
    const QColor yellow = platform::PaletteColor(14);
    {
        platform::QtSurface surface(sectorMask_);
        UseDrawnDialScale(surface, fullPaintHalf_);
        const QPointF c = surface.ToDevice(0, 0);
        const double r = kDialRadius * surface.PixelsPerUnitX();
        const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
        QPainter& p = surface.Painter();
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(yellow);
        pen.setWidth(surface.DrawWidth());
        p.setPen(pen);
        p.setBrush(yellow);
        for (const DialPointerSector& sec : DialPointerSectors(Dial().DialPointerAngle1, core::Config().DialPointerOrb)) {
            double span = std::fmod(static_cast<double>(sec.end - sec.start), 360.0);
            if (span <= 0)
                span += 360.0;
            p.drawPie(box, static_cast<int>(std::lround(sec.start * 16.0)), static_cast<int>(std::lround(span * 16)));
        }
    }
    sectorCover_ = SectorCover();
    const quint32 merge = ~yellow.rgb() & 0xffffffu;
    auto* px = reinterpret_cast<quint32*>(image_.bits());
    const qsizetype rowPixels = image_.bytesPerLine() / 4;
    for (const QRect& r : sectorCover_) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* mask = reinterpret_cast<quint32*>(sectorMask_.scanLine(y));
            quint32* row = px + y * rowPixels;
            for (int x = r.left(); x <= r.right();) {
                if ((mask[x] & 0xffffffu) == 0) {
                    ++x;
                    continue;
                }
                int end = x;
                while (end <= r.right() && (mask[end] & 0xffffffu) != 0)
                    mask[end++] = kMaskBlack;
                sectorRuns_.emplace_back(static_cast<quint32>(y * rowPixels + x), static_cast<quint32>(end - x));
                underSectors_.insert(underSectors_.end(), row + x, row + end);
                for (; x < end; ++x)
                    row[x] |= merge;
            }
        }
    }
}

void wheels_90::Form_KeyDown(int keyCode)
{
    if (isMinimized()) {
        DialPointerKey(keyCode);   // nothing is drawn while minimized
        return;
    }
    if (g_surfaceFactory) {
        // A test's own surface: the whole dial, then the sectors over it.
        Form_Paint();
        if (DialPointerKey(keyCode)) {
            std::unique_ptr<platform::Surface> surface = g_surfaceFactory(image_);
            DialPaintTarget t{*surface, false, {}, {}};
            SetDialScale(t);
            DrawDialPointerSectors(*surface);
        }
        area_->update();
        return;
    }
    // The dial without sectors: the kept full paint with the pixels the
    // last sectors changed put back, when nothing it shows has changed
    // since, else a new paint. Either way the picture is the same, and the
    // area repaints only what the pointer covered and covers now.
    const bool kept = KeptPaintFits();
    QRegion changed;
    if (kept) {
        changed = sectorCover_ + ArmCover();
        PutBackSectors();
    } else {
        Form_Paint();
    }
    if (DialPointerKey(keyCode))
        MergeSectors();
    if (kept)
        area_->update(changed + sectorCover_ + ArmCover());
}

void wheels_90::PaintAreaOnWidget(QWidget& area, const QRegion& region)
{
    if (image_.size() != area.size())
        Form_Resize();
    QPainter p(&area);
    if (image_.isNull()) {
        p.fillRect(area.rect(), Qt::white);
        return;
    }
    for (const QRect& r : region & image_.rect())
        p.drawImage(r.topLeft(), image_, r);
    if (!Dial().DialPointerShown)
        return;
    // The arms are drawn over the image in the screen scale.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1));
    for (const QLineF& arm : PointerArmLines(area.size()))
        p.drawLine(arm);
}

// With no placement saved, the dial opens beside the Data window with a
// drawing area of 1024 x 768 pixels, the size its options were tuned for,
// where there is room; else beside it as tall as the screen allows where
// the area's smaller side there is no shorter than that size's; else 1024
// pixels wide (less on a smaller screen) against the screen's right edge,
// as tall as the screen allows (at 660 x 359 the rim numerals and columns
// could not be told apart). The tuned area is wider than tall so that the
// header blocks stand beside the circle. A saved placement is kept as
// saved where it keeps the rule of placement on today's screens, and gives
// way to the first placement where it does not.
void wheels_90::UseFirstPlacement()
{
    core::ConfigState& c = core::Config();
    platform::TwipsPlacement p{c.DialWindowTop, c.DialWindowLeft, c.DialWindowHeight, c.DialWindowWidth};
    const QMargins frame = platform::DrawingWindowFrame(this);
    platform::ForgetPlacementBreakingTheRule(this, p, frame);
    const bool first = platform::IsUnsavedDrawingPlacement(p);
    platform::UseFirstWideDrawingPlacement(p, {c.DataTop, c.DataLeft, c.DataHeight, c.DataWidth}, QSize(1024, 768),
                                           menuBar()->sizeHint().height() + frame.top() + frame.bottom());
    // The whole window, frame and title bar included, opens on the screen.
    if (first)
        p = platform::ClientOfOuterPlacement(p, frame);
    c.DialWindowTop = p.Top;
    c.DialWindowLeft = p.Left;
    c.DialWindowHeight = p.Height;
    c.DialWindowWidth = p.Width;
}

void wheels_90::GiveMainWindowFocus()
{
    if (QWidget* main = platform::LoadedWindow(QStringLiteral("Kestrune"))) {
        main->activateWindow();
        main->setFocus();
    }
}

void wheels_90::StorePlacement()
{
    if (isMinimized())
        return;
    core::ConfigState& c = core::Config();
    c.DialWindowHeight = platform::PixelsToTwips(height());
    c.DialWindowWidth = platform::PixelsToTwips(width());
    c.DialWindowTop = platform::PixelsToTwips(y());
    c.DialWindowLeft = platform::PixelsToTwips(x());
}

void wheels_90::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        StorePlacement();
}

void wheels_90::closeEvent(QCloseEvent* event)
{
    StorePlacement();
    event->accept();
    platform::Unload(objectName());
}

void wheels_90::mnuDisplaySymbols_Click()
{
    platform::Unload(QStringLiteral("display_symbols"));
    if (QWidget* w = platform::Window(QStringLiteral("display_symbols"))) {
        w->show();
        w->raise();
    }
}

void wheels_90::mnuUseList_Click(int index)
{
    platform::BusyPointer busy;
    ForgetKeptPaint();
    UseDialPlanetList(index);
}

void wheels_90::mnuChangePointerMovementAmount_Click()
{
    const QString answer = platform::ShowInputBox(
        QStringLiteral("Enter a number for the amount you would like to move the pointer each time an arrow key is "
                       "hit (1 degree is 4 units, so a value of 2 is movement of 1/2 degree):"),
        QStringLiteral("Set pointer movement amount"), QStringLiteral("2"));
    if (const int v = PointerAnswer(answer, 32767); v > 0)
        core::Config().DialPointerStep = v;
}

void wheels_90::mnuChangePointerWidth_Click()
{
    const QString answer = platform::ShowInputBox(
        QStringLiteral("Enter a number for the width you would like to use for your pointer (1 degree is 4 units, "
                       "so a value of 12 is an orb of 3 degrees on each side of the pointer):"),
        QStringLiteral("Set pointer width"), QStringLiteral("4"));
    if (const int v = PointerAnswer(answer, 179); v > 0)
        core::Config().DialPointerOrb = v;
}

bool wheels_90::PrintFullPage()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!platform::ChoosePrinter(printer, this))
        return false;
    DialState& d = Dial();
    bool ok = false;
    {
        platform::QtSurface surface(printer);
        if (!surface.IsActive()) {
            const QString where = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
            Warn(QStringLiteral("The dial could not be printed: the printer %1 could not be started.").arg(where));
            return false;
        }
        d.DialFullPagePrint = 1;
        DialPaintTarget t{surface, true, [this](const QString& caption) { setWindowTitle(caption); }, {}};
        DialPaint(t, [&surface] { return surface.NewPage(); });
        d.DialFullPagePrint = 0;
        surface.End();
        ok = printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
    }
    if (!ok)
        Warn(QStringLiteral("The dial could not be printed: the printer reported an error while printing."));
    return ok;
}

bool wheels_90::PrintHalfPage()
{
    DialState& d = Dial();
    // The window's picture as the maximized window would show it (the
    // screen's available size; smaller only where the page could not show
    // its texts at a size that reads), white background and black lines,
    // drawn across the top half of the page at the printer's resolution.
    QScreen* scr = screen() ? screen() : QGuiApplication::primaryScreen();
    QSize size = scr ? scr->availableGeometry().size() : QSize(1024, 768);
    if (size.isEmpty())
        size = QSize(1024, 768);

    QPrinter printer(QPrinter::HighResolution);
    if (!platform::ChoosePrinter(printer, this))
        return false;
    const double pw = printer.width(), ph = printer.height() / 2.0;
    size = platform::PrintedPictureSize(
        size, QSizeF(pw / std::max(1, printer.logicalDpiX()), ph / std::max(1, printer.logicalDpiY())),
        1440.0 / platform::TwipsPerPixel(), kDialScreenFloorPoints, kDialPaperFloorPoints);
    const double k = std::min(pw / size.width(), ph / size.height());
    const QRectF target((pw - size.width() * k) / 2, 0, size.width() * k, size.height() * k);
    bool started = false;
    {
        platform::QtSurface surface(printer, target, size);
        started = surface.IsActive();
        if (started) {
            d.DialHalfPagePrint = 1;
            d.DialFullPagePrint = 0;
            core::Config().DialScaleHalf = DialScaleForArea(size.width(), size.height());
            DialPaintTarget t{surface, false, [this](const QString& caption) { setWindowTitle(caption); }, {}};
            DialPaint(t);
            d.DialHalfPagePrint = 0;
        }
        surface.End();
    }
    if (!started) {
        const QString where = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        Warn(QStringLiteral("The dial could not be printed: the printer %1 could not be started.").arg(where));
        return false;
    }
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
        Warn(QStringLiteral("The dial could not be printed: the printer reported an error while printing."));
        return false;
    }
    return true;
}

void wheels_90::mnuPrintChartwheel_Click()
{
    const platform::MsgResult answer = platform::ShowMessage(
        QStringLiteral("Click 'YES' for full page chartwheel. Click 'NO' for half page chartwheel."),
        QStringLiteral("Full page or half page chartwheel"), platform::MsgIcon::Question,
        platform::MsgButtons::YesNoCancel);
    {
        platform::BusyPointer busy;
        ForgetKeptPaint();
        if (answer == platform::MsgResult::Yes)
            PrintFullPage();
        else if (answer == platform::MsgResult::No)
            PrintHalfPage();
        DialState& d = Dial();
        d.DialFullPagePrint = 0;
        d.DialHalfPagePrint = 0;
        // Whatever the answer: the window at its normal size, drawn for the
        // screen again.
        if (isMaximized())
            showNormal();
        Form_Resize();
    }
}

void wheels_90::mnuHelp_Click()
{
    pages::ShowHelpFile(QStringLiteral("\\wheel_90.HLP"));
}
