/*
 * Shows how far a long run has come as a bar in a small fixed-size window. ShowProgress gets the
 * window from platform::Form, paints the filled part into the image its picture box keeps, then
 * repaints at once. The box's paintEvent only copies that image and adds a grey edge, so the bar
 * outlasts any repaint.
 */
#include "core/windows/StatusDlg.h"

#include "platform/QtSurface.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <QPainter>

using platform::TwipsRect;

ProgressPicture::ProgressPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture2"));
}

void ProgressPicture::Cls()
{
    // At least 1 by 1 pixel, so the image is never null, even for an empty box.
    if (image_.size() != size())
        image_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image_.fill(Qt::white);
    update();
}

void ProgressPicture::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (image_.size() != size()) {
        // The old drawing returns unscaled at the top left: growing adds white, shrinking crops.
        QImage old = image_;
        image_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        image_.fill(Qt::white);
        if (!old.isNull()) {
            QPainter p(&image_);
            p.drawImage(0, 0, old);
        }
    }
}

void ProgressPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, image_);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

StatusDlg::StatusDlg()
{
    setObjectName(QStringLiteral("StatusDlg"));
    setWindowTitle(QStringLiteral("% Completed"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(TwipsRect(0, 0, 4860, 960).size());
    move(platform::TwipsToPixels(2385), platform::TwipsToPixels(3360));
    Picture2 = new ProgressPicture(this);
    Picture2->setGeometry(TwipsRect(120, 360, 4575, 255));
    Picture2->Cls();
}

void StatusDlg::Form_Load()
{
    show();
}

namespace core {

float ProgressFraction(qint32 done, qint32 total)
{
    // An empty total counts as done and never reaches the division.
    if (total <= 0)
        return 1.0f;
    // 50 of 200 gives 25 and returns 0.25; 250 of 200 gives 125, is cut to 100 and returns 1.
    float percent = static_cast<float>(done) / static_cast<float>(total) * 100.0f;
    if (percent > 100.0f)
        percent = 100.0f;
    if (percent < 0.0f)
        percent = 0.0f;
    return percent / 100.0f;
}

void ShowProgress(qint32 done, qint32 total)
{
    StatusDlg* dlg = platform::Form<StatusDlg>();
    ProgressPicture* pic = dlg->Picture2;
    {
        // The block ends the surface before the repaint reads the image.
        platform::QtSurface s(pic->Image());
        s.SetScalePixels();
        const QSizeF size = s.DeviceSize();
        s.Box(0, 0, size.width() * ProgressFraction(done, total), size.height(), platform::PaletteColor(12), true);
    }
    pic->repaint();
    // Lets waiting window events run during the caller's work; clicks and keys stay queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace core
