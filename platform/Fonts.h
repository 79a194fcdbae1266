#pragma once
// Fonts: the symbol-font files of the program folder, registered for the
// time the program runs, and the substitution table for the text fonts
// the windows name ("COURIER NEW", "MS Sans Serif", "Arial").
#include <QFont>
#include <QString>
#include <QStringList>

namespace platform {

// The font files the program folder carries, in registration order.
QStringList ProgramFontFiles();
// Registers each of them found in folder; a file that is missing or cannot
// be registered is passed over. Returns how many were registered.
int RegisterProgramFonts(const QString& folder);
// Removes what RegisterProgramFonts registered, in the reverse order.
void RemoveProgramFonts();
// The family of a registered file (by file name, without regard to case);
// empty when that file is not registered.
QString RegisteredFontFamily(const QString& fileName);

// The family drawn for a font name: "Courier New" is Liberation Mono,
// "MS Sans Serif" and "Arial" are Liberation Sans (without regard to case);
// other names stand for themselves.
QString SubstituteFontFamily(const QString& fontName);
// Lets every QFont made with one of those names find its substitute.
void InstallFontSubstitutions();
// A text font by the name a window gives (substituted), size in points.
QFont MakeFont(const QString& fontName, double pointSize, bool bold = false, bool italic = false);

} // namespace platform
