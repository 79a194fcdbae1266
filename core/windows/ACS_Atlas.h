#pragma once
// The atlas window: hosts the atlas, hands it the data path and the moment
// of the input window that asked, and reads the chosen place back into the
// shared answer variables. Also the "ACS Atlas" links of both input windows.
#include "platform/AtlasControl.h"
#include "platform/WindowRegistry.h"

#include <QDialog>
#include <memory>

class QPushButton;

// The window class carries the window's name, so it lives outside any namespace.
class ACS_Atlas : public QDialog, public platform::FormBase {
    Q_OBJECT
public:
    explicit ACS_Atlas(QWidget* parent = nullptr);
    ~ACS_Atlas() override;

    void Form_Load() override;

    platform::AtlasControl* ACSAtlas1() const { return atlas_.get(); }
    QString AtlasDataPath;
    QPushButton* cmdLookup = nullptr;

public slots:
    void cmdLookup_Click();
    // Closing the window (close box, Esc).
    void reject() override;

private:
    std::unique_ptr<platform::AtlasControl> atlas_;
};

namespace core {

// The "ACS Atlas" link of InputD (target 1) or InputD1 (target 2): looks the
// place up in the atlas window or the DOS atlas and, when an answer was
// accepted, fills the window's zone and place boxes, all or nothing.
void LookupAtlasFor(int targetForm);
// Writes the last accepted answer into the target window's boxes; false
// (nothing written) when the answer cannot fill them all.
bool FillInputWindowFromAtlas(int targetForm);

} // namespace core
