#pragma once
// Every message box and input box of the program goes through here, so
// that tests can capture what would have been shown and answer it.
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

class QWidget;

namespace platform {

enum class MsgIcon { None, Stop, Exclamation, Question, Information };
enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgResult { Ok, Yes, No, Cancel };

struct MessageRecord {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    bool isInputBox = false;
};

MsgResult ShowMessage(const QString& text, const QString& title, MsgIcon icon,
                      MsgButtons buttons = MsgButtons::Ok);

// A box with an OK button whose text is set in the program's fixed-pitch
// face, for texts laid out in columns.
MsgResult ShowFixedPitchMessage(const QString& text, const QString& title, MsgIcon icon);

// A message's text as its box shows it: a run of more than 120 characters
// without a blank (a pasted value, a list line) keeps its first 80 and last
// 39 characters around an ellipsis, and a line of more than 1000 characters
// its first 700 and last 299, so that no value makes a box wider or taller
// than the screen.
QString ShortenLongValues(const QString& text);

// An input box: returns the typed text, or "" when the user cancels.
QString ShowInputBox(const QString& prompt, const QString& title, const QString& defaultText = QString());

// The window a dialog is shown over: the active window while it is one that
// stays (not unloaded), else the main window, else none. Dialogs are placed
// over it but never owned by it.
QWidget* DialogAnchor();
// Centres a parentless dialog over DialogAnchor() and keeps it on screen.
void PlaceOverAnchor(QWidget* dialog);

// While one of these exists, boxes are recorded instead of shown. Yes/No
// boxes take the next queued answer (Yes when none is queued), Yes/No/Cancel
// boxes too (Cancel, their default button, when none is queued); input
// boxes take the next queued text (the default text when none is queued).
class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    // When set, boxes are recorded and then really shown, and the answer
    // is the user's (tests answer them through the real dialog).
    bool showForReal = false;

    std::vector<MessageRecord> messages;
    std::deque<MsgResult> answers;
    std::deque<QString> inputAnswers;

    QStringList texts() const;
    void clear() { messages.clear(); }

private:
    MessageCapture* previous_;
};

} // namespace platform
