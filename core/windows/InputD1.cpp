/*
 * Runs the second input window, whose time and place come from the clock and the home options,
 * from the natal window or from a caller of SetPlace. The "Use natal data" box switches between
 * the first two sources, and each switch overwrites what was typed. The "2nd Person" box changes
 * the captions of main-window menu items and carries the person's name as its own caption.
 * RegisterInputWindows ties both input windows to the rest of the program through services and a
 * snapshot provider, so it has to run before these are used.
 */
#include "core/windows/InputD1.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/InputSnapshot.h"
#include "core/windows/InputBoxes.h"
#include "core/windows/InputTargets.h"
#include "core/windows/InputD.h"
#include "core/windows/StartRow.h"
#include "platform/Clock.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "core/StateHooks.h"
#include "platform/WindowManagerRules.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

using core::kDigits;
using core::MakeBox;
using core::MakeFrame;
using core::MakeLabel;

namespace {

// One menu item with its captions for the two states of the "2nd Person" box; "&" marks the letter
// used as keyboard mnemonic.
struct MenuCaptions {
    // The name by which FindMenuItem looks up the action in the main window.
    const char* item;
    const char* ticked;
    const char* cleared;
};

// The main window's items that name the second chart.
constexpr MenuCaptions kSecondChartItems[] = {
    {"mnuDataTransitData", "&Natal Data - 2nd person", "Transit &Data"},
    {"mnuDataTransitsAspectstoNatal", "&Interchart Aspects", "Transit &Aspects to Natal"},
    {"mnuDataTransitAspectsToTransits", "Natal &Aspects - 2nd person", "Transit Aspects to &Transits"},
    {"mnuWheelsSingleTransits", "2nd &Person", "&Transits"},
    {"mnuWheelsDualNatTran", "2nd &Person Natal vs Natal", "&Transits vs Natal"},
};

// Reading the first natal button is enough, because the two of a pair exclude each other. Checking
// a button here unchecks its sibling, and a change of East/West also runs the zone rule through
// toggled.
void CheckLike(QRadioButton* natalFirst, QRadioButton* first, QRadioButton* second)
{
    (natalFirst->isChecked() ? first : second)->setChecked(true);
}

} // namespace

