#pragma once
// The synastry aspect-lines window: two zodiac strips with lines between
// the aspecting points; a click shows the next class of aspects.
#include "platform/WindowRegistry.h"

#include <QImage>
#include <QWidget>

class KestLine : public QWidget, public platform::FormBase {
    Q_OBJECT
public:
    KestLine();
    void Form_Load() override;
    // The whole drawing into the kept image.
    void Form_Paint();

    int ViewIndex() const { return view_; }
    const QImage& Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QImage image_;
    int view_ = 0;
    bool loading_ = true;
};

namespace wheels {
// The window and the main window's Wheels > KestroLine service.
void RegisterSynastryLinesWindow();
} // namespace wheels
