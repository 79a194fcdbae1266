#include "platform/WindowPlacement.h"

#include "platform/DrawingFrame.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace platform {
namespace {
std::optional<QMargins> g_testFrame;
// The drawing windows' placement in the shipped settings.
constexpr TwipsPlacement kUnsavedDrawingPlacement{650, 0, 5760, 5760};
std::optional<QRect> g_availableForTests;
const QString kWatcherName = QStringLiteral("kestrune_frame_watcher");
// A watcher whose window is placed for a frame, staying until it settles.
const QString kSettlingName = QStringLiteral("kestrune_frame_settling");
QMargins g_lastFrame;

std::function<QMargins(const QWidget*)> g_frameReport;

// The frame as the window manager has told it so far: nothing until it has.
QMargins ReportedFrame(const QWidget* w)
{
    if (g_frameReport)
        return g_frameReport(w);
    const QRect f = w->frameGeometry();
    const QRect g = w->geometry();
    return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
}

// Sets the client area again once the window manager has told the frame
// of a window placed before it was shown. Some window managers tell it
// only after the window is on the screen, with no move or resize of the
// window to go with it (an X11 manager that keeps the client area where it
// was asked), so after the show the frame is also looked at a few times.
// The first frame told can be a passing one (an X11 client sees its frame
// window before the window manager has put it inside), so the watcher
// stays until the frame has stood unchanged for half a second, placing the
// client area again whenever it changes. A placement that depends on the
// frame (outerFor) is worked out again for each frame told.
class FrameWatcher : public QObject {
public:
    FrameWatcher(QWidget* w, const QRect& outer, const QSize& minClient, const QRect& set, OuterForFrame outerFor)
        : QObject(w), window_(w), outer_(outer), minClient_(minClient), set_(set), outerFor_(std::move(outerFor))
    {
        setObjectName(kWatcherName);
        w->installEventFilter(this);
        poll_.setInterval(kPollMs);
        connect(&poll_, &QTimer::timeout, this, [this] {
            ++polls_;
            if (TryApply())
                return;
            // A busy window manager can take longer: after the first
            // seconds the frame is looked at less often, for a while yet.
            if (polls_ == kQuickPolls)
                poll_.setInterval(kSlowPollMs);
            else if (polls_ >= kMostPolls)
                Finish();
        });
        // Placed while on the screen: no show is to come.
        if (w->isVisible())
            poll_.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // The program resizing the window (a menu bar that needs more room)
        // keeps it where it was placed, at its new size.
        if (watched == window_ && e->type() == QEvent::Resize && window_->geometry().topLeft() == set_.topLeft() &&
            window_->size() != set_.size()) {
            outer_.setSize(window_->size().grownBy(applied_.isNull() ? WindowFrame(window_) : applied_));
            set_.setSize(window_->size());
        }
        if (watched == window_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize ||
                                   e->type() == QEvent::Show)) {
            if (!TryApply() && e->type() == QEvent::Show && !poll_.isActive()) {
                polls_ = 0;
                poll_.setInterval(kPollMs);
                poll_.start();
            }
        }
        return false;
    }

private:
    static constexpr int kPollMs = 20;
    static constexpr int kQuickPolls = 150;   // three seconds
    static constexpr int kSlowPollMs = 250;
    static constexpr int kMostPolls = kQuickPolls + 108;   // and 27 seconds more

