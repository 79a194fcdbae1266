#pragma once
// The desktop clipboard, as plain text.
#include <QString>

namespace platform {

// Replaces the clipboard's contents with text, in one call.
void SetClipboardText(const QString& text);
QString ClipboardText();

} // namespace platform
