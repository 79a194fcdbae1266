#include "core/windows/Names.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/NumberReader.h"
#include "core/windows/Geograph.h"
#include "core/windows/InputBoxes.h"
#include "core/windows/InputTargets.h"
#include "core/windows/LongList.h"
#include "core/windows/LongRead.h"
#include "core/windows/TimeZone.h"
#include "core/StateHooks.h"
#include "platform/WindowManagerRules.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QSet>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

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

// The names file, read on a worker thread while the windows keep
// painting when it has to be read (see core/windows/LongRead.h).
std::shared_ptr<const core::NamesFileContent> KeptNamesFileShowingProgress(const QString& path)
{
    return core::ReadShowingProgress([&path](core::ReadProgress& p) { return core::KeptNamesFile(path, &p); });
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

    NamesOnFile = new core::LongList(this);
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
    connect(NamesOnFile, &core::LongList::clicked, this, [this] { NamesOnFile_Click(); });
    connect(NamesOnFile, &core::LongList::currentRowChanged, this, [this](int row) {
        // Keys move the selection and copy the record; a mouse press is
        // answered by its click, and code that selects calls the click.
        if (!filling_ && !mouseDown_ && row >= 0)
            NamesOnFile_Click();
    });
    connect(NamesOnFile, &core::LongList::doubleClicked, this, [this] { NamesOnFile_DblClick(); });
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
    std::shared_ptr<const core::NamesFileContent> file;
    QString unreadable;   // told once, for the first file there that could not be read
    if (!cfg.NamesFilePath.isEmpty()) {
        file = KeptNamesFileShowingProgress(platform::ResolvePath(cfg.NamesFilePath));
        if (!file->opened && file->exists)
            unreadable = core::NamesFileUnreadableText(cfg.NamesFilePath, file->error);
    }
    if (!file || !file->opened) {
        // The default file takes the missing one's place: the label, Edit
        // this List and Save name the file that is on show.
        cfg.NamesFilePath = defaultPath;
        file = KeptNamesFileShowingProgress(defaultPath);
        if (!file->opened && file->exists && unreadable.isEmpty())
            unreadable = core::NamesFileUnreadableText(defaultPath, file->error);
    }
    if (!unreadable.isEmpty())
        ShowError(unreadable);
    st.LoadingNameList = 1;
    Check1->setChecked(st.NameListLocked != 0);
    st.LoadingNameList = 0;
    ShowNameFileName();
    LoadNameList(std::move(file));
}

void Names::ShowNameFileName()
{
    const QString path = core::Config().NamesFilePath;
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    lblNamesOnFile->setText(path.mid(cut + 1).toUpper());
}

