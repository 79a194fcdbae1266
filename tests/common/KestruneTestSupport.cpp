/*
 * Drives the program's main window in tests: it writes the option file, swaps windows and services
 * for a test's own, gets past the splash and types birth data as a user would.
 * StartWithExampleChart runs the whole path, from registration to a computed chart. Registrations,
 * clock, screen and exit actions are global, so the destructors of Stand_ins and MainWindowRun put
 * them back for the next test.
 */
#include "common/KestruneTestSupport.h"

#include "app/Registration.h"
#include "core/windows/Title.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/Screen.h"
#include "platform/WindowRegistry.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace kestrune_test {

// Writes options 1 to 244, one a line, with 0 for those not given, and sets the same values in
// Config, so no load is needed. Option 5 at 1 becomes "1" padded to seven characters, then "
// option 5".
void WriteOptions(const testing_support::TempProgramFolder& folder, const QMap<int, float>& options)
{
    QByteArray text;
    for (int k = 1; k <= 244; ++k) {
        const QByteArray value = QByteArray::number(options.value(k, 0.0f));
        text += value.leftJustified(7, ' ') + " option " + QByteArray::number(k) + "\r\n";
        core::Config().OptionValue[static_cast<size_t>(k)] = options.value(k, 0.0f);
    }
    folder.write(QStringLiteral("OPTIONS.OPT"), text);
}

// Each replacement window is unloaded before its old factory returns. An empty saved entry means
// that nothing was registered under the name, so the name is unregistered again.
Stand_ins::~Stand_ins()
{
    for (auto it = windows_.begin(); it != windows_.end(); ++it) {
        platform::Unload(it.key());
        if (it.value())
            platform::RegisterWindow(it.key(), it.value());
        else
            platform::UnregisterWindow(it.key());
    }
    for (auto it = services_.begin(); it != services_.end(); ++it) {
        if (it.value())
            platform::RegisterService(it.key(), it.value());
        else
            platform::UnregisterService(it.key());
    }
    FlushDeletes();
}

void Stand_ins::Window(const QString& name, std::function<QWidget*()> make)
{
    // Only the first call for a name saves the factory; a second would save the test's own
    // replacement as the original.
    if (!windows_.contains(name))
        windows_.insert(name, platform::WindowFactoryOf(name));
    platform::RegisterWindow(name, [name, make] {
        QWidget* w = make();
        w->setObjectName(name);
        platform::AdoptWindow(name, w);
        return w;
    });
}

void Stand_ins::Service(const QString& name, std::function<void()> fn)
{
    if (!services_.contains(name))
        services_.insert(name, platform::ServiceFunction(name));
    platform::RegisterService(name, std::move(fn));
}

void Stand_ins::NoService(const QString& name)
{
    if (!services_.contains(name))
        services_.insert(name, platform::ServiceFunction(name));
    platform::UnregisterService(name);
}

void WriteShippedOptionsWith(const testing_support::TempProgramFolder& folder, const QMap<int, float>& changes)
{
    QList<QByteArray> lines = folder.read(QStringLiteral("OPTIONS.OPT")).split('\n');
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        const int k = it.key();
        if (k < 1 || k > static_cast<int>(lines.size()))
            continue;
        // Option k is on line k - 1. Only the first seven characters change; the label and the
        // carriage return left by the split stay. A value of 2.5 is written as "2.5" and four
        // spaces.
        QByteArray& line = lines[k - 1];
        line = QByteArray::number(it.value()).leftJustified(7, ' ') + line.mid(7);
    }
    folder.write(QStringLiteral("OPTIONS.OPT"), lines.join('\n'));
    // Unlike WriteOptions, this sets nothing in memory itself, so the file has to be read back.
    core::LoadOptions();
}

MainWindowRun::MainWindowRun(const QMap<int, float>& options)
{
    core::RegisterMainWindows();
    WriteOptions(folder, options);
    Kestrune::ResetExitActions();
    // The exit actions only count here, so a test outlives the program's exit. They hold this, so
    // the run must stay at its address until the destructor resets them.
    Kestrune::Exit().saveSettings = [this](const core::MainWindowPlacement&) {
        ++saves;
        return true;
    };
    Kestrune::Exit().endProgram = [this] { ++ends; };
}

MainWindowRun::MainWindowRun(const ShippedOptions& shipped)
{
    core::RegisterMainWindows();
    WriteShippedOptionsWith(folder, shipped.changes);
    Kestrune::ResetExitActions();
    Kestrune::Exit().saveSettings = [this](const core::MainWindowPlacement&) {
        ++saves;
        return true;
    };
    Kestrune::Exit().endProgram = [this] { ++ends; };
}

