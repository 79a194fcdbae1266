#pragma once
// The report progress shown in the "% Completed" window StatusDlg.
#include "reports/ReportProgress.h"

#include <QElapsedTimer>

namespace reports {

// The bar is drawn at most about 30 times a second: a step that comes
// sooner after the last drawn one is left for the next (the bar only
// grows, so the next drawing shows it too). The first step and the last
// (done reaching total) are always drawn.
class StatusDlgProgress : public ReportProgress {
public:
    void Open() override;
    void Show(qint32 done, qint32 total) override;
    void Close() override;

    static constexpr qint64 kLeastMsBetweenDrawings = 33;

private:
    QElapsedTimer sinceDrawn_;   // invalid until the first step is drawn
};

// The one instance the registration installs.
StatusDlgProgress& StatusWindowProgress();

} // namespace reports
