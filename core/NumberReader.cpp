#include "core/NumberReader.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace core {

double ReadNumber(const QString& text, NumberRule rule)
{
    const bool skipBlanks = rule == NumberRule::SkipInnerBlanks;
    auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    // The number's characters as the C locale writes them: a sign, digits
    // and one point.
    std::string digits;
    digits.reserve(static_cast<size_t>(n - i) + 2);
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    bool seenPoint = false;
    bool seenDigit = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits += static_cast<char>(c.unicode());
            seenDigit = true;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            if (!seenDigit)
                digits += '0';   // ".5" reads as "0.5"
            digits += '.';
            seenPoint = true;
        } else if (skipBlanks && isBlank(c)) {
            continue;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0.0;
    if (digits.back() == '.')
        digits.pop_back();
    double r = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), r);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        // Too many digits for a double: a huge whole part stands for the
        // largest value, a tiny fraction for 0.
        const size_t point = std::min(digits.find('.'), digits.size());
        const size_t firstNonZero = std::min(digits.find_first_not_of('0'), point);
        if (point - firstNonZero <= static_cast<size_t>(std::numeric_limits<double>::max_exponent10))
            return 0.0;
        r = std::numeric_limits<double>::max();
    }
    if (negative)
        r = -r;
    return r == 0.0 ? 0.0 : r;   // never a negative zero
}

} // namespace core
