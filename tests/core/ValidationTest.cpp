/*
 * Checks the refusals of the natal and diurnal input windows and the reading of both windows into
 * the core state. The case tables start from a valid snapshot, change a few boxes, pass it through
 * RunChecks and compare the captured messages, in order, with the expected ones;
 * State().InputError must be 1 when a message is expected and 0 otherwise. The reading tests call
 * ReadNatalInput and ReadDiurnalInput without the checks and look at the fields they fill. State()
 * outlives a single case, so RunChecks sets the house system and clears the error flag on each
 * run.
 */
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

// Messages of the refusals below, as a user reads them.
const QString kNatalMonthMissing = QStringLiteral("The month in the natal input data section is missing. Please correct.");
// An empty natal month draws both this text and the one above, in that order, while an empty
// diurnal minute draws its box text alone.
const QString kNatalMonthBoxEmpty =
    QStringLiteral("The month box in the natal input data section is empty. Please correct.");
const QString kDiurnalMinuteBoxEmpty =
    QStringLiteral("The minute box in the diurnal input data section is empty. Please correct.");
// The text names neither window, so the same constant serves for a natal and for a diurnal
// latitude.
const QString kLatitude =
    QStringLiteral("Your latitude is too high. Lower to 66 degrees, 00 minutes or below OR change house systems.");

// The snapshot is returned by value, so each case edits its own copy and no edit reaches the next
// case.
InputSnapshot ValidInput() { return testing_support::ExampleInputs(); }

