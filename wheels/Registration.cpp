/*
 * Connects the menu's wheel choices to the wheel window. Each choice runs in a fixed order: an orb
 * user action starts, the chosen set-up runs, and the window is shown afresh. The set-up has to
 * come before the reopening, because the window is drawn from the wheel state.
 */
#include "wheels/Registration.h"

#include "pages/OrbFiles.h"
#include "platform/Services.h"
#include "platform/WindowRegistry.h"
#include "wheels/WheelSetup.h"
#include "wheels/WheelState.h"
#include "wheels/WheelUpdate.h"
#include "wheels/windows/CWAspect.h"
#include "wheels/windows/KestLine.h"
#include "wheels/windows/Wheels.h"

#include <functional>

namespace wheels {
namespace {

void Offer(const char* handler, std::function<void()> setUp)
{
    // The set-up is captured by value because the service outlives this call.
    platform::RegisterService(QStringLiteral("Kestrune.") + QString::fromLatin1(handler) + QStringLiteral("_Click"),
                              [setUp] {
                                  pages::StartOrbUserAction();
                                  setUp();
                                  ReopenWheelWindow();
                              });
}

} // namespace

void ReopenWheelWindow()
{
    const QString name = platform::FormName<::Wheels>();
    // Asked before the window is fetched, so that it tells whether the window was already open
    // when this call began.
    const bool wasLoaded = platform::IsLoaded(name);
    auto* w = qobject_cast<::Wheels*>(platform::Window(name));
    if (!w)
        return;
    if (wasLoaded) {
        w->Reopen();
        return;
    }
    w->show();
    w->raise();
    w->activateWindow();
    w->Form_Resize();
}

void RegisterWheelWindowsAndServices()
{
    RegisterSynastryLinesWindow();
    RegisterWheelUpdateServices();
    RegisterAspectListWindow();
    platform::RegisterForm<::Wheels>();
    platform::RegisterService(QStringLiteral("ReopenWheelWindow"), [] { ReopenWheelWindow(); });

    // The second person is looked up inside the handler, so it is the one current at the click,
    // not at registration.
    Offer("mnuWheelsSingleNatal", [] { SetUpSingleNatalWheel(CurrentSecondPerson()); });
    Offer("mnuWheelsSingleTransits", [] { SetUpSingleTransitWheel(CurrentSecondPerson()); });
    Offer("mnuWheelsDualNatProg", [] { SetUpProgressedVsNatalWheel(); });
    Offer("mnuWheelsDualNatTran", [] { SetUpNatalVsTransitWheel(CurrentSecondPerson()); });
    Offer("mnuWheelsTestSingleWheel", [] { SetUpTestSingleWheel(); });
    Offer("mnuWheelsTestDualWheel", [] { SetUpTestDualWheel(); });
}

} // namespace wheels
