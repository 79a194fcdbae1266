/*
 * Shows the natal birth data as editable text and hands it over unparsed. Form_Load fills the
 * boxes with the current time and the home place from the options, then brings up the diurnal
 * window; the NOW button repeats the filling. Writing the hour or choosing East or West sets off
 * the shared rules, which rewrite boxes and buttons, so the order of steps in the fill methods
 * matters. OK passes no data itself: it runs the NewInput hooks and calls the ComputeCharts
 * service, while Snapshot() copies the controls on request.
 */
#include "core/windows/InputD.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/InputSnapshot.h"
#include "core/windows/InputBoxes.h"
#include "core/windows/InputTargets.h"
#include "core/windows/InputD1.h"
#include "core/StateHooks.h"
#include "core/windows/StartRow.h"
#include "platform/Clock.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "platform/WindowManagerRules.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

using core::MakeBox;
using core::MakeButton;
using core::MakeFrame;
using core::MakeLabel;
using core::kDigits;

InputD::InputD(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InputD"));
    setWindowTitle(QStringLiteral("Natal Input Data"));
    // Fixed dialog border, no minimize or maximize box, kept out of the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setGeometry(platform::TwipsRect(45, 345, 3495, 6795));
    // Freezes the size that setGeometry has just given, 233 by 453 pixels at 15 twips to a pixel.
    setFixedSize(size());
    core::PlaceInStartRow(this, 45, 345);

    lblName = MakeLabel(this, "lblName", QStringLiteral("Name"), 120, 180, 615, 255);
    txtName = MakeBox(this, "txtName", QString(), 960, 120, 2410);
    lblMonth = MakeLabel(this, "lblMonth", QStringLiteral("Birth Month"), 120, 780);
    txtMonth = MakeBox(this, "txtMonth", kDigits, 1680, 720, 612);
    lblDay = MakeLabel(this, "lblDay", QStringLiteral("Birth Day"), 120, 1140);
    txtDay = MakeBox(this, "txtDay", kDigits, 1680, 1080, 612);
    lblYear = MakeLabel(this, "lblYear", QStringLiteral("Birth Year"), 120, 1500);
    // The minus sign in the filter lets a negative year be typed.
    txtYear = MakeBox(this, "txtYear", kDigits + QLatin1Char('-'), 1680, 1440, 612);
    lblBirthHour = MakeLabel(this, "lblBirthHour", QStringLiteral("Birth Hour"), 120, 1980);
    txtBirthHour = MakeBox(this, "txtBirthHour", kDigits, 1680, 1920, 612);
    lblBirthMinute = MakeLabel(this, "lblBirthMinute", QStringLiteral("Birth Minute"), 120, 2460);
    txtBirthMinute = MakeBox(this, "txtBirthMinute", kDigits + QLatin1Char('.'), 1680, 2400, 612);
    Frame1 = MakeFrame(this, "Frame1", QStringLiteral("Am/Pm"), 2520, 1920, 855, 735, "optAM",
                       QStringLiteral("AM"), "optPM", QStringLiteral("PM"), true, optAM, optPM);
    lblBirthTZ = MakeLabel(this, "lblBirthTZ", QStringLiteral("Time Zone"), 120, 3030);
    txtTZ = MakeBox(this, "txtTZ", kDigits + QStringLiteral("-."), 1680, 3000, 615, 285);
    Label1 = core::MakeLinkLabel(this, "Label1", QStringLiteral("TZ Help"), 2520, 3000, 855, 255);
    Label2 = core::MakeLinkLabel(this, "Label2", QStringLiteral("ACS Atlas"), 2520, 1080, 855, 255);
    lblLongDeg = MakeLabel(this, "lblLongDeg", QStringLiteral("Long Degrees"), 120, 3540);
    txtLongDeg = MakeBox(this, "txtLongDeg", kDigits, 1680, 3480, 612);
    lblLongMin = MakeLabel(this, "lblLongMin", QStringLiteral("Long Minutes"), 120, 3900);
    txtLongMin = MakeBox(this, "txtLongMin", kDigits, 1680, 3840, 612);
    // West starts selected. MakeFrame does that before the toggled signals are connected below, so
    // the zone rule does not run during construction.
    Frame2 = MakeFrame(this, "Frame2", QStringLiteral("Ea/We"), 2520, 3480, 852, 735, "optEast",
                       QStringLiteral("E"), "optWest", QStringLiteral("W"), false, optEast, optWest);
    lblLatDeg = MakeLabel(this, "lblLatDeg", QStringLiteral("Lat Degrees"), 120, 4500);
    txtLatDeg = MakeBox(this, "txtLatDeg", kDigits, 1680, 4440, 612);
    lblLatMin = MakeLabel(this, "lblLatMin", QStringLiteral("Lat Minutes"), 120, 4860);
    txtLatMin = MakeBox(this, "txtLatMin", kDigits, 1680, 4800, 612);
    Frame3 = MakeFrame(this, "Frame3", QStringLiteral("No/So"), 2520, 4440, 852, 735, "optNorth",
                       QStringLiteral("N"), "optSouth", QStringLiteral("S"), true, optNorth, optSouth);
    cmdSave = MakeButton(this, "cmdSave", QStringLiteral("Save to disk"), 240, 5400, 1455, 375);
    cmdNow = MakeButton(this, "cmdNow", QStringLiteral("NOW"), 240, 5880, 1455, 375);
    cmdOK = MakeButton(this, "cmdOK", QStringLiteral("OK"), 1920, 5400, 1335, 855);
    cmdOK->setDefault(true);
    lblEmail = MakeLabel(this, "lblEmail", QStringLiteral("E-mail"), 120, 6420, 615, 255);
    txtEmail = MakeBox(this, "txtEmail", QString(), 840, 6360, 2535);

    // Down and Up move between the time and place boxes.
    txtBirthHour->SetArrowTargets(txtBirthMinute, nullptr);
    txtBirthMinute->SetArrowTargets(txtTZ, txtBirthHour);
    txtTZ->SetArrowTargets(txtLongDeg, txtBirthMinute);
    txtLongDeg->SetArrowTargets(txtLongMin, txtTZ);
    txtLongMin->SetArrowTargets(txtLatDeg, txtLongDeg);
    txtLatDeg->SetArrowTargets(txtLatMin, txtLongMin);
    txtLatMin->SetArrowTargets(txtEmail, txtLatDeg);
    txtEmail->SetArrowTargets(nullptr, txtLatMin);

    // Has to follow the creation of the controls: findChildren also reaches the radio buttons
    // inside the frames, but a control added below this loop would miss the setting.
    for (QWidget* child : findChildren<QWidget*>())
        core::KeepClicksOnControl(child);

    // textChanged fires for setText() as well as for typing, so the fill methods go through the
    // hour rule too.
    connect(txtBirthHour, &QLineEdit::textChanged, this, [this] { txtBirthHour_Change(); });
    // A change of direction sends toggled from both buttons of the pair; testing for on lets the
    // rule run for the chosen one alone.
    connect(optEast, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            core::ApplyZoneSignRule(txtTZ, true);
    });
    connect(optWest, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            core::ApplyZoneSignRule(txtTZ, false);
    });
    connect(cmdOK, &QPushButton::clicked, this, &InputD::cmdOK_Click);
    connect(cmdNow, &QPushButton::clicked, this, &InputD::cmdNow_Click);
    connect(cmdSave, &QPushButton::clicked, this, &InputD::cmdSave_Click);
    connect(Label1, &core::LinkLabel::clicked, this, &InputD::Label1_Click);
    connect(Label2, &core::LinkLabel::clicked, this, &InputD::Label2_Click);

    UpdateAvailability();
}

