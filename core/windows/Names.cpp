#include "core/windows/Names.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/NumberReader.h"
#include "core/windows/Geograph.h"
#include "core/windows/InputBoxes.h"
#include "core/windows/InputTargets.h"
#include "core/windows/TimeZone.h"
#include "core/StateHooks.h"
#include "platform/WindowManagerRules.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using core::InputField;

namespace {

const QString kTitleError = QStringLiteral("Error!");
const QString kTitleWarning = QStringLiteral("Warning!");

void ShowError(const QString& text)
{
    platform::ShowMessage(text, kTitleError, platform::MsgIcon::Stop);
}

// A button that runs a service of another part of the program, disabled
// while that service is not built in.
void ConnectServiceButton(QPushButton* b, const QString& service)
{
    b->setEnabled(platform::HasService(service));
    QObject::connect(b, &QPushButton::clicked, b, [service] { platform::CallService(service); });
}

std::function<QString()>& NewFileChooser()
{
    static std::function<QString()> chooser;
    return chooser;
}

QString AskNewNamesFilePath()
{
    QFileDialog dlg(platform::LoadedWindow(QStringLiteral("Kestrune")));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QStringLiteral("fil"));
    dlg.setDirectory(core::State().AppPath);
    dlg.selectFile(QStringLiteral("NEW.FIL"));
    dlg.setNameFilter(QStringLiteral("Data Files (*.FIL *.fil)"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().first();
}

} // namespace

Names::Names()
{
    setObjectName(QStringLiteral("Names"));
    core::SetUpListWindow(this, QStringLiteral("Names"), 3645, 345, 2385, 6795);

    Command1 = new QPushButton(QStringLiteral("Click here for cities"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(platform::TwipsRect(120, 120, 2175, 375));

    lblNamesOnFile = new QLabel(this);
    lblNamesOnFile->setTextFormat(Qt::PlainText);
    lblNamesOnFile->setObjectName(QStringLiteral("lblNamesOnFile"));
    lblNamesOnFile->setGeometry(platform::TwipsRect(120, 600, 2175, 375));
    lblNamesOnFile->setAlignment(Qt::AlignCenter);
    QPalette pal = lblNamesOnFile->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblNamesOnFile->setPalette(pal);

    NamesOnFile = new QListWidget(this);
    NamesOnFile->setObjectName(QStringLiteral("NamesOnFile"));
    NamesOnFile->setGeometry(platform::TwipsRect(120, 980, 2175, 4545));
    NamesOnFile->viewport()->installEventFilter(this);
    NamesOnFile->installEventFilter(this);

    cmdNewFileList = new QPushButton(QStringLiteral("Change List"), this);
    cmdNewFileList->setObjectName(QStringLiteral("cmdNewFileList"));
    cmdNewFileList->setGeometry(platform::TwipsRect(120, 5700, 2175, 275));
    cmdNewFileList->setDefault(true);

    cmdEditList = new QPushButton(QStringLiteral("Edit this List"), this);
    cmdEditList->setObjectName(QStringLiteral("cmdEditList"));
    cmdEditList->setGeometry(platform::TwipsRect(120, 6060, 2175, 275));

    Check1 = new QCheckBox(QStringLiteral("Lock list"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(platform::TwipsRect(600, 6465, 1215, 255));

    connect(Command1, &QPushButton::clicked, this, &Names::Command1_Click);
    ConnectServiceButton(cmdNewFileList, QStringLiteral("Names.cmdNewFileList_Click"));
    ConnectServiceButton(cmdEditList, QStringLiteral("Names.cmdEditList_Click"));
    connect(Check1, &QCheckBox::toggled, this, &Names::Check1_Click);
    connect(NamesOnFile, &QListWidget::itemClicked, this, [this] { NamesOnFile_Click(); });
    connect(NamesOnFile, &QListWidget::currentRowChanged, this, [this](int row) {
        // Keys move the selection and copy the record; a mouse press is
        // answered by its click, and code that selects calls the click.
        if (!filling_ && !mouseDown_ && row >= 0)
            NamesOnFile_Click();
    });
    connect(NamesOnFile, &QListWidget::itemDoubleClicked, this, [this] { NamesOnFile_DblClick(); });
}

bool Names::eventFilter(QObject* watched, QEvent* event)
{
    core::KeepFocusFromChoosing(NamesOnFile, watched, event, &filling_);
    if (watched == NamesOnFile->viewport()) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            mouseDown_ = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            mouseDown_ = false;
    }
    return QDialog::eventFilter(watched, event);
}

void Names::Form_Load()
{
    auto& st = core::State();
    auto& cfg = core::Config();
    const QString defaultPath = platform::ResolvePath(st.AppPath, QStringLiteral("NAMES.FIL"));
    core::NamesFileContent file;
    QString unreadable;   // told once, for the first file there that could not be read
    if (!cfg.NamesFilePath.isEmpty()) {
        file = core::ReadNamesFile(platform::ResolvePath(cfg.NamesFilePath));
        if (!file.opened && file.exists)
            unreadable = core::NamesFileUnreadableText(cfg.NamesFilePath, file.error);
    }
    if (!file.opened) {
        // The default file takes the missing one's place: the label, Edit
        // this List and Save name the file that is on show.
        cfg.NamesFilePath = defaultPath;
        file = core::ReadNamesFile(defaultPath);
        if (!file.opened && file.exists && unreadable.isEmpty())
            unreadable = core::NamesFileUnreadableText(defaultPath, file.error);
    }
    if (!unreadable.isEmpty())
        ShowError(unreadable);
    st.LoadingNameList = 1;
    Check1->setChecked(st.NameListLocked != 0);
    st.LoadingNameList = 0;
    ShowNameFileName();
    LoadNameList(file);
}

void Names::ShowNameFileName()
{
    const QString path = core::Config().NamesFilePath;
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    lblNamesOnFile->setText(path.mid(cut + 1).toUpper());
}

void Names::LoadNameList(const core::NamesFileContent& file)
{
    auto& st = core::State();
    QStringList* arrays[] = {&st.NameList, &st.NameDate, &st.NameTime, &st.NameAmPm, &st.NameZone,
                             &st.NameLongitudeText, &st.NameLatitudeText, &st.NameEmail};
    for (QStringList* a : arrays)
        *a = QStringList();
    QStringList names;
    for (const core::BirthRecord& r : file.records) {
        const QStringList f = r.Fields();
        for (int k = 0; k < core::kNameRecordFields; ++k)
            arrays[k]->append(f[k]);
        names << r.name;
    }
    for (QStringList* a : arrays)
        a->append(QString());   // the spare element

    filling_ = true;
    core::FillSortedList(NamesOnFile, names);
    filling_ = false;
    if (file.shortRecord)
        ShowError(core::NamesFileErrorText());

    const int count = NamesOnFile->count();
    if (Check1->isChecked() && st.KeepNameListPosition != 1 && count > 0) {
        if (st.LockedNameIndex >= count)
            st.LockedNameIndex = count - 1;
        if (st.LockedNameIndex < 0)
            st.LockedNameIndex = 0;
        const int top = st.LockedNameIndex < 12 ? 0 : st.LockedNameIndex - 12;
        NamesOnFile->scrollToItem(NamesOnFile->item(top), QAbstractItemView::PositionAtTop);
        filling_ = true;
        NamesOnFile->setCurrentRow(st.LockedNameIndex);
        filling_ = false;
        NamesOnFile_Click();
    }
}

void Names::ShowNamesFile(const QString& path)
{
    auto& st = core::State();
    st.KeepNameListPosition = 0;
    core::Config().NamesFilePath = path;
    st.LockedNameIndex = 0;
    ShowNameFileName();
    const core::NamesFileContent file = core::ReadNamesFile(platform::ResolvePath(path));
    if (!file.opened && file.exists)
        ShowError(core::NamesFileUnreadableText(path, file.error));
    LoadNameList(file);
}

int Names::TopIndex() const
{
    const QModelIndex i = NamesOnFile->indexAt(QPoint(1, 1));
    return i.isValid() ? i.row() : -1;
}

bool Names::NamesOnFile_Click()
{
    auto& st = core::State();
    st.KeepNameListPosition = 0;
    QListWidgetItem* item = NamesOnFile->currentItem();
    if (!item)
        return false;
    const qsizetype i = st.NameList.indexOf(item->text());
    if (i < 0 || i >= st.NameList.size() - 1)
        return false;
    if (Check1->isChecked())
        st.LockedNameIndex = NamesOnFile->currentRow();

    const bool diurnal = core::SecondPersonTicked();
    if (diurnal)
        core::SetSecondPersonCaption(st.NameList[i]);
    else if (auto* box = platform::Control<QLineEdit>(QStringLiteral("InputD"), QStringLiteral("txtName")))
        box->setText(st.NameList[i]);

    const int dateOrder = core::Config().DateOrder;
    if (dateOrder == 2)
        st.NameDate[i] = core::YearFirstDateText(st.NameDate[i]);
    const QDate date = core::ParseRecordDate(st.NameDate[i], dateOrder);
    if (!date.isValid()) {
        ShowError(core::NameRecordFormatErrorText());
        return false;
    }
    const core::HourMinute time = core::DecodeRecordTime(st.NameTime[i]);
    const core::DegreesMinutes lon = core::DecodeRecordCoordinate(st.NameLongitudeText[i]);
    const core::DegreesMinutes lat = core::DecodeRecordCoordinate(st.NameLatitudeText[i]);
    if (!time.ok || !lon.ok || !lat.ok) {
        ShowError(core::NameRecordFormatErrorText());
        return false;
    }
    core::SetInputText(diurnal, InputField::Month, QString::number(date.month()));
    core::SetInputText(diurnal, InputField::Day, QString::number(date.day()));
    core::SetInputText(diurnal, InputField::Year, QString::number(date.year()));

    core::SetInputText(diurnal, InputField::Hour, QString::number(time.hour));
    core::SetInputText(diurnal, InputField::Minute, QString::number(time.minute));
    core::SelectInputOption(diurnal, st.NameAmPm[i].toUpper() == QLatin1String("A") ? InputField::AM : InputField::PM);

    core::SetInputText(diurnal, InputField::LongDeg, QString::number(lon.degrees));
    core::SelectInputOption(diurnal, lon.positive ? InputField::West : InputField::East);
    core::SetInputText(diurnal, InputField::Zone, core::BoxNumberText(core::ReadNumber(st.NameZone[i])));
    core::SetInputText(diurnal, InputField::LongMin, QString::number(lon.minutes));

    core::SetInputText(diurnal, InputField::LatDeg, QString::number(lat.degrees));
    core::SelectInputOption(diurnal, lat.positive ? InputField::North : InputField::South);
    core::SetInputText(diurnal, InputField::LatMin, QString::number(lat.minutes));
    core::SetInputText(diurnal, InputField::Email, st.NameEmail[i]);

    if (!diurnal)
        core::RefreshDiurnalWindow();
    return true;
}

void Names::NamesOnFile_DblClick()
{
    if (core::SecondPersonTicked())
        return;
    core::State().KeepNameListPosition = 0;
    if (!NamesOnFile_Click())
        return;   // nothing sound to compute from
    platform::Unload(QStringLiteral("Names"));
    if (QWidget* natal = platform::Window(QStringLiteral("InputD"))) {
        natal->activateWindow();
        natal->setFocus();
    }
    core::RunStateHooks(core::StateHook::NewInput);
    platform::CallService(QStringLiteral("ComputeCharts"));
}

void Names::Check1_Click()
{
    auto& st = core::State();
    if (st.LoadingNameList == 1)
        return;
    if (st.NameListLocked) {
        st.NameListLocked = 0;
    } else {
        st.NameListLocked = 1;
        st.LockedNameIndex = NamesOnFile->currentRow();
    }
}

void Names::cmdNewFileList_Click()
{
    platform::CallService(QStringLiteral("Names.cmdNewFileList_Click"));
}

void Names::cmdEditList_Click()
{
    platform::CallService(QStringLiteral("Names.cmdEditList_Click"));
}

void Names::Command1_Click()
{
    platform::Unload(QStringLiteral("Names"));
    platform::Unload(QStringLiteral("Geograph"));
    platform::ShowRestored(platform::Form<Geograph>());
}

namespace core {

QString DefaultNamesFilePath()
{
    const QString p = Config().NamesFilePath;
    if (!p.isEmpty())
        return platform::ResolvePath(p);
    return platform::ResolvePath(State().AppPath, QStringLiteral("NAMES.FIL"));
}

void SaveNatalRecordToDisk()
{
    QString message;
    const auto record = BuildRecordFromInput(ReadNatalBoxes(), Config().DateOrder, &message);
    if (!record) {
        platform::ShowMessage(message, kTitleWarning, platform::MsgIcon::Stop);
        return;
    }

    QString target;
    if (platform::HasService(QStringLiteral("PickNamesFile"))) {
        State().SelectedFilePath.clear();
        platform::CallService(QStringLiteral("PickNamesFile"));
        target = State().SelectedFilePath;
        if (target.isEmpty())
            return;   // Cancel
    } else {
        target = DefaultNamesFilePath();
    }

    const NamesSaveResult result = SaveRecordToNamesFile(target, *record, [](const BirthRecord& existing) {
        return platform::ShowMessage(ReplaceQuestionText(existing), ReplaceQuestionTitle(existing),
                                     platform::MsgIcon::Question, platform::MsgButtons::YesNo)
            == platform::MsgResult::Yes;
    });
    if (!result.saved) {
        ShowError(result.message);
        return;
    }
    if (!result.message.isEmpty())
        platform::ShowMessage(result.message, kTitleWarning, platform::MsgIcon::Exclamation);
    State().KeepNameListPosition = 1;
    platform::Unload(QStringLiteral("Names"));
    platform::ShowRestored(platform::Form<Names>());
}

void SetNewNamesFileChooser(std::function<QString()> chooser)
{
    NewFileChooser() = std::move(chooser);
}

void MakeNewNamesFile()
{
    const QString path = NewFileChooser() ? NewFileChooser()() : AskNewNamesFilePath();
    if (path.isEmpty())
        return;
    QString error;
    if (!WriteNewNamesFile(path, &error))
        ShowError(QStringLiteral("The names file %1 could not be written (%2).").arg(path, error));
}

void RegisterNameAndPlaceLists()
{
    platform::RegisterForm<Names>();
    platform::RegisterForm<Geograph>();
    platform::RegisterForm<TimeZone>();
    platform::RegisterService(QStringLiteral("InputD.cmdSave_Click"), [] { SaveNatalRecordToDisk(); });
    platform::RegisterService(QStringLiteral("Kestrune.mnuFileNewFil_Click"), [] { MakeNewNamesFile(); });
}

} // namespace core
