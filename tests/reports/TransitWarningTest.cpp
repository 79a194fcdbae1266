// A body the ephemeris cannot give on a listed day, through the real
// program: the example birth with its transits moved to 1750, where the
// installed asteroid file holds no Chiron. The chart request tells it in
// one "Warning!" box; the transit interpretations, which use no Chiron,
// tell nothing about it, however many days they list.
#include "common/KestruneTestSupport.h"
#include "core/CoreState.h"
#include "core/DayNumbers.h"
#include "app/Registration.h"
#include "pages/windows/OutputD1.h"
#include "platform/WindowRegistry.h"
#include "reports/TransitReport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

const QString kWarningTitle = QStringLiteral("Warning!");

// The warning line of Chiron for the Universal Time date of a day number.
QString ChironLine(double dayNumber)
{
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const core::CalendarDate d = core::JulianDayToDate(dayNumber);
    return QStringLiteral("The position of Chiron in the transit chart is not known for %1 %2 %3; it is shown as "
                          "unknown and takes part in no aspect.")
        .arg(d.Day)
        .arg(QLatin1String(months[d.Month - 1]))
        .arg(d.Year);
}

class TransitWarning : public ::testing::Test {
protected:
    // The example chart with the transits of 28 Feb 1750, 11:50 P.M. in
    // zone 5: 1 Mar 1750 in Universal Time, the date the lines name.
    void Compute(const QMap<int, float>& changes = {})
    {
        run = std::make_unique<kestrune_test::MainWindowRun>(kestrune_test::ShippedOptions{changes});
        app::RegisterAllWindowsAndServices();
        run->Start();
        kestrune_test::TypeExampleBirthData();
        kestrune_test::Type("InputD1", "txtDiurnalDay", "28");
        kestrune_test::Type("InputD1", "txtDiurnalYear", "1750");
        run->boxes.clear();
        kestrune_test::Click("InputD", "cmdOK");
        QApplication::processEvents();
    }
    std::vector<platform::MessageRecord> Warnings() const
    {
        std::vector<platform::MessageRecord> out;
        for (const auto& m : run->boxes.messages)
            if (m.title == kWarningTitle)
                out.push_back(m);
        return out;
    }
    void TearDown() override { run.reset(); }

    std::unique_ptr<kestrune_test::MainWindowRun> run;
};

} // namespace

TEST_F(TransitWarning, ChartRequestListingTheDayFirstShowsOneBox)
{
    Compute({{33, 1}});
    const double listedDay = core::State().TransitDayNumber - 1;
    // The diurnal chart and the listing of its day both miss Chiron: one
    // box, the line once, after the page.
    const auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u) << run->boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(warnings[0].text, ChironLine(listedDay + 1));
    EXPECT_EQ(warnings[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(run->boxes.messages.size(), 1u);
    EXPECT_EQ(core::State().ChartKind, 3);
}

TEST_F(TransitWarning, ListingsAndReportsThatUseNoChironSayNothingOfIt)
{
    Compute();
    ASSERT_EQ(Warnings().size(), 1u) << "the chart request's own box";
    EXPECT_EQ(Warnings()[0].text, ChironLine(core::State().TransitDayNumber + 1));

    auto listing = [this] { run->Item(QStringLiteral("mnuDataTransitInterps"))->trigger(); };
    auto forward = [] { platform::Form<OutputD1>()->mnuMoreZForward->trigger(); };
    auto backward = [] { platform::Form<OutputD1>()->mnuMoreBackward->trigger(); };
    auto report = [this](const char* days) {
        return [this, days] {
            run->boxes.inputAnswers.push_back(QLatin1String(days));
            run->Item(QStringLiteral("mnuReportTransit"))->trigger();
        };
    };
    struct Case {
        const char* action;
        std::function<void()> run;
        int firstDayOffset;   // from TransitDayNumber before the action
        int days;
    };
    const std::vector<Case> cases = {
        {"Data > Transit Interpretations", listing, 0, 1},
        {"More > Forward", forward, 0, 1},
        {"More > Backward", backward, -2, 1},
        {"a report of 13 days", report("13"), 0, 13},
        {"a report of 189 days", report("189"), 0, 189},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        run->boxes.clear();
        const double first = core::State().TransitDayNumber + c.firstDayOffset;
        c.run();
        QApplication::processEvents();
        EXPECT_EQ(core::State().TransitDayNumber, first + c.days);
        EXPECT_TRUE(Warnings().empty()) << run->boxes.texts().join(QLatin1Char('|')).toStdString();
    }
}
