/*
 * Paints a twelve-spoke wheel on a transparent square, with radii and pen width derived from the
 * requested size, and collects five such drawings into one icon.
 */
#include "core/windows/ProgramIcon.h"

#include <QPainter>
#include <cmath>

namespace core {

QPixmap ProgramIconPixmap(int sizePixels)
{
    QPixmap pm(sizePixels, sizePixels);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double c = sizePixels / 2.0;
    const double r = sizePixels * 0.46;
    p.setPen(QPen(QColor(0, 0, 128), std::max(1.0, sizePixels / 24.0)));
    p.setBrush(QColor(255, 255, 224));
    p.drawEllipse(QPointF(c, c), r, r);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(c, c), r * 0.62, r * 0.62);
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        // Pixmap y grows downwards, so the sine is subtracted: k = 3 gives 90 degrees and a spoke
        // that points to the top.
        p.drawLine(QPointF(c + r * 0.62 * std::cos(a), c - r * 0.62 * std::sin(a)),
                   QPointF(c + r * std::cos(a), c - r * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(QPointF(c, c), r * 0.18, r * 0.18);
    return pm;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int s : {16, 24, 32, 48, 64})
        icon.addPixmap(ProgramIconPixmap(s));
    return icon;
}

} // namespace core
