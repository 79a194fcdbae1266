#pragma once
// The tip of the day: one line of TIPOFDAY.TXT at a time.
#include "platform/WindowRegistry.h"

#include <QDialog>
#include <QRect>
#include <QStringList>

namespace core {
// Where the tip stands (outer frames, pixels): at besideRow, just right of
// the row of input windows, where the screen has room for it; else left
// of the row (whose left edge is rowLeft) where there is room there; else
// as far right as the screen allows. Clear of the input boxes either way
// where the screen has room for that.
QRect TipOuterBesideRow(const QRect& besideRow, int rowLeft, const QRect& available);
} // namespace core

class QLabel;
class QPushButton;
class QFrame;

class frmTip : public QDialog, public platform::FormBase {
    Q_OBJECT
public:
    frmTip();
    void Form_Load() override;

    QFrame* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblTipText = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdNextTip = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* lblLabel2 = nullptr;

    QStringList TipTexts;   // tips 1.. are elements 0..
    qint32 TipNumber = 0;   // 0 before the first tip

    // false when the path is empty or names no file; else reads every line
    // as a tip and shows the first.
    bool LoadTips(const QString& path);
    void AdvanceTip();
    void GoBackTip();
    void DisplayCurrentTip();

public slots:
    void cmdNextTip_Click();
    void Command1_Click();
    void cmdOK_Click();
};
