#include "app/Registration.h"
#include "core/windows/Kestrune.h"
#include "platform/WindowRegistry.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The windows are placed side by side at their own positions, which a
    // Wayland session does not allow its clients; under X (also XWayland)
    // they are.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrune"));
    // The program ends from its main window's exit, not when a window
    // happens to be the last one closed.
    QApplication::setQuitOnLastWindowClosed(false);
    app::RegisterAllWindowsAndServices();
    platform::Form<Kestrune>();   // its load is the start-up
    return app.exec();
}
