#pragma once
// The one number reader: the number at the start of a text, leading blanks
// skipped, an optional sign, digits with "." as the decimal point whatever
// the locale; reading stops at the first character that cannot continue
// the number, and a text without a number reads as 0.
#include <QString>
#include <optional>

namespace core {

enum class NumberRule {
    Leading,           // records, settings, input boxes, atlas answers
    SkipInnerBlanks,   // option and orb files: blanks between the characters skipped
};

double ReadNumber(QStringView text, NumberRule rule = NumberRule::Leading);
// The same number, or nothing when the text holds none (no digit after the
// blanks and the sign): for the readers that tell a value that is not a
// number apart from a 0.
std::optional<double> ReadNumberIfAny(QStringView text, NumberRule rule = NumberRule::Leading);

} // namespace core
