#include "platform/MessageBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>

namespace platform {
namespace {
MessageCapture* g_capture = nullptr;

QMessageBox::Icon ToQtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Stop: return QMessageBox::Critical;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

MessageCapture::MessageCapture() : previous_(g_capture) { g_capture = this; }
MessageCapture::~MessageCapture() { g_capture = previous_; }

QStringList MessageCapture::texts() const
{
    QStringList out;
    for (const auto& m : messages)
        out << m.text;
    return out;
}

MsgResult ShowMessage(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons)
{
    if (g_capture) {
        g_capture->messages.push_back({text, title, icon, buttons, false});
        if (buttons == MsgButtons::Ok)
            return MsgResult::Ok;
        if (g_capture->answers.empty())
            return buttons == MsgButtons::YesNoCancel ? MsgResult::Cancel : MsgResult::Yes;
        MsgResult r = g_capture->answers.front();
        g_capture->answers.pop_front();
        return r;
    }
    QMessageBox::StandardButtons qtButtons = QMessageBox::Ok;
    if (buttons == MsgButtons::YesNo)
        qtButtons = QMessageBox::Yes | QMessageBox::No;
    else if (buttons == MsgButtons::YesNoCancel)
        qtButtons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    QMessageBox box(ToQtIcon(icon), title, text, qtButtons, QApplication::activeWindow());
    if (buttons == MsgButtons::YesNoCancel) {
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    int r = box.exec();
    if (buttons == MsgButtons::Ok)
        return MsgResult::Ok;
    if (r == QMessageBox::Yes)
        return MsgResult::Yes;
    if (r == QMessageBox::No)
        return MsgResult::No;
    return buttons == MsgButtons::YesNoCancel ? MsgResult::Cancel : MsgResult::No;
}

QString ShowInputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    if (g_capture) {
        g_capture->messages.push_back({prompt, title, MsgIcon::None, MsgButtons::Ok, true});
        if (g_capture->inputAnswers.empty())
            return defaultText;
        QString r = g_capture->inputAnswers.front();
        g_capture->inputAnswers.pop_front();
        return r;
    }
    bool ok = false;
    QString r = QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? r : QString();
}

} // namespace platform
