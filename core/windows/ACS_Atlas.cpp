/*
 * Runs a place lookup for one of the two input windows and carries the answer back to it.
 * LookupAtlasFor records the target window in CoreState and opens the dialog; Form_Load then
 * copies that window's date and time into the atlas control. cmdLookup_Click leaves longitude,
 * latitude and zone in CoreState, and FillInputWindowFromAtlas turns them into box texts. The
 * dialog and its caller share nothing but CoreState, so the target has to be stored before the
 * window loads and the result flag cleared before it opens.
 */
#include "core/windows/ACS_Atlas.h"

#include "core/AtlasLookup.h"
#include "core/CoreState.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace core {
namespace {

// The names of the boxes an atlas answer touches in each input window.
struct PlaceBoxNames {
    const char* window;
    const char* month;
    const char* day;
    const char* year;
    const char* hour;
    const char* minute;
    const char* am;
    const char* zone;
    const char* longDeg;
    const char* longMin;
    const char* east;
    const char* west;
    const char* latDeg;
    const char* latMin;
    const char* north;
    const char* south;
};

const PlaceBoxNames kNatalBoxes{"InputD", "txtMonth", "txtDay", "txtYear", "txtBirthHour", "txtBirthMinute",
                                "optAM", "txtTZ", "txtLongDeg", "txtLongMin", "optEast", "optWest",
                                "txtLatDeg", "txtLatMin", "optNorth", "optSouth"};
const PlaceBoxNames kDiurnalBoxes{"InputD1", "txtDiurnalMonth", "txtDiurnalDay", "txtDiurnalYear",
                                  "txtDiurnalHour", "txtDiurnalMinute", "optDiurnalAM", "txtDiurnalTZ",
                                  "txtDiurnalLongDeg", "txtDiurnalLongMin", "optDiurnalEast", "optDiurnalWest",
                                  "txtDiurnalLatDeg", "txtDiurnalLatMin", "optDiurnalNorth", "optDiurnalSouth"};

const PlaceBoxNames& BoxesFor(int targetForm)
{
    // Any value other than 1 selects the diurnal boxes, not just 2.
    return targetForm == 1 ? kNatalBoxes : kDiurnalBoxes;
}

// The result can be null, so callers here test it before use.
QLineEdit* Box(const PlaceBoxNames& b, const char* name)
{
    return platform::Control<QLineEdit>(QString::fromLatin1(b.window), QString::fromLatin1(name));
}

QRadioButton* OptionButton(const PlaceBoxNames& b, const char* name)
{
    return platform::Control<QRadioButton>(QString::fromLatin1(b.window), QString::fromLatin1(name));
}

// A missing box reads as an empty string, so Form_Load can pass on whatever is there without
// testing each box.
QString BoxText(const PlaceBoxNames& b, const char* name)
{
    QLineEdit* e = Box(b, name);
    return e ? e->text() : QString();
}

} // namespace
} // namespace core

using namespace core;

ACS_Atlas::ACS_Atlas(QWidget* parent)
    : QDialog(parent ? parent : platform::LoadedWindow(QStringLiteral("Kestrune")))
{
    setObjectName(QStringLiteral("ACS_Atlas"));
    setWindowTitle(QStringLiteral("ACS Atlas"));
    // CustomizeWindowHint drops the default title bar buttons, which leaves just the title and the
    // close box named here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Wide enough for a place's whole name, "Springfield, Illinois, United
    // States of America", and tall enough for a dozen of them.
    setFixedSize(platform::TwipsToPixels(6600), platform::TwipsToPixels(5295));

    atlas_ = platform::CreateAtlasControl(this);
    // A control without a widget is tolerated: the dialog then shows only the Lookup button.
    if (QWidget* w = atlas_->Widget()) {
        w->setObjectName(QStringLiteral("ACSAtlas1"));
        w->setGeometry(platform::TwipsRect(150, 300, 6300, 4125));
    }
    cmdLookup = new QPushButton(QStringLiteral("Lookup"), this);
    cmdLookup->setObjectName(QStringLiteral("cmdLookup"));
    cmdLookup->setGeometry(platform::TwipsRect(2677, 4590, 1245, 525));
    cmdLookup->setDefault(true);
    connect(cmdLookup, &QPushButton::clicked, this, &ACS_Atlas::cmdLookup_Click);
}

ACS_Atlas::~ACS_Atlas() = default;

void ACS_Atlas::Form_Load()
{
    using namespace platform::AtlasProperty;
    platform::AtlasControl& atlas = *atlas_;
    atlas.SetProperty(Prepare, 1);

    AtlasDataPath = AtlasDataPathFromIni();
    atlas.SetProperty(DataPath, AtlasDataPath);

    // AtlasTargetForm was set by LookupAtlasFor just before this window was opened.
    const PlaceBoxNames& b = BoxesFor(State().AtlasTargetForm);
    atlas.SetProperty(Month, BoxText(b, b.month));
    atlas.SetProperty(Day, BoxText(b, b.day));
    atlas.SetProperty(Year, BoxText(b, b.year));
    atlas.SetProperty(Hour, BoxText(b, b.hour));
    atlas.SetProperty(Minute, BoxText(b, b.minute));

    QRadioButton* am = OptionButton(b, b.am);
    // The hour has gone in as typed; it is read back as an integer and replaced by the value
    // AtlasHour24 makes of it and the AM button. A missing AM button counts as not AM.
    atlas.SetProperty(Hour, AtlasHour24(atlas.Property(Hour).toInt(), am && am->isChecked()));

    // The dialog goes directly under InputD, whichever window asked: with InputD's frame at top
    // 100 and 400 high, it opens at 500. Without InputD the position is left alone.
    if (QWidget* natal = platform::LoadedWindow(QStringLiteral("InputD"))) {
        const QRect f = natal->frameGeometry();
        move(f.left(), f.top() + f.height());
    }
}