InputD::~InputD() = default;

void InputD::Form_Load()
{
    txtName->setText(QStringLiteral("Now"));
    const QDateTime now = platform::Now();
    const QDate d = now.date();
    txtMonth->setText(QString::number(d.month()));
    txtDay->setText(QString::number(d.day()));
    txtYear->setText(QString::number(d.year()));
    txtBirthHour->setText(QString::number(now.time().hour()));
    txtBirthMinute->setText(QString::number(now.time().minute()));
    // At 15:07 the hour rule has by now turned "15" into "3" and chosen PM. AM is set regardless,
    // and the clock hour then decides on PM again, because the box no longer tells 3 from 15.
    optAM->setChecked(true);
    if (platform::IsAfterNoon(now.time().hour()))
        optPM->setChecked(true);
    FillHomePlace();

    // The names window is optional; without it loading goes straight on to the diurnal window,
    // which is shown last, when the natal boxes are filled.
    if (platform::IsWindowRegistered(QStringLiteral("Names"))) {
        if (QWidget* names = platform::Window(QStringLiteral("Names")))
            platform::ShowRestored(names);
    }
    platform::ShowRestored(platform::Form<InputD1>());
}

void InputD::cmdNow_Click()
{
    // Replaces name, date, time and place; the e-mail box and the diurnal window stay as they are.
    txtName->setText(QStringLiteral("Now"));
    FillDefaultDateAndTime();
    FillHomePlace();
}

