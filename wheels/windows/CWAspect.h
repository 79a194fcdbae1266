#pragma once
// The aspect glyph list beside a chart wheel: rows of symbols (point,
// aspect, point), then the parallels, built from the wheel on show.
#include "platform/WindowRegistry.h"

#include <QDialog>

class QTextEdit;

class CWAspect : public QDialog, public platform::FormBase {
    Q_OBJECT
public:
    CWAspect();
    void Form_Load() override;
    // Builds the whole list from the wheel state into Text1 at once.
    void BuildWheelAspectList();
    // The list in symbol codes, as built last.
    QString ListCodes() const { return codes_; }

    QTextEdit* Text1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QString codes_;
};

namespace wheels {
// The window and the wheel window's Aspects service.
void RegisterAspectListWindow();
} // namespace wheels
