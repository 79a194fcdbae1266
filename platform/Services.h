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
// Runs the service; when none of that name is registered, a "Warning!" box
// says that what (the user's words for it) is not available in this
// version of the program, and the result is false.
bool CallServiceOrTell(const QString& name, const QString& what);
QString ServiceMissingText(const QString& what);
// The registered function (empty when none); lets tests put back what
// they replaced.
std::function<void()> ServiceFunction(const QString& name);

} // namespace platform
