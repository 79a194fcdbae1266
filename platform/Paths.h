#pragma once
// File names as the program writes them ("REPORTS\LASTPAGE.TXT",
// "NATAL.ORB") are resolved here: backslashes become "/", and each
// component is matched without regard to case against what exists. A
// component that does not exist keeps the spelling it was given.
#include <QString>

namespace platform {

// The folder of the running executable.
QString ExecutableFolder();

// A whole path, absolute or relative to the current folder.
QString ResolvePath(const QString& path);
// name (which may hold several components) below folder.
QString ResolvePath(const QString& folder, const QString& name);

// Backslashes to "/", without looking at the disk.
QString ToNativeSeparators(const QString& path);

// A bare file name: no folder part, not "." or "..", no NUL.
bool IsBareFileName(const QString& name);
// The bare file name of a text: path separators removed.
QString StripPathSeparators(const QString& name);

} // namespace platform