void InputD::FillDefaultDateAndTime()
{
    // One reading of the clock for every part, so that the parts belong to
    // the same moment.
    const QDateTime now = platform::Now();
    // Unlike in Form_Load, the button is chosen before the hour is written, so setting AM cannot
    // undo a PM chosen by the hour rule. At 0:07 AM is on and the rule then turns "0" into "12"
    // without touching the buttons.
    optAM->setChecked(true);
    if (platform::IsAfterNoon(now.time().hour()))
        optPM->setChecked(true);
    const QDate d = now.date();
    txtMonth->setText(QString::number(d.month()));
    txtDay->setText(QString::number(d.day()));
    txtYear->setText(QString::number(d.year()));
    txtBirthHour->setText(QString::number(now.time().hour()));
    txtBirthMinute->setText(QString::number(now.time().minute()));
}

void InputD::FillHomePlace()
{
    // The home zone ends as the options give it: negative east of Greenwich
    // (an east zone given as positive is turned negative), as given west.
    const bool east = core::Option(21) != 0;
    const double zone = core::Option(18);
    // Options 19 and 20 hold degrees and minutes of longitude, 22 and 23 those of latitude. A
    // nonzero option 21 means east, a nonzero option 24 south.
    txtLongDeg->setText(core::BoxNumberText(core::Option(19)));
    txtLongMin->setText(core::BoxNumberText(core::Option(20)));
    txtLatDeg->setText(core::BoxNumberText(core::Option(22)));
    txtLatMin->setText(core::BoxNumberText(core::Option(23)));
    // An east zone stored as 1 or as -1 gives "-1"; a west zone of 5 stays "5".
    SetZone(core::BoxNumberText(east ? -std::fabs(zone) : zone), east);
    (core::Option(24) != 0 ? optSouth : optNorth)->setChecked(true);
}

// Selecting a button that was off runs the zone rule on the old text first. With "5" and West in
// place, SetZone("-1", true) makes the box "-5" for a moment and then "-1". In the reverse order a
// West zone of "-2" would end as "2".
void InputD::SetZone(const QString& zone, bool east)
{
    (east ? optEast : optWest)->setChecked(true);
    txtTZ->setText(zone);
}

// The texts go in as given: the character filters act on key presses, and setText() does not pass
// through them.
void InputD::SetPlace(const QString& zone, const QString& longDeg, const QString& longMin, bool east,
                      const QString& latDeg, const QString& latMin, bool south)
{
    SetZone(zone, east);
    txtLongDeg->setText(longDeg);
    txtLongMin->setText(longMin);
    (south ? optSouth : optNorth)->setChecked(true);
    txtLatDeg->setText(latDeg);
    txtLatMin->setText(latMin);
}

// Runs once more for the text that the rule itself writes. An hour box emptied from code brings up
// the message just as one emptied by hand does.
void InputD::txtBirthHour_Change()
{
    core::ApplyHourRule(txtBirthHour, optPM, QStringLiteral("Please fill in a value for birth hour."));
}

