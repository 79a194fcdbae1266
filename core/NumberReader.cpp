#include "core/NumberReader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace core {

double ReadNumber(QStringView text, NumberRule rule)
{
    return ReadNumberIfAny(text, rule).value_or(0.0);
}

namespace {

// The usual number of a box or a file, read without the general path:
// blanks, a sign, at most 15 digits with at most one point among them, and
// then the end of the text or a character that cannot continue a number.
// Its digits make a whole number below 2^53 and its decimals a power of
// ten below 10^22, both exact as doubles, so their quotient is the
// correctly rounded value, as the general path reads it. Nothing for every
// other text.
std::optional<std::optional<double>> ReadShortNumber(QStringView text)
{
    const qsizetype n = text.size();
    const QChar* at = text.data();
    qsizetype i = 0;
    while (i < n && (at[i] == QLatin1Char(' ') || at[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < n && (at[i] == QLatin1Char('-') || at[i] == QLatin1Char('+'))) {
        negative = at[i] == QLatin1Char('-');
        ++i;
    }
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                         1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::uint64_t digits = 0;
    int count = 0;
    int decimals = 0;
    bool seenPoint = false;
    for (; i < n; ++i) {
        const char16_t c = at[i].unicode();
        if (c >= u'0' && c <= u'9') {
            if (++count > 15)
                return std::nullopt;
            digits = digits * 10 + static_cast<std::uint64_t>(c - u'0');
            if (seenPoint)
                ++decimals;
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else if (c == u' ' || c == u'\t') {
            return std::nullopt;   // blanks inside are the rule's to decide
        } else {
            break;
        }
    }
    if (count == 0)
        return std::optional<double>();
    const double v = static_cast<double>(digits) / kPowers[decimals];
    return std::optional<double>(negative && v != 0.0 ? -v : v);
}

} // namespace

std::optional<double> ReadNumberIfAny(QStringView text, NumberRule rule)
{
    if (const auto quick = ReadShortNumber(text))
        return *quick;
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
