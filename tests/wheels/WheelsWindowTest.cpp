// The chart-wheel window reached through the program: a chart request,
// then the Wheels menu's keys in the main window.
#include "common/KestruneTestSupport.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/windows/Registration.h"
#include "platform/WindowRegistry.h"
#include "wheels/WheelState.h"
#include "wheels/WheelsTestSupport.h"
#include "wheels/windows/Wheels.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class WheelsThroughTheProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        run = std::make_unique<kestrune_test::MainWindowRun>(wheels_test::ShippedOptions());
        core::RegisterAllWindowsAndServices();
        main = run->Start();
        core::State().CaptionPrefix = QStringLiteral("Kestrune - ");
        wheels_test::RequestExampleChart();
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

TEST_F(WheelsThroughTheProgram, F9OpensTheSingleNatalWheel)
{
    wheels_test::PressKey(main, Qt::Key_F9);
    Wheels* w = WheelWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Kestrune - Chartwheels"));
    EXPECT_FALSE(w->mnuSwitch->isVisible());
    EXPECT_TRUE(w->mnuChartType->menuAction()->isVisible());
    EXPECT_TRUE(w->mnuCTAmerican->isChecked());
    EXPECT_FALSE(w->mnuCTEuropean->isChecked());
    EXPECT_EQ(wheels::Wheel().WheelHeader1[1], QStringLiteral("Ann Example - natal"));
    EXPECT_GE(w->PaintCount(), 1);
}

} // namespace

namespace {

// The client area at 800 x 800, painted, saved for a person to look at.
void SaveWheelPicture(Wheels* w, const QString& fileName)
{
    ASSERT_NE(w, nullptr);
    w->resize(800, 800 + w->menuBar()->height());
    w->ClientArea->resize(800, 800);
    QApplication::processEvents();
    w->Form_Resize();
    EXPECT_EQ(w->KeptImage().size(), QSize(800, 800));
    EXPECT_TRUE(w->KeptImage().save(testing_support::TestOutputDir() + QLatin1Char('/') + fileName));
}

TEST_F(WheelsThroughTheProgram, PicturesOfTheSingleAndTheDualWheel)
{
    wheels_test::PressKey(main, Qt::Key_F9);
    SaveWheelPicture(WheelWindow(), QStringLiteral("wheels_single_natal.png"));
    wheels_test::PressKey(main, Qt::Key_F11);
    SaveWheelPicture(WheelWindow(), QStringLiteral("wheels_dual.png"));
}

} // namespace
