#pragma once
// The file selector: a volume list, a folder list and a file list filtered
// by a pattern ("*.FIL", "*.LL", "*.ORB", without regard to case). It
// starts in the program folder; Select leaves the chosen path in
// SelectedFilePath, Cancel leaves "".
#include "platform/WindowRegistry.h"

#include <QDialog>

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The window class carries the window's name, so it lives outside any namespace.
class SelectFIle : public QDialog, public platform::FormBase {
    Q_OBJECT
public:
    explicit SelectFIle(QWidget* parent = nullptr);

    void Form_Load() override;

    // The folder the file list shows, and its pattern (several may be
    // given, separated by ";").
    QString folder() const { return folder_; }
    void setFolder(const QString& path);
    void setPattern(const QString& pattern);
    QString pattern() const { return pattern_; }
    // The file names listed, sorted without regard to case.
    QStringList fileNames() const;

    QListWidget* filList = nullptr;
    QListWidget* dirList = nullptr;
    QComboBox* drvList = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void drvList_Change();
    void dirList_Change();
    void filList_DblClick();
    void cmdSelect_Click();
    void cmdCancel_Click();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void fillDrives();
    void fillFolders();
    void fillFiles();

    QString folder_;
    QString pattern_ = QStringLiteral("*.*");
};

namespace core {

// Shows the selector for pattern with presetPath as the current file (its
// file name preselected when the program folder holds it) and returns the
// chosen path, or "" after Cancel.
QString PickFile(const QString& pattern, const QString& presetPath);
QString PickNamesFile(const QString& pattern);
QString PickCitiesFile(const QString& pattern);

} // namespace core
