#include "core/windows/TextEditor.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/windows/Borders.h"
#include "platform/BusyPointer.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/QtSurface.h"
#include "platform/Twips.h"

#include <QFile>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <optional>

namespace {

const QString kWarning = QStringLiteral("Warning!");

QString InProgramFolder(const QString& name)
{
    return platform::ResolvePath(core::State().AppPath, name);
}

// Copies a file's bytes over another through a temporary file and a rename.
bool CopyFileSafely(const QString& from, const QString& to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return false;
    return platform::WriteFileBytesSafely(to, bytes);
}

bool CanBeRead(const QString& path)
{
    QFile f(path);
    const bool ok = f.open(QIODevice::ReadOnly);
    f.close();
    return ok;
}

} // namespace

TextEditor::TextEditor(EditorKind kind, QWidget* parent)
    : QDialog(parent ? parent : platform::LoadedWindow(QStringLiteral("Kestrune"))), kind_(kind)
{
    setObjectName(editorName());
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (kind_ == EditorKind::LongLat)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    setGeometry(platform::TwipsRect(60, 345, 9480, 6795));
    if (kind_ == EditorKind::LongLat)
        setMinimumSize(size());
    else
        setFixedSize(size());

    txtContent = new QPlainTextEdit(this);
    txtContent->setObjectName(QStringLiteral("txtContent"));
    txtContent->setGeometry(platform::TwipsRect(240, 240, 9015, 5535));
    txtContent->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtContent->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtContent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono(QStringLiteral("Courier New"), 9);
    mono.setStyleHint(QFont::Monospace);
    txtContent->setFont(mono);

    btnSave = new QPushButton(QStringLiteral("Save"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setGeometry(platform::TwipsRect(1560, 6000, 972, 492));
    btnSave->setAutoDefault(false);
    btnQuit = new QPushButton(QStringLiteral("Quit"), this);
    btnQuit->setObjectName(QStringLiteral("btnQuit"));
    btnQuit->setGeometry(platform::TwipsRect(6600, 6000, 972, 492));
    btnQuit->setAutoDefault(false);
    connect(btnSave, &QPushButton::clicked, this, &TextEditor::btnSave_Click);
    connect(btnQuit, &QPushButton::clicked, this, &TextEditor::btnQuit_Click);

    if (kind_ == EditorKind::Options || kind_ == EditorKind::options_90) {
        cmdRestoreDefault = new QPushButton(QStringLiteral("Restore Default Settings"), this);
        cmdRestoreDefault->setObjectName(QStringLiteral("cmdRestoreDefault"));
        cmdRestoreDefault->setGeometry(platform::TwipsRect(3360, 6000, 2415, 495));
        cmdRestoreDefault->setAutoDefault(false);
        connect(cmdRestoreDefault, &QPushButton::clicked, this, &TextEditor::cmdRestoreDefault_Click);
    }
    if (kind_ == EditorKind::LongLat || kind_ == EditorKind::NameEdit) {
        Label1 = new QLabel(QStringLiteral("Ctrl-C to copy.  Ctrl-X to cut.  Ctrl-V to paste."), this);
        Label1->setObjectName(QStringLiteral("Label1"));
        Label1->setGeometry(platform::TwipsRect(3960, 6000, 1455, 615));
        Label1->setWordWrap(true);
        QFont bold = Label1->font();
        bold.setBold(true);
        Label1->setFont(bold);
        Label1->setAutoFillBackground(true);
        QPalette pal = Label1->palette();
        pal.setColor(QPalette::Window, QColor(192, 192, 192));
        Label1->setPalette(pal);
    }
    if (kind_ == EditorKind::P_Name) {
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(192, 192, 192));
        setPalette(pal);
    }
}

QString TextEditor::editorName() const
{
    switch (kind_) {
    case EditorKind::LongLat: return QStringLiteral("LongLat");
    case EditorKind::NameEdit: return QStringLiteral("NameEdit");
    case EditorKind::options_90: return QStringLiteral("options_90");
    case EditorKind::Options: return QStringLiteral("Options");
    case EditorKind::OrbsEdit: return QStringLiteral("OrbsEdit");
    case EditorKind::P_Name: return QStringLiteral("P_Name");
    }
    return QString();
}

QString TextEditor::filePath() const
{
    switch (kind_) {
    case EditorKind::LongLat: return platform::ResolvePath(core::Config().CityFilePath);
    case EditorKind::NameEdit: return platform::ResolvePath(core::Config().NamesFilePath);
    case EditorKind::OrbsEdit: return platform::ResolvePath(core::State().OrbFilePath);
    case EditorKind::options_90: return InProgramFolder(QStringLiteral("OPTIONS_90.OPT"));
    case EditorKind::Options: return InProgramFolder(QStringLiteral("OPTIONS.OPT"));
    case EditorKind::P_Name: return InProgramFolder(QStringLiteral("PERSONAL.NAM"));
    }
    return QString();
}

QString TextEditor::restoreSource() const
{
    if (kind_ == EditorKind::Options)
        return InProgramFolder(QStringLiteral("OPTIONS.MST"));
    if (kind_ == EditorKind::options_90)
        return InProgramFolder(QStringLiteral("OPTIONS_90.MST"));
    return QString();
}

void TextEditor::Form_Load()
{
    loadFile();
}

void TextEditor::loadFile()
{
    std::optional<platform::BusyPointer> busy;
    if (kind_ == EditorKind::LongLat || kind_ == EditorKind::NameEdit)
        busy.emplace();

    const QString path = filePath();
    QString error;
    const auto content = platform::ReadTextFile(path, &error);
    loaded_ = content.has_value();
    txtContent->setReadOnly(!loaded_);
    btnSave->setEnabled(loaded_);
    if (loaded_) {
        encoding_ = content->encoding;
        // The line ends the file was written with; a file without any
        // takes CR LF.
        lineEnd_ = (content->text.contains(QLatin1Char('\n')) && !content->crlf) ? QStringLiteral("\n")
                                                                               : QStringLiteral("\r\n");
        // Every line followed by a line end, so the text always ends with one.
        const QStringList lines = platform::SplitLines(content->text);
        QString text;
        for (const QString& l : lines)
            text += l + QLatin1Char('\n');
        txtContent->setPlainText(text);
    } else {
        txtContent->clear();
    }

    switch (kind_) {
    case EditorKind::options_90:
        setWindowTitle(QStringLiteral("Edit: OPTIONS_90.OPT - see HELP - Kestrune Window - Kestrune main menu for details"));
        break;
    case EditorKind::Options: setWindowTitle(QStringLiteral("Edit: OPTIONS.OPT")); break;
    case EditorKind::P_Name: setWindowTitle(QStringLiteral("Edit: PERSONAL.NAM")); break;
    case EditorKind::LongLat: setWindowTitle(QStringLiteral("Edit: ") + core::Config().CityFilePath); break;
    case EditorKind::NameEdit: setWindowTitle(QStringLiteral("Edit: ") + core::Config().NamesFilePath); break;
    case EditorKind::OrbsEdit: setWindowTitle(QStringLiteral("Edit: ") + core::State().OrbFilePath); break;
    }
    busy.reset();

    if (!loaded_) {
        platform::ShowMessage(QStringLiteral("The file ") + path + QStringLiteral(" cannot be opened (") + error
                                  + QStringLiteral("). There is nothing to edit."),
                              kWarning, platform::MsgIcon::Information);
    }
}

void TextEditor::btnSave_Click()
{
    if (!loaded_)
        return;
    // Each line of the box is written with the file's line end; a text
    // that does not end with a line end gains one, so nothing is lost.
    const QString text = txtContent->toPlainText();
    QString out;
    if (!text.isEmpty()) {
        QStringList lines = text.split(QLatin1Char('\n'));
        if (text.endsWith(QLatin1Char('\n')))
            lines.removeLast();
        out = lines.join(lineEnd_) + lineEnd_;
    }
    // A character that Latin-1 cannot hold turns the file into UTF-8
    // rather than into question marks, and so does a text whose Latin-1
    // bytes would read back as other letters.
    const platform::TextEncoding enc = platform::EncodingForSaving(out, encoding_);
    const QString path = filePath();
    QString error;
    if (!platform::WriteTextFileSafely(path, out, &error, enc)) {
        platform::ShowMessage(QStringLiteral("The file ") + path + QStringLiteral(" could not be saved (") + error
                                  + QStringLiteral("). It was left as it was."),
                              kWarning, platform::MsgIcon::Exclamation);
        return;
    }
    encoding_ = enc;

    switch (kind_) {
    case EditorKind::Options:
        core::LoadOptions();
        core::SetCaptionPrefix();
        break;
    case EditorKind::options_90:
        core::LoadDialPlanetList();
        break;
    case EditorKind::NameEdit:
        // The next fill of the names list may select the locked entry again.
        core::State().KeepNameListPosition = 0;
        break;
    default:
        break;
    }
}

void TextEditor::btnQuit_Click()
{
    platform::Unload(editorName());
    QString list;
    if (kind_ == EditorKind::LongLat)
        list = QStringLiteral("Geograph");
    else if (kind_ == EditorKind::NameEdit)
        list = QStringLiteral("Names");
    if (!list.isEmpty()) {
        // The list is read anew from the (possibly saved) file.
        platform::Unload(list);
        if (QWidget* w = platform::Window(list))
            w->show();
    }
}

void TextEditor::cmdRestoreDefault_Click()
{
    const QString source = restoreSource();
    if (source.isEmpty())
        return;
    if (!CopyFileSafely(source, filePath())) {
        if (kind_ == EditorKind::Options) {
            platform::ShowMessage(QStringLiteral("Error in operation. Cannot do what is requested."), kWarning,
                                  platform::MsgIcon::Information);
        } else {
            platform::ShowMessage(QStringLiteral("Error in operation. Cannot restore your defaults."),
                                  QStringLiteral("Cannot restore your defaults"), platform::MsgIcon::Stop);
        }
        return;
    }
    txtContent->clear();
    loadFile();
}

void TextEditor::keyPressEvent(QKeyEvent* e)
{
    // The editors have no Cancel button: Esc must not throw away the text.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TextEditor::reject()
{
    // Closing discards unsaved changes, as Quit without its list reload.
    platform::Unload(editorName());
}

void TextEditor::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    if (kind_ != EditorKind::P_Name)
        return;
    // The text box sunk into the window.
    platform::QtSurface surface(*this);
    surface.SetScaleTwips();
    core::DrawControlBorder(surface, *txtContent);
}

void TextEditor::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (kind_ != EditorKind::LongLat || !txtContent)
        return;
    // The city-file editor may be enlarged: the text box grows with it and
    // the buttons stay below it.
    const QRect designed = platform::TwipsRect(60, 345, 9480, 6795);
    const int dw = std::max(0, width() - designed.width());
    const int dh = std::max(0, height() - designed.height());
    const QRect box = platform::TwipsRect(240, 240, 9015, 5535);
    txtContent->setGeometry(box.x(), box.y(), box.width() + dw, box.height() + dh);
    btnSave->move(platform::TwipsRect(1560, 6000, 0, 0).topLeft() + QPoint(0, dh));
    btnQuit->move(platform::TwipsRect(6600, 6000, 0, 0).topLeft() + QPoint(0, dh));
    if (Label1)
        Label1->move(platform::TwipsRect(3960, 6000, 0, 0).topLeft() + QPoint(0, dh));
}

