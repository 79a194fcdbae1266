#include "core/NumberReader.h"

#include <QLocale>

namespace core {

double ReadNumber(const QString& text, NumberRule rule)
{
    const bool skipBlanks = rule == NumberRule::SkipInnerBlanks;
    auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    QString digits;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        if (text[i] == QLatin1Char('-'))
            digits += QLatin1Char('-');
        ++i;
    }
    bool seenPoint = false;
    bool seenDigit = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits += c;
            seenDigit = true;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            digits += c;
            seenPoint = true;
        } else if (skipBlanks && isBlank(c)) {
            continue;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0.0;
    if (digits.endsWith(QLatin1Char('.')))
        digits.chop(1);
    if (digits.startsWith(QLatin1String("-.")) || digits.startsWith(QLatin1Char('.')))
        digits.insert(digits.indexOf(QLatin1Char('.')), QLatin1Char('0'));
    bool ok = false;
    const double r = QLocale::c().toDouble(digits, &ok);
    if (!ok)
        return 0.0;
    return r == 0.0 ? 0.0 : r;   // never a negative zero
}

} // namespace core
