#pragma once
// The Data window's line buffers: the page being built and every line
// appended since the data was last emptied.
#include <QString>
#include <QStringList>

namespace pages {

struct PageState {
    QString OutputLine;
    QStringList PageLines;
    int PageLineCount = 0;
    QStringList DataLines;
    int DataLineCount = 0;
    int MoreMenuShown = 0;

    // Help, printing and the Data window's load
    QString HelpFileName;       // "\\NAME.HLP", read below AppPath
    int PrintFontChoice = 0;    // 0: 12 points, 1: 10 points, 2: 8 points
    int DataWindowLoading = 0;  // 1 while the Data window sets its geometry
};

PageState& Page();
void ResetPageState();

// Empties both buffers, as a new chart request does.
void EmptyDataBuffers();

} // namespace pages
