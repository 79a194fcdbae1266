// The range check of the year: no later than 2099, and no year the
// ephemeris cannot compute a chart for (the library is asked which years
// those are).
#include "core/Ephemeris.h"
#include "core/Validation.h"

#include "common/ExampleBirthData.h"
#include "common/TestSupport.h"
#include "core/CoreState.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <swephexp.h>

#include <functional>

using core::InputSnapshot;

namespace {

InputSnapshot ValidInput() { return testing_support::ExampleInputs(); }

// Runs the four checks on one snapshot and returns the texts of their messages in the order
// raised. The error flag is cleared first, so that the value a test reads afterwards belongs to
// this input.
QStringList Checks(const InputSnapshot& in)
{
    platform::MessageCapture capture;
    core::State().HouseSystem = QStringLiteral("P");
    core::State().InputError = 0;
    core::ValidateInputPresence(in);
    core::CheckHouseSystemLatitude(in);
    core::ValidateNatalRanges(in);
    core::ValidateDiurnalRanges(in);
    QStringList texts;
    for (const platform::MessageRecord& m : capture.messages)
        texts << m.text;
    return texts;
}

// Whether the library gives the Sun to Pluto at a universal time.
bool PlanetsAt(double ut)
{
    // The library writes its error text into a buffer of AS_MAXCH characters and six values,
    // position and speed, into the array; both must have their full size even though only the
    // return value is used.
    char serr[AS_MAXCH] = {};
    double xx[6] = {};
    // The library numbers the Sun to Pluto without a gap, so a plain loop covers them.
    for (int body = SE_SUN; body <= SE_PLUTO; ++body) {
        // swe_calc expects ephemeris time, hence delta T is added to the universal time. A
        // negative result means failure, and one missing body is enough to reject the moment.
        if (swe_calc(ut + swe_deltat(ut), body, SEFLG_SWIEPH | SEFLG_SPEED, xx, serr) < 0)
            return false;
    }
    return true;
}

} // namespace

TEST(YearRange, TheLibrarysYearsHoldThePresentAndEndWhereItsPlanetsEnd)
{
    testing_support::TempProgramFolder folder;
    const core::ComputableYearRange years = core::ComputableYears();
    // The library's own ephemeris alone reaches some 3,000 years back and on.
    EXPECT_LT(years.first, 0);
    // The program's own limit of 2099 must lie inside the library's range, or it would not be the
    // upper limit in effect.
    EXPECT_GT(years.last, 2099);
    // Just outside the range the library gives no planets, just inside it does.
    EXPECT_TRUE(PlanetsAt(swe_julday(years.first, 1, 1, 0.0, SE_GREG_CAL)));
    // The outer ends of the neighbouring years are tested, 1 January before the range and 31
    // December after it. The library's reach may begin or end within such a year, which then
    // cannot be computed as a whole.
    EXPECT_FALSE(PlanetsAt(swe_julday(years.first - 1, 1, 1, 0.0, SE_GREG_CAL)));
    EXPECT_TRUE(PlanetsAt(swe_julday(years.last, 12, 31, 23.0, SE_GREG_CAL)));
    EXPECT_FALSE(PlanetsAt(swe_julday(years.last + 1, 12, 31, 0.0, SE_GREG_CAL)));
    // Closing the library drops its open files and its state, so the second answer must not depend
    // on what the first call left there.
    swe_close();
    // Asked again, the same answer.
    EXPECT_EQ(core::ComputableYears().first, years.first);
    EXPECT_EQ(core::ComputableYears().last, years.last);
}

TEST(YearRange, YearsBeyondTheEphemerisFailTheDateTestOfTheirWindow)
{
    testing_support::TempProgramFolder folder;
    // The first year is asked for and not written down, so edits and expected texts follow what
    // the library can do.
    const int first = core::ComputableYears().first;
    const QString firstText = QString::number(first);
    const QString beforeFirst = QString::number(first - 1);
    using Edit = std::function<void(InputSnapshot&)>;
    struct Case {
        const char* what;
        Edit edit;
        QStringList expected;
    };
    // The refusal names the year as typed and the range.
    const auto natalYear = [&](const char* year) {
        return QStringLiteral("The year %1 in the natal input data section is outside the years the program "
                              "computes charts for, %2 to 2099. Please correct.")
            .arg(QLatin1String(year), firstText);
    };
    const auto diurnalYear = [&](const char* year) {
        return QStringLiteral("The year %1 in the diurnal input data section is outside the years the program "
                              "computes charts for, %2 to 2099. Please correct.")
            .arg(QLatin1String(year), firstText);
    };
    // The helpers above take a plain character pointer, so the bytes are held in a variable while
    // the table is built.
    const QByteArray beforeFirstText = beforeFirst.toLatin1();
    // The first year is negative, so adding ".4" to its text moves it further back: if it were
    // -3000, -3000.4 would lie before the range. The case passes because the year is rounded.
    const Case cases[] = {
        {"natal -99999999", [](InputSnapshot& i) { i.natal.txtYear = QStringLiteral("-99999999"); },
         {natalYear("-99999999")}},
        {"diurnal -99999999",
         [](InputSnapshot& i) { i.diurnal.txtDiurnalYear = QStringLiteral("-99999999"); }, {diurnalYear("-99999999")}},
        {"natal first year", [&](InputSnapshot& i) { i.natal.txtYear = firstText; }, {}},
        {"natal a fraction that rounds to the first year",
         [&](InputSnapshot& i) { i.natal.txtYear = firstText + QStringLiteral(".4"); }, {}},
        {"natal the year before", [&](InputSnapshot& i) { i.natal.txtYear = beforeFirst; },
         {natalYear(beforeFirstText.constData())}},
        {"diurnal first year", [&](InputSnapshot& i) { i.diurnal.txtDiurnalYear = firstText; }, {}},
        {"diurnal the year before", [&](InputSnapshot& i) { i.diurnal.txtDiurnalYear = beforeFirst; },
         {diurnalYear(beforeFirstText.constData())}},
        {"natal 1 (the first year of the era)", [](InputSnapshot& i) { i.natal.txtYear = QStringLiteral("1"); }, {}},
        {"natal 2099", [](InputSnapshot& i) { i.natal.txtYear = QStringLiteral("2099"); }, {}},
        {"natal 2100", [](InputSnapshot& i) { i.natal.txtYear = QStringLiteral("2100"); }, {natalYear("2100")}},
        {"natal 99999999", [](InputSnapshot& i) { i.natal.txtYear = QStringLiteral("99999999"); },
         {natalYear("99999999")}},
        // One test of the date: an early year and a bad month give one box.
        {"natal -99999999 in month 13",
         [](InputSnapshot& i) {
             // The message about the month takes the place of the one about the year.
             i.natal.txtYear = QStringLiteral("-99999999");
             i.natal.txtMonth = QStringLiteral("13");
         },
         {QStringLiteral("The month 13 in the natal input data section is outside 1 to 12. Please correct.")}},
        {"both windows", [](InputSnapshot& i) {
             // Each window has its own date test, so two messages come, natal first. The case
             // relies on -5000 lying before the library's first year.
             i.natal.txtYear = QStringLiteral("-5000");
             i.diurnal.txtDiurnalYear = QStringLiteral("-99999999");
         },
         {natalYear("-5000"), diurnalYear("-99999999")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputSnapshot in = ValidInput();
        c.edit(in);
        EXPECT_EQ(Checks(in), c.expected);
        EXPECT_EQ(core::State().InputError, c.expected.isEmpty() ? 0 : 1);
    }
}