InputD1::InputD1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InputD1"));
    setWindowTitle(QStringLiteral("Diurnal Input Data"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setGeometry(platform::TwipsRect(6135, 345, 3390, 6795));
    setFixedSize(size());
    core::PlaceInStartRow(this, 6135, 345);

    lblDiurnalMonth = MakeLabel(this, "lblDiurnalMonth", QStringLiteral("Diurnal Month"), 120, 180);
    txtDiurnalMonth = MakeBox(this, "txtDiurnalMonth", kDigits, 1560, 120, 735);
    lblDiurnalDay = MakeLabel(this, "lblDiurnalDay", QStringLiteral("Diurnal Day"), 120, 540);
    txtDiurnalDay = MakeBox(this, "txtDiurnalDay", kDigits, 1560, 480, 735);
    lblDiurnalYear = MakeLabel(this, "lblDiurnalYear", QStringLiteral("Diurnal Year"), 120, 900);
    txtDiurnalYear = MakeBox(this, "txtDiurnalYear", kDigits + QLatin1Char('-'), 1560, 840, 735);
    lblDiurnalHour = MakeLabel(this, "lblDiurnalHour", QStringLiteral("Diurnal Hour"), 120, 1380);
    txtDiurnalHour = MakeBox(this, "txtDiurnalHour", kDigits, 1560, 1320, 732);
    lblDiurnalMinute = MakeLabel(this, "lblDiurnalMinute", QStringLiteral("Diurnal Min."), 120, 1740);
    // The point in the filter admits fractions of a minute, which the hour box does not take.
    txtDiurnalMinute = MakeBox(this, "txtDiurnalMinute", kDigits + QLatin1Char('.'), 1560, 1680, 732);
    Frame1 = MakeFrame(this, "Frame1", QStringLiteral("Am/Pm"), 2400, 1320, 855, 735, "optDiurnalAM",
                       QStringLiteral("AM"), "optDiurnalPM", QStringLiteral("PM"), true, optDiurnalAM,
                       optDiurnalPM);
    lblDiurnalTZ = MakeLabel(this, "lblDiurnalTZ", QStringLiteral("D. Time Zone"), 120, 2310);
    txtDiurnalTZ = MakeBox(this, "txtDiurnalTZ", kDigits + QStringLiteral("-."), 1560, 2280, 735, 285);
    Label1 = core::MakeLinkLabel(this, "Label1", QStringLiteral("TZ Help"), 2400, 2280, 855, 255);
    Label2 = core::MakeLinkLabel(this, "Label2", QStringLiteral("ACS Atlas"), 2400, 480, 855, 255);
    lblDiurnalLongDeg = MakeLabel(this, "lblDiurnalLongDeg", QStringLiteral("D. Long Deg."), 120, 2820);
    txtDiurnalLongDeg = MakeBox(this, "txtDiurnalLongDeg", kDigits, 1560, 2760, 735);
    lblDiurnalLongMin = MakeLabel(this, "lblDiurnalLongMin", QStringLiteral("D. Long Min."), 120, 3180);
    txtDiurnalLongMin = MakeBox(this, "txtDiurnalLongMin", kDigits, 1560, 3120, 735);
    Frame2 = MakeFrame(this, "Frame2", QStringLiteral("Ea/We"), 2400, 2760, 855, 735, "optDiurnalEast",
                       QStringLiteral("E"), "optDiurnalWest", QStringLiteral("W"), false, optDiurnalEast,
                       optDiurnalWest);
    lblDiurnalLatDeg = MakeLabel(this, "lblDiurnalLatDeg", QStringLiteral("D. Lat Deg."), 120, 3780);
    txtDiurnalLatDeg = MakeBox(this, "txtDiurnalLatDeg", kDigits, 1560, 3720, 735);
    lblDiurnalLatMin = MakeLabel(this, "lblDiurnalLatMin", QStringLiteral("D. Lat Min."), 120, 4140);
    txtDiurnalLatMin = MakeBox(this, "txtDiurnalLatMin", kDigits, 1560, 4080, 735);
    Frame3 = MakeFrame(this, "Frame3", QStringLiteral("No/So"), 2400, 3720, 855, 735, "optDiurnalNorth",
                       QStringLiteral("N"), "optDiurnalSouth", QStringLiteral("S"), true, optDiurnalNorth,
                       optDiurnalSouth);
    chkNatOrNow = new QCheckBox(QStringLiteral("Use natal data"), this);
    chkNatOrNow->setObjectName(QStringLiteral("chkNatOrNow"));
    chkNatOrNow->setFont(core::InputFont(true));
    chkNatOrNow->setGeometry(platform::TwipsRect(120, 4770, 1815, 240));
    // Ticked before the signal is connected below, so building this window does not fetch the
    // natal window to copy from it.
    chkNatOrNow->setChecked(true);
    // The caption doubles as storage for the second person's name: SetSecondPersonName writes it,
    // Snapshot reads it and clearing the tick puts this default back.
    chk2ndPerson = new QCheckBox(QStringLiteral("2nd Person"), this);
    chk2ndPerson->setObjectName(QStringLiteral("chk2ndPerson"));
    chk2ndPerson->setFont(core::InputFont(true));
    chk2ndPerson->setGeometry(platform::TwipsRect(120, 5100, 1815, 380));
    lblDiurnalEmail = MakeLabel(this, "lblDiurnalEmail", QStringLiteral("E-mail"), 120, 6420, 615, 255);
    // Arrow targets are not set in this window, so Up and Down go on to QLineEdit.
    txtDiurnalEmail = MakeBox(this, "txtDiurnalEmail", QString(), 840, 6360, 2415);

    // A left click on this window's background starts the charts, so a click on a label must not
    // pass through to it.
    for (QWidget* child : findChildren<QWidget*>())
        core::KeepClicksOnControl(child);

    connect(txtDiurnalHour, &QLineEdit::textChanged, this, [this] { txtDiurnalHour_Change(); });
    connect(optDiurnalEast, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            core::ApplyZoneSignRule(txtDiurnalTZ, true);
    });
    connect(optDiurnalWest, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            core::ApplyZoneSignRule(txtDiurnalTZ, false);
    });
    // Connected to toggled and not to clicked: a tick changed from code runs the handlers too,
    // while setting a box to the state it already has does not.
    connect(chkNatOrNow, &QCheckBox::toggled, this, &InputD1::chkNatOrNow_Click);
    connect(chk2ndPerson, &QCheckBox::toggled, this, &InputD1::chk2ndPerson_Click);
    connect(Label1, &core::LinkLabel::clicked, this, &InputD1::Label1_Click);
    connect(Label2, &core::LinkLabel::clicked, this, &InputD1::Label2_Click);

    UpdateAvailability();
}

