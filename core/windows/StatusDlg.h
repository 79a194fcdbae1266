#pragma once
// The "% Completed" window of the long report runs, and ShowProgress.
#include "platform/WindowRegistry.h"

#include <QDialog>
#include <QImage>
#include <QWidget>

// A picture box that keeps its drawing as an image.
class ProgressPicture : public QWidget {
    Q_OBJECT
public:
    explicit ProgressPicture(QWidget* parent);
    QImage& Image() { return image_; }
    // Clears the drawing to the box's white ground.
    void Cls();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QImage image_;
};

class StatusDlg : public QDialog, public platform::FormBase {
    Q_OBJECT
public:
    StatusDlg();
    void Form_Load() override;

    ProgressPicture* Picture2 = nullptr;

protected:
    // The window has no close box; Esc does not close it either while the
    // report that shows it runs.
    void reject() override {}
};

namespace core {
// Draws the bar for done of total (total above 0) in StatusDlg's picture
// box: light red from the left edge over done / total of its width, at
// most all of it. Loads and shows StatusDlg when it is not loaded.
void ShowProgress(qint32 done, qint32 total);
// The fraction of the bar's width filled for done of total, 0 to 1.
float ProgressFraction(qint32 done, qint32 total);
}
