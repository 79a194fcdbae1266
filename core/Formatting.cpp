#include "core/Formatting.h"

#include "core/AngleMath.h"
#include "core/NumberReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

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

// Digits of |value| rounded to `decimals` decimals by the module's rule.
// intPart never empty ("0" for values below 1); fracPart has exactly
// `decimals` digits. Returns whether any digit is not zero.
bool RoundDecimal(double value, int decimals, std::string& intPart, std::string& fracPart)
{
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
    const char* end = res.ec == std::errc() ? res.ptr : buf;
    const char* point = std::find(static_cast<const char*>(buf), end, '.');
    intPart.assign(static_cast<const char*>(buf), point);
    if (intPart.empty())
        intPart = "0";
    std::string frac = point == end ? std::string() : std::string(point + 1, end);
    bool roundUp = false;
    if (static_cast<int>(frac.size()) > decimals) {
        roundUp = frac[static_cast<size_t>(decimals)] >= '5';
        frac.resize(static_cast<size_t>(decimals));
    }
    while (static_cast<int>(frac.size()) < decimals)
        frac.push_back('0');
    if (roundUp) {
        std::string digits = intPart + frac;
        int k = static_cast<int>(digits.size()) - 1;
        for (; k >= 0; --k) {
            if (digits[static_cast<size_t>(k)] == '9') {
                digits[static_cast<size_t>(k)] = '0';
            } else {
                ++digits[static_cast<size_t>(k)];
                break;
            }
        }
        if (k < 0)
            digits.insert(digits.begin(), '1');
        intPart = digits.substr(0, digits.size() - frac.size());
        frac = digits.substr(digits.size() - frac.size());
    }
    fracPart = frac;
    return intPart.find_first_not_of('0') != std::string::npos
        || fracPart.find_first_not_of('0') != std::string::npos;
}

QString Assemble(bool negative, std::string intPart, const std::string& fracPart, int minIntegerDigits)
{
    // Leading zeros off, then as many as the minimum asks for.
    const auto firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? std::string() : intPart.substr(firstNonZero);
    while (static_cast<int>(intPart.size()) < minIntegerDigits)
        intPart.insert(intPart.begin(), '0');
    std::string out = negative ? "-" : "";
    out += intPart;
    if (!fracPart.empty()) {
        out += '.';
        out += fracPart;
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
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
    return v < 10 ? Blanks(1) + text : text;
}

QString PadToWidth3(const QString& text)
{
    const double v = ReadNumber(text, NumberRule::Leading);
    if (v < 10)
        return Blanks(2) + text;
    if (v < 100)
        return Blanks(1) + text;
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
    return Blanks(n) + text;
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
    return Blanks(n) + text;
}

QString FormatFixed(double value, int decimals, int minIntegerDigits)
{
    if (!std::isfinite(value))
        return QString::number(value);
    if (decimals < 0)
        decimals = 0;
    std::string intPart, fracPart;
    const bool nonZero = RoundDecimal(value, decimals, intPart, fracPart);
    return Assemble(nonZero && value < 0, intPart, fracPart, minIntegerDigits);
}

QString FormatNumberPattern(double value, const QString& pattern)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QString intPattern = point < 0 ? pattern : pattern.left(point);
    const QString fracPattern = point < 0 ? QString() : pattern.mid(point + 1);

    const qsizetype firstZero = intPattern.indexOf(QLatin1Char('0'));
    const int minIntegerDigits = firstZero < 0 ? 0 : static_cast<int>(intPattern.size() - firstZero);
    int maxDecimals = 0;
    int minDecimals = 0;
    for (qsizetype i = 0; i < fracPattern.size(); ++i) {
        if (fracPattern[i] == QLatin1Char('0') || fracPattern[i] == QLatin1Char('#'))
            ++maxDecimals;
        if (fracPattern[i] == QLatin1Char('0'))
            minDecimals = maxDecimals;
    }

    std::string intPart, fracPart;
    const bool nonZero = RoundDecimal(value, maxDecimals, intPart, fracPart);
    while (static_cast<int>(fracPart.size()) > minDecimals && fracPart.back() == '0')
        fracPart.pop_back();
    QString text = Assemble(nonZero && value < 0, intPart, fracPart, minIntegerDigits);
    if (text.isEmpty())
        text = QStringLiteral("0");   // a zero under an all-"#" pattern
    return text;
}

} // namespace core
