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
};

PageState& Page();
void ResetPageState();

// Empties both buffers, as a new chart request does.
void EmptyDataBuffers();

} // namespace pages
