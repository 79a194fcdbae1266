#pragma once
// Helpers of the wheel tests: the example birth typed into the input
// windows of a started program, and a key pressed in a window.
#include "common/KestruneTestSupport.h"

#include "core/CoreState.h"
#include "app/Registration.h"
#include "wheels/windows/Wheels.h"

#include <QMap>
#include <gtest/gtest.h>
#include <memory>

namespace wheels_test {

// Types the example natal birth (Ann Example, 12 May 1959, 10.43 A.M.,
// zone 6, 87W39 41N51) and a diurnal moment (29 Feb 2000, 11.50 P.M.,
// zone 5, 74W00 40N43) into the input windows and presses OK; with a
// second person's name, "2nd Person" is ticked and captioned with it.
void RequestExampleChart(const QString& secondPerson = QString());

// Presses a key in a window as a user would (the window is made active
// first, so that its shortcuts act).
void PressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The program started on the shipped options, the example chart
// computed, the Wheels menu shown; boxes shown so far are cleared.
class WheelsThroughTheProgram : public ::testing::Test {
protected:
    void SetUp() override { Start(QString()); }
    void Start(const QString& secondPerson)
    {
        run = std::make_unique<kestrune_test::MainWindowRun>(kestrune_test::ShippedOptions{});
        app::RegisterAllWindowsAndServices();
        main = run->Start();
        core::State().CaptionPrefix = QStringLiteral("Kestrune - ");
        wheels_test::RequestExampleChart(secondPerson);
        run->boxes.clear();   // the hour boxes' reminders while typing
        ASSERT_TRUE(run->Item(QStringLiteral("mnuWheels"))->isVisible());
    }
    void TearDown() override { run.reset(); }

    Wheels* WheelWindow() const
    {
        return qobject_cast<Wheels*>(platform::LoadedWindow(QStringLiteral("Wheels")));
    }

    std::unique_ptr<kestrune_test::MainWindowRun> run;
    Kestrune* main = nullptr;
};

} // namespace wheels_test
