#pragma once
// "New Transit Date": shows the day the next transit page lists as month,
// day and year, and turns the user's entry back into that day's number.
#include "platform/WindowRegistry.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pages {

} // namespace pages

// The window's class name is its name.
class NewDate : public QDialog, public platform::FormBase {
    Q_OBJECT
public:
    NewDate();
    void Form_Load() override;

    QLabel* lblMonth = nullptr;
    QLabel* lblDay = nullptr;
    QLabel* lblYear = nullptr;
    QLineEdit* txtMonth = nullptr;
    QLineEdit* txtDay = nullptr;
    QLineEdit* txtYear = nullptr;
    QPushButton* cmdOK = nullptr;

public slots:
    void cmdOK_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
