#include "core/Formatting.h"

#include "core/AngleMath.h"
#include "core/NumberReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <QVarLengthArray>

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

// The digits of |value| rounded to `decimals` decimals by the module's
// rule (its shortest exact decimal digits, rounded half up at the last one
// kept), without a point: a zero kept for a carry, the integer digits
// ("0" for values below 1), then exactly `decimals` fraction digits.
// Returns whether any digit is not zero. Nothing is allocated for the
// digits of any double at the few decimals the program asks for: this runs
// for every number of every listing.
using DigitBuffer = QVarLengthArray<char, 512>;

bool RoundDecimal(double value, int decimals, DigitBuffer& digits)
{
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
    const char* end = res.ec == std::errc() ? res.ptr : buf;
    const char* point = std::find(static_cast<const char*>(buf), end, '.');
    digits.clear();
    digits.append('0');
    if (point == buf)
        digits.append('0');
    else
        digits.append(buf, point - buf);
    const char* frac = point == end ? end : point + 1;
    const qsizetype fracLength = end - frac;
    const qsizetype kept = std::min<qsizetype>(fracLength, decimals);
    digits.append(frac, kept);
    for (qsizetype k = kept; k < decimals; ++k)
        digits.append('0');
    if (fracLength > decimals && frac[decimals] >= '5') {
        qsizetype k = digits.size() - 1;
        for (; digits[k] == '9'; --k)
            digits[k] = '0';
        ++digits[k];   // the carry's zero stops it at the latest
    }
    return std::any_of(digits.cbegin(), digits.cend(), [](char c) { return c != '0'; });
}

// The text of the digits: leading zeros off, then as many as the minimum
// asks for; the point and `fracDigits` of the fraction's digits (the
// buffer's last `decimals` are the fraction).
QString Assemble(bool negative, const DigitBuffer& digits, int decimals, qsizetype fracDigits, int minIntegerDigits)
{
    const qsizetype intEnd = digits.size() - decimals;
    qsizetype first = 0;
    while (first < intEnd && digits[first] == '0')
        ++first;
    const qsizetype intLength = intEnd - first;
    const qsizetype pad = std::max<qsizetype>(0, minIntegerDigits - intLength);
    const qsizetype size = (negative ? 1 : 0) + pad + intLength + (fracDigits > 0 ? 1 + fracDigits : 0);
    QString out(size, Qt::Uninitialized);
    QChar* at = out.data();
    if (negative)
        *at++ = QLatin1Char('-');
    for (qsizetype k = 0; k < pad; ++k)
        *at++ = QLatin1Char('0');
    for (qsizetype k = first; k < intEnd; ++k)
        *at++ = QLatin1Char(digits[k]);
    if (fracDigits > 0) {
        *at++ = QLatin1Char('.');
        for (qsizetype k = 0; k < fracDigits; ++k)
            *at++ = QLatin1Char(digits[intEnd + k]);
    }
    return out;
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
    if (s < 1)
        return QString();
    const qsizetype start = 3 * static_cast<qsizetype>(s) - 3;
    if (start >= signAbbrevText.size())
        return QString();
    return signAbbrevText.mid(start, 3);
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
    OutputLine += TwoDigits(r.SplitDegrees) + QLatin1Char(' ')
        + SignAbbreviation(r.SignOrAspect, signAbbrevText) + QLatin1Char(' ')
        + TwoDigits(r.SplitMinutes);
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

QString FormatFixed(double value, int decimals, int minIntegerDigits)
{
    if (!std::isfinite(value))
        return QString::number(value);
    if (decimals < 0)
        decimals = 0;
    DigitBuffer digits;
    const bool nonZero = RoundDecimal(value, decimals, digits);
    return Assemble(nonZero && value < 0, digits, decimals, decimals, minIntegerDigits);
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

    DigitBuffer digits;
    const bool nonZero = RoundDecimal(value, maxDecimals, digits);
    qsizetype fracDigits = maxDecimals;
    while (fracDigits > minDecimals && digits[digits.size() - maxDecimals + fracDigits - 1] == '0')
        --fracDigits;
    QString text = Assemble(nonZero && value < 0, digits, maxDecimals, fracDigits, minIntegerDigits);
    if (text.isEmpty())
        text = QStringLiteral("0");   // a zero under an all-"#" pattern
    return text;
}

} // namespace core
