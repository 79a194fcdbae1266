/*
 * Connects the report windows and commands to the rest of the program. It registers the window
 * types, publishes the report commands under service names, and gives the report code two hooks: a
 * way to reach the Report window and a receiver for progress. Until a receiver is set here,
 * progress goes to one that does nothing.
 */
#include "reports/Registration.h"

#include "platform/Services.h"
#include "platform/WindowRegistry.h"
#include "reports/NatalReport.h"
#include "reports/ReportProgress.h"
#include "reports/ReportStore.h"
#include "reports/ReportsState.h"
#include "reports/TransitReport.h"
#include "reports/windows/KEY_WORD.h"
#include "reports/windows/Keywords.h"
#include "reports/windows/MEANINGS.h"
#include "reports/windows/Report.h"
#include "reports/windows/StatusProgress.h"

namespace reports {

void RegisterReportWindowsAndServices()
{
    platform::RegisterForm<Report>();
    SetReportWindowAccess([](bool create) -> ReportView* {
        // With create false, an unloaded window gives null; mnuReportNatal_Click uses that to
        // choose between redrawing an open window and asking for a new one.
        if (!create && !platform::IsLoaded(platform::FormName<Report>()))
            return nullptr;
        return platform::Form<Report>();
    });
    // Only the address is kept, so the object must outlive the reports that use it.
    SetReportProgress(&StatusWindowProgress());
    platform::RegisterService(QStringLiteral("Kestrune.mnuReportNatal_Click"), mnuReportNatal_Click);
    platform::RegisterForm<MEANINGS>();
    platform::RegisterService(QStringLiteral("Kestrune.mnuDataMeaningsNatal_Click"), mnuDataMeaningsNatal_Click);
    platform::RegisterForm<Keywords>();
    platform::RegisterService(QStringLiteral("Kestrune.mnuKeywordsGeneral_Click"), mnuKeywordsGeneral_Click);
    platform::RegisterForm<KEY_WORD>();
    platform::RegisterService(QStringLiteral("Kestrune.mnuKeywordsSystem_Click"), mnuKeywordsSystem_Click);
    platform::RegisterService(QStringLiteral("ListTransitInterpretations"), ListTransitInterpretations);
    platform::RegisterService(QStringLiteral("Kestrune.mnuDataTransitInterps_Click"), mnuDataTransitInterps_Click);
    platform::RegisterService(QStringLiteral("Kestrune.mnuReportTransit_Click"), mnuReportTransit_Click);
    // New chart input and the keyword texts window: the next Save in the
    // Report window asks for a file.
    platform::RegisterService(QStringLiteral("ClearReportSavePath"), [] { Reports().ReportSaveFilePath.clear(); });
}

} // namespace reports