// The four checks in the order the chart request runs them.
std::vector<platform::MessageRecord> RunChecks(const InputSnapshot& in, const char* houseSystem)
{
    // The capture has to exist before the checks run, since it collects the messages they raise.
    // It is local to the call, so a case sees its own messages and none of an earlier one.
    platform::MessageCapture capture;
    State().HouseSystem = QLatin1String(houseSystem);
    // Cleared on each run: a 1 left by a refused case would make the next valid case fail its test
    // of the flag.
    State().InputError = 0;
    // No check stops the ones after it, whatever it finds, so one input can gather messages from
    // several of them. The order of the calls is the order in which the tables list the messages.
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
    // The expected texts stand in the order they are raised; an empty list means that the input is
    // accepted.
    struct Case {
        const char* what;
        const char* houseSystem;
        Edit edit;
        QStringList expected;
    };
    // The house system decides whether the 66-degree limit applies: 67 00 is refused under K but
    // accepted under O. Cases for the plain ranges therefore mostly use O, where that limit adds
    // no message. A latitude of 95 degrees under P draws two messages, the one about house systems
    // first and then the one about the range of 0 to 90.
    const Case cases[] = {
        {"valid data", "P", [](InputSnapshot&) {}, {}},
        {"empty natal month", "P", [](InputSnapshot& i) { i.natal.txtMonth.clear(); },
         {kNatalMonthMissing, kNatalMonthBoxEmpty}},
        {"empty diurnal minute", "P", [](InputSnapshot& i) { i.diurnal.txtDiurnalMinute.clear(); },
         {kDiurnalMinuteBoxEmpty}},
        {"both", "P",
         [](InputSnapshot& i) {
             // The natal texts come before the diurnal one because RunChecks calls the natal range
             // check first.
             i.natal.txtMonth.clear();
             i.diurnal.txtDiurnalMinute.clear();
         },
         {kNatalMonthMissing, kNatalMonthBoxEmpty, kDiurnalMinuteBoxEmpty}},
        {"empty natal year", "P", [](InputSnapshot& i) { i.natal.txtYear.clear(); },
         {"The year in the natal input data section is missing. Please correct.",
          "The year box in the natal input data section is empty. Please correct."}},
        {"day 0", "P", [](InputSnapshot& i) { i.natal.txtDay = QStringLiteral("0"); },
         {"The day 0 in the natal input data section is outside 1 to 31. Please correct."}},
        {"year '-'", "P", [](InputSnapshot& i) { i.natal.txtYear = QStringLiteral("-"); },
         {"The year - in the natal input data section is no year the program can take. Please correct."}},
        {"empty zone", "P", [](InputSnapshot& i) { i.natal.txtTZ.clear(); },
         {"The time zone box in the natal input data section is empty. Please correct."}},
        {"empty longitude minutes", "P", [](InputSnapshot& i) { i.natal.txtLongMin.clear(); },
         {"The longitude minutes box in the natal input data section is empty. Please correct."}},
        {"empty diurnal latitude degrees", "P", [](InputSnapshot& i) { i.diurnal.txtDiurnalLatDeg.clear(); },
         {"The latitude degrees box in the diurnal input data section is empty. Please correct."}},
        {"zone -2 west", "P", [](InputSnapshot& i) { i.natal.txtTZ = QStringLiteral("-2"); }, {}},
        {"zone -2.5 west", "P", [](InputSnapshot& i) { i.natal.txtTZ = QStringLiteral("-2.5"); },
         {"The time zone -2.5 in the natal input data section is below -2 while W is chosen: places west of "
          "Greenwich have zones from -2 to 12. Please correct."}},
        {"zone -5 east", "P",
         [](InputSnapshot& i) {
             // The lower limit of the zone depends on the direction: -2 with W, -13 with E. So -5
             // passes here, though it would be refused with W. West and East are separate flags,
             // and both are set so that exactly one stays chosen.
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
             // A southern latitude is held to the same limit as a northern one, and the diurnal
             // window to the same as the natal. The edit touches the degrees and the direction but
             // leaves the minutes of the example as they are.
             i.diurnal.txtDiurnalLatDeg = QStringLiteral("67");
             i.diurnal.optDiurnalSouth = true;
             i.diurnal.optDiurnalNorth = false;
         },
         {kLatitude}},
        {"both latitudes too high: one box", "P",
         [](InputSnapshot& i) {
             // Both latitudes break the limit of 66 degrees, yet one message is expected for the
             // two. They stay below 90, so the range checks that follow have nothing to add.
             i.natal.txtLatDeg = QStringLiteral("70");
             i.diurnal.txtDiurnalLatDeg = QStringLiteral("80");
         },
         {kLatitude}},
        {"latitude 67 00 Porphyry", "O", [](InputSnapshot& i) { i.natal.txtLatDeg = QStringLiteral("67"); }, {}},
        {"latitude 66 01 Porphyry", "O", [](InputSnapshot& i) { i.natal.txtLatDeg = QStringLiteral("66"); i.natal.txtLatMin = QStringLiteral("01"); }, {}},
        {"month 13", "O", [](InputSnapshot& i) { i.natal.txtMonth = QStringLiteral("13"); },
         {"The month 13 in the natal input data section is outside 1 to 12. Please correct."}},
        {"day 32", "O", [](InputSnapshot& i) { i.natal.txtDay = QStringLiteral("32"); },
         {"The day 32 in the natal input data section is outside 1 to 31. Please correct."}},
        {"year 2100: the year and the range are named", "O",
         [](InputSnapshot& i) { i.natal.txtYear = QStringLiteral("2100"); }, {QStringLiteral("year 2100")}},
        {"hour 13", "O", [](InputSnapshot& i) { i.natal.txtBirthHour = QStringLiteral("13"); },
         {"The hour 13 in the natal input data section is outside 1 to 12. Please correct."}},
        {"minute 60", "O", [](InputSnapshot& i) { i.diurnal.txtDiurnalMinute = QStringLiteral("60"); },
         {"The minute 60 in the diurnal input data section is outside 0 to 59. Please correct."}},
        {"zone 12.5", "O", [](InputSnapshot& i) { i.natal.txtTZ = QStringLiteral("12.5"); },
         {"The time zone 12.5 in the natal input data section is outside -13 to 12. Please correct."}},
        {"zone -13.5 east", "O",
         [](InputSnapshot& i) {
             // East is chosen so that the limit of -2 for western places does not come into play;
             // -13.5 then fails the outer limit of -13.
             i.diurnal.txtDiurnalTZ = QStringLiteral("-13.5");
             i.diurnal.optDiurnalWest = false;
             i.diurnal.optDiurnalEast = true;
         },
         {"The time zone -13.5 in the diurnal input data section is outside -13 to 12. Please correct."}},
        {"longitude 181", "O", [](InputSnapshot& i) { i.natal.txtLongDeg = QStringLiteral("181"); },
         {"The longitude of 181 degrees in the natal input data section is outside 0 to 180 degrees. Please "
          "correct."}},
        {"longitude minutes 60", "O", [](InputSnapshot& i) { i.natal.txtLongMin = QStringLiteral("60"); },
         {"The 60 minutes of longitude in the natal input data section are outside 0 to 59. Please correct."}},
        {"latitude minutes 60", "O", [](InputSnapshot& i) { i.diurnal.txtDiurnalLatMin = QStringLiteral("60"); },
         {"The 60 minutes of latitude in the diurnal input data section are outside 0 to 59. Please correct."}},
        // No place lies beyond a pole: latitudes past 90 fail the range test.
        {"latitude 90 00", "O", [](InputSnapshot& i) { i.natal.txtLatDeg = QStringLiteral("90"); i.natal.txtLatMin = QStringLiteral("0"); }, {}},
        {"latitude 90 01", "O", [](InputSnapshot& i) { i.natal.txtLatDeg = QStringLiteral("90"); i.natal.txtLatMin = QStringLiteral("1"); },
         {"The latitude of 90 degrees 1 minute in the natal input data section lies beyond the pole: latitudes "
          "run to 90 degrees. Please correct."}},
        {"latitude 95 00", "O", [](InputSnapshot& i) { i.natal.txtLatDeg = QStringLiteral("95"); i.natal.txtLatMin = QStringLiteral("0"); },
         {"The latitude of 95 degrees in the natal input data section is outside 0 to 90 degrees. Please correct."}},
        {"latitude 95 00 Placidus", "P", [](InputSnapshot& i) { i.diurnal.txtDiurnalLatDeg = QStringLiteral("95"); },
         {kLatitude, "The latitude of 95 degrees in the diurnal input data section is outside 0 to 90 degrees. Please "
                     "correct."}},
        {"empty month and month 13 elsewhere", "O",
         [](InputSnapshot& i) {
             // The windows are judged apart: the empty natal month does not keep the diurnal boxes
             // from being checked. Month and hour give two messages because the date and the time
             // of a window are separate tests.
             i.natal.txtMonth.clear();
             i.diurnal.txtDiurnalMonth = QStringLiteral("13");
             i.diurnal.txtDiurnalHour = QStringLiteral("13");
         },
         {kNatalMonthMissing, kNatalMonthBoxEmpty,
          "The month 13 in the diurnal input data section is outside 1 to 12. Please correct.",
          "The hour 13 in the diurnal input data section is outside 1 to 12. Please correct."}},
    };

    testing_support::TempProgramFolder folder(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputSnapshot in = ValidInput();
        c.edit(in);
        const auto messages = RunChecks(in, c.houseSystem);
        QStringList texts;
        // Title, icon and button are checked for each message, so a refusal shown in another style
        // of box fails even when its text is right.
        for (const auto& m : messages) {
            texts << m.text;
            EXPECT_EQ(m.title, QStringLiteral("Warning!"));
            EXPECT_EQ(m.icon, platform::MsgIcon::Information);
            EXPECT_EQ(m.buttons, platform::MsgButtons::Ok);
        }
        // The case is const, so the placeholder is filled in on a copy.
        QStringList expected = c.expected;
        for (QString& e : expected) {
            // An entry that starts with "year " is a placeholder, not a message. What follows the
            // first five characters is the year as typed: "year 2100" gives "2100", from which
            // YearOutOfRangeText builds the text. The wording is not written out in the table
            // because it names a range that depends on the ephemeris.
            if (e.startsWith(QLatin1String("year ")))
                e = core::YearOutOfRangeText(QStringLiteral("natal"), e.mid(5));
        }
        EXPECT_EQ(texts, expected);
        // The flag does not count: one message or four, it is 1.
        EXPECT_EQ(State().InputError, c.expected.isEmpty() ? 0 : 1);
    }
}

