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
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void StatusDlgProgress::Show(qint32 done, qint32 total)
{
    const bool last = done >= total;
    if (!last && sinceDrawn_.isValid() && sinceDrawn_.elapsed() < kLeastMsBetweenDrawings)
        return;
    core::ShowProgress(done, total);
    sinceDrawn_.start();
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
