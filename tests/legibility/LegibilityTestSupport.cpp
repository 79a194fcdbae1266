/*
 * Brings the program into the states the legibility tests draw, by way of its own windows and
 * services. RequestChart types one row of kCharts into the natal and diurnal windows through
 * TypeMoment and presses OK. SetUpWheelDrawing and SynastryInputs then work from the charts
 * computed there, so a chart has to be requested first. The placement helpers and the wheel setup
 * write to the shared core::Config, where their values stay for whatever runs next.
 */
#include "legibility/LegibilityTestSupport.h"

#include "common/TestSupport.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "pages/OrbFiles.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowRegistry.h"
#include "wheels/WheelSetup.h"
#include "wheels/WheelState.h"
#include "wheels/windows/Wheels.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace legibility_test {
namespace {

using kestrune_test::Click;
using kestrune_test::Type;

// 12.00 P.M. is noon.
constexpr ChartCase kCharts[] = {
    {"example", "Ann Example", {5, 12, 1959, 10, 43, false, "6", 87, 39, false, 41, 51, false},
     {2, 29, 2000, 11, 50, true, "5", 74, 0, false, 40, 43, false}},
    {"stellium1962", "Stellium 1962", {2, 4, 1962, 12, 0, true, "0", 0, 10, false, 51, 30, false},
     {2, 5, 1962, 12, 0, true, "0", 0, 10, false, 51, 30, false}},
    {"polar", "Polar Porphyry", {12, 21, 1985, 3, 15, true, "-1", 18, 57, true, 69, 39, false},
     {6, 21, 2001, 9, 30, false, "-2", 18, 57, true, 69, 39, false}, "mnuHousePorphyry"},
    {"taurus2000", "Taurus 2000", {5, 4, 2000, 6, 0, true, "0", 0, 10, false, 51, 30, false},
     {5, 5, 2000, 6, 0, true, "0", 0, 10, false, 51, 30, false}},
    {"capricorn2020", "Capricorn 2020", {1, 12, 2020, 4, 0, true, "5", 74, 0, false, 40, 43, false},
     {1, 13, 2020, 4, 0, true, "5", 74, 0, false, 40, 43, false}},
    // Two stelliums across a cusp: the Capricorn planets of 1989 rising
    // over London (the Ascendant among them), and those of 2020 on the
    // Midheaven at noon in New York.
    {"risingcap1989", "Rising 1989", {1, 1, 1989, 8, 0, false, "0", 0, 10, false, 51, 30, false},
     {1, 2, 1989, 8, 0, false, "0", 0, 10, false, 51, 30, false}},
    {"mccap2020", "Midheaven 2020", {1, 12, 2020, 12, 0, true, "5", 74, 0, false, 40, 43, false},
     {1, 13, 2020, 12, 0, true, "5", 74, 0, false, 40, 43, false}},
};

// Fills in one moment, either in the natal window or in the diurnal one. The two have the same
// fields under different control names, and the flag must match the window given.
void TypeMoment(const char* window, bool diurnal, const Moment& m)
{
    // Named variables keep the bytes alive while their constData pointers are passed on. Minutes
    // are padded to two digits, so 0 is typed as "00" and 3 as "03"; the other numbers are typed
    // as they are.
    const QByteArray month = QByteArray::number(m.month), day = QByteArray::number(m.day),
                     year = QByteArray::number(m.year), hour = QByteArray::number(m.hour),
                     minute = QByteArray::number(m.minute).rightJustified(2, '0'),
                     longDeg = QByteArray::number(m.longDeg), longMin = QByteArray::number(m.longMin).rightJustified(2, '0'),
                     latDeg = QByteArray::number(m.latDeg), latMin = QByteArray::number(m.latMin).rightJustified(2, '0');
    const char* p = diurnal ? "Diurnal" : "";
    // Picks the control's name for the window being filled.
    auto box = [&](const char* natalName, const char* diurnalName) { return diurnal ? diurnalName : natalName; };
    // The degrees are typed without a sign, so the direction comes from these buttons alone.
    Click(window, box(m.east ? "optEast" : "optWest", m.east ? "optDiurnalEast" : "optDiurnalWest"));
    Click(window, box(m.south ? "optSouth" : "optNorth", m.south ? "optDiurnalSouth" : "optDiurnalNorth"));
    Type(window, box("txtMonth", "txtDiurnalMonth"), month.constData());
    Type(window, box("txtDay", "txtDiurnalDay"), day.constData());
    Type(window, box("txtYear", "txtDiurnalYear"), year.constData());
    Type(window, box("txtBirthHour", "txtDiurnalHour"), hour.constData());
    Type(window, box("txtBirthMinute", "txtDiurnalMinute"), minute.constData());
    // Already text, and the one value with a sign: hours count west of Greenwich, so the polar
    // chart at 18 degrees 57 east has "-1".
    Type(window, box("txtTZ", "txtDiurnalTZ"), m.zone);
    Type(window, box("txtLongDeg", "txtDiurnalLongDeg"), longDeg.constData());
    Type(window, box("txtLongMin", "txtDiurnalLongMin"), longMin.constData());
    Type(window, box("txtLatDeg", "txtDiurnalLatDeg"), latDeg.constData());
    Type(window, box("txtLatMin", "txtDiurnalLatMin"), latMin.constData());
    Click(window, box(m.pm ? "optPM" : "optAM", m.pm ? "optDiurnalPM" : "optDiurnalAM"));
    (void)p;
}

} // namespace

// Hands out the static table, which lives as long as the program; count must not be null. The
// wheel tests run over a fixed range of 0 to 6, so a row added to the table also needs that range
// extended.
const ChartCase* Charts(int* count)
{
    *count = static_cast<int>(std::size(kCharts));
    return kCharts;
}

