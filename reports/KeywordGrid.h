#pragma once
// The keyword grid: a reference card of topics (planets, signs, houses,
// elements, qualities and short essays) whose keyword texts are held in
// the program itself.
#include <QString>

namespace reports {

constexpr int kKeywordGridRows = 12;
constexpr int kKeywordGridColumns = 4;

// The text of the grid's cell (row 0..11, column 0..3); "" for the two
// empty cells and for anything outside the grid.
QString KeywordGridCell(int row, int column);

// The keyword text of the topic whose cell text is cellText exactly (case
// counts), lines joined by CR LF; "" when no topic has that text.
QString KeywordTopicText(const QString& cellText);

} // namespace reports
