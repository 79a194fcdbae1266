#pragma once
// The moments at which the chart core clears or sizes state that the
// subsystems built on it keep (the Data buffers, the wheel's headers and
// switches, the dial's arrays). Core runs the hooks and knows nothing of
// what they do; each subsystem adds its own, and app/ adds them all once,
// before the main window. Hooks of one moment run in the order they were
// first added.
#include <QString>
#include <QStringList>
#include <functional>

namespace core {

enum class StateHook {
    StartupFlags,         // start-up clears its flags (ClearStartupFlags)
    SharedArrays,         // start-up sizes the shared arrays (PrepareSharedState)
    NewInput,             // OK, a names double-click or a Houses choice starts a chart request
    InputMenu,            // Input > Data begins a new input
    ChartRequest,         // the chart request passed its checks, before the natal chart
    NatalChartComputed,   // the natal chart's positions and houses are in
    NoSecondPerson,       // the diurnal chart is the transit chart again
};

// Adds fn to the hooks of that moment; adding again under the same owner
// replaces that owner's hook in its place.
void AddStateHook(StateHook when, const QString& owner, std::function<void()> fn);
void RunStateHooks(StateHook when);
// The owners with a hook of that moment, in running order.
QStringList StateHookOwners(StateHook when);

} // namespace core
