#include "platform/WindowManagerRules.h"

#include "platform/WindowPlacement.h"
#include "platform/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

void RestoreIfMinimized(QWidget* w)
{
    if (w->windowState() & Qt::WindowMinimized)
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
}

// A window manager minimizes a window's owner, and every window it owns,
// with the window (openbox does so for the whole transient tree): a
// minimized tool or dialog window would take the main window along and
// leave nothing on the screen to press a key in. So the program's non-modal
// windows are not transient for the main window; they stay in the program's
// window group, which keeps them above it and out of the task bar.
void KeepOwnerOutOfMinimize(QWidget* w)
{
    const Qt::WindowType type = w->windowType();
    if ((type != Qt::Tool && type != Qt::Dialog) || w->isModal() || !w->windowHandle())
        return;
    QWidget* main = LoadedWindow(QStringLiteral("Kestrune"));
    if (main && main != w && main->windowHandle() && w->windowHandle()->transientParent() == main->windowHandle())
        w->windowHandle()->setTransientParent(nullptr);
}

// The window a key belongs to: a menu popped up from a window's menu bar
// belongs to that window.
QWidget* OwningWindow(QWidget* w)
{
    QWidget* top = w ? w->window() : nullptr;
    while (auto* menu = qobject_cast<QMenu*>(top)) {
        if (!menu->parentWidget())
            break;
        top = menu->parentWidget()->window();
    }
    return top;
}

bool ActionHasKey(const QAction* a, const QKeySequence& key)
{
    for (const QKeySequence& s : a->shortcuts()) {
        if (s.matches(key) == QKeySequence::ExactMatch)
            return true;
    }
    return false;
}

// Whether the window itself (its actions, its menus' items, its shortcut
// objects) answers the key.
bool WindowHasKey(const QWidget* window, const QKeySequence& key)
{
    const auto answers = [&](const QAction* a) { return a->isEnabled() && ActionHasKey(a, key); };
    for (const QAction* a : window->actions()) {
        if (answers(a))
            return true;
    }
    for (const QAction* a : window->findChildren<QAction*>()) {
        if (answers(a))
            return true;
    }
    for (const QShortcut* s : window->findChildren<QShortcut*>()) {
        if (s->isEnabled() && s->key().matches(key) == QKeySequence::ExactMatch)
            return true;
    }
    return false;
}

bool OtherWindowHasKey(const QWidget* own, const QKeySequence& key)
{
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top == own || qobject_cast<const QMenu*>(top))
            continue;
        for (const QAction* a : top->findChildren<QAction*>()) {
            if (a->shortcutContext() != Qt::ApplicationShortcut && ActionHasKey(a, key))
                return true;
        }
        for (const QShortcut* s : top->findChildren<QShortcut*>()) {
            if (s->context() != Qt::ApplicationShortcut && s->key().matches(key) == QKeySequence::ExactMatch)
                return true;
        }
    }
    return false;
}

class Rules : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Show:
        case QEvent::ZOrderChange:
            // Raising a window means showing it to the user; a show keeps
            // the state asked for (showMinimized()), see ShowRestored().
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow() && !e->spontaneous()) {
                if (e->type() == QEvent::ZOrderChange) {
                    RestoreIfMinimized(w);
                } else {
                    KeepOwnerOutOfMinimize(w);
                    // Every window shown keeps the one rule of placement.
                    WatchPlacementRule(w);
                }
            }
            break;
        case QEvent::ShortcutOverride: {
            auto* w = qobject_cast<QWidget*>(watched);
            auto* k = static_cast<QKeyEvent*>(e);
            if (!w || k->key() == 0 || k->key() == Qt::Key_unknown || k->key() == Qt::Key_Control ||
                k->key() == Qt::Key_Shift || k->key() == Qt::Key_Alt || k->key() == Qt::Key_Meta)
                break;
            const QKeySequence key(k->keyCombination());
            QWidget* own = OwningWindow(w);
            if (own && !WindowHasKey(own, key) && OtherWindowHasKey(own, key)) {
                // The key is another window's shortcut: here it is an
                // ordinary key for the widget that has the focus.
                k->accept();
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }
};

} // namespace

void ShowRestored(QWidget* w)
{
    if (!w)
        return;
    RestoreIfMinimized(w);
    w->show();
}

void InstallWindowManagerRules()
{
    static Rules* rules = nullptr;
    if (rules || !qApp)
        return;
    rules = new Rules;
    rules->setParent(qApp);
    qApp->installEventFilter(rules);
}

} // namespace platform
