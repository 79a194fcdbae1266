// The interpretation and keyword texts (Sun.TXT, SIGN_ARI.TXT, LIB.TXT,
// ...): any bytes go whole or by keyed section into the report store and
// onto the Data page without harm, also through the meanings window's
// buttons and the keyword window's Sign, House and Planet buttons.
#include "FuzzSupport.h"
#include "pages/DataPage.h"
#include "pages/PageState.h"
#include "reports/ReportStore.h"
#include "reports/ReportsState.h"
#include "reports/Meanings.h"
#include "reports/TextReaders.h"
#include "reports/windows/KEY_WORD.h"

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

    // The windows' buttons, at the selections their windows open with.
    pages::EmptyDataBuffers();
    for (auto button : {reports::MeaningsButton::RisingSign, reports::MeaningsButton::PlanetHouse,
                        reports::MeaningsButton::PlanetInSign, reports::MeaningsButton::Aspects}) {
        const reports::MeaningsLookup look = reports::MeaningsSection(button);
        if (!look.file.isEmpty())
            fuzzing::WriteInput(look.file, data, size);
        reports::RunMeaningsButton(button);
    }
    reports::Reports().SelectedPlanet = 4;
    for (const QString& file : {reports::KeywordSignFile(), reports::KeywordHouseFile(), reports::KeywordPlanetFile()}) {
        fuzzing::WriteInput(file, data, size);
        reports::ShowKeywordFile(file);
    }
    pages::EmptyDataBuffers();
    return 0;
}
