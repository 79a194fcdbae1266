// The tips file TIPOFDAY.TXT: any bytes load into the tip window, whose
// buttons then go through every tip, without harm.
#include "FuzzSupport.h"
#include "core/windows/TipOfTheDay.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Init(true);
    static frmTip* tips = new frmTip;   // one window for the whole run
    const QString path = fuzzing::WriteInput(QStringLiteral("TIPOFDAY.TXT"), data, size);
    fuzzing::Check(tips->LoadTips(path), "the tips file reads");
    for (int i = 0; i < 3; ++i)
        tips->cmdNextTip_Click();
    for (int i = 0; i < 5; ++i)
        tips->Command1_Click();
    return 0;
}
