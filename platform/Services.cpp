/*
 * Keeps one program-wide table from name to function, which callers search at the time of the
 * call. Registering a name again replaces its earlier function.
 */
#include "platform/Services.h"

#include "platform/MessageBox.h"

#include <QHash>

namespace platform {
namespace {
// Built on first use, so a registration made during static initialisation elsewhere still finds a
// constructed table.
QHash<QString, std::function<void()>>& Table()
{
    static QHash<QString, std::function<void()>> t;
    return t;
}
} // namespace

void RegisterService(const QString& name, std::function<void()> fn) { Table().insert(name, std::move(fn)); }
bool HasService(const QString& name) { return Table().contains(name); }
void UnregisterService(const QString& name) { Table().remove(name); }
std::function<void()> ServiceFunction(const QString& name) { return Table().value(name); }

bool CallService(const QString& name)
{
    auto it = Table().find(name);
    if (it == Table().end())
        return false;
    // Run from a copy, because changing the table during the call could destroy the stored
    // function while it executes.
    auto fn = *it; // the service may re-register itself while running
    fn();
    return true;
}

QString ServiceMissingText(const QString& what)
{
    return QStringLiteral("%1 is not available in this version of the program.").arg(what);
}

bool CallServiceOrTell(const QString& name, const QString& what)
{
    if (CallService(name))
        return true;
    ShowMessage(ServiceMissingText(what), QStringLiteral("Warning!"), MsgIcon::Exclamation);
    return false;
}

} // namespace platform
