#include "core/Validation.h"
#include "common/ExampleBirthData.h"

#include "common/TestSupport.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using core::InputSnapshot;
using core::State;

namespace {

const QString kNatal = QStringLiteral("Error in natal input data section. Please correct.");
const QString kDiurnal = QStringLiteral("Error in diurnal input data section. Please correct.");
const QString kLatitude =
    QStringLiteral("Your latitude is too high. Lower to 66 degrees, 00 minutes or below OR change house systems.");

InputSnapshot ValidInput() { return testing_support::ExampleInputs(); }

// The four checks in the order the chart request runs them.
std::vector<platform::MessageRecord> RunChecks(const InputSnapshot& in, const char* houseSystem)
{
    platform::MessageCapture capture;
    State().HouseSystem = QLatin1String(houseSystem);
    State().InputError = 0;
    core::ValidateInputPresence(in);
    core::CheckHouseSystemLatitude(in);
    core::ValidateNatalRanges(in);
    core::ValidateDiurnalRanges(in);
    return capture.messages;
}

} // namespace

TEST(Validation, MessageSequences)
{
    using Edit = std::function<void(InputSnapshot&)>;
    struct Case {
        const char* what;
        const char* houseSystem;
        Edit edit;
        QStringList expected;
    };
    const Case cases[] = {
        {"valid data", "P", [](InputSnapshot&) {}, {}},
        {"empty natal month", "P", [](InputSnapshot& i) { i.natal.txtMonth.clear(); }, {kNatal, kNatal}},
        {"empty diurnal minute", "P", [](InputSnapshot& i) { i.diurnal.txtDiurnalMinute.clear(); }, {kDiurnal}},
        {"both", "P",
         [](InputSnapshot& i) {
             i.natal.txtMonth.clear();
             i.diurnal.txtDiurnalMinute.clear();
         },
         {kNatal, kNatal, kDiurnal}},
        {"empty natal year", "P", [](InputSnapshot& i) { i.natal.txtYear.clear(); }, {kNatal, kNatal}},
        {"day 0", "P", [](InputSnapshot& i) { i.natal.txtDay = QStringLiteral("0"); }, {kNatal}},
        {"year '-'", "P", [](InputSnapshot& i) { i.natal.txtYear = QStringLiteral("-"); }, {kNatal}},
        {"empty zone", "P", [](InputSnapshot& i) { i.natal.txtTZ.clear(); }, {kNatal}},
        {"empty longitude minutes", "P", [](InputSnapshot& i) { i.natal.txtLongMin.clear(); }, {kNatal}},
        {"empty diurnal latitude degrees", "P", [](InputSnapshot& i) { i.diurnal.txtDiurnalLatDeg.clear(); },
         {kDiurnal}},
        {"zone -2 west", "P", [](InputSnapshot& i) { i.natal.txtTZ = QStringLiteral("-2"); }, {}},
        {"zone -2.5 west", "P", [](InputSnapshot& i) { i.natal.txtTZ = QStringLiteral("-2.5"); }, {kNatal}},
        {"zone -5 east", "P",
         [](InputSnapshot& i) {
             i.natal.txtTZ = QStringLiteral("-5");
             i.natal.optWest = false;
             i.natal.optEast = true;
         },
         {}},
        {"latitude 66 00", "P", [](InputSnapshot& i) { i.natal.txtLatDeg = QStringLiteral("66"); i.natal.txtLatMin = QStringLiteral("00"); }, {}},
        {"latitude 66 01 Placidus", "P", [](InputSnapshot& i) { i.natal.txtLatDeg = QStringLiteral("66"); i.natal.txtLatMin = QStringLiteral("01"); }, {kLatitude}},
        {"latitude 67 00 Koch", "K", [](InputSnapshot& i) { i.natal.txtLatDeg = QStringLiteral("67"); i.natal.txtLatMin = QStringLiteral("0"); }, {kLatitude}},
        {"latitude 67 00 south Koch", "K",
         [](InputSnapshot& i) {
             i.diurnal.txtDiurnalLatDeg = QStringLiteral("67");
             i.diurnal.optDiurnalSouth = true;
             i.diurnal.optDiurnalNorth = false;
         },
         {kLatitude}},
        {"both latitudes too high: one box", "P",
         [](InputSnapshot& i) {
             i.natal.txtLatDeg = QStringLiteral("70");
             i.diurnal.txtDiurnalLatDeg = QStringLiteral("80");
         },
         {kLatitude}},
        {"latitude 67 00 Porphyry", "O", [](InputSnapshot& i) { i.natal.txtLatDeg = QStringLiteral("67"); }, {}},
        {"latitude 66 01 Porphyry", "O", [](InputSnapshot& i) { i.natal.txtLatDeg = QStringLiteral("66"); i.natal.txtLatMin = QStringLiteral("01"); }, {}},
        {"month 13", "O", [](InputSnapshot& i) { i.natal.txtMonth = QStringLiteral("13"); }, {kNatal}},
        {"day 32", "O", [](InputSnapshot& i) { i.natal.txtDay = QStringLiteral("32"); }, {kNatal}},
        {"year 2100: the year and the range are named", "O",
         [](InputSnapshot& i) { i.natal.txtYear = QStringLiteral("2100"); }, {QStringLiteral("year 2100")}},
        {"hour 13", "O", [](InputSnapshot& i) { i.natal.txtBirthHour = QStringLiteral("13"); }, {kNatal}},
        {"minute 60", "O", [](InputSnapshot& i) { i.diurnal.txtDiurnalMinute = QStringLiteral("60"); }, {kDiurnal}},
        {"zone 12.5", "O", [](InputSnapshot& i) { i.natal.txtTZ = QStringLiteral("12.5"); }, {kNatal}},
        {"zone -13.5 east", "O",
         [](InputSnapshot& i) {
             i.diurnal.txtDiurnalTZ = QStringLiteral("-13.5");
             i.diurnal.optDiurnalWest = false;
             i.diurnal.optDiurnalEast = true;
         },
         {kDiurnal}},
        {"longitude 181", "O", [](InputSnapshot& i) { i.natal.txtLongDeg = QStringLiteral("181"); }, {kNatal}},
        {"longitude minutes 60", "O", [](InputSnapshot& i) { i.natal.txtLongMin = QStringLiteral("60"); }, {kNatal}},
        {"latitude minutes 60", "O", [](InputSnapshot& i) { i.diurnal.txtDiurnalLatMin = QStringLiteral("60"); }, {kDiurnal}},
        // No place lies beyond a pole: latitudes past 90 fail the range test.
        {"latitude 90 00", "O", [](InputSnapshot& i) { i.natal.txtLatDeg = QStringLiteral("90"); i.natal.txtLatMin = QStringLiteral("0"); }, {}},
        {"latitude 90 01", "O", [](InputSnapshot& i) { i.natal.txtLatDeg = QStringLiteral("90"); i.natal.txtLatMin = QStringLiteral("1"); }, {kNatal}},
        {"latitude 95 00", "O", [](InputSnapshot& i) { i.natal.txtLatDeg = QStringLiteral("95"); i.natal.txtLatMin = QStringLiteral("0"); }, {kNatal}},
        {"latitude 95 00 Placidus", "P", [](InputSnapshot& i) { i.diurnal.txtDiurnalLatDeg = QStringLiteral("95"); }, {kLatitude, kDiurnal}},
        {"empty month and month 13 elsewhere", "O",
         [](InputSnapshot& i) {
             i.natal.txtMonth.clear();
             i.diurnal.txtDiurnalMonth = QStringLiteral("13");
             i.diurnal.txtDiurnalHour = QStringLiteral("13");
         },
         {kNatal, kNatal, kDiurnal, kDiurnal}},
    };

    testing_support::TempProgramFolder folder(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputSnapshot in = ValidInput();
        c.edit(in);
        const auto messages = RunChecks(in, c.houseSystem);
        QStringList texts;
        for (const auto& m : messages) {
            texts << m.text;
            EXPECT_EQ(m.title, QStringLiteral("Warning!"));
            EXPECT_EQ(m.icon, platform::MsgIcon::Information);
            EXPECT_EQ(m.buttons, platform::MsgButtons::Ok);
        }
        QStringList expected = c.expected;
        for (QString& e : expected) {
            if (e.startsWith(QLatin1String("year ")))
                e = core::YearOutOfRangeText(QStringLiteral("natal"), e.mid(5));
        }
        EXPECT_EQ(texts, expected);
        EXPECT_EQ(State().InputError, c.expected.isEmpty() ? 0 : 1);
    }
}

