#include "core/StateHooks.h"

#include <QStringList>
#include <map>
#include <utility>
#include <vector>

namespace core {
namespace {
using HookList = std::vector<std::pair<QString, std::function<void()>>>;

std::map<StateHook, HookList>& Hooks()
{
    static std::map<StateHook, HookList> hooks;
    return hooks;
}
} // namespace

void AddStateHook(StateHook when, const QString& owner, std::function<void()> fn)
{
    HookList& list = Hooks()[when];
    for (auto& [name, hook] : list) {
        if (name == owner) {
            hook = std::move(fn);
            return;
        }
    }
    list.emplace_back(owner, std::move(fn));
}

void RunStateHooks(StateHook when)
{
    const auto it = Hooks().find(when);
    if (it == Hooks().end())
        return;
    const HookList list = it->second;   // a hook may add hooks while running
    for (const auto& entry : list)
        entry.second();
}

QStringList StateHookOwners(StateHook when)
{
    QStringList owners;
    const auto it = Hooks().find(when);
    if (it != Hooks().end()) {
        for (const auto& entry : it->second)
            owners << entry.first;
    }
    return owners;
}

} // namespace core
