/*
 * Puts message boxes and input boxes on the screen, or, while a MessageCapture exists, records
 * them and takes the answers from its queues. The three Show functions share one path: record if a
 * capture is current, return early unless it asks for real boxes, else build a Qt dialog, place it
 * over the anchor window and run it until it closes. The current capture is a plain global with no
 * locking. Placing comes last before exec(), because it sizes the dialog from its finished
 * content.
 */
#include "platform/MessageBox.h"

#include "platform/Fonts.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QPointer>
#include <QStringList>
#include <QWindow>

namespace platform {
namespace {
// The innermost living capture, or null when boxes are simply shown.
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
// Whether a window is one the user can see and that stays while a box is
// open: a window that has been unloaded is hidden and goes away at the
// next turn of the event loop, which the open box runs.
bool Lasting(QWidget* w)
{
    if (!w || !w->isVisible())
        return false;
    // A registered name must still lead to this very window; if it leads to none or to another
    // instance, this one has been unloaded. Windows without a registered name are judged by
    // visibility alone.
    const QString name = w->objectName();
    if (!name.isEmpty() && IsWindowRegistered(name))
        return LoadedWindow(name) == w;
    return true;
}
} // namespace

QWidget* DialogAnchor()
{
    QWidget* active = QApplication::activeWindow();
    if (Lasting(active))
        return active;
    // The main window passes the same test, so a hidden one gives null and the dialog is not
    // centred over it.
    QWidget* main = LoadedWindow(QStringLiteral("Kestrune"));
    return Lasting(main) ? main : nullptr;
}

void PlaceOverAnchor(QWidget* dialog)
{
    QPointer<QWidget> anchor = DialogAnchor();
    // The size must be settled first: the centring below reads width() and height().
    dialog->adjustSize();
    if (anchor) {
        // Stacked above the anchor for the window manager, but not owned
        // by it: a window can go away while a box over it is open.
        dialog->winId();
        // The winId() call above creates the native window; without it a dialog not yet shown has
        // no windowHandle() to stack.
        if (dialog->windowHandle() && anchor->windowHandle())
            dialog->windowHandle()->setTransientParent(anchor->windowHandle());
        const QRect a = anchor->frameGeometry();
        // An 800 x 600 anchor at (100, 100) has its centre at (499, 399), so a 300 x 200 dialog
        // goes to (349, 299).
        dialog->move(a.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    }
    KeepOnScreen(dialog);
}

// Captures nest: each remembers the one it replaces and puts it back when destroyed, so they must
// end in reverse order of creation.
MessageCapture::MessageCapture() : previous_(g_capture) { g_capture = this; }
MessageCapture::~MessageCapture() { g_capture = previous_; }

QStringList MessageCapture::texts() const
{
    QStringList out;
    for (const auto& m : messages)
        out << m.text;
    return out;
}

QString ShortenLongValues(const QString& text)
{
    constexpr qsizetype kLongestRun = 120, kRunHead = 80, kRunTail = 39;
    constexpr qsizetype kLongestLine = 1000, kLineHead = 700, kLineTail = 299;
    const QChar ellipsis(0x2026);
    // The pattern becomes \S{121,}, which is greedy and so takes a long run whole; a run of
    // exactly 120 stays as it is.
    static const QRegularExpression longRun(QStringLiteral("\\S{%1,}").arg(kLongestRun + 1));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        QString out;
        qsizetype from = 0;
        for (auto it = longRun.globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString run = m.captured();
            // 80 + 1 + 39 gives 120 characters, whatever the length of the run was.
            out += line.mid(from, m.capturedStart() - from) + run.left(kRunHead) + ellipsis + run.right(kRunTail);
            from = m.capturedEnd();
        }
        line = out + line.mid(from);
        // Measured after the runs are cut, so a line that is long only through one pasted value
        // keeps its other words. The cut leaves 700 + 1 + 299 = 1000.
        if (line.size() > kLongestLine)
            line = line.left(kLineHead) + ellipsis + line.right(kLineTail);
    }
    return lines.join(QLatin1Char('\n'));
}

MsgResult ShowMessage(const QString& fullText, const QString& title, MsgIcon icon, MsgButtons buttons)
{
    const QString text = ShortenLongValues(fullText);
    // With showForReal the record is made and control goes on to the real box; the queued answers
    // are left untouched.
    if (g_capture && g_capture->showForReal)
        g_capture->messages.push_back({text, title, icon, buttons, false});
    else if (g_capture) {
        g_capture->messages.push_back({text, title, icon, buttons, false});
        // A box with only OK takes nothing from the queue, so tests queue answers for real
        // questions only.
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
    // The box has no owner, so no window that closes while it is open can
    // take it along.
    QMessageBox box(ToQtIcon(icon), title, text, qtButtons);
    box.setTextFormat(Qt::PlainText);   // texts hold file contents and names: never markup
    box.setWindowModality(Qt::ApplicationModal);
    if (buttons == MsgButtons::YesNoCancel) {
        // Both Enter on the untouched box and Escape then give Cancel, the choice that commits to
        // nothing.
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    PlaceOverAnchor(&box);
    int r = box.exec();
    if (buttons == MsgButtons::Ok)
        return MsgResult::Ok;
    if (r == QMessageBox::Yes)
        return MsgResult::Yes;
    if (r == QMessageBox::No)
        return MsgResult::No;
    // Any result other than Yes or No counts as the most cautious answer the box offers.
    return buttons == MsgButtons::YesNoCancel ? MsgResult::Cancel : MsgResult::No;
}

MsgResult ShowFixedPitchMessage(const QString& fullText, const QString& title, MsgIcon icon)
{
    const QString text = ShortenLongValues(fullText);
    if (g_capture) {
        g_capture->messages.push_back({text, title, icon, MsgButtons::Ok, false});
        if (!g_capture->showForReal)
            return MsgResult::Ok;
    }
    QMessageBox box(ToQtIcon(icon), title, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // Qt gives the label holding the text this object name. Should none be found, the box still
    // appears, in its usual font. The font is set before placing because it changes the box's
    // size.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setFont(MakeFont(QStringLiteral("Courier New"), 9));
    PlaceOverAnchor(&box);
    box.exec();
    return MsgResult::Ok;
}

QString ShowInputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    if (g_capture && g_capture->showForReal)
        g_capture->messages.push_back({prompt, title, MsgIcon::None, MsgButtons::Ok, true});
    else if (g_capture) {
        g_capture->messages.push_back({prompt, title, MsgIcon::None, MsgButtons::Ok, true});
        // Without a queued text the result is the same as pressing OK on the untouched default.
        if (g_capture->inputAnswers.empty())
            return defaultText;
        QString r = g_capture->inputAnswers.front();
        g_capture->inputAnswers.pop_front();
        return r;
    }
    QInputDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setInputMode(QInputDialog::TextInput);
    // Runs after setLabelText(), so that the prompt's label exists; a prompt with "<b>" in it then
    // shows those characters as typed.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    PlaceOverAnchor(&dialog);
    // Cancelling and accepting an empty field both give a string for which isEmpty() is true.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

} // namespace platform
