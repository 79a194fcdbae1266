// The transit paragraph files (*_TR.TXT and the other paragraph texts): any
// bytes read without harm, and a keyed paragraph is found or not, whichever
// rule for empty lines applies.
#include "FuzzSupport.h"
#include "reports/TransitReport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Init();
    fuzzing::WriteInput(QStringLiteral("SUN_TR.TXT"), data, size);
    const auto lines = reports::ReadProgramParagraphFile(QStringLiteral("SUN_TR.TXT"));
    fuzzing::Check(lines.has_value(), "the paragraph file reads");
    for (const QString& key : {reports::RetrogradeKey(QStringLiteral("Mars")),
                               reports::TransitAspectKey(QStringLiteral("Sun"), QStringLiteral("Conjunct"),
                                                         QStringLiteral("Moon")),
                               QStringLiteral("*"), QString()}) {
        for (bool tenEmptyLinesEnd : {false, true})
            (void)reports::ScanParagraph(*lines, key, tenEmptyLinesEnd);
    }
    return 0;
}
