#pragma once
// The feedback of a long report run: the "% Completed" window, opened with
// an empty bar, filled as the run goes and unloaded at its end. The report
// windows' registration puts the real window behind it; tests record it.
#include <QtGlobal>

namespace reports {

class ReportProgress {
public:
    virtual ~ReportProgress() = default;
    // Loads the progress window and clears its bar.
    virtual void Open() = 0;
    // The bar at done of total.
    virtual void Show(qint32 done, qint32 total) = 0;
    // Unloads the window.
    virtual void Close() = 0;
};

// The progress in use; one that does nothing when none is set.
ReportProgress& Progress();
void SetReportProgress(ReportProgress* progress);   // nullptr: none

} // namespace reports