    // Places the client area for the frame once one is told, again when
    // another is told; true once a frame is known.
    bool TryApply()
    {
        QWidget* w = window_;
        if (!w || !w->isVisible())
            return false;
        const QMargins frame = ReportedFrame(w);
        if (frame.isNull()) {
            if (applied_.isNull())
                return false;
            if (polls_ >= kMostPolls)
                Finish();
            return true;
        }
        g_lastFrame = frame;
        if (frame == applied_) {
            // A frame that stands is watched on for a while yet: under load
            // a passing frame can stand longer than any fixed settling time,
            // and the frame that stays is told later still.
            if (polls_ >= kMostPolls)
                Finish();
            return true;
        }
        // Moved by the user (or maximized) since it was placed: the window
        // stands where they put it, whatever frame comes.
        if ((!applied_.isNull() && !StandsWherePlaced()) ||
            (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
            Finish();
            return true;
        }
        applied_ = frame;
        // Placed: whoever waits for the frame need wait no longer.
        setObjectName(kSettlingName);
        if (outerFor_)
            outer_ = outerFor_(frame);
        const QRect client = ClientRectForOuter(outer_, frame, minClient_);
        set_ = client;
        if (w->geometry() != client)
            w->setGeometry(client);
        if (!poll_.isActive() || poll_.interval() != kPollMs) {
            poll_.setInterval(kPollMs);
            poll_.start();
        }
        return true;
    }

public:
    // Whether the window still stands where this placement put it.
    bool StandsWherePlaced() const { return window_ && window_->geometry().topLeft() == set_.topLeft(); }
    // Whether the placement still holds: until the window is first placed
    // for a frame it is on its way there, wherever the platform put it.
    bool Holds() const { return window_ && (applied_.isNull() || StandsWherePlaced()); }
    // The outer rectangle the window is placed at, or on its way to: for a
    // placement that depends on the frame, the one for the frame told for
    // the window (not yet placed for), else for the frame last told of any.
    QRect Outer() const
    {
        if (!applied_.isNull() && window_)
            return OuterRectForClient(window_->geometry(), applied_);
        if (outerFor_ && window_) {
            const QMargins told = window_->isVisible() ? ReportedFrame(window_) : QMargins();
            return outerFor_(told.isNull() ? g_lastFrame : told);
        }
        return outer_;
    }
    // The outer rectangle the window stands at once it is placed for the
    // frame (its client area held at its least size, as placing does).
    QRect OuterFor(const QMargins& frame) const
    {
        if (!applied_.isNull() && applied_ == frame && window_)
            return OuterRectForClient(window_->geometry(), applied_);
        const QRect outer = outerFor_ ? outerFor_(frame) : outer_;
        return OuterRectForClient(ClientRectForOuter(outer, frame, minClient_), frame);
    }
    // Stops watching; the watcher goes.
    void Finish()
    {
        poll_.stop();
        setObjectName(QString());
        if (window_)
            window_->removeEventFilter(this);
        deleteLater();
    }

private:
    QPointer<QWidget> window_;
    QRect outer_;
    QSize minClient_;
    QRect set_;
    OuterForFrame outerFor_;
    QTimer poll_;
    int polls_ = 0;
    QMargins applied_;
};

// The watcher of a window's placement, while it stands where it was placed.
FrameWatcher* PlacementWatcher(const QWidget* w)
{
    for (const QString& name : {kWatcherName, kSettlingName})
        for (QObject* o : w->findChildren<QObject*>(name, Qt::FindDirectChildrenOnly)) {
            auto* watcher = dynamic_cast<FrameWatcher*>(o);
            if (watcher && watcher->Holds())
                return watcher;
        }
    return nullptr;
}
} // namespace

QRect ClientRectForOuter(const QRect& outer, const QMargins& frame, const QSize& minClient)
{
    const int w = std::max(minClient.width(), outer.width() - frame.left() - frame.right());
    const int h = std::max(minClient.height(), outer.height() - frame.top() - frame.bottom());
    return QRect(outer.left() + frame.left(), outer.top() + frame.top(), w, h);
}

QRect OuterRectForClient(const QRect& client, const QMargins& frame)
{
    return QRect(client.left() - frame.left(), client.top() - frame.top(),
                 client.width() + frame.left() + frame.right(), client.height() + frame.top() + frame.bottom());
}

