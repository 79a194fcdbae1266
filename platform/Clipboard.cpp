/*
 * Passes plain text to and from Qt's clipboard mode, not the mouse selection; without a clipboard
 * object, reading gives an empty string.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

void SetClipboardText(const QString& text)
{
    if (QClipboard* c = QGuiApplication::clipboard())
        c->setText(text, QClipboard::Clipboard);
}

QString ClipboardText()
{
    if (QClipboard* c = QGuiApplication::clipboard())
        return c->text(QClipboard::Clipboard);
    return QString();
}

} // namespace platform
