#include "core/Startup.h"

#include "core/CoreState.h"
#include "core/NameTables.h"
#include "core/StateHooks.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <swephexp.h>

namespace core {

QStringList WorkingFolderNames()
{
    return {QStringLiteral("ephems"), QStringLiteral("reports"), QStringLiteral("n_report")};
}

void CreateWorkingFolders(const QString& appPath)
{
    for (const QString& name : WorkingFolderNames())
        QDir().mkpath(QDir(appPath).filePath(name));
}

void RemoveLeftTemporaryFiles(const QString& appPath, const QStringList& filesInUse)
{
    QStringList folders{appPath};
    for (const QString& name : WorkingFolderNames())
        folders << platform::ResolvePath(appPath, name);
    for (const QString& file : filesInUse) {
        if (!file.isEmpty())
            folders << QFileInfo(platform::ResolvePath(file)).absolutePath();
    }
    QStringList seen;
    for (const QString& f : folders) {
        const QString canonical = QFileInfo(f).canonicalFilePath();
        if (canonical.isEmpty() || seen.contains(canonical))
            continue;
        seen << canonical;
        platform::RemoveTemporaryFilesIn(canonical);
    }
}

ScreenClass ClassifyScreen(int screenWidthPixels, int twipsPerPixel)
{
    ScreenClass c;
    const double twips = static_cast<double>(screenWidthPixels) * twipsPerPixel;
    c.ScreenWidthPixels = twipsPerPixel > 0 ? static_cast<int>(std::nearbyint(twips / twipsPerPixel))
                                            : screenWidthPixels;
    if (c.ScreenWidthPixels == 640) {
        c.PrinterScale = 640;
        c.FontSizeStep = 1.5;
    } else if (c.ScreenWidthPixels == 800) {
        c.PrinterScale = 800;
        c.FontSizeStep = twipsPerPixel == 12 ? 1.2 : 1.5;
    } else {
        c.PrinterScale = 1024;
        c.FontSizeStep = twipsPerPixel == 15 ? 1.5 : 1.2;
    }
    return c;
}

void ClearStartupFlags()
{
    CoreState& s = State();
    s.KeepNameListPosition = 0;
    s.NameListLocked = 0;
    s.LoadingNameList = 0;
    s.ShowIndividualAspects = 0;
    s.UpdateMode = 0;
    RunStateHooks(StateHook::StartupFlags);   // the pages', the wheels' and the dial's flags
}

int AtlasPresence(const QString& appPath)
{
    return QFileInfo::exists(platform::ResolvePath(appPath, QStringLiteral("acsatlas.ini"))) ? 1 : 0;
}

void PrepareSharedState(const QString& appPath, float option15)
{
    CoreState& s = State();
    s.OrbFilePath = platform::ResolvePath(appPath, QStringLiteral("NATAL.ORB"));
    s.SaveFilePath.clear();
    s.Pi = 3.1415926535;
    s.PointCount = kPointCount;

    RunStateHooks(StateHook::SharedArrays);   // the wheels' and the dial's arrays
    SizeSharedArrays(s);

    FillNameTables(s, option15);
}

QStringList HouseItemNames()
{
    return {QStringLiteral("mnuHousePlacidus"),  QStringLiteral("mnuHouseRegiomontanus"),
            QStringLiteral("mnuHouseKoch"),      QStringLiteral("mnuHouseCampanus"),
            QStringLiteral("mnuHousePorphyry"),  QStringLiteral("mnuHouseAlcabitus"),
            QStringLiteral("mnuHouseTopocentric")};
}

QString HouseItemForOption(float option27)
{
    // 2 to 7 name the other six systems; every other value (8 and 9
    // included, which name no system of the menu) checks Placidus, the
    // system the calculation takes when none of the others is checked.
    const QStringList items = HouseItemNames();
    for (int v = 2; v <= 7; ++v) {
        if (option27 == static_cast<float>(v))
            return items[v - 1];
    }
    return items[0];
}

QString HouseLetterOfItem(const QString& itemName)
{
    static const char* const letters = "PRKCOBT";
    const int i = static_cast<int>(HouseItemNames().indexOf(itemName));
    return i < 0 ? QStringLiteral("P") : QString(QLatin1Char(letters[i]));
}

} // namespace core
