#include "core/Regional.h"

#include "core/Config.h"

#include <QLocale>

namespace core {
namespace {

// The format's pattern letters, with quoted literal text left out.
QString PatternLetters(const QString& format)
{
    QString out;
    bool quoted = false;
    for (const QChar ch : format) {
        if (ch == QLatin1Char('\'')) {
            quoted = !quoted;
            continue;
        }
        if (!quoted)
            out += ch;
    }
    return out;
}

} // namespace

int DateOrderFromFormat(const QString& dateFormat)
{
    for (const QChar ch : PatternLetters(dateFormat)) {
        if (ch == QLatin1Char('M'))
            return 0;
        if (ch == QLatin1Char('d'))
            return 1;
        if (ch == QLatin1Char('y'))
            return 2;
    }
    return 0;
}

int Clock24FromFormat(const QString& timeFormat)
{
    const QString letters = PatternLetters(timeFormat);
    return letters.contains(QLatin1Char('a')) || letters.contains(QLatin1Char('A')) ? 0 : 1;
}

void LoadRegionalSettings()
{
    ConfigState& c = Config();
    const QLocale locale;   // the user's locale unless a default was set
    if (locale.language() == QLocale::C) {
        // No regional settings: month/day/year and the 12-hour clock.
        c.DateOrder = 0;
        c.Clock24 = 0;
        return;
    }
    c.DateOrder = DateOrderFromFormat(locale.dateFormat(QLocale::ShortFormat));
    c.Clock24 = Clock24FromFormat(locale.timeFormat(QLocale::ShortFormat));
}

} // namespace core
