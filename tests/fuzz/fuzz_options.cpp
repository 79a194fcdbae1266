// The options file OPTIONS.OPT (and its master copy OPTIONS.MST, read when
// the options file cannot be): any bytes load without harm, every option
// ends within the values it allows (a value outside is replaced and told,
// in one box).
#include "FuzzSupport.h"
#include "core/Config.h"
#include "core/OptionReaders.h"
#include "platform/MessageBox.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Init();
    fuzzing::WriteInput(QStringLiteral("OPTIONS.OPT"), data, size);
    core::ResetConfig();
    platform::MessageCapture boxes;
    core::LoadOptions();
    core::SetCaptionPrefix();
    for (float v : core::Config().OptionValue)
        fuzzing::Check(!std::isnan(v), "an option is a number");
    for (int k = 1; k <= core::kLastOption; ++k)
        fuzzing::Check(core::OptionValueAllowed(k, core::Option(k)), "every option is within its range");
    fuzzing::Check(boxes.messages.size() <= 1, "what is out of range is told in one box");
    return 0;
}
