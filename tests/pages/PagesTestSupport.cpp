#include "pages/PagesTestSupport.h"

#include "core/CoreState.h"
#include "pages/DataPage.h"
#include "pages/windows/OutputD1.h"
#include "pages/windows/PrntFile.h"
#include "pages/windows/RegisterDataWindow.h"
#include "platform/Services.h"
#include "platform/WindowRegistry.h"

#include <QCoreApplication>
#include <QEvent>

namespace pages_test {

void PagesTest::SetUp()
{
    folder = std::make_unique<testing_support::TempProgramFolder>();
    pages::RegisterDataWindowAndServices();
}

void PagesTest::TearDown()
{
    pages::SetSaveAsChooserForTests({});
    pages::SetModalRunnerForTests({});
    pages::SetPrintTargetForTests(QString());
    // A stand-in transit listing never outlives its test.
    platform::UnregisterService(QStringLiteral("ListTransitInterpretations"));
    platform::UnloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    folder.reset();
}

void PagesTest::SetAnnaMariaLopez()
{
    core::CoreState& s = core::State();
    s.NatalName = QStringLiteral("Anna Maria Lopez");
    s.NatalDateText = QStringLiteral("5/12/1959");
    s.NatalZone = 6;
    s.NatalTime = 10.43f;
    s.NatalAmPm = QStringLiteral("A.M.");
    s.NatalPlaceLongitude = 75.23f;
    s.NatalLongDir = QStringLiteral("West");
    s.NatalPlaceLatitude = 39.45f;
    s.NatalLatDir = QStringLiteral("North");
}

void PagesTest::AppendLines(const QStringList& lines)
{
    for (const QString& l : lines)
        pages::AppendLine(l);
}

} // namespace pages_test
