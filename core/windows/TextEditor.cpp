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
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <optional>
#include <vector>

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

// Where each character of the text shown in the box (the document's raw
// text: every line break one paragraph separator, no-break spaces and line
// separators as they are) came from in the file's text: map[i] is the
// file's index of shown[i], map[shown.size()] the file's end. false when
// the two do not line up.
bool AlignShownWithFile(const QString& file, const QString& shown, std::vector<qsizetype>* map)
{
    map->clear();
    map->reserve(static_cast<size_t>(shown.size()) + 1);
    qsizetype i = 0;
    for (qsizetype j = 0; j < shown.size(); ++j) {
        if (i >= file.size())
            return false;
        map->push_back(i);
        const QChar d = shown.at(j);
        const QChar o = file.at(i);
        if (d == QChar::ParagraphSeparator && o == QLatin1Char('\r') && i + 1 < file.size() &&
            file.at(i + 1) == QLatin1Char('\n')) {
            i += 2;
        } else if (d == o || (d == QChar::ParagraphSeparator &&
                              (o == QLatin1Char('\n') || o == QLatin1Char('\r') || o == QChar::LineSeparator))) {
            ++i;
        } else {
            return false;
        }
    }
    map->push_back(i);
    return i == file.size();
}

// The line end a text was written with: its first, CR LF, LF or a bare CR
// (an old editor's). A text without any takes CR LF.
QString FirstLineEnd(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\n'))
            return QStringLiteral("\n");
        if (text.at(i) == QLatin1Char('\r'))
            return i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n') ? QStringLiteral("\r\n")
                                                                            : QStringLiteral("\r");
    }
    return QStringLiteral("\r\n");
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
    txtContent->installEventFilter(this);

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
        // The line ends the file was written with.
        lineEnd_ = FirstLineEnd(content->text);
        // The text as it is: a Save without an edit writes the file's own
        // bytes back, and an edit changes only the part edited.
        fileText_ = content->text;
        fileBytes_ = content->bytes;
        // A last line without its end shows with one (a Save without an
        // edit still writes the file as it was).
        if (!fileText_.isEmpty() && !fileText_.endsWith(QLatin1Char('\n')) &&
            !fileText_.endsWith(QLatin1Char('\r')))
            fileText_ += lineEnd_;
        QString shown = fileText_;
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        txtContent->setPlainText(shown);
        rememberShownText();
    } else {
        txtContent->clear();
        fileText_.clear();
        fileBytes_.clear();
        shown_.clear();
        shownToFile_.clear();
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
    const QString now = txtContent->document()->toRawText();
    const QString path = filePath();
    QString error;
    QString out;
    platform::TextEncoding enc = encoding_;
    bool written = false;
    if (now == shown_) {
        // Nothing edited: the file's bytes as they were read.
        written = platform::WriteFileBytesSafely(path, fileBytes_, &error);
        out = fileText_;
    } else {
        out = editedFileText(now);
        // A character that Latin-1 cannot hold turns the file into UTF-8
        // rather than into question marks, and so does a text whose Latin-1
        // bytes would read back as other letters.
        enc = platform::EncodingForSaving(out, encoding_);
        QString withMark = out;
        if (enc == platform::TextEncoding::Utf8 && fileBytes_.startsWith("\xEF\xBB\xBF"))
            withMark.prepend(QChar(0xFEFF));   // the file's byte-order mark stays
        written = platform::WriteTextFileSafely(path, withMark, &error, enc);
    }
    if (!written) {
        platform::ShowMessage(QStringLiteral("The file ") + path + QStringLiteral(" could not be saved (") + error
                                  + QStringLiteral("). It was left as it was."),
                              kWarning, platform::MsgIcon::Exclamation);
        return;
    }
    encoding_ = enc;
    if (now != shown_) {
        // What is on the disk now is what the next Save compares with.
        if (const auto saved = platform::ReadTextFile(path)) {
            fileText_ = saved->text;
            fileBytes_ = saved->bytes;
        } else {
            fileText_ = out;
            fileBytes_ = enc == platform::TextEncoding::Latin1 ? out.toLatin1() : out.toUtf8();
        }
        rememberShownText();
    }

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

void TextEditor::rememberShownText()
{
    shown_ = txtContent->document()->toRawText();
    if (!AlignShownWithFile(fileText_, shown_, &shownToFile_))
        shownToFile_.clear();
}

QString TextEditor::editedFileText(const QString& now) const
{
    // Every line break in the box is one paragraph separator; in the file it
    // is the file's line end.
    const auto toFile = [this](QString s) {
        s.replace(QChar::ParagraphSeparator, lineEnd_);
        return s;
    };
    QString out;
    const qsizetype shortest = std::min(shown_.size(), now.size());
    if (shownToFile_.empty()) {
        out = toFile(now);
    } else {
        // The edit lies between the longest unchanged beginning and end;
        // the file's own text stands before and after it.
        qsizetype head = 0;
        while (head < shortest && shown_.at(head) == now.at(head))
            ++head;
        qsizetype tail = 0;
        while (tail < shortest - head && shown_.at(shown_.size() - 1 - tail) == now.at(now.size() - 1 - tail))
            ++tail;
        const qsizetype fileHead = shownToFile_[static_cast<size_t>(head)];
        const qsizetype fileTail = shownToFile_[static_cast<size_t>(shown_.size() - tail)];
        out = fileText_.left(fileHead) + toFile(now.mid(head, now.size() - head - tail)) + fileText_.mid(fileTail);
        if (tail > 0)
            return out;
    }
    // A text typed after the last line end, or left without one, gains one,
    // so that nothing is lost and the file ends as its readers expect.
    if (!out.isEmpty() && !out.endsWith(QLatin1Char('\n')) && !out.endsWith(QLatin1Char('\r')))
        out += lineEnd_;
    return out;
}

bool TextEditor::eventFilter(QObject* watched, QEvent* e)
{
    // Shift+Enter starts a new line like Enter, not a line separator that
    // other programs would not take for a line end.
    if (watched == txtContent && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && (k->modifiers() & Qt::ShiftModifier)) {
            if (!txtContent->isReadOnly())
                txtContent->textCursor().insertBlock();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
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
