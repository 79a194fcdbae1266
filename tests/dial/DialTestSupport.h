#pragma once
// What the dial window tests share: the started program with the example
// chart computed, the dial window on show, and sizing its drawing area as
// a user drags the window's frame.
#include "common/KestruneTestSupport.h"
#include "core/InputSnapshot.h"
#include "app/Registration.h"
#include "dial/windows/wheels_90.h"
#include "platform/PrintTarget.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QSize>
#include <gtest/gtest.h>

#include <memory>

namespace dial_test {

inline wheels_90* DialWindowNow()
{
    return qobject_cast<wheels_90*>(platform::LoadedWindow(QStringLiteral("wheels_90")));
}

// Resizes the window until its drawing area has the given size.
inline void SizeDrawingArea(wheels_90* w, QSize area)
{
    for (int i = 0; i < 3 && w->DrawingArea()->size() != area; ++i) {
        w->resize(w->width() + area.width() - w->DrawingArea()->width(),
                  w->height() + area.height() - w->DrawingArea()->height());
        QApplication::processEvents();
    }
}

// The options the dial tests start on: the shipped ones, with the true
// node (49), the light background (100) and printed dials without the
// extra lines (174) fixed here, whatever a later shipped file says.
inline kestrune_test::ShippedOptions DialWindowOptions()
{
    return kestrune_test::ShippedOptions{{{49, 1}, {100, 7}, {174, 0}}};
}

// The program started on the shipped options with a few changed, every
// window and service registered, the example chart computed and its
// message boxes cleared.
class ExampleChartTest : public ::testing::Test {
protected:
    explicit ExampleChartTest(kestrune_test::ShippedOptions options = DialWindowOptions())
        : options_(std::move(options))
    {
    }
    void SetUp() override
    {
        run = std::make_unique<kestrune_test::MainWindowRun>(options_);
        app::RegisterAllWindowsAndServices();
        run->Start();
        kestrune_test::ComputeExampleChart(*run);
        run->boxes.clear();
    }
    void TearDown() override
    {
        dial::SetDialSurfaceFactoryForTests({});
        platform::SetPrintTargetForTests(QString());
        run.reset();
        core::SetInputSnapshotProvider(nullptr);
    }

    std::unique_ptr<kestrune_test::MainWindowRun> run;

private:
    kestrune_test::ShippedOptions options_;
};

} // namespace dial_test