TEST(Validation, ReadsTheNatalWindow)
{
    testing_support::TempProgramFolder folder(false);
    InputSnapshot in = ValidInput();
    in.natal.txtMonth = QStringLiteral("05");
    in.natal.txtTZ = QStringLiteral("5.5");
    in.natal.txtLongDeg = QStringLiteral("45");
    in.natal.txtLongMin = QStringLiteral("30");
    in.natal.optWest = false;
    in.natal.optEast = true;
    in.natal.optSouth = true;
    in.natal.optNorth = false;
    in.natal.optAM = false;
    in.natal.optPM = true;

    struct Order { int order; const char* text; };
    for (const Order o : {Order{0, "05/12/1959"}, Order{1, "12/05/1959"}, Order{2, "1959/05/12"}}) {
        core::Config().DateOrder = o.order;
        core::ReadNatalInput(in);
        EXPECT_EQ(State().NatalDateText, QLatin1String(o.text));
        EXPECT_EQ(State().DateText, QLatin1String(o.text));
    }
    const core::CoreState& s = State();
    EXPECT_EQ(s.NatalMonth, 5);
    EXPECT_EQ(s.NatalDay, 12);
    EXPECT_EQ(s.NatalYear, 1959);
    EXPECT_FLOAT_EQ(s.NatalTime, 10.43f);
    EXPECT_FLOAT_EQ(s.NatalZone, 5.5f);
    EXPECT_EQ(s.NatalAmPm, QStringLiteral("P.M."));
    EXPECT_EQ(s.NatalAmPmCopy, QStringLiteral("P.M."));
    EXPECT_FLOAT_EQ(s.NatalPlaceLongitude, -45.30f);
    EXPECT_EQ(s.NatalLongDir, QStringLiteral("East"));
    EXPECT_FLOAT_EQ(s.NatalPlaceLatitude, -41.51f);
    EXPECT_EQ(s.NatalLatDir, QStringLiteral("South"));
}

