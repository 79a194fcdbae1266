#include "platform/WindowPlacement.h"

#include "platform/Twips.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>

namespace platform {
namespace {
std::optional<QMargins> g_testFrame;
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
// client area again whenever it changes.
class FrameWatcher : public QObject {
public:
    FrameWatcher(QWidget* w, const QRect& outer, const QSize& minClient)
        : QObject(w), window_(w), outer_(outer), minClient_(minClient)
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
    static constexpr int kSettledPolls = 25;              // half a second unchanged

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
            if (++settled_ >= kSettledPolls || polls_ >= kMostPolls)
                Finish();
            return true;
        }
        applied_ = frame;
        settled_ = 0;
        // Placed: whoever waits for the frame need wait no longer.
        setObjectName(kSettlingName);
        const QRect client = ClientRectForOuter(outer_, frame, minClient_);
        if (w->geometry() != client)
            w->setGeometry(client);
        if (!poll_.isActive() || poll_.interval() != kPollMs) {
            poll_.setInterval(kPollMs);
            poll_.start();
        }
        return true;
    }

public:
    // The outer rectangle asked for while a frame has been told that the
    // client area is not yet placed for (it is, at the next look).
    std::optional<QRect> PendingOuter() const
    {
        QWidget* w = window_;
        if (!w || !w->isVisible())
            return std::nullopt;
        const QMargins frame = ReportedFrame(w);
        if (frame.isNull() || frame == applied_)
            return std::nullopt;
        return outer_;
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
    QTimer poll_;
    int polls_ = 0;
    QMargins applied_;
    int settled_ = 0;
};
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

void ApplyOuterPlacement(QWidget* w, const TwipsPlacement& p, const QSize& minClient)
{
    const QRect outer = PlacementToPixels(p);
    const QMargins frame = WindowFrame(w);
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
        new FrameWatcher(w, outer, minClient);
}

TwipsPlacement OuterPlacement(const QWidget* w)
{
    // Read between the frame's report and the client area's placement for
    // it (an exit at once after the start), the window is where it was
    // asked to be, not that place grown by the frame.
    for (const QString& name : {kWatcherName, kSettlingName})
        for (QObject* child : w->findChildren<QObject*>(name, Qt::FindDirectChildrenOnly))
            if (auto* watcher = dynamic_cast<FrameWatcher*>(child))
                if (const std::optional<QRect> outer = watcher->PendingOuter())
                    return PixelsToPlacement(*outer);
    return PixelsToPlacement(OuterRectForClient(w->geometry(), WindowFrame(w)));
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
    return ClientSizeWithinArea(client, area, WindowFrame(w));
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
    if (beside >= area.width()) {
        width = std::min(beside, tallest);
        left = besideLeft;
    } else {
        width = std::min({area.width(), available.width(), tallest});
        left = available.right() + 1 - width;
    }
    width = std::max(width, minSide);
    const int h = std::max(minSide, static_cast<int>(std::lround(width * shape)) + extraHeight);
    return KeepRectOnScreen(QRect(left, top, width, h), available);
}

bool IsUnsavedDrawingPlacement(const TwipsPlacement& p)
{
    return p == TwipsPlacement{650, 0, 5760, 5760};
}

namespace {
std::optional<QRect> g_availableForTests;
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

void UseFirstDrawingPlacement(TwipsPlacement& p, const TwipsPlacement& dataWindow, int minWidthPixels)
{
    if (!IsUnsavedDrawingPlacement(p))
        return;
    const int minSide = TwipsToPixels(5760);
    p = PixelsToPlacement(
        FirstDrawingPlacement(AvailableScreenArea(), PlacementToPixels(dataWindow), minSide, minWidthPixels));
}

void UseFirstWideDrawingPlacement(TwipsPlacement& p, const TwipsPlacement& dataWindow, const QSize& area,
                                  int extraHeight)
{
    if (!IsUnsavedDrawingPlacement(p))
        return;
    p = PixelsToPlacement(FirstWideDrawingPlacement(AvailableScreenArea(), PlacementToPixels(dataWindow), area,
                                                    extraHeight, TwipsToPixels(5760)));
}

} // namespace platform
