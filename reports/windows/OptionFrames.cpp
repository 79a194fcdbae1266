/*
 * Builds captioned groups of radio buttons and turns focus, presses and double-clicks on them into
 * calls of the group's callbacks. Add stores the callbacks in frames_ and notes in places_ which
 * frame and index each button has; eventFilter looks the button up there before the button itself
 * handles the event.
 */
#include "reports/windows/OptionFrames.h"

#include "platform/Twips.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QRadioButton>

namespace reports {

OptionFrames::OptionFrames(QWidget* owner) : QObject(owner), owner_(owner) {}

QGroupBox* OptionFrames::Add(const char* name, const char* caption, const QStringList& captions, QRect geometry,
                             int buttonLeft, int buttonWidth, QList<QRadioButton*>& buttons,
                             std::function<void(int)> select, std::function<void()> doubleClick)
{
    auto* frame = new QGroupBox(QString::fromLatin1(caption), owner_);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(geometry);
    auto* group = new QButtonGroup(frame);
    // The sixth character of name is the frame's digit, so name must have at least six: "Frame3"
    // gives buttons Option3_0, Option3_1 and so on.
    const QLatin1Char digit(name[5]);
    // A position, not a reference, is kept, since frames_ may move its elements when a later Add
    // grows it.
    const size_t at = frames_.size();
    frames_.push_back({std::move(select), std::move(doubleClick)});
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QRadioButton(captions[i], frame);
        b->setObjectName(QStringLiteral("Option%1_%2").arg(digit).arg(i));
        b->setGeometry(platform::TwipsRect(buttonLeft, 240 + 240 * i, buttonWidth, 240));
        b->installEventFilter(this);
        group->addButton(b, i);
        places_.insert(b, {at, i});
        buttons << b;
    }
    return frame;
}

bool OptionFrames::eventFilter(QObject* watched, QEvent* event)
{
    const auto place = places_.constFind(watched);
    if (place == places_.constEnd())
        return QObject::eventFilter(watched, event);
    const Frame& frame = frames_[place->frame];
    switch (event->type()) {
    case QEvent::FocusIn: {
        // The focus the window gets when shown keeps the load's values;
        // the user's focus (mouse, keys) stores the choice.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::OtherFocusReason &&
            reason != Qt::PopupFocusReason)
            frame.select(place->index);
        break;
    }
    case QEvent::MouseButtonPress:
        frame.select(place->index);
        break;
    case QEvent::MouseButtonDblClick:
        frame.select(place->index);
        // The event is not passed on to the button, so it has to be checked here. The choice is
        // already stored when the double-click action runs.
        static_cast<QRadioButton*>(watched)->setChecked(true);
        if (frame.doubleClick)
            frame.doubleClick();
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace reports
