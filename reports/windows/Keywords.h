#pragma once
// The keyword grid window ("Keywords"): a card of topics; a click on a
// topic shows its keyword text in a box.
#include "platform/WindowRegistry.h"

#include <QDialog>

class QLabel;
class QTableWidget;

namespace reports {
void mnuKeywordsGeneral_Click();
} // namespace reports

// The window's class name is its name.
class Keywords : public QDialog, public platform::FormBase {
    Q_OBJECT
public:
    Keywords();

    void Form_Load() override;

    QLabel* Label1 = nullptr;        // the column heads above the grid
    QTableWidget* grdOutput = nullptr;
    QLabel* Label2 = nullptr;        // the red note below the grid

public slots:
    void grdOutput_Click(int row, int column);
    void DisplayMsgBox(const QString& title);

protected:
    void paintEvent(QPaintEvent* e) override;
};