// Each refused box is named with what it holds and the range it takes;
// the boxes one test refuses share its one message.
TEST(Validation, RefusedBoxesAreNamedWithTheirRange)
{
    using Edit = std::function<void(InputSnapshot&)>;
    // These cases carry no house system, as the loop below runs them all under O.
    struct Case {
        const char* what;
        Edit edit;
        QStringList expected;
    };
    // Moves the natal place to the east, where zones down to -13 are taken instead of -2. Both
    // flags change together so that one direction stays chosen.
    const auto east = [](InputSnapshot& i) {
        i.natal.optWest = false;
        i.natal.optEast = true;
    };
    // Limits are tested from both sides: zone 12 passes and 13 fails, -13 passes with E and -14
    // fails, minute 59 passes and 60 fails. The last case shows how a value is quoted: " 61.5 "
    // loses its outer spaces but is not rounded, so the message says 61.5.
    const Case cases[] = {
        {"zone 13", [](InputSnapshot& i) { i.natal.txtTZ = QStringLiteral("13"); },
         {"The time zone 13 in the natal input data section is outside -13 to 12. Please correct."}},
        {"zone 12", [](InputSnapshot& i) { i.natal.txtTZ = QStringLiteral("12"); }, {}},
        {"zone -13 with W", [](InputSnapshot& i) { i.natal.txtTZ = QStringLiteral("-13"); },
         {"The time zone -13 in the natal input data section is below -2 while W is chosen: places west of "
          "Greenwich have zones from -2 to 12. Please correct."}},
        {"zone -13 with E", [&](InputSnapshot& i) { i.natal.txtTZ = QStringLiteral("-13"); east(i); }, {}},
        {"zone -14 with E", [&](InputSnapshot& i) { i.natal.txtTZ = QStringLiteral("-14"); east(i); },
         {"The time zone -14 in the natal input data section is outside -13 to 12. Please correct."}},
        {"minute 60", [](InputSnapshot& i) { i.natal.txtBirthMinute = QStringLiteral("60"); },
         {"The minute 60 in the natal input data section is outside 0 to 59. Please correct."}},
        {"minute 59", [](InputSnapshot& i) { i.natal.txtBirthMinute = QStringLiteral("59"); }, {}},
        {"month 13 and day 32: one test, one message",
         [](InputSnapshot& i) {
             // Month and day belong to the one test of the date. Each refused box adds a clause,
             // and only the first clause names the window.
             i.diurnal.txtDiurnalMonth = QStringLiteral("13");
             i.diurnal.txtDiurnalDay = QStringLiteral("32");
         },
         {"The month 13 in the diurnal input data section is outside 1 to 12, and the day 32 is outside 1 to 31. "
          "Please correct."}},
        {"hour 13 and minute 75",
         [](InputSnapshot& i) {
             // The test of the time joins its clauses in the same way as the test of the date.
             i.natal.txtBirthHour = QStringLiteral("13");
             i.natal.txtBirthMinute = QStringLiteral("75");
         },
         {"The hour 13 in the natal input data section is outside 1 to 12, and the minute 75 is outside 0 to 59. "
          "Please correct."}},
        {"empty hour and zone",
         [](InputSnapshot& i) {
             // The time zone belongs to the test of the time, so an empty hour and an empty zone
             // share a message too.
             i.natal.txtBirthHour.clear();
             i.natal.txtTZ.clear();
         },
         {"The hour box in the natal input data section is empty, and the time zone box is empty. Please "
          "correct."}},
        // A pasted sign: no place box holds a negative number.
        {"longitude -5", [](InputSnapshot& i) { i.natal.txtLongDeg = QStringLiteral("-5"); },
         {"The longitude of -5 degrees in the natal input data section is outside 0 to 180 degrees. Please "
          "correct."}},
        {"latitude minutes -1", [](InputSnapshot& i) { i.diurnal.txtDiurnalLatMin = QStringLiteral("-1"); },
         {"The -1 minutes of latitude in the diurnal input data section are outside 0 to 59. Please correct."}},
        {"the typed text is named as typed",
         [](InputSnapshot& i) { i.natal.txtBirthMinute = QStringLiteral(" 61.5 "); },
         {"The minute 61.5 in the natal input data section is outside 0 to 59. Please correct."}},
    };

    testing_support::TempProgramFolder folder(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputSnapshot in = ValidInput();
        c.edit(in);
        QStringList texts;
        // O keeps the 66-degree limit out, so the messages compared here are about the boxes
        // themselves.
        for (const auto& m : RunChecks(in, "O"))
            texts << m.text;
        EXPECT_EQ(texts, c.expected);
        EXPECT_EQ(State().InputError, c.expected.isEmpty() ? 0 : 1);
    }
}

