/*
 * Connects windows and commands by name, so that a button or menu can call a service without
 * knowing the code behind it. RegisterAtlasSelectorAndEditors registers the forms and passes each
 * service through Offer, which also notes its name for later removal. It has to run before windows
 * such as Geograph are built, because their constructors disable buttons whose service is not
 * registered yet.
 */
#include "core/windows/AtlasFilesEditors.h"

#include "core/AtlasLookup.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/windows/ACS_Atlas.h"
#include "core/windows/Geograph.h"
#include "core/windows/Names.h"
#include "core/windows/SelectFIle.h"
#include "core/windows/TextEditor.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/WindowRegistry.h"

#include <QFile>
#include <QStringList>
#include <functional>

namespace core {
namespace {

// The chosen file must open for reading before it becomes the current one.
bool Readable(const QString& path)
{
    // The test opens the resolved path, while the message shows the path as it was chosen. The
    // file closes again when f goes out of scope.
    QFile f(platform::ResolvePath(path));
    if (f.open(QIODevice::ReadOnly))
        return true;
    platform::ShowMessage(QStringLiteral("The file ") + path + QStringLiteral(" cannot be opened (") + f.errorString()
                              + QStringLiteral(")."),
                          QStringLiteral("Warning!"), platform::MsgIcon::Information);
    return false;
}

// The one list shared by Offer and the unregister function, created on first use.
QStringList& RegisteredServices()
{
    static QStringList names;
    return names;
}

void Offer(const QString& name, std::function<void()> fn)
{
    platform::RegisterService(name, std::move(fn));
    // Registering a name again passes the new function on but lists the name once, so it is also
    // removed once.
    if (!RegisteredServices().contains(name))
        RegisteredServices() << name;
}

} // namespace

// Removes the services only; the forms stay registered. The list is cleared after the loop, so a
// later registration starts afresh.
void UnregisterAtlasSelectorAndEditorServices()
{
    for (const QString& name : RegisteredServices())
        platform::UnregisterService(name);
    RegisteredServices().clear();
}

void ChangeNamesList()
{
    const QString path = PickNamesFile(QStringLiteral("*.FIL"));
    // With no path or an unreadable file the list on show and the configured file stay as they
    // were.
    if (path.isEmpty() || !Readable(path))
        return;
    // The names window shows the new file in place (it may be the window
    // whose button asked).
    Names* w = platform::Form<Names>();
    w->ShowNamesFile(path);
    w->show();
}

void ChangeCityList()
{
    const QString path = PickCitiesFile(QStringLiteral("*.LL"));
    if (path.isEmpty() || !Readable(path))
        return;
    Geograph* w = platform::Form<Geograph>();
    // Stores the path in the configuration, then reads the file and refills the list.
    w->ShowCityFile(path);
    w->show();
}

void RegisterAtlasSelectorAndEditors()
{
    platform::RegisterForm<ACS_Atlas>();
    platform::RegisterForm<SelectFIle>();
    platform::RegisterForm<LongLat>();
    platform::RegisterForm<NameEdit>();
    platform::RegisterForm<options_90>();
    platform::RegisterForm<Options>();
    platform::RegisterForm<OrbsEdit>();
    platform::RegisterForm<P_Name>();

    // The numbers are the target forms that BoxesFor in the atlas window tells apart: 1 for the
    // natal boxes, 2 for the diurnal ones.
    Offer(QStringLiteral("InputD.Label2_Click"), [] { LookupAtlasFor(1); });
    Offer(QStringLiteral("InputD1.Label2_Click"), [] { LookupAtlasFor(2); });
    Offer(QStringLiteral("LookupDosAtlas"), [] { LookupDosAtlas(); });

    // The selector leaves its answer in SelectedFilePath.
    Offer(QStringLiteral("PickNamesFile"), [] { PickNamesFile(QStringLiteral("*.FIL")); });
    Offer(QStringLiteral("PickCitiesFile"), [] { PickCitiesFile(QStringLiteral("*.LL")); });
    // OrbFilePath is read when the service is called, not when it is registered, so a path changed
    // in between is the one used.
    Offer(QStringLiteral("PickOrbFile"),
                              [] { PickFile(QStringLiteral("*.ORB"), State().OrbFilePath); });

    Offer(QStringLiteral("Names.cmdNewFileList_Click"), [] { ChangeNamesList(); });
    // The Geograph constructor looks this exact string up; a different spelling would leave its
    // button disabled.
    Offer(QStringLiteral("Geograph.cmdNewFileList_Click"), [] { ChangeCityList(); });
    Offer(QStringLiteral("Names.cmdEditList_Click"),
                              [] { ShowTextEditor(QStringLiteral("NameEdit")); });
    Offer(QStringLiteral("Geograph.cmdEditList_Click"),
                              [] { ShowTextEditor(QStringLiteral("LongLat")); });

    Offer(QStringLiteral("Kestrune.mnuOptionOptionSettings_Click"),
                              [] { mnuOptionOptionSettings_Click(); });
    Offer(QStringLiteral("Kestrune.mnuOptionPlanetaryOptionSettings_Click"),
                              [] { mnuOptionPlanetaryOptionSettings_Click(); });
    Offer(QStringLiteral("Kestrune.mnuHeader_Click"), [] { mnuHeader_Click(); });
}

} // namespace core
