// Help texts (*.HLP): any bytes become a page of the Data window's buffer
// without harm.
#include "FuzzSupport.h"
#include "pages/PageState.h"
#include "pages/HelpTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Init();
    fuzzing::WriteInput(QStringLiteral("NAMES.HLP"), data, size);
    pages::EmptyDataBuffers();   // the Data window's buffer keeps every page of a session
    fuzzing::Check(pages::ShowHelpFile(QStringLiteral("\\NAMES.HLP")), "the help file reads");
    return 0;
}