void Names::LoadNameList(std::shared_ptr<const core::NamesFileContent> file)
{
    auto& st = core::State();
    file_ = file ? std::move(file) : std::make_shared<const core::NamesFileContent>();
    // The date texts a click rewrote (year first) are kept by record; the
    // others are read from the records.
    st.NameDate.clear();

    filling_ = true;
    NamesOnFile->Fill(std::make_shared<const core::FirstFieldRows<decltype(file_->records)>>(file_->records, file_),
                      file_->sorted);
    filling_ = false;
    if (file_->shortRecord)
        ShowError(core::NamesFileErrorText());

    const int count = NamesOnFile->count();
    if (Check1->isChecked() && st.KeepNameListPosition != 1 && count > 0) {
        if (st.LockedNameIndex >= count)
            st.LockedNameIndex = count - 1;
        if (st.LockedNameIndex < 0)
            st.LockedNameIndex = 0;
        const int top = st.LockedNameIndex < 12 ? 0 : st.LockedNameIndex - 12;
        NamesOnFile->scrollToRow(top);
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
    auto file = KeptNamesFileShowingProgress(platform::ResolvePath(path));
    if (!file->opened && file->exists)
        ShowError(core::NamesFileUnreadableText(path, file->error));
    LoadNameList(std::move(file));
}

int Names::TopIndex() const
{
    return NamesOnFile->topRow();
}

bool Names::NamesOnFile_Click()
{
    auto& st = core::State();
    st.KeepNameListPosition = 0;
    const int row = NamesOnFile->currentRow();
    if (row < 0 || !file_)
        return false;
    // The first record of the name, in the file's order.
    const auto& records = file_->records;
    const qsizetype i = NamesOnFile->firstGivenRowLike(row);
    const core::BirthRecord record = records[size_t(i)];
    if (Check1->isChecked())
        st.LockedNameIndex = NamesOnFile->currentRow();

    const bool diurnal = core::SecondPersonTicked();
    if (diurnal)
        core::SetSecondPersonCaption(record.name);
    else if (auto* box = platform::Control<QLineEdit>(QStringLiteral("InputD"), QStringLiteral("txtName")))
        box->setText(record.name);

    const int dateOrder = core::Config().DateOrder;
    if (!st.NameDate.contains(i))
        st.NameDate.insert(i, record.date);
    QString& dateText = st.NameDate[i];
    if (dateOrder == 2)
        dateText = core::YearFirstDateText(dateText);
    const QDate date = core::ParseRecordDate(dateText, dateOrder);
    if (!date.isValid()) {
        ShowError(core::NameRecordFormatErrorText());
        return false;
    }
    const core::HourMinute time = core::DecodeRecordTime(record.time);
    const core::DegreesMinutes lon = core::DecodeRecordCoordinate(record.longitude);
    const core::DegreesMinutes lat = core::DecodeRecordCoordinate(record.latitude);
    if (!time.ok || !lon.ok || !lat.ok) {
        ShowError(core::NameRecordFormatErrorText());
        return false;
    }
    core::SetInputText(diurnal, InputField::Month, QString::number(date.month()));
    core::SetInputText(diurnal, InputField::Day, QString::number(date.day()));
    core::SetInputText(diurnal, InputField::Year, QString::number(date.year()));

    core::SetInputText(diurnal, InputField::Hour, QString::number(time.hour));
    core::SetInputText(diurnal, InputField::Minute, QString::number(time.minute));
    core::SelectInputOption(diurnal, record.amPm.toUpper() == QLatin1String("A") ? InputField::AM : InputField::PM);

    core::SetInputText(diurnal, InputField::LongDeg, QString::number(lon.degrees));
    core::SelectInputOption(diurnal, lon.positive ? InputField::West : InputField::East);
    core::SetInputText(diurnal, InputField::Zone, core::BoxNumberText(core::ReadNumber(record.zone)));
    core::SetInputText(diurnal, InputField::LongMin, QString::number(lon.minutes));

    core::SetInputText(diurnal, InputField::LatDeg, QString::number(lat.degrees));
    core::SelectInputOption(diurnal, lat.positive ? InputField::North : InputField::South);
    core::SetInputText(diurnal, InputField::LatMin, QString::number(lat.minutes));
    core::SetInputText(diurnal, InputField::Email, record.email);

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

void SortLikeFillSortedList(QStringList& items)
{
    const std::vector<quint32> order = SortedRows(items);
    QStringList sorted;
    sorted.reserve(items.size());
    for (const quint32 row : order)
        sorted << items[row];
    items = std::move(sorted);
}

WidestRow WidestShownRow(const RowTexts& texts, const std::vector<quint32>& order, const QFont& font)
{
    // The widest text is looked for in the given order, the order the
    // texts lie in memory, and then found in the shown rows.
    const QFontMetrics fm(font);
    QString scratch;
    WidestRow widest = FindWidestRow(texts, font, [&](int row) {
        return fm.horizontalAdvance(texts.Text(row, &scratch).toString());
    });
    if (widest.row >= 0)
        widest.row = static_cast<int>(std::find(order.begin(), order.end(), quint32(widest.row)) - order.begin());
    return widest;
}

WidestRow FindWidestRow(const QStringList& texts, const QFont& font, const std::function<int(int row)>& measure)
{
    return FindWidestRow(StringListRows(texts), font, measure);
}

WidestRow FindWidestRow(const RowTexts& texts, const QFont& font, const std::function<int(int row)>& measure)
{
    WidestRow widest;
    const int rows = static_cast<int>(texts.Count());
    QString scratch;
    auto take = [&](int row) {
        const int w = measure(row);
        if (widest.row < 0 || w > widest.width)
            widest = {row, w};
    };
    // A text's width is the sum of its characters' advances and of the
    // kerning of each pair of neighbours, rounded half up (the advances
    // are in 64ths of a pixel, which a double sums exactly). Each advance
    // and each widening pair of the texts is measured once; a text is
    // measured whole only when that sum with its widening pairs could
    // round to more than the widest so far. Texts with characters outside
    // the plain Latin letters and signs (controls, combining marks, other
    // scripts) are always measured.
    constexpr char16_t kPlain = 0x300;
    auto plainChar = [](char16_t u) { return u >= 0x20 && u < kPlain && !(u >= 0x7f && u < 0xa0); };
    const QFontMetricsF fm(font);
    std::vector<qreal> advance(kPlain, -1);
    std::vector<quint64> pairSeen(size_t(kPlain) * kPlain / 64, 0);   // a bit for each pair
    std::vector<std::pair<char16_t, char16_t>> pairs;
    struct Candidate {
        qreal most;   // measure() gives no more than this rounded half up
        int row;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        const QStringView text = texts.Text(row, &scratch);
        qreal sum = 0;
        char16_t before = 0;
        bool plain = true;
        const char16_t* chars = text.utf16();
        for (qsizetype at = 0; at < text.size(); ++at) {
            const char16_t u = chars[at];
            if (!plainChar(u)) {
                plain = false;
                break;
            }
            if (advance[u] < 0)
                advance[u] = fm.horizontalAdvance(QChar(u));
            sum += advance[u];
            if (before) {
                const size_t key = size_t(before) * kPlain + u;
                const quint64 bit = quint64(1) << (key % 64);
                if (!(pairSeen[key / 64] & bit)) {
                    pairSeen[key / 64] |= bit;
                    pairs.emplace_back(before, u);
                }
            }
            before = u;
        }
        if (plain)
            candidates.push_back({sum, row});
        else
            take(row);
    }
    // The pairs that kerning widens, and by how much.
    std::vector<float> widening;
    const auto digit = [](char16_t u) { return u >= '0' && u <= '9'; };
    bool digitsKerned = false;
    for (const auto& [a, b] : pairs) {
        const QChar two[2] = {QChar(a), QChar(b)};
        const qreal kern = fm.horizontalAdvance(QString(two, 2)) - advance[a] - advance[b];
        if (kern != 0 && (digit(a) || digit(b)))
            digitsKerned = true;
        if (kern > 0) {
            if (widening.empty())
                widening.assign(size_t(kPlain) * kPlain, 0.0f);
            widening[size_t(a) * kPlain + b] = static_cast<float>(kern);
        }
    }
    if (!widening.empty()) {
        for (Candidate& c : candidates) {
            const QStringView text = texts.Text(c.row, &scratch);
            for (qsizetype i = 1; i < text.size(); ++i)
                c.most += widening[size_t(text[i - 1].unicode()) * kPlain + text[i].unicode()];
        }
    }
    // Where the digits are all as wide as each other and kern with none of
    // their neighbours, texts that differ only in their digits (places
    // numbered alike) are as wide as each other: one of them is measured.
    bool digitsAlike = !digitsKerned;
    for (char16_t d = '0'; digitsAlike && d <= '9'; ++d)
        digitsAlike = fm.horizontalAdvance(QChar(d)) == fm.horizontalAdvance(QChar(u'0'));
    QSet<QString> measuredAlike;
    auto measuredOneAlike = [&](int row) {
        if (!digitsAlike)
            return false;
        QString alike = texts.Text(row, &scratch).toString();
        for (QChar& c : alike) {
            if (digit(c.unicode()))
                c = QChar(u'0');
        }
        if (measuredAlike.contains(alike))
            return true;
        measuredAlike.insert(std::move(alike));
        return false;
    };
    // The candidates taken most first, from a heap: only the few that can
    // be the widest are ever ordered.
    const auto fewer = [](const Candidate& a, const Candidate& b) { return a.most < b.most; };
    std::make_heap(candidates.begin(), candidates.end(), fewer);
    for (auto end = candidates.end(); end != candidates.begin(); --end) {
        // A width is a whole number: a row wider than the widest so far is
        // at least a pixel wider, and rounds up to it only from half a
        // pixel below. Many rows of near-equal widths (places numbered
        // alike) sum to the widest or a little under, and are not measured.
        if (widest.row >= 0 && candidates.front().most < widest.width + 0.5)
            break;   // neither this one nor any after it can be wider
        std::pop_heap(candidates.begin(), end, fewer);
        if (!measuredOneAlike((end - 1)->row))
            take((end - 1)->row);
    }
    return widest;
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
