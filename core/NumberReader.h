#pragma once
// The one number reader: the number at the start of a text, leading blanks
// skipped, an optional sign, digits with "." as the decimal point whatever
// the locale; reading stops at the first character that cannot continue
// the number, and a text without a number reads as 0.
#include <QString>

namespace core {

enum class NumberRule {
    Leading,           // records, settings, input boxes, atlas answers
    SkipInnerBlanks,   // option and orb files: blanks between the characters skipped
};

double ReadNumber(QStringView text, NumberRule rule = NumberRule::Leading);

} // namespace core
