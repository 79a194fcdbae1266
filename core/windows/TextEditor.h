#pragma once
// The text-file editors: one window class that loads a whole data file
// into a text box and writes it back unparsed, in the encoding and with the
// line ends it was read with. The six editors differ in their file,
// caption, extra button and what follows Save and Quit.
#include "platform/TextFile.h"
#include "platform/WindowRegistry.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

enum class EditorKind { LongLat, NameEdit, options_90, Options, OrbsEdit, P_Name };

class TextEditor : public QDialog, public platform::FormBase {
    Q_OBJECT
public:
    explicit TextEditor(EditorKind kind, QWidget* parent = nullptr);

    void Form_Load() override;

    EditorKind kind() const { return kind_; }
    // The window's registered name ("LongLat", "Options", ...).
    QString editorName() const;
    // The file edited, resolved on disk.
    QString filePath() const;
    // false when the file could not be read at load; Save is then disabled.
    bool fileLoaded() const { return loaded_; }

    QPlainTextEdit* txtContent = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnQuit = nullptr;
    QPushButton* cmdRestoreDefault = nullptr;   // Options, options_90
    QLabel* Label1 = nullptr;                   // LongLat, NameEdit

public slots:
    void btnSave_Click();
    void btnQuit_Click();
    void cmdRestoreDefault_Click();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void loadFile();
    // Keeps the box's text as shown after a load or a save, and where each
    // of its characters lies in the file's text.
    void rememberShownText();
    // The file's text with the box's edit in it: only the edited part
    // changes.
    QString editedFileText(const QString& now) const;
    QString restoreSource() const;

    EditorKind kind_;
    bool loaded_ = false;
    platform::TextEncoding encoding_ = platform::TextEncoding::Utf8;
    QString lineEnd_ = QStringLiteral("\r\n");
    QString fileText_;                  // the file as read (or last saved), decoded
    QByteArray fileBytes_;              // its bytes
    QString shown_;                     // the box's raw text then
    std::vector<qsizetype> shownToFile_;
};

// The six editors, each a window of its own name.
class LongLat : public TextEditor {
    Q_OBJECT
public:
    explicit LongLat(QWidget* parent = nullptr) : TextEditor(EditorKind::LongLat, parent) {}
};
class NameEdit : public TextEditor {
    Q_OBJECT
public:
    explicit NameEdit(QWidget* parent = nullptr) : TextEditor(EditorKind::NameEdit, parent) {}
};
class options_90 : public TextEditor {
    Q_OBJECT
public:
    explicit options_90(QWidget* parent = nullptr) : TextEditor(EditorKind::options_90, parent) {}
};
class Options : public TextEditor {
    Q_OBJECT
public:
    explicit Options(QWidget* parent = nullptr) : TextEditor(EditorKind::Options, parent) {}
};
class OrbsEdit : public TextEditor {
    Q_OBJECT
public:
    explicit OrbsEdit(QWidget* parent = nullptr) : TextEditor(EditorKind::OrbsEdit, parent) {}
};
class P_Name : public TextEditor {
    Q_OBJECT
public:
    explicit P_Name(QWidget* parent = nullptr) : TextEditor(EditorKind::P_Name, parent) {}
};

namespace core {

// Shows an editor by name ("Options", "LongLat", ...) without waiting.
void ShowTextEditor(const QString& name);

// The main window's items: each tests that its file can be read first.
void mnuOptionOptionSettings_Click();
void mnuOptionPlanetaryOptionSettings_Click();
void mnuHeader_Click();

} // namespace core
