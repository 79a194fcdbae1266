/*
 * Shows the places of a city file and copies the chosen one into the natal or diurnal input boxes.
 * Form_Load and ShowCityFile both read the file through KeptCityFileShowingProgress and hand the
 * content to LoadCityList, which keeps it in file_, fills the list and fits the window to the
 * widest place. CitiesOnFile_Click looks up its record in that same content, so list and file_
 * must change together. The flags filling_ and mouseDown_ keep row changes during a refill or a
 * mouse press from copying a place.
 */
#include "core/windows/Geograph.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/NamesFile.h"
#include "core/NumberReader.h"
#include "core/windows/InputBoxes.h"
#include "core/windows/InputTargets.h"
#include "core/windows/LongList.h"
#include "core/windows/LongRead.h"
#include "core/windows/Names.h"
#include "core/windows/StartRow.h"
#include "platform/WindowManagerRules.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <algorithm>
#include <utility>
#include <QDir>
#include <QLabel>
#include <QPushButton>

using core::InputField;

namespace {
// Holds what a window showed before until the window is back in the event
// loop: a long list takes a while to free, and the user need not wait for
// that before the new one is on show.
class LetGoLater : public QObject {
public:
    LetGoLater(QObject* parent, std::shared_ptr<const void> held) : QObject(parent), held_(std::move(held))
    {
        // Deletion is only requested here and happens once control is back in the event loop, so
        // creating the object with new and forgetting it is enough. Should the parent go first, it
        // deletes the object along with its other children.
        deleteLater();
    }

private:
    // The void type lets any content be held; the shared pointer still destroys it as its real
    // type.
    std::shared_ptr<const void> held_;
};

// The city file, read on a worker thread while the windows keep painting
// when it has to be read (see core/windows/LongRead.h).
std::shared_ptr<const core::CityFileContent> KeptCityFileShowingProgress(const QString& path)
{
    return core::ReadShowingProgress([&path](core::ReadProgress& p) { return core::KeptCityFile(path, &p); });
}

void ConnectService(QPushButton* b, const QString& service)
{
    // Checked once, when the button is made: a service registered later does not enable it.
    b->setEnabled(platform::HasService(service));
    // The service name is captured by value because the lambda outlives this call. The button as
    // context ends the connection with it.
    QObject::connect(b, &QPushButton::clicked, b, [service] { platform::CallService(service); });
}
} // namespace

