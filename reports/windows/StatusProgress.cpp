/*
 * Draws a report's progress in the status window, from Open through the Show steps to Close. Open
 * resets the timer and the last per cent, as one instance serves every run.
 */
#include "reports/windows/StatusProgress.h"

#include "core/windows/StatusDlg.h"
#include "platform/WindowRegistry.h"

#include <QCoreApplication>

namespace reports {

void StatusDlgProgress::Open()
{
    StatusDlg* dlg = platform::Form<StatusDlg>();
    dlg->Picture2->Cls();
    dlg->repaint();
    sinceDrawn_.invalidate();
    drawnPercent_ = -1;
    // Lets the window paint while clicks and keys wait.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int StatusDlgProgress::WholePercent(qint32 done, qint32 total)
{
    if (total <= 0 || done >= total)
        return 100;
    if (done <= 0)
        return 0;
    // Computed in 64 bits, since done * 100 overflows qint32 above 21,474,836. The result is cut,
    // not rounded: 2 of 3 gives 66.
    return static_cast<int>(qint64(done) * 100 / total);
}

void StatusDlgProgress::Show(qint32 done, qint32 total)
{
    const bool last = done >= total;
    const int percent = WholePercent(done, total);
    if (!last && sinceDrawn_.isValid() &&
        (percent == drawnPercent_ || sinceDrawn_.elapsed() < kLeastMsBetweenDrawings))
        return;
    core::ShowProgress(done, total);
    sinceDrawn_.start();
    drawnPercent_ = percent;
}

void StatusDlgProgress::Close()
{
    platform::Unload(platform::FormName<StatusDlg>());
}

StatusDlgProgress& StatusWindowProgress()
{
    static StatusDlgProgress progress;
    return progress;
}

} // namespace reports