namespace core {

void ShowTextEditor(const QString& name)
{
    if (QWidget* w = platform::Window(name)) {
        w->show();
        w->raise();
        w->activateWindow();
    }
}

void mnuOptionOptionSettings_Click()
{
    if (!CanBeRead(InProgramFolder(QStringLiteral("OPTIONS.OPT")))) {
        platform::ShowMessage(QStringLiteral("File Not Found"), kWarning, platform::MsgIcon::Information);
        return;
    }
    ShowTextEditor(QStringLiteral("Options"));
}

void mnuOptionPlanetaryOptionSettings_Click()
{
    if (!CanBeRead(InProgramFolder(QStringLiteral("OPTIONS_90.OPT")))) {
        platform::ShowMessage(QStringLiteral("File Not Found"), kWarning, platform::MsgIcon::Information);
        return;
    }
    ShowTextEditor(QStringLiteral("options_90"));
}

void mnuHeader_Click()
{
    if (!CanBeRead(InProgramFolder(QStringLiteral("PERSONAL.NAM")))) {
        platform::ShowMessage(QStringLiteral("PERSONAL.NAM file Not Found"), kWarning, platform::MsgIcon::Information);
        return;
    }
    ShowTextEditor(QStringLiteral("P_Name"));
}

} // namespace core
