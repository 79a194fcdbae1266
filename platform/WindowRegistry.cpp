/*
 * Keeps two tables keyed by window name: one of factories, one of windows now alive. Window looks
 * among the live ones first and calls the factory only on a miss. Adopting a window records it and
 * runs its Form_Load; unloading forgets it and runs its Form_Unload. FindMenuItem searches live
 * windows only, so it creates none.
 */
#include "platform/WindowRegistry.h"

#include <QHash>
#include <QPointer>

namespace platform {
namespace {
QHash<QString, WindowFactory>& Factories()
{
    static QHash<QString, WindowFactory> f;
    return f;
}
// QPointer turns null when its widget is destroyed elsewhere, so an entry can be stale but does
// not dangle.
QHash<QString, QPointer<QWidget>>& Loaded()
{
    static QHash<QString, QPointer<QWidget>> l;
    return l;
}
} // namespace

void RegisterWindow(const QString& name, WindowFactory factory)
{
    Factories().insert(name, std::move(factory));
}

bool IsWindowRegistered(const QString& name)
{
    return Factories().contains(name);
}

WindowFactory WindowFactoryOf(const QString& name)
{
    return Factories().value(name);
}

void UnregisterWindow(const QString& name)
{
    Factories().remove(name);
}

QWidget* LoadedWindow(const QString& name)
{
    auto it = Loaded().find(name);
    if (it == Loaded().end())
        return nullptr;
    if (it->isNull()) {
        Loaded().erase(it);
        return nullptr;
    }
    return it->data();
}

void AdoptWindow(const QString& name, QWidget* w)
{
    // Recorded before Form_Load, so a touch of this name from inside Form_Load finds this window
    // instead of building a second.
    Loaded().insert(name, w);
    if (auto* form = dynamic_cast<FormBase*>(w))
        form->Form_Load();
}

QWidget* Window(const QString& name)
{
    if (QWidget* w = LoadedWindow(name))
        return w;
    auto it = Factories().find(name);
    if (it == Factories().end())
        return nullptr;
    // Nothing is recorded here: the factory itself must adopt the window, as Form<T>() does.
    return (*it)();
}

bool IsLoaded(const QString& name)
{
    return LoadedWindow(name) != nullptr;
}

void Unload(const QString& name)
{
    QWidget* w = LoadedWindow(name);
    if (!w)
        return;
    Loaded().remove(name);
    if (auto* form = dynamic_cast<FormBase*>(w))
        form->Form_Unload();
    w->hide();
    w->deleteLater();
}

void UnloadAll()
{
    // A copy of the names, since Unload removes entries from the table.
    const auto names = Loaded().keys();
    for (const QString& n : names)
        Unload(n);
}

} // namespace platform

#include <QAction>
#include <QMenu>

namespace platform {

QAction* FindMenuItem(const QString& windowName, const QString& itemName)
{
    QWidget* w = LoadedWindow(windowName);
    if (!w)
        return nullptr;
    if (auto* a = w->findChild<QAction*>(itemName))
        return a;
    if (auto* m = w->findChild<QMenu*>(itemName))
        return m->menuAction();
    return nullptr;
}

} // namespace platform