Geograph::Geograph()
{
    setObjectName(QStringLiteral("Geograph"));
    core::SetUpListWindow(this, QStringLiteral("Cities"), 3660, 345, 2385, 6795);
    setAutoFillBackground(true);
    QPalette bg = palette();
    bg.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(bg);

    Command1 = new QPushButton(QStringLiteral("Click here for names"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(platform::TwipsRect(120, 120, 2175, 375));

    lblCitiesOnFile = new QLabel(this);
    lblCitiesOnFile->setTextFormat(Qt::PlainText);
    lblCitiesOnFile->setObjectName(QStringLiteral("lblCitiesOnFile"));
    lblCitiesOnFile->setGeometry(platform::TwipsRect(120, 600, 2175, 255));
    lblCitiesOnFile->setAlignment(Qt::AlignCenter);
    QPalette pal = lblCitiesOnFile->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblCitiesOnFile->setPalette(pal);

    CitiesOnFile = new core::LongList(this);
    CitiesOnFile->setObjectName(QStringLiteral("CitiesOnFile"));
    CitiesOnFile->setGeometry(platform::TwipsRect(120, 840, 2175, 4350));
    QFont f = CitiesOnFile->font();
    f.setBold(true);
    f.setItalic(true);
    CitiesOnFile->setFont(f);
    // Both objects are watched because mouse events reach the viewport, while other events such as
    // keys go to the list itself.
    CitiesOnFile->viewport()->installEventFilter(this);
    CitiesOnFile->installEventFilter(this);

    cmdNewFileList = new QPushButton(QStringLiteral("Change List"), this);
    cmdNewFileList->setObjectName(QStringLiteral("cmdNewFileList"));
    cmdNewFileList->setGeometry(platform::TwipsRect(480, 5760, 1452, 372));
    cmdNewFileList->setDefault(true);

    cmdEditList = new QPushButton(QStringLiteral("Edit this List"), this);
    cmdEditList->setObjectName(QStringLiteral("cmdEditList"));
    cmdEditList->setGeometry(platform::TwipsRect(480, 6240, 1455, 375));

    connect(Command1, &QPushButton::clicked, this, &Geograph::Command1_Click);
    ConnectService(cmdNewFileList, QStringLiteral("Geograph.cmdNewFileList_Click"));
    ConnectService(cmdEditList, QStringLiteral("Geograph.cmdEditList_Click"));
    connect(CitiesOnFile, &core::LongList::clicked, this, [this] { CitiesOnFile_Click(); });
    // Serves row changes made without the mouse, such as by keyboard. During a press mouseDown_ is
    // set, so the clicked signal alone copies the place and it is not copied twice; a row below 0
    // means no selection.
    connect(CitiesOnFile, &core::LongList::currentRowChanged, this, [this](int row) {
        if (!filling_ && !mouseDown_ && row >= 0)
            CitiesOnFile_Click();
    });
}

bool Geograph::eventFilter(QObject* watched, QEvent* event)
{
    core::KeepFocusFromChoosing(CitiesOnFile, watched, event, &filling_);
    if (watched == CitiesOnFile->viewport()) {
        // Qt sends a double-click event in place of the second press, so it has to count as a
        // press too.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            mouseDown_ = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            mouseDown_ = false;
    }
    return QDialog::eventFilter(watched, event);
}

void Geograph::Form_Load()
{
    const QString path = core::Config().CityFilePath;
    // Without a configured path GA_MA.LL in the program's folder is read; the configuration itself
    // is not changed.
    const QString resolved = path.isEmpty() ? platform::ResolvePath(core::State().AppPath, QStringLiteral("GA_MA.LL"))
                                            : platform::ResolvePath(path);
    ShowCityFileName();
    const auto file = KeptCityFileShowingProgress(resolved);
    LoadCityList(file);
    // Reported after the list has been loaded, so the message appears over a window that already
    // shows its new state.
    if (!file->opened)
        platform::ShowMessage(QStringLiteral("The cities file %1 cannot be opened (%2). Please choose another one "
                                             "with the Change List button.")
                                  .arg(QDir::toNativeSeparators(resolved), file->error),
                              QStringLiteral("Error!"), platform::MsgIcon::Stop);
}

void Geograph::ShowCityFileName()
{
    const QString path = core::Config().CityFilePath;
    // Takes whichever separator comes last, so mixed paths work: "C:\data/ga_ma.ll" is cut at
    // index 7 and shows GA_MA.LL. With no separator the result is -1, and mid(0) keeps the whole
    // text.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    lblCitiesOnFile->setText(path.mid(cut + 1).toUpper());
}

void Geograph::LoadCityList(std::shared_ptr<const core::CityFileContent> kept)
{
    // Null is replaced by empty content, so file_ can be dereferenced everywhere without a test.
    if (!kept)
        kept = std::make_shared<const core::CityFileContent>();
    // When the same content comes back there is nothing to release. Otherwise the new content
    // moves into file_ and the old goes to LetGoLater; kept is empty after that, so the code below
    // uses file_ only.
    if (kept != file_)
        new LetGoLater(this, std::exchange(file_, std::move(kept)));
    const core::CityFileContent& file = *file_;
    if (file.truncated)
        platform::ShowMessage(QStringLiteral("The cities file %1 is larger than the %2 MB the list can hold. The "
                                             "places in its first %2 MB are listed; the rest are left out.")
                                  .arg(QDir::toNativeSeparators(core::Config().CityFilePath))
                                  .arg(core::kCityFileLimit / (1024 * 1024)),
                              QStringLiteral("Warning!"), platform::MsgIcon::Exclamation);
    // Filling can change the current row, and without the flag that would copy a place nobody
    // chose into the input window.
    filling_ = true;
    const core::WidestRow widest = CitiesOnFile->Fill(std::make_shared<const core::CityKeyRows>(file, file_), file.sorted);
    filling_ = false;
    WidenToThePlaces(widest.width);
    if (file.shortRecord || file.brokenLines > 0)
        platform::ShowMessage(core::CityFileErrorText(), QStringLiteral("Error!"), platform::MsgIcon::Stop);
}

void Geograph::WidenToThePlaces(int widest)
{
    // The list holds its widest place where the row leaves room for it
    // (never narrower than designed), so no place hides behind a scroll
    // bar; the window and the controls above the list widen with it.
    const int designed = platform::TwipsToPixels(2175);
    // Text width plus frame, scroll bar, spacing and 8 spare pixels: a 200 pixel place with a 1
    // pixel frame, a 16 pixel scroll bar and no spacing needs 226.
    const int needed = widest + 2 * CitiesOnFile->frameWidth() +
                       CitiesOnFile->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, CitiesOnFile) +
                       2 * CitiesOnFile->spacing() + 8;
    const int list = std::clamp(needed, designed, designed + platform::TwipsToPixels(core::kListRoomTwips));
    // Measured against the present width, not the designed one, so a file with shorter names makes
    // the window narrower again. Going from 145 to 226 gives 81.
    const int extra = list - CitiesOnFile->width();
    if (extra == 0)
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{CitiesOnFile, Command1, lblCitiesOnFile})
        w->resize(w->width() + extra, w->height());
    // The two lower buttons keep their width and move by half the change, 40 pixels for 81, which
    // keeps them centred.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdNewFileList, cmdEditList})
        w->move(w->x() + extra / 2, w->y());
    setFixedSize(width() + extra, height());
}