QRect KeepRectOnScreen(const QRect& r, const QRect& available)
{
    if (available.isEmpty())
        return r;
    QRect out = r;
    out.setWidth(std::min(r.width(), available.width()));
    out.setHeight(std::min(r.height(), available.height()));
    int x = std::min(r.left(), available.left() + available.width() - out.width());
    int y = std::min(r.top(), available.top() + available.height() - out.height());
    x = std::max(x, available.left());
    y = std::max(y, available.top());
    out.moveTo(x, y);
    return out;
}

QRect PlacementToPixels(const TwipsPlacement& p)
{
    return QRect(TwipsToPixels(p.Left), TwipsToPixels(p.Top), TwipsToPixels(p.Width), TwipsToPixels(p.Height));
}

TwipsPlacement PixelsToPlacement(const QRect& outer)
{
    TwipsPlacement p;
    p.Top = PixelsToTwips(outer.top());
    p.Left = PixelsToTwips(outer.left());
    p.Height = PixelsToTwips(outer.height());
    p.Width = PixelsToTwips(outer.width());
    return p;
}

void SetWindowFrameForTests(std::optional<QMargins> frame)
{
    g_testFrame = frame;
}

void SetFrameReportForTests(std::function<QMargins(const QWidget*)> report)
{
    g_frameReport = std::move(report);
    g_lastFrame = QMargins();
}

QMargins WindowFrame(const QWidget* w)
{
    if (g_testFrame)
        return *g_testFrame;
    if (w && w->isVisible()) {
        const QMargins frame = ReportedFrame(w);
        if (!frame.isNull())
            g_lastFrame = frame;
        return frame;
    }
    return g_lastFrame;
}

namespace {
void PlaceByOuter(QWidget* w, const QRect& outer, const QMargins& frame, const QSize& minClient,
                  OuterForFrame outerFor)
{
    w->setGeometry(ClientRectForOuter(outer, frame, minClient));
    // A watcher of an earlier placement places no more.
    for (const QString& name : {kWatcherName, kSettlingName})
        for (QObject* old : w->findChildren<QObject*>(name, Qt::FindDirectChildrenOnly)) {
            if (auto* watcher = dynamic_cast<FrameWatcher*>(old))
                watcher->Finish();
        }
    // A frame not yet reported (the window is not shown) is taken from the
    // window manager once it is.
    if (!g_testFrame && !(w->isVisible() && !ReportedFrame(w).isNull()))
        new FrameWatcher(w, outer, minClient, w->geometry(), std::move(outerFor));
}
} // namespace

void ApplyOuterPlacement(QWidget* w, const TwipsPlacement& p, const QSize& minClient)
{
    PlaceByOuter(w, PlacementToPixels(p), WindowFrame(w), minClient, {});
}

void ApplyOuterPlacementFor(QWidget* w, OuterForFrame outerFor, const QSize& minClient)
{
    const QMargins frame = WindowFrame(w);
    const QRect outer = outerFor(frame);
    PlaceByOuter(w, outer, frame, minClient, std::move(outerFor));
}

TwipsPlacement OuterPlacement(const QWidget* w)
{
    // A window the window manager has not yet framed for its placement is
    // read where it was placed: an exit at any moment of a start keeps it.
    return PixelsToPlacement(IntendedOuterRect(w));
}

