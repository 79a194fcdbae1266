#include "pages/PageState.h"

namespace pages {

PageState& Page()
{
    static PageState s;
    return s;
}

void ResetPageState()
{
    Page() = PageState{};
}

void EmptyDataBuffers()
{
    PageState& p = Page();
    p.DataLines.clear();
    p.DataLineCount = 0;
    p.PageLines.clear();
    p.PageLineCount = 0;
}

} // namespace pages