InputD1::~InputD1() = default;

// The check box is not toggled here, so its handler does not run. To copy the natal data by way of
// the box, the user clears the tick and sets it again.
void InputD1::Form_Load()
{
    // "Use natal data" stays ticked although the boxes hold the current moment.
    SetDiurnalToNow();
    if (platform::IsWindowRegistered(QStringLiteral("Names"))) {
        if (QWidget* names = platform::Window(QStringLiteral("Names")))
            platform::ShowRestored(names);
    }
}

// Runs on load, when "Use natal data" is cleared, and as a service for the lists. It replaces
// date, time, zone and place and leaves the e-mail box and both check boxes alone.
void InputD1::SetDiurnalToNow()
{
    const QDateTime now = platform::Now();   // one reading for every part
    // Chosen before the hour is written, so that setting AM cannot undo a PM chosen by the hour
    // rule. At 12 the rule changes neither text nor button, so the choice made here stands.
    optDiurnalAM->setChecked(true);
    if (platform::IsAfterNoon(now.time().hour()))
        optDiurnalPM->setChecked(true);
    const QDate d = now.date();
    txtDiurnalMonth->setText(QString::number(d.month()));
    txtDiurnalDay->setText(QString::number(d.day()));
    txtDiurnalYear->setText(QString::number(d.year()));
    // The hour rule rewrites this text at once: "0" becomes "12" and "17" becomes "5".
    txtDiurnalHour->setText(QString::number(now.time().hour()));
    txtDiurnalMinute->setText(QString::number(now.time().minute()));

    // The home zone ends negative east of Greenwich, as given west of it.
    const bool east = core::Option(21) != 0;
    const double zone = core::Option(18);
    txtDiurnalLongDeg->setText(core::BoxNumberText(core::Option(19)));
    txtDiurnalLongMin->setText(core::BoxNumberText(core::Option(20)));
    txtDiurnalLatDeg->setText(core::BoxNumberText(core::Option(22)));
    txtDiurnalLatMin->setText(core::BoxNumberText(core::Option(23)));
    // With a zone option of 2, east gives "-2" and west "2"; an option already at -2 gives "-2"
    // for both.
    SetZone(core::BoxNumberText(east ? -std::fabs(zone) : zone), east);
    (core::Option(24) != 0 ? optDiurnalSouth : optDiurnalNorth)->setChecked(true);
}

// Copies time of day, zone and place, but not month, day, year or e-mail, so the diurnal date
// stays what it was.
void InputD1::CopyNatalToDiurnalInput()
{
    InputD* natal = platform::Form<InputD>();
    // The buttons first: the zone copied afterwards is the natal zone as it
    // stands, not one flipped by a change of East/West here.
    CheckLike(natal->optAM, optDiurnalAM, optDiurnalPM);
    CheckLike(natal->optEast, optDiurnalEast, optDiurnalWest);
    CheckLike(natal->optNorth, optDiurnalNorth, optDiurnalSouth);
    // The natal box has been through the same hour rule, so a natal "3" with PM arrives here as
    // "3" and the buttons copied above stay. An empty natal hour empties a filled diurnal one and
    // brings up the diurnal message.
    txtDiurnalHour->setText(natal->txtBirthHour->text());
    txtDiurnalMinute->setText(natal->txtBirthMinute->text());
    // With "5" and West here and "-1" and East in the natal window, choosing East above has made
    // this box "-5"; this line replaces it by "-1".
    txtDiurnalTZ->setText(natal->txtTZ->text());
    txtDiurnalLongDeg->setText(natal->txtLongDeg->text());
    txtDiurnalLongMin->setText(natal->txtLongMin->text());
    txtDiurnalLatDeg->setText(natal->txtLatDeg->text());
    txtDiurnalLatMin->setText(natal->txtLatMin->text());
}

