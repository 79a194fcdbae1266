#include "cosmodynes/Registration.h"

#include "core/CoreState.h"
#include "core/InputSnapshot.h"
#include "cosmodynes/DualListing.h"
#include "cosmodynes/NatalListing.h"
#include "pages/DataPage.h"
#include "platform/Services.h"

namespace cosmodynes {
namespace {

// The dual page: the second person's heading when "2nd Person" is ticked,
// else the natal one; ShowIndividualAspects as the item asks, and back to
// 0 however the listing ends.
void RunDualCosmodynes(int showIndividualAspects)
{
    if (core::TakeInputSnapshot().diurnal.chk2ndPerson)
        pages::BeginSynastryDataPage();
    else
        pages::BeginNatalDataPage();
    struct ResetFlag {
        ~ResetFlag() { core::State().ShowIndividualAspects = 0; }
    } reset;
    core::State().ShowIndividualAspects = showIndividualAspects;
    ListDualCosmodynes();
    core::State().ShowIndividualAspects = 0;
    pages::ShowDataPage();
}

} // namespace

void RegisterCosmodynesServices()
{
    platform::RegisterService(QStringLiteral("Kestrune.mnuDataCosmodynes_Click"), [] {
        pages::BeginNatalDataPage();
        ListNatalCosmodynes();
        pages::ShowDataPage();
    });
    platform::RegisterService(QStringLiteral("Kestrune.mnuDataTransitCosmodynes_Click"), [] { RunDualCosmodynes(0); });
    platform::RegisterService(QStringLiteral("Kestrune.mnuDataTransitCosmodynesAspects_Click"),
                              [] { RunDualCosmodynes(1); });
}

} // namespace cosmodynes
