// PERSONAL.NAM, the lines printed on reports, wheels and the dial: any
// bytes load without harm.
#include "FuzzSupport.h"
#include "reports/ReportStore.h"
#include "reports/ReportsState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Init();
    fuzzing::WriteInput(QStringLiteral("PERSONAL.NAM"), data, size);
    reports::ResetReportsState();
    reports::LoadPersonalNameLines();
    return 0;
}
