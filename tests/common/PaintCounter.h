#pragma once
// Counts the paints a widget gets (installed as its event filter), so that a
// caller can wait until the widget has shown a change.
#include <QEvent>
#include <QObject>

namespace testing_support {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace testing_support
