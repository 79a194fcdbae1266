// The one number reader, under both of its rules: any text gives a finite
// number and never a negative zero.
#include "FuzzSupport.h"
#include "core/NumberReader.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (core::NumberRule rule : {core::NumberRule::Leading, core::NumberRule::SkipInnerBlanks}) {
        const double v = core::ReadNumber(text, rule);
        fuzzing::Check(std::isfinite(v), "a finite number");
        fuzzing::Check(!(v == 0 && std::signbit(v)), "no negative zero");
    }
    return 0;
}