// The windows go first, while the exit actions still count; an exit set off by unloading them then
// can't reach the real ones.
MainWindowRun::~MainWindowRun()
{
    platform::UnloadAll();
    FlushDeletes();
    platform::RemoveProgramFonts();
    platform::SetClockForTests({});
    platform::SetScreenForTests(std::nullopt);
    Kestrune::ResetExitActions();
}

// The click is queued before the window is made, because Form doesn't return until the splash has
// been answered.
Kestrune* MainWindowRun::Start()
{
    // Continue is clicked once the start-up waits on the splash.
    QTimer::singleShot(0, [] {
        if (auto* splash = qobject_cast<TITLE*>(platform::LoadedWindow(QStringLiteral("TITLE"))))
            QTest::mouseClick(splash->cmdOK, Qt::LeftButton);
    });
    window = platform::Form<Kestrune>();
    return window;
}

QAction* MainWindowRun::Item(const QString& name) const
{
    return platform::FindMenuItem(QStringLiteral("Kestrune"), name);
}

void FlushDeletes()
{
    // processEvents alone may leave deleteLater objects alive, so their events are sent
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Clears the box and types key by key, so the window's own key handling runs. Backspace is needed
// for an empty text, which would otherwise leave the old one. A missing box fails the test but
// returns only from here; the caller goes on.
void Type(const char* window, const char* box, const char* text)
{
    auto* edit = platform::Control<QLineEdit>(QLatin1String(window), QLatin1String(box));
    ASSERT_NE(edit, nullptr) << box;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QLatin1String(text));
}

void Click(const char* window, const char* button)
{
    auto* b = platform::Control<QAbstractButton>(QLatin1String(window), QLatin1String(button));
    ASSERT_NE(b, nullptr) << button;
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

void TypeBirthData(const char* name, const TypedMoment& n, const TypedMoment& d)
{
    Type("InputD", "txtName", name);
    Click("InputD", "optWest");
    Click("InputD", "optNorth");
    // The first entry names std::pair so that the list's type can be deduced for the rest.
    for (auto [box, text] : {std::pair{"txtMonth", n.month}, {"txtDay", n.day}, {"txtYear", n.year},
                             {"txtBirthHour", n.hour}, {"txtBirthMinute", n.minute}, {"txtTZ", n.zone},
                             {"txtLongDeg", n.longDeg}, {"txtLongMin", n.longMin}, {"txtLatDeg", n.latDeg},
                             {"txtLatMin", n.latMin}})
        Type("InputD", box, text);
    Click("InputD", n.pm ? "optPM" : "optAM");

    Click("InputD1", "optDiurnalWest");
    Click("InputD1", "optDiurnalNorth");
    for (auto [box, text] : {std::pair{"txtDiurnalMonth", d.month}, {"txtDiurnalDay", d.day}, {"txtDiurnalYear", d.year},
                             {"txtDiurnalHour", d.hour}, {"txtDiurnalMinute", d.minute}, {"txtDiurnalTZ", d.zone},
                             {"txtDiurnalLongDeg", d.longDeg}, {"txtDiurnalLongMin", d.longMin},
                             {"txtDiurnalLatDeg", d.latDeg}, {"txtDiurnalLatMin", d.latMin}})
        Type("InputD1", box, text);
    Click("InputD1", d.pm ? "optDiurnalPM" : "optDiurnalAM");
}

// The same values as ExampleChartInputs; a change to one has to be made in the other.
void TypeExampleBirthData()
{
    TypeBirthData("Ann Example", {"5", "12", "1959", "10", "43", false, "6", "87", "39", "41", "51"},
                  {"2", "29", "2000", "11", "50", true, "5", "74", "00", "40", "43"});
}

void ComputeExampleChart(MainWindowRun& run)
{
    TypeExampleBirthData();
    // Emptied after the typing, so whatever it holds later comes from the computation.
    run.boxes.clear();
    Click("InputD", "cmdOK");
    QApplication::processEvents();
}

std::unique_ptr<MainWindowRun> StartWithExampleChart(const QMap<int, float>& changes)
{
    // Made on the heap, as the exit actions keep the run's address and it must not move when
    // returned.
    auto run = std::make_unique<MainWindowRun>(ShippedOptions{changes});
    app::RegisterAllWindowsAndServices();
    run->Start();
    ComputeExampleChart(*run);
    return run;
}

} // namespace kestrune_test
