#pragma once
// The report progress shown in the "% Completed" window StatusDlg.
#include "reports/ReportProgress.h"

#include <QElapsedTimer>

namespace reports {

// The bar is drawn when it has grown by a whole per cent, at most about 30
// times a second: a step that comes sooner after the last drawn one, or
// that shows the same whole per cent, is left for the next (the bar only
// grows, so the next drawing shows it too). The first step and the last
// (done reaching total) are always drawn.
class StatusDlgProgress : public ReportProgress {
public:
    void Open() override;
    void Show(qint32 done, qint32 total) override;
    void Close() override;

    static constexpr qint64 kLeastMsBetweenDrawings = 33;

    // The whole per cent of done of total, 0 to 100.
    static int WholePercent(qint32 done, qint32 total);

private:
    QElapsedTimer sinceDrawn_;   // invalid until the first step is drawn
    int drawnPercent_ = -1;      // of the last step drawn
};

// The one instance the registration installs.
StatusDlgProgress& StatusWindowProgress();

} // namespace reports
