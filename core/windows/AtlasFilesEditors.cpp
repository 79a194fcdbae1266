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

namespace core {
namespace {

// The chosen file must open for reading before it becomes the current one.
bool Readable(const QString& path)
{
    QFile f(platform::ResolvePath(path));
    if (f.open(QIODevice::ReadOnly))
        return true;
    platform::ShowMessage(QStringLiteral("The file ") + path + QStringLiteral(" cannot be opened (") + f.errorString()
                              + QStringLiteral(")."),
                          QStringLiteral("Warning!"), platform::MsgIcon::Information);
    return false;
}

} // namespace

void ChangeNamesList()
{
    const QString path = PickNamesFile(QStringLiteral("*.FIL"));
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

    platform::RegisterService(QStringLiteral("InputD.Label2_Click"), [] { LookupAtlasFor(1); });
    platform::RegisterService(QStringLiteral("InputD1.Label2_Click"), [] { LookupAtlasFor(2); });
    platform::RegisterService(QStringLiteral("LookupDosAtlas"), [] { LookupDosAtlas(); });

    // The selector leaves its answer in SelectedFilePath.
    platform::RegisterService(QStringLiteral("PickNamesFile"), [] { PickNamesFile(QStringLiteral("*.FIL")); });
    platform::RegisterService(QStringLiteral("PickCitiesFile"), [] { PickCitiesFile(QStringLiteral("*.LL")); });
    platform::RegisterService(QStringLiteral("PickOrbFile"),
                              [] { PickFile(QStringLiteral("*.ORB"), State().OrbFilePath); });

    platform::RegisterService(QStringLiteral("Names.cmdNewFileList_Click"), [] { ChangeNamesList(); });
    platform::RegisterService(QStringLiteral("Geograph.cmdNewFileList_Click"), [] { ChangeCityList(); });
    platform::RegisterService(QStringLiteral("Names.cmdEditList_Click"),
                              [] { ShowTextEditor(QStringLiteral("NameEdit")); });
    platform::RegisterService(QStringLiteral("Geograph.cmdEditList_Click"),
                              [] { ShowTextEditor(QStringLiteral("LongLat")); });

    platform::RegisterService(QStringLiteral("Kestrune.mnuOptionOptionSettings_Click"),
                              [] { mnuOptionOptionSettings_Click(); });
    platform::RegisterService(QStringLiteral("Kestrune.mnuOptionPlanetaryOptionSettings_Click"),
                              [] { mnuOptionPlanetaryOptionSettings_Click(); });
    platform::RegisterService(QStringLiteral("Kestrune.mnuHeader_Click"), [] { mnuHeader_Click(); });
}

} // namespace core
