#pragma once
// Every window exists at most once and is reached by its name. Touching a
// window creates it and runs its Form_Load; unloading runs its Form_Unload
// and destroys it, so the next touch builds a fresh one from the shared
// state.
#include <QString>
#include <QWidget>
#include <functional>

namespace platform {

// Base of the program's windows. Form_Load runs once, right after the
// window is created by the registry; Form_Unload runs when it is unloaded.
class FormBase {
public:
    virtual ~FormBase() = default;
    virtual void Form_Load() {}
    virtual void Form_Unload() {}
};

using WindowFactory = std::function<QWidget*()>;

// Lets code that does not include a window's header reach it by name.
void RegisterWindow(const QString& name, WindowFactory factory);
bool IsWindowRegistered(const QString& name);
// The factory registered for a name (empty when none), and its removal;
// tests use them to put back what they replaced.
WindowFactory WindowFactoryOf(const QString& name);
void UnregisterWindow(const QString& name);

// Touch by name: the loaded window, or a new one from its factory
// (nullptr when no window of that name is built into the program).
QWidget* Window(const QString& name);
bool IsLoaded(const QString& name);
// Hides the window, runs its Form_Unload and destroys it once control
// returns to the event loop; it is forgotten at once, so the next touch
// builds a new window.
void Unload(const QString& name);
void UnloadAll();

// Registry bookkeeping used by Form<T>(); not for direct use.
QWidget* LoadedWindow(const QString& name);
void AdoptWindow(const QString& name, QWidget* w);

// Typed touch: the window's class name is its name.
template <class T>
T* Form()
{
    const QString name = QString::fromLatin1(T::staticMetaObject.className());
    if (QWidget* w = LoadedWindow(name))
        return static_cast<T*>(w);
    T* w = new T();
    AdoptWindow(name, w);
    return w;
}

template <class T>
QString FormName()
{
    return QString::fromLatin1(T::staticMetaObject.className());
}

template <class T>
void RegisterForm()
{
    RegisterWindow(FormName<T>(), [] { return static_cast<QWidget*>(Form<T>()); });
}

} // namespace platform

class QAction;
namespace platform {
// A menu item (or a menu's own action) of a loaded window, by its object
// name ("mnuData", "mnuMore"); nullptr when the window is not loaded or has
// no such item. Menus and items carry the names given to them in code.
QAction* FindMenuItem(const QString& windowName, const QString& itemName);
}

namespace platform {
// A control of a window, by the window's and the control's object names
// (every control carries its name): touching it loads the window, as
// touching any control of a window does. nullptr when there is no such
// window or control.
template <class T>
T* Control(const QString& windowName, const QString& controlName)
{
    QWidget* w = Window(windowName);
    return w ? w->findChild<T*>(controlName) : nullptr;
}
}
