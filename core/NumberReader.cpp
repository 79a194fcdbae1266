#include "core/NumberReader.h"

#include <QLocale>

#include <limits>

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
    double r = QLocale::c().toDouble(digits, &ok);
    if (!ok) {
        // Too many digits for a double: a huge whole part stands for the
        // largest value, a tiny fraction for 0.
        const bool negative = digits.startsWith(QLatin1Char('-'));
        const QString whole = digits.section(QLatin1Char('.'), 0, 0).remove(QLatin1Char('-'));
        qsizetype firstNonZero = 0;
        while (firstNonZero < whole.size() && whole[firstNonZero] == QLatin1Char('0'))
            ++firstNonZero;
        if (whole.size() - firstNonZero <= std::numeric_limits<double>::max_exponent10)
            return 0.0;
        r = std::numeric_limits<double>::max();
        return negative ? -r : r;
    }
    return r == 0.0 ? 0.0 : r;   // never a negative zero
}

} // namespace core
