#pragma once
// The report progress shown in the "% Completed" window StatusDlg.
#include "reports/ReportProgress.h"

namespace reports {

class StatusDlgProgress : public ReportProgress {
public:
    void Open() override;
    void Show(qint32 done, qint32 total) override;
    void Close() override;
};

// The one instance the registration installs.
StatusDlgProgress& StatusWindowProgress();

} // namespace reports
