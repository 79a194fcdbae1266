#include "core/Formatting.h"

#include "core/AngleMath.h"
#include "core/NumberReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>

namespace core {

namespace {

// Steps 1 to 4 shared by both splitters.
SplitResult SplitCommon(double SplitAngle)
{
    SplitResult r;
    r.SplitWholeDegrees = std::floor(SplitAngle);
    r.SignOrAspect = ToInt(std::floor(r.SplitWholeDegrees / 30.0) + 1.0);
    const double q = r.SplitWholeDegrees / 30.0;
    const double f = q - std::floor(q);
    r.SplitDegrees = ToInt(std::floor(RoundTo2(f * 30.0)));
    r.SplitSeconds = (SplitAngle - r.SplitWholeDegrees) * 60.0;
    return r;
}

// |value| rounded to `decimals` decimals by the module's rule, as digits
// without the point: the integer digits (at least one, "0" for values
// below 1, leading zeros possible) and exactly `decimals` decimals. The
// digits stand in a buffer on the stack; only a very long text (hundreds
// of decimals) takes one from the heap.
class RoundedDigits {
public:
    RoundedDigits(double value, int decimals)
    {
        char text[400];
        const auto res = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::fixed);
        const char* end = res.ec == std::errc() ? res.ptr : text;
        const char* point = std::find(static_cast<const char*>(text), end, '.');
        const char* frac = point == end ? end : point + 1;
        const qsizetype intCount = point == text ? 1 : point - text;
        const qsizetype needed = 1 + intCount + decimals;   // room for a carry in front
        if (needed > static_cast<qsizetype>(sizeof small_)) {
            large_ = std::make_unique<char[]>(static_cast<size_t>(needed));
            digits_ = large_.get();
        }
        char* to = digits_ + 1;
        if (point == text)
            *to++ = '0';
        to = std::copy(static_cast<const char*>(text), point, to);
        const qsizetype available = end - frac;
        const qsizetype kept = std::min<qsizetype>(available, decimals);
        to = std::copy(frac, frac + kept, to);
        to = std::fill_n(to, decimals - kept, '0');
        first_ = digits_ + 1;
        intLen_ = intCount;
        fracLen_ = decimals;
        if (available > decimals && frac[decimals] >= '5') {
            char* k = to - 1;
            for (; k >= first_ && *k == '9'; --k)
                *k = '0';
            if (k >= first_) {
                ++*k;
            } else {
                *--first_ = '1';
                ++intLen_;
            }
        }
        nonZero_ = std::any_of(static_cast<const char*>(first_), static_cast<const char*>(to),
                               [](char c) { return c != '0'; });
    }
    std::string_view Integer() const { return {first_, static_cast<size_t>(intLen_)}; }
    std::string_view Fraction() const { return {first_ + intLen_, static_cast<size_t>(fracLen_)}; }
    // Keeps the first n decimals (n not more than there are).
    void KeepDecimals(qsizetype n) { fracLen_ = n; }
    // Whether any digit is not zero.
    bool NonZero() const { return nonZero_; }

private:
    char small_[128];
    std::unique_ptr<char[]> large_;
    char* digits_ = small_;
    char* first_ = nullptr;
    qsizetype intLen_ = 0;
    qsizetype fracLen_ = 0;
    bool nonZero_ = false;
};

// Appends the number: the sign, the integer digits without their leading
// zeros and then with as many as the minimum asks for, the point and the
// decimals (no point without decimals).
void AppendRounded(QString& out, bool negative, std::string_view intPart, std::string_view fracPart,
                   int minIntegerDigits)
{
    const size_t firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string_view::npos ? std::string_view() : intPart.substr(firstNonZero);
    const qsizetype zeros = std::max<qsizetype>(0, minIntegerDigits - static_cast<qsizetype>(intPart.size()));
    const qsizetype length = (negative ? 1 : 0) + zeros + static_cast<qsizetype>(intPart.size()) +
                             (fracPart.empty() ? 0 : 1 + static_cast<qsizetype>(fracPart.size()));
    const qsizetype at = out.size();
    out.resize(at + length);
    QChar* to = out.data() + at;
    if (negative)
        *to++ = QLatin1Char('-');
    to = std::fill_n(to, zeros, QLatin1Char('0'));
    for (const char c : intPart)
        *to++ = QLatin1Char(c);
    if (!fracPart.empty()) {
        *to++ = QLatin1Char('.');
        for (const char c : fracPart)
            *to++ = QLatin1Char(c);
    }
}

// The usual case of AppendFixed without the decimal text: up to four
// decimals of a value whose scaled magnitude x (|value| times 10 to the
// decimals) is below 1e8 and not within a millionth of a half. x then
// differs from the scaled shortest text by less than 3e-8, so both lie on
// the same side of the half and round to the same last digit (near a
// whole number they may lie on either side of it, and both round to it).
// Returns false, appending nothing, for every other value.
bool AppendFixedQuickly(QString& out, double value, int decimals, int minIntegerDigits)
{
    static constexpr double kScale[] = {1, 10, 100, 1000, 10000};
    if (decimals < 0 || decimals > 4)
        return false;
    const double x = std::fabs(value) * kScale[decimals];
    if (!(x < 1e8))
        return false;
    const double whole = std::floor(x);
    const double rest = x - whole;
    if (std::fabs(rest - 0.5) < 1e-6)
        return false;
    std::uint32_t n = static_cast<std::uint32_t>(whole) + (rest > 0.5 ? 1 : 0);
    const bool negative = n != 0 && value < 0;
    // The digits of n, the last first, at least one beyond the decimals.
    char digits[16];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    while (count <= decimals)
        digits[count++] = '0';
    int integerDigits = count - decimals;
    if (integerDigits == 1 && digits[count - 1] == '0')
        integerDigits = 0;   // "0" before the point is a leading zero
    const int zeros = std::max(0, minIntegerDigits - integerDigits);
    const qsizetype length = (negative ? 1 : 0) + zeros + integerDigits + (decimals > 0 ? 1 + decimals : 0);
    const qsizetype at = out.size();
    out.resize(at + length);
    QChar* to = out.data() + at;
    if (negative)
        *to++ = QLatin1Char('-');
    to = std::fill_n(to, zeros, QLatin1Char('0'));
    for (int k = decimals + integerDigits - 1; k >= decimals; --k)
        *to++ = QLatin1Char(digits[k]);
    if (decimals > 0) {
        *to++ = QLatin1Char('.');
        for (int k = decimals - 1; k >= 0; --k)
            *to++ = QLatin1Char(digits[k]);
    }
    return true;
}

// Appends "00"-pattern digits (see TwoDigits), the usual 0 to 99 without
// a text of their own.
void AppendTwoDigits(QString& out, int value)
{
    if (value >= 0 && value < 100) {
        out.append(QLatin1Char(static_cast<char>('0' + value / 10)));
        out.append(QLatin1Char(static_cast<char>('0' + value % 10)));
        return;
    }
    out.append(TwoDigits(value));
}

// The abbreviation of SignAbbreviation, without a text of its own.
QStringView SignAbbreviationView(int s, const QString& signAbbrevText)
{
    if (s < 1)
        return {};
    const qsizetype start = 3 * static_cast<qsizetype>(s) - 3;
    if (start >= signAbbrevText.size())
        return {};
    return QStringView(signAbbrevText).mid(start, 3);
}

// n blanks and then the text, in one allocation.
QString BlanksBefore(int n, const QString& text)
{
    if (n <= 0)
        return text;
    QString out(n + text.size(), Qt::Uninitialized);
    std::fill_n(out.data(), n, QLatin1Char(' '));
    std::copy_n(text.constData(), text.size(), out.data() + n);
    return out;
}

} // namespace

