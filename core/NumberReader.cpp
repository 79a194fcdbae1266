#include "core/NumberReader.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace core {

double ReadNumber(QStringView text, NumberRule rule)
{
    return ReadNumberIfAny(text, rule).value_or(0.0);
}

std::optional<double> ReadNumberIfAny(QStringView text, NumberRule rule)
{
    const bool skipBlanks = rule == NumberRule::SkipInnerBlanks;
    auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype i = 0;
    const qsizetype n = text.size();
    const QChar* at = text.data();
    while (i < n && isBlank(at[i]))
        ++i;
    // The characters of the number, in a buffer that needs no allocation
    // for the numbers of the files and boxes (a long run of digits grows it).
    std::string digits;
    if (i < n && (at[i] == QLatin1Char('-') || at[i] == QLatin1Char('+'))) {
        if (at[i] == QLatin1Char('-'))
            digits += '-';
        ++i;
    }
    bool seenPoint = false;
    bool seenDigit = false;
    for (; i < n; ++i) {
        const QChar c = at[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits += static_cast<char>(c.unicode());
            seenDigit = true;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            digits += '.';
            seenPoint = true;
        } else if (skipBlanks && isBlank(c)) {
            continue;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    if (digits.back() == '.')
        digits.pop_back();
    const bool negative = !digits.empty() && digits.front() == '-';
    const char* first = digits.data() + (negative ? 1 : 0);
    const char* last = digits.data() + digits.size();
    double r = 0;
    const auto [end, ec] = std::from_chars(first, last, r, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Too many digits for a double: a huge whole part stands for the
        // largest value, a tiny fraction for 0.
        const std::string whole(first, static_cast<size_t>(std::find(first, last, '.') - first));
        size_t firstNonZero = 0;
        while (firstNonZero < whole.size() && whole[firstNonZero] == '0')
            ++firstNonZero;
        if (whole.size() - firstNonZero <= static_cast<size_t>(std::numeric_limits<double>::max_exponent10))
            return 0.0;
        r = std::numeric_limits<double>::max();
        return negative ? -r : r;
    }
    if (ec != std::errc() || end != last)
        return 0.0;
    if (negative)
        r = -r;
    return r == 0.0 ? 0.0 : r;   // never a negative zero
}

} // namespace core
