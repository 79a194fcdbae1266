/*
 * Draws the synastry lines into a kept image and copies that image to the window on each paint
 * event. Form_Load sizes and places the window and goes back to the first view; showing, resizing
 * and clicking then run Form_Paint, which collects both charts' positions, names and orbs and
 * draws the current view. The loading flag holds drawing back until size, image and view are all
 * set.
 */
#include "wheels/windows/KestLine.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "pages/OrbFiles.h"
#include "pages/PositionPages.h"
#include "platform/QtSurface.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "wheels/KestLine.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

// Copies from index 1 up to the end of the shorter array; slot 0 keeps its initial value.
wheels::PointValues Points(const core::PointArray& a)
{
    wheels::PointValues v{};
    for (size_t p = 1; p < v.size() && p < a.size(); ++p)
        v[p] = a[p];
    return v;
}

} // namespace

KestLine::KestLine()
{
    setObjectName(QStringLiteral("KestLine"));
    setWindowTitle(QStringLiteral("Synastry Aspects"));
    // A fixed border, no maximize or minimize button, no task-bar entry.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFocusPolicy(Qt::StrongFocus);
}

void KestLine::Form_Load()
{
    // Setting the size can bring a resize event, and with it Form_Paint, before the image and view
    // are ready; the flag makes that call return.
    loading_ = true;
    const platform::ScreenInfo screen = platform::CurrentScreen();
    // A screen 1920 pixels wide gives a window of 1632.
    const int width = static_cast<int>(screen.widthPixels * 0.85);
    const int height = platform::TwipsToPixels(4000);
    setFixedSize(width, height);
    int top = 0;
    // The top edge follows one window and the left edge another; where either is not to be had,
    // that coordinate stays 0.
    if (QWidget* data = platform::Window(QStringLiteral("OutputD1")))
        top = data->geometry().top();
    int left = 0;
    if (QWidget* main = platform::Window(QStringLiteral("Kestrune")))
        left = main->geometry().left();
    move(left, top);
    image_ = QImage(size(), QImage::Format_RGB32);
    image_.fill(platform::PaletteColor(core::Option(159)));
    view_ = 0;
    loading_ = false;
}

void KestLine::Form_Paint()
{
    if (loading_ || width() <= 0 || height() <= 0)
        return;
    if (image_.size() != size())
        image_ = QImage(size(), QImage::Format_RGB32);
    // No new user action here: the menu item and the click start one, and
    // the paints that showing and sizing the window bring tell nothing twice.
    const core::CoreState& st = core::State();
    wheels::KestLineInputs in;
    in.natalLongitude = Points(st.NatalLongitude);
    in.secondLongitude = Points(st.TransitLongitude);
    in.natalRetroFlags = st.NatalRetroFlags;
    in.secondRetroFlags = st.TransitRetroFlags;
    in.natalName = st.NatalName;
    in.secondName = pages::SecondPersonCaption();
    in.view = view_;
    // The orb file is read before the painter starts, so a message about a
    // missing file never opens while drawing.
    pages::LoadSynastryOrbs(in.orbs);
    wheels::KestLineResult r;
    {
        // The inner scope closes the surface, so drawing on the image has ended before the window
        // is asked to show it.
        platform::QtSurface s(image_);
        s.SetScaleTwips();
        r = wheels::DrawKestLine(s, in);
    }
    // An empty caption leaves the title as it was.
    if (!r.caption.isEmpty())
        setWindowTitle(r.caption);
    // Only asks for a paint event; paintEvent does the copying.
    update();
}

void KestLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void KestLine::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Form_Paint();
}

void KestLine::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Form_Paint();
}

void KestLine::mousePressEvent(QMouseEvent*)
{
    pages::StartOrbUserAction();
    // The views run 0, 1, 2 and back to 0.
    view_ = (view_ + 1) % 3;
    Form_Paint();
}

void KestLine::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        if (QWidget* main = platform::Window(QStringLiteral("Kestrune")))
            main->activateWindow();
        e->accept();
        return;
    }
    // Other keys are consumed here as well and go no further.
    e->accept();
}

namespace wheels {

void RegisterSynastryLinesWindow()
{
    platform::RegisterForm<KestLine>();
    platform::RegisterService(QStringLiteral("Kestrune.mnuWheelsKestroLine_Click"), [] {
        pages::StartOrbUserAction();
        platform::Unload(platform::FormName<KestLine>());
        if (QWidget* w = platform::Window(platform::FormName<KestLine>())) {
            w->show();
            w->raise();
        }
    });
}

} // namespace wheels