void Geograph::ShowCityFile(const QString& path)
{
    // Stored first, because ShowCityFileName and the size warning in LoadCityList take the path
    // from the configuration.
    core::Config().CityFilePath = path;
    ShowCityFileName();
    LoadCityList(KeptCityFileShowingProgress(platform::ResolvePath(path)));
}

bool Geograph::CitiesOnFile_Click()
{
    const int row = CitiesOnFile->currentRow();
    if (row < 0)
        return false;
    // The first place of that key, in the file's order.
    const qsizetype first = CitiesOnFile->firstGivenRowLike(row);
    // Also covers a row with no matching record, so the index below stays in range.
    if (first < 0 || size_t(first) >= file_->records.size())
        return false;
    // A copy, so the place stays valid even if file_ is replaced while the boxes are being filled.
    const core::CityRecord place = file_->records[size_t(first)];
    const bool diurnal = core::SecondPersonTicked();
    auto formatError = [] {
        platform::ShowMessage(core::CityRecordFormatErrorText(), QStringLiteral("Error!"), platform::MsgIcon::Stop);
        return false;
    };

    // Decoded before any box is written, so a malformed longitude leaves the input window as it
    // was.
    const auto lon = core::DecodeCityLongitude(place.longitude);
    if (!lon)
        return formatError();
    core::SetInputText(diurnal, InputField::LongDeg, QString::number(lon->degrees));
    // eastOrSouth serves both coordinates: true means East here and South for the latitude below.
    core::SelectInputOption(diurnal, lon->eastOrSouth ? InputField::East : InputField::West);
    core::SetInputText(diurnal, InputField::LongMin, QString::number(lon->minutes));
    // Written after the direction, since selecting East or West can change the sign of the zone
    // already in the box.
    core::SetInputText(diurnal, InputField::Zone, core::BoxNumberText(core::ReadNumber(place.zone)));

    const auto lat = core::DecodeCityLatitude(place.latitude);
    if (!lat)
        return formatError();
    core::SetInputText(diurnal, InputField::LatDeg, QString::number(lat->degrees));
    core::SelectInputOption(diurnal, lat->eastOrSouth ? InputField::South : InputField::North);
    core::SetInputText(diurnal, InputField::LatMin, QString::number(lat->minutes));

    // Only a change to the natal boxes calls for this; a place copied to the diurnal window is
    // already there.
    if (!diurnal)
        core::RefreshDiurnalWindow();
    return true;
}

// Does the same as a click on the button, which ConnectService wires straight to the service
// rather than to this slot.
void Geograph::cmdNewFileList_Click()
{
    platform::CallService(QStringLiteral("Geograph.cmdNewFileList_Click"));
}

void Geograph::cmdEditList_Click()
{
    platform::CallService(QStringLiteral("Geograph.cmdEditList_Click"));
}

void Geograph::Command1_Click()
{
    // Both windows are unloaded before Names is requested, so an earlier Names window is not
    // reused. Nothing of this object is touched after its own unload.
    platform::Unload(QStringLiteral("Geograph"));
    platform::Unload(QStringLiteral("Names"));
    platform::ShowRestored(platform::Form<Names>());
}
