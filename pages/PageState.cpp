/*
 * Holds the single PageState that the page code shares, and resets all or part of it on request or
 * at the moments core's hooks announce.
 */
#include "pages/PageState.h"

#include "core/StateHooks.h"

namespace pages {

PageState& Page()
{
    static PageState s;
    return s;
}

void ResetPageState()
{
    // Assigning keeps the object, so references got from Page() stay valid.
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

void RegisterStateHooks()
{
    const QString owner = QStringLiteral("pages");
    core::AddStateHook(core::StateHook::StartupFlags, owner, [] {
        Page().DataLineCount = 0;
        Page().MoreMenuShown = 0;
    });
    core::AddStateHook(core::StateHook::NewInput, owner, [] { EmptyDataBuffers(); });
    core::AddStateHook(core::StateHook::InputMenu, owner, [] { Page().DataLineCount = 0; });
}

} // namespace pages
