// The transit paragraph files (*_TR.TXT and RETRO.TXT): any bytes read
// without harm, and a keyed paragraph is found or not, whichever rule for
// empty lines applies. The cache the listings and the report ask answers
// every key as a scan from the top of the file does.
#include "FuzzSupport.h"
#include "reports/TransitReport.h"

#include <QList>
#include <cstdio>

namespace {

QString Shown(const std::optional<QStringList>& paragraph)
{
    return paragraph ? QStringLiteral("[%1]").arg(paragraph->join(QLatin1Char('|'))) : QStringLiteral("none");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Init();
    fuzzing::WriteInput(QStringLiteral("SUN_TR.TXT"), data, size);
    fuzzing::WriteInput(QStringLiteral("RETRO.TXT"), data, size);
    const auto lines = reports::ReadProgramParagraphFile(QStringLiteral("SUN_TR.TXT"));
    fuzzing::Check(lines.has_value(), "the paragraph file reads");

    // Keys as the listings make them, and keys taken from the file's own
    // lines, as written, in capitals, and with blanks before them.
    QStringList keys = {reports::RetrogradeKey(QStringLiteral("Mars")),
                        reports::TransitAspectKey(QStringLiteral("Sun"), QStringLiteral("Conjunct"),
                                                  QStringLiteral("Moon")),
                        QStringLiteral("*"), QString()};
    int taken = 0;
    for (qsizetype i = 0; i < lines->size() && taken < 6; ++i) {
        const QString& line = lines->at(i);
        if (line.isEmpty())
            continue;
        keys << line.trimmed() << line.toUpper() << QStringLiteral("  ") + line;
        ++taken;
    }

    reports::CachedTransitParagraphs cache;
    for (const QString& file : {QStringLiteral("SUN_TR.TXT"), QStringLiteral("RETRO.TXT")}) {
        const bool tenEmptyLinesEnd = reports::StopsAtTenEmptyLines(file);
        for (const QString& key : keys) {
            const auto scanned = reports::ScanParagraph(*lines, key, tenEmptyLinesEnd);
            const auto cached = cache.Paragraph(file, key);
            if (scanned != cached)
                std::fprintf(stderr, "%s key \"%s\": scan %s, cache %s\n", qPrintable(file), qPrintable(key),
                             qPrintable(Shown(scanned)), qPrintable(Shown(cached)));
            fuzzing::Check(scanned == cached, "the cache answers as a scan of the file");
        }
    }
    fuzzing::Check(!cache.Paragraph(QStringLiteral("MAR_TR.TXT"), keys.first()).has_value(),
                   "a missing file has no paragraph");
    return 0;
}
