#pragma once
// The splash window: the program's name, version and notices, and the
// Continue button that ends the start-up's wait.
#include "platform/WindowRegistry.h"

#include <QDialog>

class QLabel;
class QPushButton;

class TITLE : public QDialog, public platform::FormBase {
    Q_OBJECT
public:
    TITLE();
    void Form_Load() override;

    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* cmdOK = nullptr;

public slots:
    void cmdOK_Click();

protected:
    // Closing the splash by its close box, or with Esc, continues the
    // start-up just as Continue does.
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void Continue();
    bool done_ = false;
};