bool WatchingFrame(const QWidget* w)
{
    if (!w)
        return false;
    for (const QString& name : {kWatcherName, kSettlingName})
        if (w->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
            return true;
    return false;
}

void KeepOnScreen(QWidget* w)
{
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect outer = OuterRectForClient(w->geometry(), WindowFrame(w));
    const QRect fitted = KeepRectOnScreen(outer, screen->availableGeometry());
    if (fitted.topLeft() != outer.topLeft())
        w->move(w->pos() + (fitted.topLeft() - outer.topLeft()));
}

QSize ClientSizeWithinArea(const QSize& client, const QRect& available, const QMargins& frame)
{
    if (available.isEmpty())
        return client;
    const int w = std::max(1, available.width() - frame.left() - frame.right());
    const int h = std::max(1, available.height() - frame.top() - frame.bottom());
    return QSize(std::min(client.width(), w), std::min(client.height(), h));
}

QSize ClientSizeOnScreen(const QWidget* w, const QSize& client)
{
    const QScreen* screen = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return client;
    // The primary screen's area is the one the first placements take (and
    // tests may set).
    const QRect area = screen == QGuiApplication::primaryScreen() ? AvailableScreenArea() : screen->availableGeometry();
    // Where the platform cannot tell where windows stand (Wayland), no
    // frame may have been told yet, and none is told before the window is
    // on the screen: the client leaves room for the decorations the
    // common desktops draw, so that the whole window fits the output.
    QMargins frame = WindowFrame(w);
    if (frame.isNull() && !WindowPositionsKnown())
        frame = kDefaultWindowFrame;
    return ClientSizeWithinArea(client, area, frame);
}

void WaitForWindowFrame(QWidget* w, int mostMs)
{
    if (!w || g_testFrame || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QElapsedTimer clock;
    clock.start();
    const auto pending = [w] {
        return ReportedFrame(w).isNull() ||
               w->findChild<QObject*>(kWatcherName, Qt::FindDirectChildrenOnly) != nullptr;
    };
    while (w->isVisible() && pending() && clock.elapsed() < mostMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QRect BringBackOnScreen(const QRect& outer, const QList<QRect>& available)
{
    if (available.isEmpty() || outer.isEmpty())
        return outer;
    // The part of the window a user takes hold of to move it.
    constexpr int kGripHeight = 20;
    constexpr int kGripWidth = 40;
    const QRect grip(outer.left(), outer.top(), outer.width(), std::min(outer.height(), kGripHeight));
    for (const QRect& a : available) {
        const QRect in = grip.intersected(a);
        if (in.width() >= std::min(kGripWidth, outer.width()) && in.height() >= std::min(kGripHeight / 2, grip.height()))
            return outer;
    }
    const QRect* best = &available.first();
    qint64 bestArea = 0;
    for (const QRect& a : available) {
        const QRect in = outer.intersected(a);
        const qint64 area = qint64(in.width()) * in.height();
        if (area > bestArea) {
            bestArea = area;
            best = &a;
        }
    }
    return KeepRectOnScreen(outer, *best);
}

QPoint OnScreenFramePosition(const QWidget* w, int topTwips, int leftTwips)
{
    QList<QRect> available;
    for (const QScreen* s : QGuiApplication::screens())
        available.append(s->availableGeometry());
    const QRect outer(QPoint(TwipsToPixels(leftTwips), TwipsToPixels(topTwips)), w->size().grownBy(WindowFrame(w)));
    return BringBackOnScreen(outer, available).topLeft();
}

QRect BelowWhereItCovers(const QRect& outer, const QRect& upper)
{
    if (upper.isEmpty() || !outer.intersects(upper) || outer.top() < upper.top())
        return outer;
    return outer.translated(0, upper.bottom() + 1 - outer.top());
}

TwipsPlacement BringBackOnScreen(const TwipsPlacement& p)
{
    QList<QRect> available;
    for (const QScreen* s : QGuiApplication::screens())
        available.append(s->availableGeometry());
    const QRect outer = PlacementToPixels(p);
    const QRect back = BringBackOnScreen(outer, available);
    if (back == outer)
        return p;
    return PixelsToPlacement(back);
}

int MenuBarWidthNeeded(const QMenuBar* bar)
{
    const QStyle* style = bar->style();
    const int spacing = style->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, bar);
    const int margin = style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, bar) +
                       style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar);
    int width = 2 * margin;
    for (QAction* a : bar->actions()) {
        if (!a->isVisible())
            continue;
        QStyleOptionMenuItem opt;
        opt.initFrom(bar);
        opt.text = a->text();
        opt.menuItemType = QStyleOptionMenuItem::Normal;
        const QSize text = bar->fontMetrics().size(Qt::TextShowMnemonic, a->text());
        width += style->sizeFromContents(QStyle::CT_MenuBarItem, &opt, text, bar).width() + spacing;
    }
    return width + 4;   // a little room, so rounding never hides the last menu
}

QRect FirstDrawingPlacement(const QRect& available, const QRect& dataWindow, int minSide, int minWidth)
{
    if (available.isEmpty())
        return QRect(0, 0, std::max(minSide, minWidth), minSide);
    const int top = std::clamp(dataWindow.top(), available.top(), available.bottom());
    const int height = available.bottom() + 1 - top;
    const int right = available.right() + 1 - std::max(dataWindow.right() + 1, available.left());
    const int left = std::min(dataWindow.left(), available.right() + 1) - available.left();
    QRect square;
    if (const int side = std::min(right, height); side >= minSide && right >= left)
        square = QRect(available.right() + 1 - right, top, side, side);
    else if (const int side2 = std::min(left, height); side2 >= minSide)
        square = QRect(available.left() + left - side2, top, side2, side2);
    else {
        const int side3 = std::max(minSide, std::max(std::min(right, height), std::min(left, height)));
        square = QRect(available.right() + 1 - side3, top, side3, side3);
    }
    if (square.width() < minWidth)
        square.setWidth(minWidth);
    // The square's top stays level with the Data window's; only a window
    // that does not fit moves.
    return KeepRectOnScreen(square, available);
}

QRect FirstWideDrawingPlacement(const QRect& available, const QRect& dataWindow, const QSize& area, int extraHeight,
                                int minSide)
{
    const double shape = area.width() > 0 ? static_cast<double>(area.height()) / area.width() : 1.0;
    if (available.isEmpty())
        return QRect(0, 0, std::max(minSide, area.width()), std::max(minSide, area.height() + extraHeight));
    const int top = std::clamp(dataWindow.top(), available.top(), available.bottom());
    const int height = available.bottom() + 1 - top;
    const int besideLeft = std::max(dataWindow.right() + 1, available.left());
    const int beside = available.right() + 1 - besideLeft;
    // The widest client of the shape that the height allows.
    const int tallest = static_cast<int>((height - extraHeight) / shape);
    int width = 0, left = 0;
    bool asTallAsTheScreen = false;
    // Over the Data window: the client of the shape, against the right edge
    // (the yardstick for the room beside it).
    const int overWidth = std::min({area.width(), available.width(), tallest});
    const int overSide = std::min(overWidth, static_cast<int>(std::lround(overWidth * shape)));
    if (beside >= area.width()) {
        width = std::min(beside, tallest);
        left = besideLeft;
    } else if (std::min(beside, height - extraHeight) >= overSide) {
        // Narrower than the shape, yet its client's smaller side (which
        // sizes the drawing, but for a little more width its labels at the
        // sides want) no shorter than that client's: as tall as the screen
        // allows beside it, covering none of it.
        width = std::min(beside, tallest);
        left = besideLeft;
        asTallAsTheScreen = width < tallest;
    } else {
        // Over the Data window, as tall as the screen allows: the drawing
        // is larger there, and covers the Data window no wider.
        width = overWidth;
        left = available.right() + 1 - width;
        asTallAsTheScreen = true;
    }
    width = std::max(width, minSide);
    const int h = asTallAsTheScreen ? height
                                    : std::max(minSide, static_cast<int>(std::lround(width * shape)) + extraHeight);
    return KeepRectOnScreen(QRect(left, top, width, h), available);
}

bool IsUnsavedDrawingPlacement(const TwipsPlacement& p)
{
    return p == kUnsavedDrawingPlacement;
}

void SetAvailableScreenAreaForTests(std::optional<QRect> area)
{
    g_availableForTests = area;
}

QRect AvailableScreenArea()
{
    if (g_availableForTests)
        return *g_availableForTests;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

namespace {
// The Data window's outer frame: where it stands when it is shown, else
// where its kept placement (outer corner, client size) puts it.
QRect DataWindowOuter(const TwipsPlacement& kept)
{
    if (const QWidget* data = LoadedWindow(QStringLiteral("OutputD1")); data && data->isVisible())
        return IntendedOuterRect(data);
    return KeptOuterRect(kept, g_testFrame ? *g_testFrame : g_lastFrame);
}
} // namespace

void UseFirstDrawingPlacement(TwipsPlacement& p, const TwipsPlacement& dataWindow, int minWidthPixels)
{
    if (!IsUnsavedDrawingPlacement(p))
        return;
    const int minSide = TwipsToPixels(5760);
    p = PixelsToPlacement(
        FirstDrawingPlacement(AvailableScreenArea(), DataWindowOuter(dataWindow), minSide, minWidthPixels));
}

void UseFirstWideDrawingPlacement(TwipsPlacement& p, const TwipsPlacement& dataWindow, const QSize& area,
                                  int extraHeight)
{
    if (!IsUnsavedDrawingPlacement(p))
        return;
    p = PixelsToPlacement(FirstWideDrawingPlacement(AvailableScreenArea(), DataWindowOuter(dataWindow), area,
                                                    extraHeight, TwipsToPixels(5760)));
}

namespace {
std::optional<bool> g_ruleForTests;
std::optional<bool> g_positionsKnownForTests;
const QString kRuleWatcherName = QStringLiteral("kestrune_placement_rule");

// The frame of a window as best known: the one told for it, else the last
// one told for any window.
QMargins BestFrame(const QWidget* w)
{
    if (g_testFrame)
        return *g_testFrame;
    const QMargins told = w && w->isVisible() ? ReportedFrame(w) : QMargins();
    return told.isNull() ? g_lastFrame : told;
}

qint64 Area(const QRect& r)
{
    return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}

bool TakesPart(const QWidget* o)
{
    if (!o || !o->isWindow() || !o->isVisible() || o->isMinimized())
        return false;
    const Qt::WindowType type = o->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop && type != Qt::SplashScreen &&
           !qobject_cast<const QMenu*>(o);
}

// Applies the rule to a window just shown once its frame is known: at once
// for a window placed by its frame, else once the window manager has told
// the frame and it has stood a little while (a passing frame first told
// would give a wrong title bar). Judged again when the frame changes, for
// three seconds.
class RuleWatcher : public QObject {
public:
    explicit RuleWatcher(QWidget* w) : QObject(w), window_(w)
    {
        setObjectName(kRuleWatcherName);
        poll_.setInterval(kPollMs);
        connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
        poll_.start();
        Poll();
    }

private:
    static constexpr int kPollMs = 20;
    static constexpr int kStandPolls = 8;    // the frame stood 160 ms
    static constexpr int kEstimatePolls = 15;  // 300 ms without a frame told
    static constexpr int kMostPolls = 1500;  // 30 s, for a busy window manager

    void Poll()
    {
        QWidget* w = window_;
        if (!w || !w->isVisible() || ++polls_ > kMostPolls) {
            deleteLater();
            poll_.stop();
            return;
        }
        const bool placed = PlacementWatcher(w) != nullptr;
        QMargins frame = g_testFrame ? *g_testFrame : ReportedFrame(w);
        // A frame not told after a while (Qt learns it only with a move
        // or resize of the window): judged by the frame last told for any
        // window, and judged again once its own is told.
        if (!placed && frame.isNull()) {
            if (polls_ < kEstimatePolls || g_lastFrame.isNull())
                return;
            frame = g_lastFrame;
        }
        if (frame != seen_) {
            seen_ = frame;
            stood_ = 0;
        }
        if (!placed && ++stood_ < kStandPolls)
            return;
        if (!judged_ || frame != judgedFrame_) {
            judged_ = true;
            judgedFrame_ = frame;
            PlaceClear(w);
        }
        // Judged by its own frame: looked at for three seconds more, then
        // done (a window manager that tells the frames late is waited for).
        const QMargins own = g_testFrame ? *g_testFrame : ReportedFrame(w);
        if (!own.isNull() && own == frame && ++judgedPolls_ > 150) {
            poll_.stop();
            deleteLater();
        }
    }

    QPointer<QWidget> window_;
    QTimer poll_;
    int polls_ = 0;
    int stood_ = 0;
    int judgedPolls_ = 0;
    bool judged_ = false;
    QMargins seen_;
    QMargins judgedFrame_;
};
} // namespace

QRect IntendedOuterRect(const QWidget* w)
{
    if (const FrameWatcher* watcher = PlacementWatcher(w))
        return watcher->Outer();
    return OuterRectForClient(w->geometry(), BestFrame(w));
}

QRect IntendedOuterRectFor(const QWidget* w, const QMargins& frame)
{
    if (const FrameWatcher* watcher = PlacementWatcher(w))
        return watcher->OuterFor(frame);
    return OuterRectForClient(w->geometry(), BestFrame(w));
}

PlacementFaults PlacementRuleFaults(const QRect& outer, int titleHeight, const PlacementScene& scene)
{
    PlacementFaults f;
    f.offScreen = !scene.screens.isEmpty() &&
                  std::none_of(scene.screens.begin(), scene.screens.end(),
                               [&](const QRect& a) { return a.contains(outer); });
    f.menuBar = Area(outer.intersected(scene.mainMenuBar));
    for (const QRect& t : scene.titleBars)
        f.titleBars += Area(outer.intersected(t));
    if (!scene.mainOuter.isEmpty() && titleHeight > 0)
        f.ownTitleBar = Area(QRect(outer.topLeft(), QSize(outer.width(), titleHeight)).intersected(scene.mainOuter));
    return f;
}

QRect ClearPlacement(const QRect& outer, int titleHeight, const PlacementScene& scene, const QSize& minOuter)
{
    if (scene.screens.isEmpty() || outer.isEmpty() || PlacementRuleFaults(outer, titleHeight, scene).None())
        return outer;
    // The screen the window stands on most first.
    QList<QRect> screens = scene.screens;
    std::stable_sort(screens.begin(), screens.end(), [&](const QRect& a, const QRect& b) {
        return Area(a.intersected(outer)) > Area(b.intersected(outer));
    });
    QList<QRect> edges = scene.titleBars;
    for (const QRect& r : {scene.mainMenuBar, scene.mainOuter})
        if (!r.isEmpty())
            edges.append(r);
    QRect best = outer;
    double bestCost = std::numeric_limits<double>::infinity();
    const auto consider = [&](const QRect& c, int shrunk, int screenRank) {
        const PlacementFaults f = PlacementRuleFaults(c, titleHeight, scene);
        if (f.offScreen)
            return;
        // The main menu bar above all, then title bars, then shrinking,
        // then the way moved.
        const double cost = 1e9 * double(f.menuBar) + 1e4 * double(f.titleBars + f.ownTitleBar) + 2000.0 * shrunk +
                            std::abs(c.left() - outer.left()) + std::abs(c.top() - outer.top()) + 5000.0 * screenRank;
        if (cost < bestCost) {
            bestCost = cost;
            best = c;
        }
    };
    for (int rank = 0; rank < screens.size(); ++rank) {
        const QRect& a = screens[rank];
        const QRect base = KeepRectOnScreen(outer, a);
        const int w = base.width(), h = base.height();
        QList<int> xs{outer.left(), a.left(), a.right() + 1 - w};
        QList<int> ys{outer.top(), a.top(), a.bottom() + 1 - h};
        for (const QRect& r : edges) {
            xs << r.right() + 1 << r.left() - w;
            ys << r.bottom() + 1 << r.top() - h;
        }
        for (const int x : xs)
            for (const int y : ys) {
                const QRect c = KeepRectOnScreen(QRect(x, y, w, h), a);
                consider(c, 0, rank);
                // Or kept at that top, shrunk to the screen's bottom, or to
                // end above a window below it (a main window at the
                // screen's bottom).
                const int least = std::max(minOuter.height(), titleHeight + 1);
                if (y >= a.top() && y + h > a.bottom() + 1) {
                    const int room = a.bottom() + 1 - y;
                    if (room >= least)
                        consider(QRect(c.left(), y, w, room), h - room, rank);
                }
                const int top = std::max(y, a.top());
                for (const QRect& r : edges) {
                    const int room = r.top() - top;
                    if (room >= least && room < h && r.left() <= c.right() && c.left() <= r.right())
                        consider(QRect(c.left(), top, w, room), h - room, rank);
                }
            }
    }
    return best;
}

PlacementScene SceneAround(const QWidget* w)
{
    PlacementScene scene;
    if (g_availableForTests)
        scene.screens.append(*g_availableForTests);
    else
        for (const QScreen* s : QGuiApplication::screens())
            scene.screens.append(s->availableGeometry());
    const QWidget* main = LoadedWindow(QStringLiteral("Kestrune"));
    for (const QWidget* o : QApplication::topLevelWidgets()) {
        if (o == w || !TakesPart(o))
            continue;
        const QMargins frame = BestFrame(o);
        const QRect outer = IntendedOuterRect(o);
        scene.titleBars.append(QRect(outer.left(), outer.top(), outer.width(), frame.top()));
        if (o == main) {
            scene.mainOuter = outer;
            scene.mainMenuBar = ClientRectForOuter(outer, frame);
        }
    }
    return scene;
}

bool PlaceClear(QWidget* w)
{
    if (!w || !TakesPart(w) || (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return false;
    const QMargins frame = BestFrame(w);
    const QRect outer = IntendedOuterRect(w);
    const QSize minClient(std::max(1, w->minimumWidth()), std::max(1, w->minimumHeight()));
    QSize minOuter = minClient.grownBy(frame);
    minOuter.setHeight(std::max({minOuter.height(), w->minimumSizeHint().height() + frame.top() + frame.bottom(),
                                 outer.height() * 3 / 5}));
    if (w->minimumSize() == w->maximumSize())
        minOuter = outer.size();
    const QRect clear = ClearPlacement(outer, frame.top(), SceneAround(w), minOuter);
    if (clear == outer)
        return false;
    ApplyOuterPlacement(w, PixelsToPlacement(clear), minClient);
    return true;
}

bool PlacementHoldsNow(const QWidget* w, const QRect& outer)
{
    return PlacementRuleFaults(outer, BestFrame(w).top(), SceneAround(w)).None();
}

QRect KeptOuterRect(const TwipsPlacement& p, const QMargins& frame)
{
    return QRect(TwipsToPixels(p.Left), TwipsToPixels(p.Top), TwipsToPixels(p.Width) + frame.left() + frame.right(),
                 TwipsToPixels(p.Height) + frame.top() + frame.bottom());
}

bool ForgetPlacementBreakingTheRule(const QWidget* w, TwipsPlacement& p, const QMargins& frame)
{
    if (IsUnsavedDrawingPlacement(p) || PlacementHoldsNow(w, KeptOuterRect(p, frame)))
        return false;
    p = kUnsavedDrawingPlacement;
    return true;
}

bool PlacementRuleActs()
{
    if (g_ruleForTests)
        return *g_ruleForTests;
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void SetPlacementRuleForTests(std::optional<bool> on)
{
    g_ruleForTests = on;
}

void WatchPlacementRule(QWidget* w)
{
    if (!w || !PlacementRuleActs() || !TakesPart(w))
        return;
    for (QObject* old : w->findChildren<QObject*>(kRuleWatcherName, Qt::FindDirectChildrenOnly))
        old->deleteLater();
    new RuleWatcher(w);
}

bool WindowPositionsKnown()
{
    if (g_positionsKnownForTests)
        return *g_positionsKnownForTests;
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void SetWindowPositionsKnownForTests(std::optional<bool> known)
{
    g_positionsKnownForTests = known;
}

} // namespace platform
