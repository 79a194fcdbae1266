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
            return MsgResult::Yes;
        MsgResult r = g_capture->answers.front();
        g_capture->answers.pop_front();
        return r;
    }
    QMessageBox box(ToQtIcon(icon), title, text,
                    buttons == MsgButtons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok,
                    QApplication::activeWindow());
    int r = box.exec();
    if (buttons == MsgButtons::Ok)
        return MsgResult::Ok;
    return r == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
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