void ACS_Atlas::cmdLookup_Click()
{
    using namespace platform::AtlasProperty;
    platform::AtlasControl& atlas = *atlas_;
    // Returning before CoreState is touched keeps AtlasResultOk at 0, so closing the window after
    // this message fills nothing.
    if (!atlas.PlaceChosen()) {
        platform::ShowMessage(QStringLiteral("Please choose a place in the list first."), QStringLiteral("ACS Atlas"),
                              platform::MsgIcon::Information);
        return;
    }
    CoreState& s = State();
    s.AtlasLongitudeText = AtlasCoordinateText(atlas.Property(Longitude).toLongLong(), QLatin1Char('W'),
                                               QLatin1Char('E'));
    s.AtlasLatitudeText = AtlasCoordinateText(atlas.Property(Latitude).toLongLong(), QLatin1Char('N'),
                                              QLatin1Char('S'));
    // A value of 1000 or more changes the title and keeps the window open so that another place
    // can be chosen; 999 or less closes it below. The answer is stored in both cases, and a
    // further Lookup overwrites it.
    const int duplicate = atlas.Property(DuplicateCity).toInt();
    setWindowTitle(duplicate > 999 ? QStringLiteral("THIS IS A DUPLICATE CITY") : QStringLiteral("ACS Atlas"));

    const AtlasZoneAnswer z = AtlasZoneFromClockCode(atlas.Property(Zone).toInt(), atlas.Property(ClockCode).toInt());
    // The message only informs; the zone is accepted all the same.
    if (z.localMeanTime)
        platform::ShowMessage(QStringLiteral("LMT is used"), QStringLiteral("LMT used"), platform::MsgIcon::Exclamation);
    s.AtlasZone = z.zone;
    // 6 together with AtlasResultOk at 1 is the pair LookupAtlasFor tests before it fills the
    // boxes.
    s.AtlasAnswer = 6;
    s.AtlasResultOk = 1;

    if (duplicate < 1000)
        platform::Unload(QStringLiteral("ACS_Atlas"));
}

void ACS_Atlas::reject()
{
    // Closing the window: the answer of a Lookup made in this opening stays.
    platform::Unload(QStringLiteral("ACS_Atlas"));
}

namespace core {

// Works in two stages so that a false return leaves the window untouched: the answer is converted
// and all nine controls are found first, and writing starts only after both have succeeded.
bool FillInputWindowFromAtlas(int targetForm)
{
    const CoreState& s = State();
    const AtlasPlaceFill f = AtlasAnswerToFill(s.AtlasLongitudeText, s.AtlasLatitudeText, s.AtlasZone);
    if (!f.ok)
        return false;
    const PlaceBoxNames& b = BoxesFor(targetForm);
    QLineEdit* zone = Box(b, b.zone);
    QLineEdit* longDeg = Box(b, b.longDeg);
    QLineEdit* longMin = Box(b, b.longMin);
    QLineEdit* latDeg = Box(b, b.latDeg);
    QLineEdit* latMin = Box(b, b.latMin);
    QRadioButton* east = OptionButton(b, b.east);
    QRadioButton* west = OptionButton(b, b.west);
    QRadioButton* north = OptionButton(b, b.north);
    QRadioButton* south = OptionButton(b, b.south);
    if (!zone || !longDeg || !longMin || !latDeg || !latMin || !east || !west || !north || !south)
        return false;

    // The direction first: selecting it runs the window's zone-sign rule on
    // the old zone, which the atlas zone then replaces.
    (f.west ? west : east)->setChecked(true);
    zone->setText(f.zone);
    longDeg->setText(f.longDeg);
    longMin->setText(f.longMin);
    latDeg->setText(f.latDeg);
    latMin->setText(f.latMin);
    (f.north ? north : south)->setChecked(true);
    return true;
}

void LookupAtlasFor(int targetForm)
{
    CoreState& s = State();
    // The two branches signal success differently. Here AtlasAnswer is forced to 6 afterwards, so
    // AtlasResultOk decides; in the DOS branch AtlasResultOk is preset to 1, so the outcome rests
    // on what LookupDosAtlas leaves behind.
    if (s.AcsAtlasPresent == 1) {
        // Only a Lookup made in this opening of the window counts.
        s.AtlasResultOk = 0;
        s.AtlasTargetForm = targetForm;
        // A window left from an earlier lookup is dropped first, so that it cannot carry on with
        // the former target.
        platform::Unload(QStringLiteral("ACS_Atlas"));
        QPointer<ACS_Atlas> w = platform::Form<ACS_Atlas>();
        // Blocks until the window is closed. The pointer is not used afterwards, because unloading
        // may have destroyed the window.
        w->exec();
        s.AtlasAnswer = 6;
    } else {
        s.AtlasResultOk = 1;
        LookupDosAtlas();
    }
    if (s.AtlasAnswer == 6 && s.AtlasResultOk == 1)
        FillInputWindowFromAtlas(targetForm);
}

} // namespace core
