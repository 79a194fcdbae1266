/*
 * Handles the Data menu items that put chart positions and aspect lists on the Data page. Each
 * handler runs in the same order: StartOrbUserAction, then begin a page, append its lines through
 * a listing, and show it. The grids that can serve more than one chart take their positions from
 * the shared Work arrays, so the handler loads those before the listing runs.
 * RegisterPositionAndAspectPages ties the handlers to string names, and callers reach them through
 * those names.
 */
#include "pages/DataMenu.h"

#include "core/CoreState.h"
#include "pages/AspectGrid.h"
#include "pages/Aspects.h"
#include "pages/DataPage.h"
#include "pages/OrbFiles.h"
#include "pages/PageState.h"
#include "pages/PositionPages.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"

namespace pages {
namespace {

// Copies points 1 to PointCount of one chart into the shared Work arrays. Source and target sizes
// are tested separately for longitude and declination, so a short array is skipped rather than
// overrun. With PointCount 14 and 11 longitudes, the loop writes entries 1 to 10 and leaves 11 to
// 14 alone.
void CopyIntoWork(const core::PointArray& lon, const core::PointArray& decl)
{
    core::CoreState& s = core::State();
    core::CopyKnownFlags(lon, s.WorkLongitude);
    for (int k = 1; k <= s.PointCount; ++k) {
        const auto i = static_cast<size_t>(k);
        if (i < s.WorkLongitude.size() && i < lon.size())
            s.WorkLongitude[i] = lon[i];
        if (i < s.WorkDeclination.size() && i < decl.size())
            s.WorkDeclination[i] = decl[i];
    }
}

} // namespace

void mnuDataSummary_Click()
{
    StartOrbUserAction();
    BeginDataPage();
    AppendNatalDiurnalDataLines();
    ListChartSummary();
    ShowDataPage();
}

void mnuDataNatalData_Click()
{
    StartOrbUserAction();
    BeginNatalDataPage();
    ListNatalPositions();
    ShowDataPage();
}

void mnuDataProgressData_Click()
{
    StartOrbUserAction();
    BeginDataPage();
    ListProgressedPositions();
    ShowDataPage();
    // Reset last, so that the listing and the showing both run under the chart kind they found or
    // set.
    core::State().ChartKind = 0;
}

void mnuDataTransitData_Click()
{
    StartOrbUserAction();
    BeginDataPage();
    ListTransitPositions();
    ShowDataPage();
    core::State().ChartKind = 0;
}

void mnuDataNatalAspects_Click()
{
    StartOrbUserAction();
    const core::CoreState& s = core::State();
    // Needed before the listing: the same ListNatalAspectGrid also serves the second person's
    // chart, where the transit positions are loaded instead.
    CopyIntoWork(s.NatalLongitude, s.NatalDeclination);
    BeginNatalDataPage();
    ListNatalAspectGrid();
    ShowDataPage();
}

void mnuDataProgressedAspectstoNatal_Click()
{
    StartOrbUserAction();
    BeginNatalDiurnalDataPage();
    ListProgressedToNatalAspects();
    ShowDataPage();
}

void mnuDataProgressedAspectsToProgressed_Click()
{
    StartOrbUserAction();
    const core::CoreState& s = core::State();
    CopyIntoWork(s.ProgLongitude, s.ProgDeclination);
    BeginNatalDiurnalDataPage();
    ListProgressedToProgressedAspects();
    ShowDataPage();
}

void mnuDataTransitAspectstoTransits_Click()
{
    StartOrbUserAction();
    const core::CoreState& s = core::State();
    CopyIntoWork(s.TransitLongitude, s.TransitDeclination);
    if (SecondPersonTicked()) {
        // The second person's natal grid.
        BeginDataPage();
        // The header is put together here because this page carries the second person's caption
        // and data line in place of the natal ones.
        AppendBlankLine();
        AppendLine(QStringLiteral("  ") + SecondPersonCaption());
        AppendDiurnalDataLine();
        AppendBlankLine();
        ListNatalAspectGrid();
    } else {
        BeginNatalDiurnalDataPage();
        ListTransitToTransitAspects();
    }
    ShowDataPage();
}

void mnuDataTransitsAspectstoNatal_Click()
{
    StartOrbUserAction();
    if (SecondPersonTicked()) {
        // The synastry pages begin and show their own page.
        if (!platform::CallService(QStringLiteral("ListSynastryPages")))
            platform::ShowMessage(QStringLiteral("The synastry aspects of the two charts are not available in "
                                                 "this version of the program."),
                                  QStringLiteral("Synastry"), platform::MsgIcon::Information);
        // Leaves before a page is begun, whether the service ran or the message was shown; going
        // on would clear the page the service has just built.
        return;
    }
    BeginNatalDiurnalDataPage();
    ListTransitToNatalAspects();
    ShowDataPage();
}

void RegisterPositionAndAspectPages()
{
    using platform::RegisterService;
    // The names are plain strings matched at run time, so the compiler does not catch a misspelt
    // one.
    RegisterService(QStringLiteral("Kestrune.mnuDataSummary_Click"), &mnuDataSummary_Click);
    RegisterService(QStringLiteral("Kestrune.mnuDataNatalData_Click"), &mnuDataNatalData_Click);
    RegisterService(QStringLiteral("Kestrune.mnuDataProgressData_Click"), &mnuDataProgressData_Click);
    RegisterService(QStringLiteral("Kestrune.mnuDataTransitData_Click"), &mnuDataTransitData_Click);
    RegisterService(QStringLiteral("Kestrune.mnuDataNatalAspects_Click"), &mnuDataNatalAspects_Click);
    RegisterService(QStringLiteral("Kestrune.mnuDataProgressedAspectstoNatal_Click"),
                    &mnuDataProgressedAspectstoNatal_Click);
    RegisterService(QStringLiteral("Kestrune.mnuDataProgressedAspectsToProgressed_Click"),
                    &mnuDataProgressedAspectsToProgressed_Click);
    // The menu item is named mnuDataTransitAspectsToTransits; its handler is
    // known under both spellings.
    RegisterService(QStringLiteral("Kestrune.mnuDataTransitAspectsToTransits_Click"),
                    &mnuDataTransitAspectstoTransits_Click);
    RegisterService(QStringLiteral("Kestrune.mnuDataTransitAspectstoTransits_Click"),
                    &mnuDataTransitAspectstoTransits_Click);
    RegisterService(QStringLiteral("Kestrune.mnuDataTransitsAspectstoNatal_Click"),
                    &mnuDataTransitsAspectstoNatal_Click);

    RegisterService(QStringLiteral("ListNatalPositions"), [] { ListNatalPositions(); });
    // Called once per chart request and per natal report: each is a user
    // action of its own for the orb file's message.
    RegisterService(QStringLiteral("ListNatalAspectGrid"), [] {
        StartOrbUserAction();
        ListNatalAspectGrid();
    });
    // Register form: Separation in, SignOrAspect and Separation out, under
    // TransitOrb.
    RegisterService(QStringLiteral("ClassifyAspect"), [] {
        // The service takes no arguments, so the page state carries them. The caller sets
        // Separation before the call and reads both fields afterwards; Separation is overwritten,
        // so a caller that still needs the old value must keep a copy.
        PageState& p = Page();
        const AspectResult r = ClassifyAspect(p.Separation);
        p.SignOrAspect = r.SignOrAspect;
        p.Separation = r.Separation;
    });
}

} // namespace pages
