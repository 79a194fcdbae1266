/*
 * Holds the receiver of report progress; while none is set, or null is set, a do-nothing one
 * stands in, so callers need no null test.
 */
#include "reports/ReportProgress.h"

namespace reports {
namespace {

class NoProgress : public ReportProgress {
public:
    void Open() override {}
    void Show(qint32, qint32) override {}
    void Close() override {}
};

NoProgress g_none;
ReportProgress* g_progress = nullptr;

} // namespace

ReportProgress& Progress()
{
    return g_progress ? *g_progress : g_none;
}

void SetReportProgress(ReportProgress* progress)
{
    g_progress = progress;
}

} // namespace reports
