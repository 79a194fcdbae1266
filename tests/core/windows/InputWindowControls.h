/*
 * Gathers the controls of one input window into a plain struct of pointers.
 * RegisterInputWindowsForAtlasTests has to run first, then InputControls looks the window up by
 * name. The pointers are not owned and hold only while that window stays loaded.
 */
#pragma once
// The input windows' controls that the atlas reads and fills, reached by
// name as the atlas reaches them. The windows are the program's own.
#include "core/windows/InputD1.h"
#include "platform/WindowRegistry.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

namespace testing_support {

struct InputWindowControls {
    QWidget* window = nullptr;
    QRadioButton *am = nullptr, *pm = nullptr, *east = nullptr, *west = nullptr, *north = nullptr, *south = nullptr;
    QLineEdit* zone = nullptr;

    QLineEdit* edit(const char* name) const { return window->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    void setGeometry(int x, int y, int w, int h) const { window->setGeometry(x, y, w, h); }
    QRect frameGeometry() const { return window->frameGeometry(); }
    // Returns the struct itself, so a returned value can be used with pointer syntax.
    const InputWindowControls* operator->() const { return this; }
};

inline void RegisterInputWindowsForAtlasTests()
{
    core::RegisterInputWindows();
}

inline InputWindowControls InputControls(const QString& name)
{
    InputWindowControls c;
    c.window = platform::Window(name);
    // Without a window every pointer stays null, so check window before calling edit() or the
    // geometry methods.
    if (!c.window)
        return c;
    // The name part fills %1: "opt%1AM" becomes "optAM" for InputD and "optDiurnalAM" otherwise.
    const QString p = name == QLatin1String("InputD") ? QString() : QStringLiteral("Diurnal");
    auto option = [&](const char* fmt) {
        return c.window->findChild<QRadioButton*>(QString::fromLatin1(fmt).arg(p));
    };
    c.am = option("opt%1AM");
    c.pm = option("opt%1PM");
    c.east = option("opt%1East");
    c.west = option("opt%1West");
    c.north = option("opt%1North");
    c.south = option("opt%1South");
    c.zone = c.window->findChild<QLineEdit*>(QStringLiteral("txt%1TZ").arg(p));
    return c;
}

} // namespace testing_support
