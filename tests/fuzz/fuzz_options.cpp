// The options file OPTIONS.OPT (and its master copy OPTIONS.MST, read when
// the options file cannot be): any bytes load without harm.
#include "FuzzSupport.h"
#include "core/Config.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Init();
    fuzzing::WriteInput(QStringLiteral("OPTIONS.OPT"), data, size);
    core::ResetConfig();
    core::LoadOptions();
    core::SetCaptionPrefix();
    for (float v : core::Config().OptionValue)
        fuzzing::Check(!std::isnan(v), "an option is a number");
    return 0;
}
