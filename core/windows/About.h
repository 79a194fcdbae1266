#pragma once
// The About box: the version, the maker's notices and the program's name
// drawn with a shadow.
#include "platform/WindowRegistry.h"

#include <QDialog>

class QLabel;

class About : public QDialog, public platform::FormBase {
    Q_OBJECT
public:
    About();
    void Form_Load() override;
    void Form_Unload() override {}

    QLabel* Label1 = nullptr;
    QLabel* lblAbout2 = nullptr;
    QLabel* lblAbout3 = nullptr;
    QLabel* lblAbout4 = nullptr;
    QLabel* lblAbout5 = nullptr;   // the place data's credit

public slots:
    void Form_Click();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

namespace platform {
class Surface;
}
namespace core {
// The title: 100 black copies of "Kestrune" one twip apart from (400, 75),
// then a yellow one at (500, 175), in 24 points of the surface's font.
void DrawAboutTitle(platform::Surface& s);
}
