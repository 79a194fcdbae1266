#pragma once
// The width the Data window opens at: at its first placement it is widened
// to hold the widest line of any page in its font. The meanings windows,
// placed beside where the Data window will open, take the same width.
#include <QFont>

class QPlainTextEdit;

namespace pages {

// The characters of the widest page line: a row of the natal cosmodynes
// page with a value of 1000 or more and a 100.0 share.
inline constexpr int kWidestPageLine = 96;

// The font the Data window shows its pages in, from the settings.
QFont DataWindowFont();

// The window width (pixels) a page box needs to show kWidestPageLine
// characters of its font without a horizontal scroll: the text, the box's
// margins and frame, and the vertical scroll bar.
int WidestPageLineWidth(const QPlainTextEdit* box);

// The client width (pixels) the Data window opens at for a kept width: the
// kept width when the user chose one (it differs from the default), else at
// least what the widest page line needs in the settings' font.
int DataWindowOpeningWidth(int keptWidthPixels);

} // namespace pages
