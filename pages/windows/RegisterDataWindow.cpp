/*
 * Connects the data window, its print preview and the date dialog to the rest of the program
 * through names and callbacks. The windows are registered as forms, the page code gets a function
 * that finds the data window, and the page and help actions become services called by name.
 */
#include "pages/windows/RegisterDataWindow.h"

#include "pages/DataPage.h"
#include "pages/HelpTexts.h"
#include "pages/windows/NewDate.h"
#include "pages/windows/OutputD1.h"
#include "pages/windows/PrntFile.h"
#include "platform/Services.h"
#include "platform/WindowRegistry.h"

namespace pages {

void RegisterDataWindowAndServices()
{
    platform::RegisterForm<OutputD1>();
    platform::RegisterForm<PrntFile>();
    platform::RegisterForm<NewDate>();
    // With create false only an already loaded window is looked up, so a mere query does not open
    // one. The cast is dynamic because DataView is a separate base of the window; it yields null
    // when there is no window.
    SetDataWindowAccess([](bool create) -> DataView* {
        const QString name = platform::FormName<OutputD1>();
        return dynamic_cast<DataView*>(create ? platform::Window(name) : platform::LoadedWindow(name));
    });

    platform::RegisterService(QStringLiteral("BeginDataPage"), [] { BeginDataPage(); });
    platform::RegisterService(QStringLiteral("BeginNatalDataPage"), [] { BeginNatalDataPage(); });
    platform::RegisterService(QStringLiteral("BeginNatalDiurnalDataPage"), [] { BeginNatalDiurnalDataPage(); });
    platform::RegisterService(QStringLiteral("BeginSynastryDataPage"), [] { BeginSynastryDataPage(); });
    platform::RegisterService(QStringLiteral("ShowDataPage"), [] { ShowDataPage(); });
    // The chart-wheel and dial windows set HelpFileName and call this.
    platform::RegisterService(QStringLiteral("ShowHelpText"), [] { ShowHelpText(); });

    for (const HelpItem& item : MainHelpMenuFiles()) {
        // The lambda runs long after this loop, so it holds its own copy of the file name instead
        // of a reference to the item.
        const QString file = item.fileName;
        platform::RegisterService(item.service, [file] { ShowHelpFile(file); });
    }
}

} // namespace pages
