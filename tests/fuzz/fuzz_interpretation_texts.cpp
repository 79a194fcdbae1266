// The interpretation and keyword texts (Sun.TXT, SIGN_ARI.TXT, ...): any
// bytes go whole or by keyed section into the report store and onto the
// Data page without harm.
#include "FuzzSupport.h"
#include "pages/DataPage.h"
#include "pages/PageState.h"
#include "reports/ReportStore.h"
#include "reports/ReportsState.h"
#include "reports/TextReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Init();
    const QString path = fuzzing::WriteInput(QStringLiteral("Sun.TXT"), data, size);
    reports::ResetReportsState();
    reports::ClearReportBuffer();
    reports::AppendTextFileToReport(path);
    for (const char* key : {"SUN in", "Aries", "*", ""})
        reports::AppendKeyedSectionToReport(QString::fromLatin1(key), path);
    (void)reports::ReportPageText();
    reports::Reports().TextFilePath = path;
    reports::Reports().TextSectionKey = QStringLiteral("SUN in");
    pages::EmptyDataBuffers();   // the Data window's buffer keeps every page of a session
    pages::BeginDataPage();
    reports::AppendTextFileToDataPage();
    reports::AppendKeyedSectionToDataPage();
    reports::ClearReportBuffer();
    return 0;
}
