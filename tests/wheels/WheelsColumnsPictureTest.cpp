// The wheel with its columns, cusp labels and intercepted signs, reached
// through the program's menus and saved at 800 x 800 for a person to look
// at: the American natal wheel, the same wheel European, and a crowded
// dual wheel (a stellium against the transits a day later).
#include "common/KestruneTestSupport.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "app/Registration.h"
#include "platform/RecordingSurface.h"
#include "platform/WindowRegistry.h"
#include "wheels/GlyphColumns.h"
#include "wheels/RingLayout.h"
#include "wheels/WheelPaint.h"
#include "wheels/WheelState.h"
#include "wheels/WheelsTestSupport.h"
#include "wheels/windows/Wheels.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// 4 Feb 1962, 11.00 P.M. zone 5 at 74W00 40N43: seven bodies within a few
// degrees of Aquarius; the diurnal moment a day later.
void RequestStelliumChart()
{
    kestrune_test::TypeBirthData("Stellium Example", {"2", "4", "1962", "11", "00", true, "5", "74", "00", "40", "43"},
                                 {"2", "5", "1962", "11", "00", true, "5", "74", "00", "40", "43"});
    kestrune_test::Click("InputD", "cmdOK");
    QApplication::processEvents();
}

class WheelColumnsThroughTheProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        run = std::make_unique<kestrune_test::MainWindowRun>(kestrune_test::ShippedOptions{});
        app::RegisterAllWindowsAndServices();
        main = run->Start();
    }
    void TearDown() override { run.reset(); }

    Wheels* WheelWindow() const { return qobject_cast<Wheels*>(platform::LoadedWindow(QStringLiteral("Wheels"))); }

    // The client area at 800 x 800, painted and saved; returns how many
    // placed columns each ring has.
    void Save(const QString& fileName)
    {
        Wheels* w = WheelWindow();
        ASSERT_NE(w, nullptr);
        w->resize(800, 800 + w->menuBar()->height());
        w->ClientArea->resize(800, 800);
        QApplication::processEvents();
        w->Form_Resize();
        ASSERT_EQ(w->KeptImage().size(), QSize(800, 800));
        EXPECT_TRUE(w->KeptImage().save(testing_support::TestOutputDir() + QLatin1Char('/') + fileName));
    }

    static int Placed(const std::vector<int>& flags)
    {
        int n = 0;
        for (size_t i = 1; i <= 16 && i < flags.size(); ++i)
            n += flags[i];
        return n;
    }

    std::unique_ptr<kestrune_test::MainWindowRun> run;
    Kestrune* main = nullptr;
};

TEST_F(WheelColumnsThroughTheProgram, AmericanAndEuropeanNatalWheels)
{
    wheels_test::RequestExampleChart();
    wheels_test::PressKey(main, Qt::Key_F9);
    Save(QStringLiteral("wheels_columns.png"));
    // Every point of the natal chart has its column, and the single wheel's
    // attach angles serve both ends of its lines.
    EXPECT_EQ(Placed(wheels::Wheel().OuterPlaced), 16);
    EXPECT_EQ(wheels::Wheel().OuterAttachAngle, wheels::Wheel().InnerAttachAngle);
    Wheels* w = WheelWindow();
    ASSERT_NE(w, nullptr);
    wheels_test::PressKey(w, Qt::Key_F8);   // Type > European
    EXPECT_EQ(core::Config().ChartStyle, 1);
    Save(QStringLiteral("wheels_european.png"));
    EXPECT_EQ(Placed(wheels::Wheel().OuterPlaced), 16);
    wheels_test::PressKey(w, Qt::Key_F7);   // back to American for the next test
}

TEST_F(WheelColumnsThroughTheProgram, CrowdedDualWheel)
{
    RequestStelliumChart();
    wheels_test::PressKey(main, Qt::Key_F11);   // Transits vs Natal
    ASSERT_EQ(wheels::Wheel().WheelDual, 1);
    Save(QStringLiteral("wheels_crowded_dual.png"));
    EXPECT_EQ(Placed(wheels::Wheel().OuterPlaced), 16);
    EXPECT_EQ(Placed(wheels::Wheel().InnerPlaced), 16);
    // The paint leaves chart 2 in the Work chart, its houses among chart 1's
    // cusps.
    const double sun2 = core::State().InnerLongitude[1];
    EXPECT_EQ(core::State().WorkLongitude[1], sun2);
    EXPECT_GE(wheels::HouseOfPoint(core::State().WorkHouseText, 1), 1);
    // Another window (the dial) overwriting the shared inner longitudes does
    // not change the wheel's next paint.
    core::State().InnerLongitude[1] = 45;
    WheelWindow()->Form_Resize();
    EXPECT_EQ(core::State().WorkLongitude[1], sun2);
}

// Point glyphs (in the point-glyph size) and retrograde marks of one
// paint of the open wheel, recorded.
struct Counted {
    int glyphs = 0;
    int marks = 0;
};