// A date that is no day of the calendar (Julian before the reform of
// October 1582, Gregorian from it) is refused in either window, by name.
TEST(Validation, DatesThatDoNotExistAreRefusedInBothWindows)
{
    // The parts of the date are kept as text because the boxes hold text; forms such as "029" and
    // "28.6" could not be told from plain numbers otherwise.
    struct Case {
        const char *month, *day, *year;
        const char* date;     // as the message names it
        const char* reason;   // empty: the date exists
    };
    // The leap years follow the calendar of their time. In the Gregorian part 1900 and 1700 have
    // no 29 February, while 2000 and 1600, divisible by 400, have one; in the Julian part each
    // fourth year has one, so 1500 passes. Of October 1582 both edges of the gap are tested: 4 and
    // 15 exist, 5 and 14 do not. The day is rounded before it is judged: 28.6 becomes 29, one more
    // than February 2001 has.
    const Case cases[] = {
        {"2", "31", "1990", "31 Feb 1990", "February 1990 has 28 days"},
        {"2", "29", "1900", "29 Feb 1900", "February 1900 has 28 days"},
        {"2", "29", "2000", "", ""},
        {"2", "28", "1900", "", ""},
        {"4", "31", "2023", "31 Apr 2023", "April 2023 has 30 days"},
        {"11", "31", "2023", "31 Nov 2023", "November 2023 has 30 days"},
        {"12", "31", "2023", "", ""},
        {"10", "5", "1582", "5 Oct 1582", "the calendar went from 4 October to 15 October 1582"},
        {"10", "14", "1582", "14 Oct 1582", "the calendar went from 4 October to 15 October 1582"},
        {"10", "4", "1582", "", ""},
        {"10", "15", "1582", "", ""},
        {"2", "29", "1500", "", ""},   // a Julian leap year
        {"2", "29", "1700", "29 Feb 1700", "February 1700 has 28 days"},
        {"2", "29", "1600", "", ""},
        {"02", "029", "2001", "29 Feb 2001", "February 2001 has 28 days"},   // leading zeros are read away
        {"2", "28.6", "2001", "29 Feb 2001", "February 2001 has 28 days"},   // the day as it is read: rounded
    };

    testing_support::TempProgramFolder folder(false);
    for (const bool diurnal : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (diurnal ? "diurnal " : "natal ") << c.month << "/" << c.day << "/"
                                            << c.year);
            // The date goes into one window while the other keeps its valid example date, so the
            // message expected can only come from the window under test.
            InputSnapshot in = ValidInput();
            (diurnal ? in.diurnal.txtDiurnalMonth : in.natal.txtMonth) = QLatin1String(c.month);
            (diurnal ? in.diurnal.txtDiurnalDay : in.natal.txtDay) = QLatin1String(c.day);
            (diurnal ? in.diurnal.txtDiurnalYear : in.natal.txtYear) = QLatin1String(c.year);
            QStringList expected;
            // An empty reason marks a date that exists: its first character is the terminating
            // zero, so no message is expected.
            if (*c.reason)
                expected << QStringLiteral("The date %1 in the %2 input data section does not exist: %3. Please "
                                           "correct.")
                                .arg(QLatin1String(c.date), QLatin1String(diurnal ? "diurnal" : "natal"),
                                     QLatin1String(c.reason));
            QStringList texts;
            for (const auto& m : RunChecks(in, "O"))
                texts << m.text;
            EXPECT_EQ(texts, expected);
            EXPECT_EQ(State().InputError, expected.isEmpty() ? 0 : 1);
        }
    }
}