QString DefaultSignAbbrevText()
{
    return QStringLiteral("ARITAUGEMCANLEOVIRLIBSCOSAGCPRAQUPIS");
}

QString SignAbbreviation(int s, const QString& signAbbrevText)
{
    return SignAbbreviationView(s, signAbbrevText).toString();
}

SplitResult SplitDegreesRounded(double SplitAngle)
{
    SplitResult r = SplitCommon(SplitAngle);
    r.SplitMinutes = ToInt(std::floor(r.SplitSeconds + 0.5));
    if (r.SplitMinutes >= 60)
        r.SplitMinutes = 59;   // capped: no carry into the degree or the sign
    return r;
}

SplitResult SplitDegreesDms(double SplitAngle)
{
    SplitResult r = SplitCommon(SplitAngle);
    const double exactMinutes = r.SplitSeconds;
    r.SplitMinutes = ToInt(std::floor(exactMinutes));
    r.SplitSeconds = std::floor((exactMinutes - std::floor(exactMinutes)) * 60.0);
    return r;
}

QString TwoDigits(int value)
{
    const QString digits = QString::number(std::abs(static_cast<long long>(value)))
                               .rightJustified(2, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

QString SignPositionText(double SplitAngle, const QString& signAbbrevText)
{
    QString line;
    AppendSignPosition(line, SplitAngle, signAbbrevText);
    return line;
}

QString SignPositionDmsText(double SplitAngle, const QString& signAbbrevText)
{
    QString line;
    AppendSignPositionDms(line, SplitAngle, signAbbrevText);
    return line;
}

SplitResult AppendSignPosition(QString& OutputLine, double SplitAngle, const QString& signAbbrevText)
{
    const SplitResult r = SplitDegreesRounded(SplitAngle);
    OutputLine.reserve(OutputLine.size() + 9);
    AppendTwoDigits(OutputLine, r.SplitDegrees);
    OutputLine.append(QLatin1Char(' ')).append(SignAbbreviationView(r.SignOrAspect, signAbbrevText));
    OutputLine.append(QLatin1Char(' '));
    AppendTwoDigits(OutputLine, r.SplitMinutes);
    return r;
}

SplitResult AppendSignPositionDms(QString& OutputLine, double SplitAngle, const QString& signAbbrevText)
{
    const SplitResult r = SplitDegreesDms(SplitAngle);
    OutputLine += TwoDigits(r.SplitDegrees) + QLatin1Char(' ')
        + SignAbbreviation(r.SignOrAspect, signAbbrevText) + QLatin1Char(' ')
        + TwoDigits(r.SplitMinutes) + QLatin1String("m ")
        + TwoDigits(ToInt(r.SplitSeconds)) + QLatin1Char('s');
    return r;
}

QString FormatCoordinate(double value, const QString& directionWord)
{
    QString text = FormatFixed(std::fabs(value), 2);
    const QString letter = directionWord.left(1).toLower();
    qsizetype at = text.indexOf(QLatin1Char('.'));
    if (at < 0)
        at = text.indexOf(QLatin1Char(','));
    if (at >= 0)
        text.replace(at, 1, letter);
    return text;
}

QString PadToWidth2(const QString& text)
{
    const double v = ReadNumber(text, NumberRule::Leading);
    return v < 10 ? BlanksBefore(1, text) : text;
}

QString PadToWidth3(const QString& text)
{
    const double v = ReadNumber(text, NumberRule::Leading);
    if (v < 10)
        return BlanksBefore(2, text);
    if (v < 100)
        return BlanksBefore(1, text);
    return text;
}

QString PadToWidth3Signed(const QString& text)
{
    const double v = ReadNumber(text, NumberRule::Leading);
    int n;
    if (text.startsWith(QLatin1String("-0,")))
        n = 1;
    else if (v >= 10)
        n = 1;
    else if (v >= 0)
        n = 2;
    else if (v > -10)
        n = 1;
    else
        n = 0;
    return BlanksBefore(n, text);
}

QString PadToWidth4Signed(const QString& text)
{
    const double v = ReadNumber(text, NumberRule::Leading);
    int n;
    if (text.startsWith(QLatin1String("-0,")))
        n = 2;
    else if (v >= 100)
        n = 1;
    else if (v >= 10)
        n = 2;
    else if (v >= 0)
        n = 3;
    else if (v > -10)
        n = 2;
    else if (v > -100)
        n = 1;
    else
        n = 0;
    return BlanksBefore(n, text);
}

void AppendFixed(QString& out, double value, int decimals, int minIntegerDigits)
{
    if (!std::isfinite(value)) {
        out.append(QString::number(value));
        return;
    }
    if (decimals < 0)
        decimals = 0;
    if (AppendFixedQuickly(out, value, decimals, minIntegerDigits))
        return;
    const RoundedDigits digits(value, decimals);
    AppendRounded(out, digits.NonZero() && value < 0, digits.Integer(), digits.Fraction(), minIntegerDigits);
}

QString FormatFixed(double value, int decimals, int minIntegerDigits)
{
    QString text;
    AppendFixed(text, value, decimals, minIntegerDigits);
    return text;
}

QString FormatNumberPattern(double value, const QString& pattern)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const qsizetype intEnd = point < 0 ? pattern.size() : point;
    const qsizetype firstZero = pattern.indexOf(QLatin1Char('0'));
    const int minIntegerDigits = firstZero < 0 || firstZero >= intEnd ? 0 : static_cast<int>(intEnd - firstZero);
    int maxDecimals = 0;
    int minDecimals = 0;
    for (qsizetype i = point < 0 ? pattern.size() : point + 1; i < pattern.size(); ++i) {
        if (pattern[i] == QLatin1Char('0') || pattern[i] == QLatin1Char('#'))
            ++maxDecimals;
        if (pattern[i] == QLatin1Char('0'))
            minDecimals = maxDecimals;
    }

    RoundedDigits digits(value, maxDecimals);
    qsizetype decimals = maxDecimals;
    while (decimals > minDecimals && digits.Fraction()[static_cast<size_t>(decimals - 1)] == '0')
        --decimals;
    digits.KeepDecimals(decimals);
    QString text;
    AppendRounded(text, digits.NonZero() && value < 0, digits.Integer(), digits.Fraction(), minIntegerDigits);
    if (text.isEmpty())
        text = QStringLiteral("0");   // a zero under an all-"#" pattern
    return text;
}

} // namespace core