TEST(Validation, ReadsTheDiurnalWindow)
{
    testing_support::TempProgramFolder folder(false);
    InputSnapshot in = ValidInput();
    in.diurnal.txtDiurnalLongDeg = QStringLiteral("0");
    in.diurnal.txtDiurnalLongMin = QStringLiteral("00");
    in.diurnal.optDiurnalWest = false;
    in.diurnal.optDiurnalEast = true;   // 0 East is no longitude east at all
    core::ReadDiurnalInput(in);
    const core::CoreState& s = State();
    EXPECT_EQ(s.DiurnalMonth, 3);
    EXPECT_EQ(s.DiurnalDay, 2);
    EXPECT_EQ(s.DiurnalYear, 2024);
    EXPECT_EQ(s.DiurnalDateText, QStringLiteral("3/2/2024"));
    EXPECT_FLOAT_EQ(s.DiurnalTime, 4.05f);
    EXPECT_FLOAT_EQ(s.DiurnalZone, 5.0f);
    EXPECT_EQ(s.DiurnalAmPm, QStringLiteral("A.M."));
    EXPECT_EQ(s.DiurnalPlaceLongitude, 0.0f);
    EXPECT_FALSE(std::signbit(s.DiurnalPlaceLongitude));
    EXPECT_EQ(s.DiurnalLongDir, QStringLiteral("West"));
    EXPECT_FLOAT_EQ(s.DiurnalPlaceLatitude, 40.43f);
    EXPECT_EQ(s.DiurnalLatDir, QStringLiteral("North"));
}

TEST(Validation, TwelveHourClock)
{
    struct Case { double hour; bool pm; double expected; };
    const Case cases[] = {{12.0, false, 0.0}, {12.0, true, 12.0}, {11.0, true, 23.0},
                          {1.0, false, 1.0}, {12.5, false, 0.5}, {0.0, true, 12.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(core::To24HourClock(c.hour, c.pm), c.expected) << c.hour << (c.pm ? " P.M." : " A.M.");
}