TEST(Validation, ReadsTheNatalWindow)
{
    testing_support::TempProgramFolder folder(false);
    InputSnapshot in = ValidInput();
    // The leading zero tells the two results of reading apart: the date texts below keep "05" as
    // typed, while NatalMonth is the number 5.
    in.natal.txtMonth = QStringLiteral("05");
    in.natal.txtTZ = QStringLiteral("5.5");
    in.natal.txtLongDeg = QStringLiteral("45");
    in.natal.txtLongMin = QStringLiteral("30");
    // Each choice is a pair of separate flags, so both of a pair are set; changing one alone could
    // leave East and West chosen together.
    in.natal.optWest = false;
    in.natal.optEast = true;
    in.natal.optSouth = true;
    in.natal.optNorth = false;
    in.natal.optAM = false;
    in.natal.optPM = true;

    struct Order { int order; const char* text; };
    // The date order affects the texts: 0 puts the month first, 1 the day, 2 the year. The numbers
    // checked after the loop come from the last round, with the year first, and show that month
    // and day still end up in their own fields.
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
    // The time stays on the twelve-hour clock: with P.M. chosen it is 10.43 and not 22.43, and the
    // half of the day is kept apart in NatalAmPm.
    EXPECT_FLOAT_EQ(s.NatalTime, 10.43f);
    EXPECT_FLOAT_EQ(s.NatalZone, 5.5f);
    EXPECT_EQ(s.NatalAmPm, QStringLiteral("P.M."));
    EXPECT_EQ(s.NatalAmPmCopy, QStringLiteral("P.M."));
    // Degrees and minutes are packed into one number with the minutes as its decimals: 45 degrees
    // 30 minutes gives 45.30, not 45.5. East is negative, as south is for the latitude below.
    // Anyone doing arithmetic on such a value has to unpack it first.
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
    // The comparison above cannot see a negative zero, since -0.0 equals 0.0. Turning the sign for
    // East would produce just that, so the sign bit is tested as well.
    EXPECT_FALSE(std::signbit(s.DiurnalPlaceLongitude));
    // East was chosen, but a longitude of zero is given the direction West.
    EXPECT_EQ(s.DiurnalLongDir, QStringLiteral("West"));
    EXPECT_FLOAT_EQ(s.DiurnalPlaceLatitude, 40.43f);
    EXPECT_EQ(s.DiurnalLatDir, QStringLiteral("North"));
}

TEST(Validation, TwelveHourClock)
{
    struct Case { double hour; bool pm; double expected; };
    // Twelve counts as zero before P.M. adds its 12 hours: 12 A.M. gives 0, 12 P.M. gives 12 and
    // 11 P.M. gives 23. The same holds for a fraction past twelve, so 12.5 A.M. gives 0.5, and an
    // hour of 0 with P.M. gives 12.
    const Case cases[] = {{12.0, false, 0.0}, {12.0, true, 12.0}, {11.0, true, 23.0},
                          {1.0, false, 1.0}, {12.5, false, 0.5}, {0.0, true, 12.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(core::To24HourClock(c.hour, c.pm), c.expected) << c.hour << (c.pm ? " P.M." : " A.M.");
}