// Both windows are filled in before OK is pressed, since the one press on InputD has to find the
// diurnal moment already typed.
void RequestChart(kestrune_test::MainWindowRun& run, const ChartCase& c)
{
    Type("InputD", "txtName", c.name);
    TypeMoment("InputD", false, c.natal);
    TypeMoment("InputD1", true, c.diurnal);
    // Emptied just before OK, so that anything found in it later came from this request.
    run.boxes.clear();
    Click("InputD", "cmdOK");
    QApplication::processEvents();
    // Null for every row but the polar one, which then keeps the house system of the options.
    if (c.houseItem) {
        QAction* item = run.Item(QString::fromLatin1(c.houseItem));
        // A failed assertion only leaves this function. The caller goes on unless it checks for
        // the failure itself.
        ASSERT_NE(item, nullptr) << c.houseItem;
        item->trigger();
        QApplication::processEvents();
    }
}

QString PictureDir()
{
    const QString dir = testing_support::TestOutputDir() + QStringLiteral("/legible");
    // Creates the parent folders too and accepts a folder that is already there, so the path can
    // be asked for any number of times.
    QDir().mkpath(dir);
    return dir;
}

// Expects computed charts. The chart style stays set afterwards, so a caller that has drawn the
// European wheel must put it back to 0 before other tests rely on it.
void SetUpWheelDrawing(WheelDrawing d)
{
    const wheels::SecondPerson none;
    const wheels::SecondPerson second{true, QStringLiteral("Second Person")};
    // Written for every drawing and before the setup, so that a European case does not pass its
    // style on to the next one.
    core::Config().ChartStyle = d == WheelDrawing::European ? 1 : 0;
    switch (d) {
    case WheelDrawing::American:
    case WheelDrawing::European:
        wheels::SetUpSingleNatalWheel(none);
        break;
    case WheelDrawing::Dual:
        wheels::SetUpNatalVsTransitWheel(none);
        break;
    case WheelDrawing::Switched:
        wheels::Wheel().WheelTestMode = 0;
        // Set before the wheel is shown, so that the setup already runs with the rings switched.
        wheels::Wheel().DualWheelSwitched = 1;
        wheels::ShowNatalTransitWheel(second);
        break;
    }
    wheels::CopyWheelChart();
}

// Opens the real wheel window once, reads its client size and unloads it again. Only the four
// placement values are put back to their defaults; all other options keep what the test has set.
QSize WheelFirstPlacementClient(std::optional<QRect> screen)
{
    core::ConfigState& c = core::Config();
    const core::ConfigState defaults;
    c.WheelWindowTop = defaults.WheelWindowTop;
    c.WheelWindowLeft = defaults.WheelWindowLeft;
    c.WheelWindowHeight = defaults.WheelWindowHeight;
    c.WheelWindowWidth = defaults.WheelWindowWidth;
    // Has to be in force before the window opens, because the placement is worked out from it
    // then. It is taken back below, so that later windows see the real screen.
    platform::SetAvailableScreenAreaForTests(screen);
    platform::CallService(QStringLiteral("Kestrune.mnuWheelsSingleNatal_Click"));
    QApplication::processEvents();
    auto* w = qobject_cast<Wheels*>(platform::LoadedWindow(QStringLiteral("Wheels")));
    // The size is copied before the window is unloaded. The fixed size stands in when no window of
    // that class was loaded.
    const QSize client = w ? w->ClientArea->size() : QSize(384, 360);
    platform::Unload(QStringLiteral("Wheels"));
    // Carries out pending deletions, so that the next call opens a new window.
    kestrune_test::FlushDeletes();
    platform::SetAvailableScreenAreaForTests(std::nullopt);
    return client;
}

void ForgetDialPlacement()
{
    // Unloaded first, so that any placement the closing window may store is overwritten by the
    // defaults below.
    platform::Unload(QStringLiteral("wheels_90"));
    kestrune_test::FlushDeletes();
    core::ConfigState& c = core::Config();
    const core::ConfigState defaults;
    c.DialWindowTop = defaults.DialWindowTop;
    c.DialWindowLeft = defaults.DialWindowLeft;
    c.DialWindowHeight = defaults.DialWindowHeight;
    c.DialWindowWidth = defaults.DialWindowWidth;
}

wheels::KestLineInputs SynastryInputs()
{
    const core::CoreState& st = core::State();
    wheels::KestLineInputs in;
    // Points are numbered from 1 to 16; element 0 is not filled in.
    for (int p = 1; p <= 16; ++p) {
        in.natalLongitude[size_t(p)] = st.NatalLongitude[size_t(p)];
        in.secondLongitude[size_t(p)] = st.TransitLongitude[size_t(p)];
    }
    in.natalRetroFlags = st.NatalRetroFlags;
    in.secondRetroFlags = st.TransitRetroFlags;
    in.natalName = st.NatalName;
    in.secondName = QStringLiteral("2nd Person");
    // Fills the orbs in place, from the program's own orb settings and not from the chart.
    pages::LoadSynastryOrbs(in.orbs);
    return in;
}

// Events are processed before the key, so that showing, activation and focus have taken effect
// when it arrives. Deletions are carried out at the end, so a key that closes the window can leave
// both pointers dangling for the caller.
void Press(QWidget* window, QWidget* target, QKeyCombination key)
{
    window->show();
    window->activateWindow();
    target->setFocus();
    QApplication::processEvents();
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
    QApplication::processEvents();
    kestrune_test::FlushDeletes();
}

} // namespace legibility_test