// Copies the raw texts, so an empty or half-typed number reaches the reader as it stands. A
// control added to the window is missing from the snapshot until it gets a line here.
core::NatalInputSnapshot InputD::Snapshot() const
{
    core::NatalInputSnapshot s;
    s.txtName = txtName->text();
    s.txtMonth = txtMonth->text();
    s.txtDay = txtDay->text();
    s.txtYear = txtYear->text();
    s.txtBirthHour = txtBirthHour->text();
    s.txtBirthMinute = txtBirthMinute->text();
    s.txtTZ = txtTZ->text();
    s.txtLongDeg = txtLongDeg->text();
    s.txtLongMin = txtLongMin->text();
    s.txtLatDeg = txtLatDeg->text();
    s.txtLatMin = txtLatMin->text();
    s.txtEmail = txtEmail->text();
    s.optAM = optAM->isChecked();
    s.optPM = optPM->isChecked();
    s.optEast = optEast->isChecked();
    s.optWest = optWest->isChecked();
    s.optNorth = optNorth->isChecked();
    s.optSouth = optSouth->isChecked();
    return s;
}

QString InputD::FixDecimalComma(const QString& fieldText)
{
    QString s = fieldText;
    // "5,5" becomes "5.5" and "1,2,3" becomes "1.2,3"; without a comma the index is -1 and the
    // text is returned unchanged.
    const qsizetype comma = s.indexOf(QLatin1Char(','));
    if (comma >= 0)
        s[comma] = QLatin1Char('.');
    return s;
}

// Called by the constructor and again at each show, so that a service or window registered in
// between is picked up.
void InputD::UpdateAvailability()
{
    cmdOK->setEnabled(platform::HasService(QStringLiteral("ComputeCharts")));
    cmdSave->setEnabled(platform::HasService(QStringLiteral("InputD.cmdSave_Click")));
    Label1->setEnabled(platform::IsWindowRegistered(QStringLiteral("TimeZone")));
    Label2->setEnabled(platform::HasService(QStringLiteral("InputD.Label2_Click")));
}

void InputD::cmdOK_Click()
{
    // Tested here as well as on the button, since the "InputD.cmdOK_Click" service calls this
    // method directly. Without ComputeCharts the helper windows stay loaded and the hooks do not
    // run.
    if (!platform::HasService(QStringLiteral("ComputeCharts")))
        return;
    platform::Unload(QStringLiteral("TimeZone"));
    platform::Unload(QStringLiteral("frmTip"));
    // The hooks come first, so whatever they change is in place when the charts are computed.
    core::RunStateHooks(core::StateHook::NewInput);
    platform::CallService(QStringLiteral("ComputeCharts"));
}

void InputD::cmdSave_Click()
{
    // The saving itself is done by this service; UpdateAvailability greys the button while it is
    // not registered.
    platform::CallService(QStringLiteral("InputD.cmdSave_Click"));
}

void InputD::Label1_Click()
{
    // This window passes false, the diurnal window true.
    core::ShowZoneList(false);
}

void InputD::Label2_Click()
{
    platform::CallService(QStringLiteral("InputD.Label2_Click"));
}

void InputD::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    QPainter p(this);
    // The frames are painted on the window itself. They lie just outside each label's geometry, so
    // the labels, painted over their parent, do not cover them.
    for (QWidget* w : std::initializer_list<QWidget*>{lblName, lblMonth, lblDay, lblYear, lblBirthHour,
                                                      lblBirthMinute, lblBirthTZ, lblLongDeg, lblLongMin,
                                                      lblLatDeg, lblLatMin, Label1, Label2, lblEmail})
        core::DrawSunkenFrame(p, w->geometry());
    p.setPen(QPen(Qt::white, 0));
    // 3615 twips exceed the window's width of 3495, so the dividing lines run to its right edge
    // and the rest is clipped.
    const int right = platform::TwipsToPixels(3615);
    for (int y : {600, 2880, 3360, 5280})
        p.drawLine(0, platform::TwipsToPixels(y), right, platform::TwipsToPixels(y));
}

void InputD::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    // A press on the background keeps the mouse until the button is let go, so the release arrives
    // here even over a control. Such a release is ignored.
    if (childAt(e->position().toPoint()))
        return;
    if (e->button() == Qt::RightButton)
        core::FocusMainWindow();
}

void InputD::keyPressEvent(QKeyEvent* e)
{
    // There is no cancel button: Esc leaves the window where it is.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        return;
    }
    // QDialog handles Enter here by pressing the default button, cmdOK.
    QDialog::keyPressEvent(e);
}

void InputD::showEvent(QShowEvent* e)
{
    UpdateAvailability();
    QDialog::showEvent(e);
}
