#pragma once
// The steps of the program's start that need no window: the program
// folder's working folders, the ephemeris path, the screen classes, the
// flags cleared at start and the shared arrays and tables.
#include <QString>
#include <QStringList>

#include "core/Ephemeris.h"

namespace core {

// The folders start-up creates below the program folder.
QStringList WorkingFolderNames();   // "ephems", "reports", "n_report"
// Creates them; one that exists or cannot be created is passed over.
void CreateWorkingFolders(const QString& appPath);
// Removes what saves cut off by a crash or a kill left: the program's own
// temporary files in the program folder, its working folders and the
// folders of the given files (the names and city files), nothing else.
void RemoveLeftTemporaryFiles(const QString& appPath, const QStringList& filesInUse);

// The ephemeris data path (EphemerisPathList, SetEphemerisPath) is the
// ephemeris run's own, in core/Ephemeris.h.

// Screen classes: the printer page's logical size for full-page prints
// and the Data window's font step.
struct ScreenClass {
    int ScreenWidthPixels = 0;
    double PrinterScale = 1024;
    double FontSizeStep = 1.2;
};
ScreenClass ClassifyScreen(int screenWidthPixels, int twipsPerPixel);

// Clears the flags of the names list, cosmodynes and chart request that
// start-up clears, then runs the start-up hooks (the pages', the wheels'
// and the dial's flags).
void ClearStartupFlags();
// 1 when the atlas presence file "acsatlas.ini" is in the program folder.
int AtlasPresence(const QString& appPath);
// Constants, array sizes and name tables (option 15 decides point 13),
// the orb path and the empty Data save path; the shared-array hooks size
// the wheels' and the dial's arrays.
void PrepareSharedState(const QString& appPath, float option15);

// The Houses item that start-up checks for option 27.
QString HouseItemForOption(float option27);
// The house-system letter of a Houses item ("P" for an unknown one).
QString HouseLetterOfItem(const QString& itemName);
// The seven Houses items in menu order.
QStringList HouseItemNames();

} // namespace core
