// What the DOS atlas leaves behind (TSRTEMP.TXT: latitude, longitude and
// zone on lines 2, 3 and 5) and the atlas presence file acsatlas.ini: any
// bytes turn into the input boxes' texts or a refusal, without harm.
#include "FuzzSupport.h"
#include "core/AtlasLookup.h"
#include "core/NumberReader.h"
#include "platform/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Init();
    const QString path = fuzzing::WriteInput(QStringLiteral("TSRTEMP.TXT"), data, size);
    const auto lines = platform::ReadTextLines(path);
    fuzzing::Check(lines.has_value(), "the answer reads");
    const float zone = static_cast<float>(core::ReadNumber(lines->value(4), core::NumberRule::Leading));
    const core::AtlasPlaceFill f = core::AtlasAnswerToFill(lines->value(2), lines->value(1), zone);
    (void)f;
    fuzzing::WriteInput(QStringLiteral("acsatlas.ini"), data, size);
    (void)core::AtlasDataPathFromIni();
    return 0;
}
