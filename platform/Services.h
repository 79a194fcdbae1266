#pragma once
// Named services: a subsystem registers the entry points it offers to the
// others (menu handlers, listings), and callers reach them by name. A menu
// item whose service is not registered is shown disabled.
#include <QString>
#include <functional>

namespace platform {

void RegisterService(const QString& name, std::function<void()> fn);
bool HasService(const QString& name);
// Runs the service; false when none of that name is registered.
bool CallService(const QString& name);
void UnregisterService(const QString& name);
// The registered function (empty when none); lets tests put back what
// they replaced.
std::function<void()> ServiceFunction(const QString& name);

} // namespace platform