// The text comes last because choosing the button can rewrite the box. A caller's "-2" with West
// therefore stays "-2", even though the rule on its own would make it "2".
void InputD1::SetZone(const QString& zone, bool east)
{
    (east ? optDiurnalEast : optDiurnalWest)->setChecked(true);
    txtDiurnalTZ->setText(zone);
}

// Changes zone and place alone; date, time, e-mail and the check boxes keep their values.
void InputD1::SetPlace(const QString& zone, const QString& longDeg, const QString& longMin, bool east,
                       const QString& latDeg, const QString& latMin, bool south)
{
    SetZone(zone, east);
    txtDiurnalLongDeg->setText(longDeg);
    txtDiurnalLongMin->setText(longMin);
    (south ? optDiurnalSouth : optDiurnalNorth)->setChecked(true);
    txtDiurnalLatDeg->setText(latDeg);
    txtDiurnalLatMin->setText(latMin);
}

// A check box takes a single "&" as a mnemonic mark and hides it, so "A & B" is stored as "A && B"
// and shown as "A & B". The box is not ticked by this.
void InputD1::SetSecondPersonName(const QString& name)
{
    QString shown = name;
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    chk2ndPerson->setText(shown);
}

// Reverses the doubling done in SetSecondPersonName, so the two have to change together. Pairs are
// replaced from left to right: "A&&B", stored as "A&&&&B", comes back whole. While no name is set
// the result is the default caption, "2nd Person".
QString InputD1::SecondPersonName() const
{
    QString name = chk2ndPerson->text();
    name.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return name;
}

void InputD1::chkNatOrNow_Click()
{
    // Both branches replace the time and place typed here; clearing the tick also resets the date
    // to today.
    if (chkNatOrNow->isChecked())
        CopyNatalToDiurnalInput();
    else
        SetDiurnalToNow();
}

void InputD1::chk2ndPerson_Click()
{
    const bool ticked = chk2ndPerson->isChecked();
    for (const MenuCaptions& m : kSecondChartItems) {
        // An item that is not found is skipped, and the loop goes on to set the captions of the
        // others.
        if (QAction* item = platform::FindMenuItem(QStringLiteral("Kestrune"), QLatin1String(m.item)))
            item->setText(QString::fromUtf8(ticked ? m.ticked : m.cleared));
    }
    if (!ticked) {
        // The hooks run while the caption still holds the name; after the reset below,
        // SecondPersonName() would give them the default. Ticking leaves the caption alone, so a
        // name may be set before the tick.
        core::RunStateHooks(core::StateHook::NoSecondPerson);
        chk2ndPerson->setText(QStringLiteral("2nd Person"));
    }
}

void InputD1::txtDiurnalHour_Change()
{
    core::ApplyHourRule(txtDiurnalHour, optDiurnalPM, QStringLiteral("Please fill in a value for diurnal hour."));
}

// Copies the texts unparsed, as the natal snapshot does, and changes nothing in the window.
core::DiurnalInputSnapshot InputD1::Snapshot() const
{
    core::DiurnalInputSnapshot s;
    s.txtDiurnalMonth = txtDiurnalMonth->text();
    s.txtDiurnalDay = txtDiurnalDay->text();
    s.txtDiurnalYear = txtDiurnalYear->text();
    s.txtDiurnalHour = txtDiurnalHour->text();
    s.txtDiurnalMinute = txtDiurnalMinute->text();
    s.txtDiurnalTZ = txtDiurnalTZ->text();
    s.txtDiurnalLongDeg = txtDiurnalLongDeg->text();
    s.txtDiurnalLongMin = txtDiurnalLongMin->text();
    s.txtDiurnalLatDeg = txtDiurnalLatDeg->text();
    s.txtDiurnalLatMin = txtDiurnalLatMin->text();
    s.txtDiurnalEmail = txtDiurnalEmail->text();
    s.optDiurnalAM = optDiurnalAM->isChecked();
    s.optDiurnalPM = optDiurnalPM->isChecked();
    s.optDiurnalEast = optDiurnalEast->isChecked();
    s.optDiurnalWest = optDiurnalWest->isChecked();
    s.optDiurnalNorth = optDiurnalNorth->isChecked();
    s.optDiurnalSouth = optDiurnalSouth->isChecked();
    s.chkNatOrNow = chkNatOrNow->isChecked();
    s.chk2ndPerson = chk2ndPerson->isChecked();
    // Taken through SecondPersonName(), so that the reader gets a single "&" and not the doubled
    // form.
    s.chk2ndPersonCaption = SecondPersonName();
    return s;
}

