#include "cosmodynes/Registration.h"

#include "cosmodynes/NatalListing.h"
#include "pages/DataPage.h"
#include "platform/Services.h"

namespace cosmodynes {

void RegisterCosmodynesServices()
{
    platform::RegisterService(QStringLiteral("Kestrune.mnuDataCosmodynes_Click"), [] {
        pages::BeginNatalDataPage();
        ListNatalCosmodynes();
        pages::ShowDataPage();
    });
}

} // namespace cosmodynes
