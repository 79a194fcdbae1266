#pragma once
// The option-button frames of the keyword and meanings windows: each frame
// is a captioned group of radio buttons, one checked at a time. A button the
// user focuses (mouse, keys) or presses stores its index in the frame's
// selection; a double-click also checks it and runs the frame's action.
#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <functional>
#include <vector>

class QGroupBox;
class QRadioButton;
class QWidget;

namespace reports {

class OptionFrames : public QObject {
public:
    // The frames are made in owner, which also owns this object.
    explicit OptionFrames(QWidget* owner);

    // A frame named name ("Frame1" .. "Frame9") at geometry, with a button
    // per caption named "Option<digit of the frame>_<index>", one 240-twip
    // row each from 240 twips down, buttonLeft twips in and buttonWidth
    // wide. The buttons are appended to buttons; select receives the index
    // the user chooses; doubleClick (may be empty) runs after a double-click.
    QGroupBox* Add(const char* name, const char* caption, const QStringList& captions, QRect geometry,
                   int buttonLeft, int buttonWidth, QList<QRadioButton*>& buttons, std::function<void(int)> select,
                   std::function<void()> doubleClick = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Frame {
        std::function<void(int)> select;
        std::function<void()> doubleClick;
    };
    struct Place {
        size_t frame = 0;
        int index = 0;
    };
    QWidget* owner_;
    std::vector<Frame> frames_;
    QHash<const QObject*, Place> places_;
};

} // namespace reports
