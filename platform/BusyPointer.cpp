/*
 * Keeps one wait cursor up across nested requests. A shared depth count lets the outermost call
 * set the override cursor and the matching last call remove it, so inner pairs change nothing on
 * screen.
 */
#include "platform/BusyPointer.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>

namespace platform {
namespace {
int g_depth = 0;
}

void ShowBusyPointer()
{
    if (g_depth++ == 0 && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void RestorePointer()
{
    if (g_depth == 0)
        return;
    if (--g_depth == 0 && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
}

bool BusyPointerShown()
{
    return g_depth > 0;
}

} // namespace platform
