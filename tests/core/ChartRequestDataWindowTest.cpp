// The chart request handing its first page to the real Data window.
#include "core/ChartRequest.h"
#include "common/ExampleBirthData.h"

#include "common/TestSupport.h"
#include "core/CoreState.h"
#include "core/InputSnapshot.h"
#include "pages/DataMenu.h"
#include "pages/windows/RegisterDataWindow.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/WindowRegistry.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Sets the natal part from the shared example and the diurnal part by hand. The diurnal A.M./P.M.
// and compass options are not touched, so they keep the values a new InputSnapshot gives them.
core::InputSnapshot BirthData()
{
    core::InputSnapshot in;
    in.natal = testing_support::ExampleNatalInput();
    auto& d = in.diurnal;
    d.txtDiurnalMonth = QStringLiteral("3");
    d.txtDiurnalDay = QStringLiteral("7");
    d.txtDiurnalYear = QStringLiteral("2024");
    d.txtDiurnalHour = QStringLiteral("12");
    d.txtDiurnalMinute = QStringLiteral("30");
    d.txtDiurnalTZ = QStringLiteral("5");
    d.txtDiurnalLongDeg = QStringLiteral("74");
    d.txtDiurnalLongMin = QStringLiteral("00");
    d.txtDiurnalLatDeg = QStringLiteral("40");
    d.txtDiurnalLatMin = QStringLiteral("43");
    return in;
}

} // namespace

// Registers the real Data window services instead of recorders, so the page passes through them
// into the OutputD1 window and on to the file. A page service that failed would show as a message,
// a hidden window or a missing name in the file.
TEST(ChartRequestDataWindow, FirstPageGoesToTheDataWindowAndLastPageFile)
{
    testing_support::TempProgramFolder folder;
    core::State().HouseNamesText = QStringLiteral("10TH11TH12TH 1ST 2ND 3RD 4TH 5TH 6TH 7TH 8TH 9TH    ");
    core::State().CaptionPrefix = QStringLiteral("Kestrune (Tropical zodiac) - ");
    pages::RegisterDataWindowAndServices();
    pages::RegisterPositionAndAspectPages();   // the natal page's listings
    const core::InputSnapshot in = BirthData();
    // The lambda holds its own copy of the snapshot, so the provider gives the same input however
    // often it is asked.
    core::SetInputSnapshotProvider([in] { return in; });

    platform::MessageCapture capture;
    core::ComputeCharts();
    EXPECT_TRUE(capture.messages.empty()) << capture.texts().join(QLatin1Char('|')).toStdString();

    QWidget* data = platform::Window(QStringLiteral("OutputD1"));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->isVisible());
    QAction* more = platform::FindMenuItem(QStringLiteral("OutputD1"), QStringLiteral("mnuMore"));
    ASSERT_NE(more, nullptr);
    EXPECT_FALSE(more->isVisible());

    // A file that cannot be read becomes an empty list, so the name check below fails with an
    // empty page instead of stopping on a missing value.
    const QStringList page =
        platform::ReadTextLines(folder.file(QStringLiteral("REPORTS/LASTPAGE.TXT"))).value_or(QStringList());
    EXPECT_TRUE(page.join(QLatin1Char('\n')).contains(QStringLiteral("Ann Example"))) << page.join('\n').toStdString();

    // The provider and services are global and would reach later tests. The posted deletions are
    // run by hand because no event loop is running here to carry them out.
    core::SetInputSnapshotProvider(nullptr);
    for (const char* service : {"BeginDataPage", "BeginNatalDataPage", "BeginNatalDiurnalDataPage",
                                "BeginSynastryDataPage", "ShowDataPage"})
        platform::UnregisterService(QLatin1String(service));
    platform::UnloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
