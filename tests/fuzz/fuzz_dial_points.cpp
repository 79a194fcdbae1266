// The dial's point list OPTIONS_90.OPT: any bytes load without harm.
#include "FuzzSupport.h"
#include "core/Config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Init();
    fuzzing::WriteInput(QStringLiteral("OPTIONS_90.OPT"), data, size);
    core::ResetConfig();
    core::LoadDialPlanetList();
    return 0;
}
