#include "core/windows/Kestrune.h"
#include "core/windows/Registration.h"
#include "platform/WindowRegistry.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrune"));
    // The program ends from its main window's exit, not when a window
    // happens to be the last one closed.
    QApplication::setQuitOnLastWindowClosed(false);
    core::RegisterAllWindowsAndServices();
    platform::Form<Kestrune>();   // its load is the start-up
    return app.exec();
}