Counted CountColumns(wheels::WheelTarget target)
{
    platform::RecordingSurface s(QSizeF(800, 800));
    wheels::PaintWheel(s, target);
    // The point-glyph size as the paint writes it at this drawing's scale.
    const bool printer = target == wheels::WheelTarget::FullPage;
    const double size = wheels::WheelTextSize(s, printer, core::Option(printer ? 82 : 72));
    Counted c;
    for (const platform::SurfaceOp& op : s.OpsOf(platform::SurfaceOp::Text)) {
        if (op.text.size() != 1 || op.fontSize != size)
            continue;
        const int code = op.text.at(0).unicode();
        if (code >= 224 && code <= 239)
            ++c.glyphs;
    }
    for (const platform::SurfaceOp& op : s.OpsOf(platform::SurfaceOp::Text))
        c.marks += op.text == QString(QChar(156)) ? 1 : 0;
    return c;
}

// What the 90-degree dial may leave in the shared layout state: every
// member the two windows share, scribbled over.
void ScribbleOverSharedLayoutState()
{
    wheels::WheelState& w = wheels::Wheel();
    w.CuspLabelSpots.fill(-999);
    w.OuterSectorStart.fill(7);
    w.InnerSectorStart.fill(7);
    w.RingSectorStart.fill(7);
    w.OuterRadiusTable.fill(1);
    w.InnerRadiusTable.fill(1);
    w.RingRadiusTable.fill(1);
    w.HouseBodyCount.fill(40);
    w.SlotTaken.fill(1);
    w.SlotsPerHouse = 3;
    w.HouseOrdinal = 9;
    w.TrialSlot = 5;
    w.SlotWidth = 77;
    w.LayoutHouse = 4;
    w.LayoutSlot = 8;
    w.CuspOffset = 123;
    w.GlyphAngle = 45;
    w.GlyphRadius = 1;
    w.TextCursorX = w.TextCursorY = 500;
    w.NumberToPrint = 99;
    w.GlyphStepX = w.GlyphStepY = w.DigitStepX = w.DigitStepY = 50;
    w.DrawCusps.fill(3);
    w.DrawHouseSize.fill(0);
    w.FrameSliceAngle = 2;
    std::fill(w.RingAttachAngle.begin(), w.RingAttachAngle.end(), 11.0);
    std::fill(w.RingPlaced.begin(), w.RingPlaced.end(), 0);
    core::State().WorkRetroFlags = QString(16, QLatin1Char('R'));
    core::State().WorkHouseText = QString(170, QLatin1Char('9'));
}

QStringList PaintedTexts(wheels::WheelTarget target)
{
    platform::RecordingSurface s(QSizeF(800, 800));
    wheels::PaintWheel(s, target);
    QStringList t;
    for (const platform::SurfaceOp& op : s.ops)
        t << QStringLiteral("%1 %2 %3 %4 %5").arg(int(op.kind)).arg(op.text).arg(op.x1, 0, 'f', 6).arg(op.y1, 0, 'f', 6).arg(op.fontSize);
    return t;
}

TEST_F(WheelColumnsThroughTheProgram, APaintWritesTheSharedLayoutStateBeforeItReadsIt)
{
    wheels_test::RequestExampleChart();
    for (int key : {int(Qt::Key_F9), int(Qt::Key_F11)}) {
        SCOPED_TRACE(key);
        wheels_test::PressKey(main, key);
        for (wheels::WheelTarget target : {wheels::WheelTarget::Screen, wheels::WheelTarget::FullPage}) {
            const QStringList clean = PaintedTexts(target);
            ScribbleOverSharedLayoutState();
            EXPECT_EQ(PaintedTexts(target), clean);
        }
    }
}

TEST_F(WheelColumnsThroughTheProgram, EveryWheelOfTheMenuDrawsItsColumns)
{
    wheels_test::RequestExampleChart();
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
        int columns;   // point glyphs on screen (both rings)
    };
    const Key keys[] = {
        {Qt::Key_F9, Qt::NoModifier, 16},     // natal
        {Qt::Key_F8, Qt::NoModifier, 16},     // transits
        {Qt::Key_F12, Qt::ShiftModifier, 32}, // progressed vs natal
        {Qt::Key_F11, Qt::NoModifier, 32},    // transits vs natal
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(k.key);
        wheels_test::PressKey(main, k.key, k.modifiers);
        ASSERT_NE(WheelWindow(), nullptr);
        const Counted screen = CountColumns(wheels::WheelTarget::Screen);
        EXPECT_GE(screen.glyphs, k.columns - 2);   // a crowded house may leave out 12 and 13
        EXPECT_LE(screen.glyphs, k.columns);
        const Counted page = CountColumns(wheels::WheelTarget::FullPage);
        EXPECT_EQ(page.glyphs, screen.glyphs);
    }
    // The test wheels fill every slot, each column marked on screen.
    wheels_test::PressKey(main, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(CountColumns(wheels::WheelTarget::Screen).marks, 12 * 10);
    wheels_test::PressKey(main, Qt::Key_W, Qt::ControlModifier);
    const Counted dual = CountColumns(wheels::WheelTarget::Screen);
    EXPECT_EQ(dual.marks, 12 * 10 + 12 * 8);
    EXPECT_EQ(CountColumns(wheels::WheelTarget::HalfPage).marks, 12 * 10 + 12 * 8);
}

} // namespace