void InputD1::UpdateAvailability()
{
    Label1->setEnabled(platform::IsWindowRegistered(QStringLiteral("TimeZone")));
    Label2->setEnabled(platform::HasService(QStringLiteral("InputD1.Label2_Click")));
}

void InputD1::Label1_Click()
{
    core::ShowZoneList(true);
}

void InputD1::Label2_Click()
{
    // UpdateAvailability greys the link while this service is not registered.
    platform::CallService(QStringLiteral("InputD1.Label2_Click"));
}

void InputD1::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    QPainter p(this);
    for (QWidget* w : std::initializer_list<QWidget*>{lblDiurnalMonth, lblDiurnalDay, lblDiurnalYear,
                                                      lblDiurnalHour, lblDiurnalMinute, lblDiurnalTZ,
                                                      lblDiurnalLongDeg, lblDiurnalLongMin, lblDiurnalLatDeg,
                                                      lblDiurnalLatMin, Label1, Label2, lblDiurnalEmail})
        core::DrawSunkenFrame(p, w->geometry());
    p.setPen(QPen(Qt::white, 0));
    const int right = platform::TwipsToPixels(3510);
    // At 15 twips to a pixel these lines lie at y = 144, 176 and 304, in the gaps between the
    // groups of boxes. Their right end at 3510 twips is past the window's width of 3390, so they
    // reach its edge.
    for (int y : {2160, 2640, 4560})
        p.drawLine(0, platform::TwipsToPixels(y), right, platform::TwipsToPixels(y));
}

void InputD1::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    // A press on the background that is released over a control ends here, so dragging onto a box
    // does not start the charts.
    if (childAt(e->position().toPoint()))
        return;
    // click() has no effect on a disabled button, so this path too depends on the ComputeCharts
    // service that enables the natal OK.
    if (e->button() == Qt::LeftButton) {
        // Presses the natal window's OK.
        platform::Form<InputD>()->cmdOK->click();
    } else if (e->button() == Qt::RightButton) {
        core::FocusMainWindow();
    }
}

void InputD1::keyPressEvent(QKeyEvent* e)
{
    // There is no cancel button: Esc leaves the window where it is.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        return;
    }
    // This window has no push buttons, so Enter presses nothing when it reaches QDialog.
    QDialog::keyPressEvent(e);
}

void InputD1::showEvent(QShowEvent* e)
{
    UpdateAvailability();
    QDialog::showEvent(e);
}

namespace core {

void RegisterInputWindows()
{
    // Both forms are registered ahead of the services below, which fetch them by type.
    platform::RegisterForm<InputD>();
    platform::RegisterForm<InputD1>();
    // The routines that the names and city lists call after filling the
    // natal window, and the natal OK (a double-click in a list).
    platform::RegisterService(QStringLiteral("SetDiurnalToNow"),
                              [] { platform::Form<InputD1>()->SetDiurnalToNow(); });
    // The lambdas fetch the form at each call and capture no pointer, so they do not hold on to a
    // window that has since gone.
    platform::RegisterService(QStringLiteral("CopyNatalToDiurnalInput"),
                              [] { platform::Form<InputD1>()->CopyNatalToDiurnalInput(); });
    // Calls the slot and not the button, so the button's enabled state is not consulted;
    // cmdOK_Click tests for ComputeCharts itself.
    platform::RegisterService(QStringLiteral("InputD.cmdOK_Click"), [] { platform::Form<InputD>()->cmdOK_Click(); });
    // Reads both windows at the moment of the request and returns copies, so later typing does not
    // alter a snapshot already taken.
    SetInputSnapshotProvider([] {
        InputSnapshot s;
        s.natal = platform::Form<InputD>()->Snapshot();
        s.diurnal = platform::Form<InputD1>()->Snapshot();
        return s;
    });
}

} // namespace core
