/*
 * Builds the data page font from the settings and measures how wide a box must be to show the
 * longest page line in it, which gives the window's opening width.
 */
#include "pages/windows/DataWindowWidth.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace pages {

QFont DataWindowFont()
{
    const core::ConfigState& c = core::Config();
    QFont f = platform::MakeFont(core::State().DataFontName, c.DataFontSize, c.DataFontBold != 0, c.DataFontItalic != 0);
    // If the named face is missing, the hint steers Qt towards a fixed-pitch substitute.
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

int WidestPageLineWidth(const QPlainTextEdit* box)
{
    const QFontMetricsF metrics(box->font());
    const double text = metrics.horizontalAdvance(QString(kWidestPageLine, QLatin1Char('M')));
    // Margin and frame count on both sides; the last 2 pixels are spare.
    return static_cast<int>(std::ceil(text + 2 * box->document()->documentMargin())) + 2 * box->frameWidth() +
           box->verticalScrollBar()->sizeHint().width() + 2;
}

int DataWindowOpeningWidth(int keptWidthPixels)
{
    // A kept width equal to the default counts as not chosen.
    if (core::Config().DataWidth != core::ConfigState().DataWidth)
        return keptWidthPixels;
    // A box like the Data window's, in its font, measures what it needs.
    QPlainTextEdit probe;
    probe.setFont(DataWindowFont());
    return std::max(keptWidthPixels, WidestPageLineWidth(&probe));
}

} // namespace pages
