// The diurnal input window, the geometry of both windows and a picture of
// them for a person to look at.
#include "core/InputSnapshot.h"
#include "platform/Twips.h"
#include "tests/core/windows/InputWindowsFixture.h"
#include "wheels/WheelState.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {

using DiurnalWindowTest = InputWindowsTest;

// Each case first checks the A.M. or P.M. button that is wrong for its hour, so the test passes
// only if SetDiurnalToNow sets the button itself and does not inherit the right one.
TEST_F(DiurnalWindowTest, CurrentMomentEndsOnTheTwelveHourClock)
{
    // 15 less 12 gives 3 P.M., 12 stays 12 but is P.M., and 0 is shown as 12 A.M. The 9:05 case
    // fixes that minutes have no leading zero: "5", not "05".
    const struct {
        int hour, minute;
        const char* hourText;
        const char* minuteText;
        bool pm;
    } cases[] = {{15, 40, "3", "40", true}, {12, 10, "12", "10", true}, {0, 10, "12", "10", false},
                 {9, 5, "9", "5", false}};
    InputD1* d = Diurnal();
    // The hour box warns when it becomes empty, so a fill that blanked it on the way to the new
    // hour would leave a message here and fail the check at the end.
    platform::MessageCapture capture;
    for (const auto& c : cases) {
        // The clock has to be set before SetDiurnalToNow, which takes the date and the time from
        // it.
        SetTime(2011, 12, 24, c.hour, c.minute);
        (c.pm ? d->optDiurnalAM : d->optDiurnalPM)->setChecked(true);
        d->SetDiurnalToNow();
        EXPECT_EQ(d->txtDiurnalMonth->text(), "12");
        EXPECT_EQ(d->txtDiurnalDay->text(), "24");
        EXPECT_EQ(d->txtDiurnalYear->text(), "2011");
        EXPECT_EQ(d->txtDiurnalHour->text(), QString::fromLatin1(c.hourText)) << c.hour;
        EXPECT_EQ(d->txtDiurnalMinute->text(), QString::fromLatin1(c.minuteText)) << c.hour;
        EXPECT_EQ(d->optDiurnalPM->isChecked(), c.pm) << c.hour;
    }
    EXPECT_TRUE(capture.messages.empty());
}

// The options have to be in place before Diurnal() brings up the window, because loading is what
// copies them into the boxes.
TEST_F(DiurnalWindowTest, LoadFillsTheHomePlaceAndKeepsUseNatalDataTicked)
{
    auto& opt = core::Config().OptionValue;
    // Read against the checks below: 18 is the zone, 19 and 20 the degrees and minutes of
    // longitude, 21 nonzero for East, 22 and 23 the degrees and minutes of latitude, 24 nonzero
    // for South.
    opt[18] = 1, opt[19] = 13, opt[20] = 24, opt[21] = 1, opt[22] = 33, opt[23] = 52, opt[24] = 1;
    InputD1* d = Diurnal();
    // The box is ticked after loading although the values shown are the current moment and the
    // home place. The next click on it therefore clears it, which other tests here rely on.
    EXPECT_TRUE(d->chkNatOrNow->isChecked());
    EXPECT_FALSE(d->chk2ndPerson->isChecked());
    EXPECT_EQ(d->chk2ndPerson->text(), "2nd Person");
    EXPECT_EQ(d->txtDiurnalHour->text(), "2");
    EXPECT_TRUE(d->optDiurnalPM->isChecked());
    // The option holds 1 and the direction is East, so the box shows the zone with its sign
    // turned: -1.
    EXPECT_EQ(d->txtDiurnalTZ->text(), "-1");
    EXPECT_TRUE(d->optDiurnalEast->isChecked());
    EXPECT_EQ(d->txtDiurnalLongDeg->text(), "13");
    EXPECT_EQ(d->txtDiurnalLongMin->text(), "24");
    EXPECT_EQ(d->txtDiurnalLatDeg->text(), "33");
    EXPECT_EQ(d->txtDiurnalLatMin->text(), "52");
    EXPECT_TRUE(d->optDiurnalSouth->isChecked());
}

// The natal window is given values that differ from the clock and the home options, so each box
// shows which source filled it last. Two clicks go from ticked to cleared and back, and a third
// clears it again.
TEST_F(DiurnalWindowTest, UseNatalDataCopiesTimeAndPlaceButNotTheDate)
{
    InputD* n = Natal();
    InputD1* d = platform::Form<InputD1>();
    n->txtBirthHour->setText(QStringLiteral("10"));
    n->txtBirthMinute->setText(QStringLiteral("43"));
    n->optAM->setChecked(true);
    // The two flags are east and south. Both are false here, so the copy has to end on West and
    // North.
    n->SetPlace(QStringLiteral("6"), QStringLiteral("75"), QStringLiteral("23"), false, QStringLiteral("39"),
                QStringLiteral("45"), false);
    // The natal month is 5 while the diurnal month is expected to stay 7, so a copy that took the
    // date along would show.
    n->txtMonth->setText(QStringLiteral("5"));
    n->txtEmail->setText(QStringLiteral("n@example.org"));
    d->txtDiurnalEmail->setText(QStringLiteral("d@example.org"));
    d->optDiurnalEast->setChecked(true);
    d->optDiurnalSouth->setChecked(true);

    QTest::mouseClick(d->chkNatOrNow, Qt::LeftButton);   // cleared: the current moment
    // The rest of the test depends on this starting state. If the first click had not cleared the
    // box, the second would do the opposite of what is checked.
    ASSERT_FALSE(d->chkNatOrNow->isChecked());
    EXPECT_EQ(d->txtDiurnalHour->text(), "2");
    QTest::mouseClick(d->chkNatOrNow, Qt::LeftButton);   // ticked: the natal time and place
    ASSERT_TRUE(d->chkNatOrNow->isChecked());
    EXPECT_EQ(d->txtDiurnalHour->text(), "10");
    EXPECT_EQ(d->txtDiurnalMinute->text(), "43");
    EXPECT_TRUE(d->optDiurnalAM->isChecked());
    EXPECT_EQ(d->txtDiurnalTZ->text(), "6");
    EXPECT_EQ(d->txtDiurnalLongDeg->text(), "75");
    EXPECT_EQ(d->txtDiurnalLongMin->text(), "23");
    EXPECT_TRUE(d->optDiurnalWest->isChecked());
    EXPECT_EQ(d->txtDiurnalLatDeg->text(), "39");
    EXPECT_EQ(d->txtDiurnalLatMin->text(), "45");
    EXPECT_TRUE(d->optDiurnalNorth->isChecked());
    // Month, day and year still hold what the cleared state wrote from the clock; ticking the box
    // replaces the time and the place around them.
    EXPECT_EQ(d->txtDiurnalMonth->text(), "7");
    EXPECT_EQ(d->txtDiurnalDay->text(), "3");
    EXPECT_EQ(d->txtDiurnalYear->text(), "2009");
    // The two windows hold different addresses, which shows that the e-mail box takes no part in
    // the copy.
    EXPECT_EQ(d->txtDiurnalEmail->text(), "d@example.org");

    // Cleared again: the current moment and the home place come back.
    core::Config().OptionValue[18] = 5;
    // The clock and the zone option change while the box is ticked. The new values, 9:07 and zone
    // 5, can then only come from a fresh fill and not from text left by the first one.
    SetTime(2012, 1, 2, 9, 7);
    QTest::mouseClick(d->chkNatOrNow, Qt::LeftButton);
    EXPECT_EQ(d->txtDiurnalYear->text(), "2012");
    EXPECT_EQ(d->txtDiurnalHour->text(), "9");
    EXPECT_EQ(d->txtDiurnalMinute->text(), "7");
    EXPECT_TRUE(d->optDiurnalAM->isChecked());
    EXPECT_EQ(d->txtDiurnalTZ->text(), "5");
    // The natal longitude was 75 degrees, so 0 shows that the place was taken from the options
    // again.
    EXPECT_EQ(d->txtDiurnalLongDeg->text(), "0");
}

// Changing between East and West can rewrite the sign of a zone. A copy must end with the natal
// text exactly as it stands, even where sign and direction disagree, as with -1 and West.
TEST_F(DiurnalWindowTest, CopyKeepsTheNatalZoneWhenTheDirectionChanges)
{
    InputD* n = Natal();
    InputD1* d = platform::Form<InputD1>();
    // In the first case the diurnal window starts on East and has to end on West with "-1". If the
    // sign rule had the last word, the box would show "1" instead.
    const struct {
        bool natalEast;
        const char* natalZone;
        bool diurnalEastBefore;
    } cases[] = {{false, "-1", true}, {true, "1", false}, {false, "5", true}, {true, "-10", false}};
    for (const auto& c : cases) {
        n->SetZone(QString::fromLatin1(c.natalZone), c.natalEast);
        // SetZone must itself leave the natal zone as given, otherwise the comparison after the
        // copy would test the wrong text.
        ASSERT_EQ(n->txtTZ->text(), QString::fromLatin1(c.natalZone));
        // Zone 7 appears in no case and the direction is the opposite of the natal one, so both
        // the text and the button must change for the checks to pass.
        d->SetZone(QStringLiteral("7"), c.diurnalEastBefore);
        d->CopyNatalToDiurnalInput();
        EXPECT_EQ(d->txtDiurnalTZ->text(), QString::fromLatin1(c.natalZone)) << c.natalZone;
        EXPECT_EQ(d->optDiurnalEast->isChecked(), c.natalEast) << c.natalZone;
    }
}

// Other code can reach these routines by a string name, so the names are part of the contract:
// renaming one without its callers makes CallService fail at run time, not at compile time.
TEST_F(DiurnalWindowTest, ListsReachTheRoutinesByName)
{
    // The pointer refers to a running count, so it is read again after the call to see how often
    // the service ran.
    int* computed = CountingService(QStringLiteral("ComputeCharts"));
    InputD* n = Natal();
    InputD1* d = platform::Form<InputD1>();
    n->UpdateAvailability();
    n->SetZone(QStringLiteral("8"), false);
    n->txtBirthHour->setText(QStringLiteral("4"));
    // The copy brings zone 8 and hour 4. The next call replaces them with hour 2 from the clock
    // and zone 0, so the two routines cannot be mistaken for each other.
    ASSERT_TRUE(platform::CallService(QStringLiteral("CopyNatalToDiurnalInput")));
    EXPECT_EQ(d->txtDiurnalTZ->text(), "8");
    EXPECT_EQ(d->txtDiurnalHour->text(), "4");
    ASSERT_TRUE(platform::CallService(QStringLiteral("SetDiurnalToNow")));
    EXPECT_EQ(d->txtDiurnalHour->text(), "2");
    EXPECT_EQ(d->txtDiurnalTZ->text(), "0");
    // The natal OK routine is reached by name as well, and one call must ask for the charts
    // exactly once.
    ASSERT_TRUE(platform::CallService(QStringLiteral("InputD.cmdOK_Click")));
    EXPECT_EQ(*computed, 1);
}

// The captions belong to actions of the main window that are looked up by object name. Ticking
// gives them the second person wording, and clearing must restore the transit wording and reset
// the name and the wheel switch.
TEST_F(DiurnalWindowTest, SecondPersonRelabelsTheMainWindowsItems)
{
    QMainWindow* main = StandInMainWindow();
    InputD1* d = Diurnal();
    // The three arrays run in parallel: the first item goes with the first ticked and the first
    // cleared caption, and so on. A new item needs an entry at the same place in the other two.
    const char* const items[] = {"mnuDataTransitData", "mnuDataTransitsAspectstoNatal",
                                 "mnuDataTransitAspectsToTransits", "mnuWheelsSingleTransits",
                                 "mnuWheelsDualNatTran"};
    const char* const ticked[] = {"&Natal Data - 2nd person", "&Interchart Aspects", "Natal &Aspects - 2nd person",
                                  "2nd &Person", "2nd &Person Natal vs Natal"};
    const char* const cleared[] = {"Transit &Data", "Transit &Aspects to Natal", "Transit Aspects to &Transits",
                                   "&Transits", "&Transits vs Natal"};
    auto captions = [&] {
        QStringList l;
        for (const char* i : items)
            l << main->findChild<QAction*>(QLatin1String(i))->text();
        return l;
    };
    // The parameter is a reference to an array of exactly five strings, so a caption list of
    // another length does not compile.
    auto list = [](const char* const (&a)[5]) {
        QStringList l;
        for (const char* s : a)
            l << QString::fromUtf8(s);
        return l;
    };

    QTest::mouseClick(d->chk2ndPerson, Qt::LeftButton);
    ASSERT_TRUE(d->chk2ndPerson->isChecked());
    EXPECT_EQ(captions(), list(ticked));

    // A name of its own and a switched dual wheel give the clearing something to undo; with the
    // defaults still in place the checks below would prove nothing.
    d->SetSecondPersonName(QStringLiteral("Joan & Co"));
    wheels::Wheel().DualWheelSwitched = 1;
    QTest::mouseClick(d->chk2ndPerson, Qt::LeftButton);
    ASSERT_FALSE(d->chk2ndPerson->isChecked());
    EXPECT_EQ(captions(), list(cleared));
    EXPECT_EQ(d->chk2ndPerson->text(), "2nd Person");
    EXPECT_EQ(d->SecondPersonName(), "2nd Person");
    EXPECT_EQ(wheels::Wheel().DualWheelSwitched, 0);

    // Ticked and cleared again: the same captions.
    d->chk2ndPerson->setChecked(true);
    // setChecked emits toggled but not clicked, so this also shows that the relabelling follows
    // the state of the box and does not need a mouse click.
    EXPECT_EQ(captions(), list(ticked));
    d->chk2ndPerson->setChecked(false);
    EXPECT_EQ(captions(), list(cleared));
}

TEST_F(DiurnalWindowTest, SecondPersonWithoutTheMainWindowOnlyResetsItsCaption)
{
    InputD1* d = Diurnal();
    // The test means something only while no main window is loaded: ticking and clearing must then
    // cope without any actions to relabel.
    ASSERT_FALSE(platform::IsLoaded(QStringLiteral("Kestrune")));
    d->chk2ndPerson->setChecked(true);
    d->SetSecondPersonName(QStringLiteral("Joan"));
    // The snapshot is taken while the box is ticked, because clearing it puts the standard caption
    // back.
    EXPECT_EQ(core::TakeInputSnapshot().diurnal.chk2ndPersonCaption, "Joan");
    d->chk2ndPerson->setChecked(false);
    EXPECT_EQ(d->chk2ndPerson->text(), "2nd Person");
}

// The diurnal hour box follows the same twelve-hour rule as the natal one, but its warning has to
// name the diurnal hour.
TEST_F(DiurnalWindowTest, HourBoxRuleAndItsOwnMessage)
{
    InputD1* d = Diurnal();
    platform::MessageCapture capture;
    d->optDiurnalAM->setChecked(true);
    // With the old text selected, the first key replaces it. The box then goes from "1" to "15",
    // and only the second step sets off the change to 3 P.M.
    d->txtDiurnalHour->selectAll();
    QTest::keyClick(d->txtDiurnalHour, '1');
    QTest::keyClick(d->txtDiurnalHour, '5');
    EXPECT_EQ(d->txtDiurnalHour->text(), "3");
    EXPECT_TRUE(d->optDiurnalPM->isChecked());
    d->txtDiurnalHour->selectAll();
    QTest::keyClick(d->txtDiurnalHour, Qt::Key_Backspace);
    // Exactly one message means that typing 15, and its replacement by 3, warned about nothing;
    // the warning comes from emptying the box.
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].text, "Please fill in a value for diurnal hour.");
    EXPECT_EQ(capture.messages[0].title, "Warning!");
    EXPECT_EQ(capture.messages[0].icon, platform::MsgIcon::Information);
}

TEST_F(DiurnalWindowTest, KeyFiltersBoxForBoxAndNoArrowMovement)
{
    InputD1* d = Diurnal();
    // The loop empties the hour box before a key is sent, and that raises a warning, which is
    // collected here and not shown.
    platform::MessageCapture capture;
    // Minutes take a decimal point but no minus, the year a minus but no point, and the zone both.
    // The e-mail box also takes letters.
    const struct {
        QLineEdit* box;
        char key;
        bool passes;
    } cases[] = {
        {d->txtDiurnalMonth, 'a', false},   {d->txtDiurnalMonth, '1', true},    {d->txtDiurnalDay, '-', false},
        {d->txtDiurnalYear, '-', true},     {d->txtDiurnalYear, '.', false},    {d->txtDiurnalHour, '.', false},
        {d->txtDiurnalMinute, '.', true},   {d->txtDiurnalMinute, '-', false},  {d->txtDiurnalTZ, '-', true},
        {d->txtDiurnalTZ, '.', true},       {d->txtDiurnalTZ, 'w', false},      {d->txtDiurnalLongDeg, '.', false},
        {d->txtDiurnalLongMin, '9', true},  {d->txtDiurnalLatDeg, 'n', false},  {d->txtDiurnalLatMin, '-', false},
        {d->txtDiurnalEmail, 'q', true},    {d->txtDiurnalEmail, '-', true},
    };
    for (const auto& c : cases) {
        // setText does not pass through the key filter, so the box starts empty and ends with
        // either the one key or nothing.
        c.box->setText(QString());
        QTest::keyClick(c.box, c.key);
        EXPECT_EQ(c.box->text(), c.passes ? QString(QLatin1Char(c.key)) : QString())
            << c.box->objectName().toStdString() << " '" << c.key << "'";
    }

    d->activateWindow();
    // A widget has the keyboard focus only in the active window, so without this wait hasFocus
    // could be false for a reason unrelated to the arrow keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d, testing_support::kPatientMs));
    for (QLineEdit* box : {d->txtDiurnalHour, d->txtDiurnalMinute, d->txtDiurnalTZ, d->txtDiurnalLatMin}) {
        box->setFocus();
        QApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Up);
        EXPECT_TRUE(box->hasFocus()) << box->objectName().toStdString();
    }
}

// A left click on the bare window counts as the natal OK. The test has to show both that the
// background reacts and that a click on a label, frame or check box does not fall through to it.
TEST_F(DiurnalWindowTest, BackgroundClickPressesTheNatalOkButLabelsKeepTheirClicks)
{
    int* computed = CountingService(QStringLiteral("ComputeCharts"));
    int* atlas = CountingService(QStringLiteral("InputD1.Label2_Click"));
    InputD* n = Natal();
    InputD1* d = platform::Form<InputD1>();
    n->UpdateAvailability();
    d->UpdateAvailability();

    for (QWidget* target : std::initializer_list<QWidget*>{d->lblDiurnalMonth, d->lblDiurnalTZ, d->Frame2,
                                                           d->lblDiurnalEmail, d->chk2ndPerson}) {
        // The click may toggle the check box, which would relabel things as a side effect, so its
        // earlier state is put back.
        const bool wasTicked = d->chk2ndPerson->isChecked();
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        if (target == d->chk2ndPerson && d->chk2ndPerson->isChecked() != wasTicked)
            d->chk2ndPerson->setChecked(wasTicked);
    }
    EXPECT_EQ(*computed, 0) << "a click on a control reached the background";

    const QPoint background(2, 2);
    // childAt returns null where no child lies, which proves that the point really is background
    // and that the clicks below go to the window.
    ASSERT_EQ(d->childAt(background), nullptr);
    QTest::mouseClick(d, Qt::RightButton, Qt::NoModifier, background);
    EXPECT_EQ(*computed, 0);
    QTest::mouseClick(d, Qt::LeftButton, Qt::NoModifier, background);
    EXPECT_EQ(*computed, 1);

    QTest::mouseClick(d->Label2, Qt::LeftButton);
    EXPECT_EQ(*atlas, 1);
    // The count stays at 1: the link label ran its own service and did not also pass its click to
    // the background.
    EXPECT_EQ(*computed, 1);
}

// The services are taken away before the window is created, so the links must come up disabled.
// The last click then has to pass without a service to call.
TEST_F(DiurnalWindowTest, LinksWithoutTheirServiceAreGreyed)
{
    WithoutService(QStringLiteral("InputD1.Label2_Click"));
    WithoutService(QStringLiteral("ComputeCharts"));
    InputD1* d = Diurnal();
    EXPECT_FALSE(d->Label2->isEnabled());
    // Whether the zone list window is registered depends on what is linked in, so its link is
    // checked only when the window is absent.
    if (!platform::IsWindowRegistered(QStringLiteral("TimeZone"))) {
        EXPECT_FALSE(d->Label1->isEnabled());
    }
    // Without a chart calculation the background click has nothing to press.
    QTest::mouseClick(d, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
}

// Where each control sits, in twips of its parent's client area.
struct Placement {
    const char* name;
    // The option buttons use width 0, and ExpectPlacements then skips the size check for them.
    int left, top, width, height;   // width 0: only the position is given
};

// Controls in a frame are measured from that frame, which is why optAM, optEast and optNorth share
// 120, 240. At 15 twips per pixel a left of 960 is pixel 64, and at 12 it is pixel 80.
const Placement kNatalPlacements[] = {
    {"lblName", 120, 180, 615, 255},         {"txtName", 960, 120, 2410, 360},
    {"lblMonth", 120, 780, 1335, 255},       {"txtMonth", 1680, 720, 612, 360},
    {"lblDay", 120, 1140, 1335, 255},        {"txtDay", 1680, 1080, 612, 360},
    {"lblYear", 120, 1500, 1335, 255},       {"txtYear", 1680, 1440, 612, 360},
    {"lblBirthHour", 120, 1980, 1335, 255},  {"txtBirthHour", 1680, 1920, 612, 360},
    {"lblBirthMinute", 120, 2460, 1335, 255}, {"txtBirthMinute", 1680, 2400, 612, 360},
    {"Frame1", 2520, 1920, 855, 735},        {"optAM", 120, 240, 0, 0},
    {"optPM", 120, 480, 0, 0},               {"lblBirthTZ", 120, 3030, 1335, 255},
    {"txtTZ", 1680, 3000, 615, 285},         {"Label1", 2520, 3000, 855, 255},
    {"Label2", 2520, 1080, 855, 255},        {"lblLongDeg", 120, 3540, 1335, 255},
    {"txtLongDeg", 1680, 3480, 612, 360},    {"lblLongMin", 120, 3900, 1335, 255},
    {"txtLongMin", 1680, 3840, 612, 360},    {"Frame2", 2520, 3480, 852, 735},
    {"optEast", 120, 240, 0, 0},             {"optWest", 120, 480, 0, 0},
    {"lblLatDeg", 120, 4500, 1335, 255},     {"txtLatDeg", 1680, 4440, 612, 360},
    {"lblLatMin", 120, 4860, 1335, 255},     {"txtLatMin", 1680, 4800, 612, 360},
    {"Frame3", 2520, 4440, 852, 735},        {"optNorth", 120, 240, 0, 0},
    {"optSouth", 120, 480, 0, 0},            {"cmdSave", 240, 5400, 1455, 375},
    {"cmdNow", 240, 5880, 1455, 375},        {"cmdOK", 1920, 5400, 1335, 855},
    {"lblEmail", 120, 6420, 615, 255},       {"txtEmail", 840, 6360, 2535, 360},
};

// Names such as Frame1 and Label1 occur in both tables with different places. That works because
// the lookup searches only the window it is given.
const Placement kDiurnalPlacements[] = {
    {"lblDiurnalMonth", 120, 180, 1335, 255},    {"txtDiurnalMonth", 1560, 120, 735, 360},
    {"lblDiurnalDay", 120, 540, 1335, 255},      {"txtDiurnalDay", 1560, 480, 735, 360},
    {"lblDiurnalYear", 120, 900, 1335, 255},     {"txtDiurnalYear", 1560, 840, 735, 360},
    {"lblDiurnalHour", 120, 1380, 1335, 255},    {"txtDiurnalHour", 1560, 1320, 732, 360},
    {"lblDiurnalMinute", 120, 1740, 1335, 255},  {"txtDiurnalMinute", 1560, 1680, 732, 360},
    {"Frame1", 2400, 1320, 855, 735},            {"optDiurnalAM", 120, 240, 0, 0},
    {"optDiurnalPM", 120, 480, 0, 0},            {"lblDiurnalTZ", 120, 2310, 1335, 255},
    {"txtDiurnalTZ", 1560, 2280, 735, 285},      {"Label1", 2400, 2280, 855, 255},
    {"Label2", 2400, 480, 855, 255},             {"lblDiurnalLongDeg", 120, 2820, 1335, 255},
    {"txtDiurnalLongDeg", 1560, 2760, 735, 360}, {"lblDiurnalLongMin", 120, 3180, 1335, 255},
    {"txtDiurnalLongMin", 1560, 3120, 735, 360}, {"Frame2", 2400, 2760, 855, 735},
    {"optDiurnalEast", 120, 240, 0, 0},          {"optDiurnalWest", 120, 480, 0, 0},
    {"lblDiurnalLatDeg", 120, 3780, 1335, 255},  {"txtDiurnalLatDeg", 1560, 3720, 735, 360},
    {"lblDiurnalLatMin", 120, 4140, 1335, 255},  {"txtDiurnalLatMin", 1560, 4080, 735, 360},
    {"Frame3", 2400, 3720, 855, 735},            {"optDiurnalNorth", 120, 240, 0, 0},
    {"optDiurnalSouth", 120, 480, 0, 0},         {"chkNatOrNow", 120, 4770, 1815, 240},
    {"chk2ndPerson", 120, 5100, 1815, 380},      {"lblDiurnalEmail", 120, 6420, 615, 255},
    {"txtDiurnalEmail", 840, 6360, 2415, 360},
};

// N is deduced from the table, so rows can be added without keeping a count. ASSERT_NE returns
// from the function it stands in, so the helper has to return void, and a missing control ends the
// check of its own table only.
template <size_t N>
void ExpectPlacements(QWidget* window, const Placement (&table)[N])
{
    for (const Placement& p : table) {
        auto* c = window->findChild<QWidget*>(QLatin1String(p.name));
        ASSERT_NE(c, nullptr) << p.name;
        const QRect expected = platform::TwipsRect(p.left, p.top, p.width, p.height);
        // pos() is relative to the parent widget, which matches the way the tables are measured.
        EXPECT_EQ(c->pos(), expected.topLeft()) << p.name;
        if (p.width) {
            EXPECT_EQ(c->size(), expected.size()) << p.name;
        }
    }
}

// Both windows are built anew at two scales, because positions that are right at 15 twips per
// pixel could still be fixed pixel numbers.
TEST_F(DiurnalWindowTest, EveryControlSitsWhereItsTwipsSay)
{
    for (int twipsPerPixel : {15, 12}) {
        platform::UnloadAll();
        // Objects passed to deleteLater live until their deferred delete event is handled. Sending
        // those events now gets rid of the old windows before the scale changes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::SetTwipsPerPixel(twipsPerPixel);
        InputD* n = Natal();
        InputD1* d = platform::Form<InputD1>();
        SCOPED_TRACE(twipsPerPixel);
        // At 15 twips per pixel this is a window at 3, 23 with a size of 233 by 453 pixels.
        EXPECT_EQ(n->geometry(), platform::TwipsRect(45, 345, 3495, 6795));
        EXPECT_EQ(d->geometry(), platform::TwipsRect(6135, 345, 3390, 6795));
        EXPECT_EQ(n->windowTitle(), "Natal Input Data");
        EXPECT_EQ(d->windowTitle(), "Diurnal Input Data");
        ExpectPlacements(n, kNatalPlacements);
        ExpectPlacements(d, kDiurnalPlacements);
        EXPECT_TRUE(n->cmdOK->isDefault());
    }
    // The scale outlasts the windows, so the 12 of the last round must not stay set for the tests
    // that follow.
    platform::SetTwipsPerPixel(0);
}

TEST_F(DiurnalWindowTest, CaptionsAndFonts)
{
    InputD* n = Natal();
    InputD1* d = platform::Form<InputD1>();
    // The window is part of each case because both windows have a Label1.
    const struct {
        QWidget* window;
        const char* name;
        const char* caption;
    } cases[] = {
        {n, "lblName", "Name"},          {n, "lblMonth", "Birth Month"},   {n, "lblBirthMinute", "Birth Minute"},
        {n, "lblBirthTZ", "Time Zone"},  {n, "lblLongDeg", "Long Degrees"}, {n, "lblLatMin", "Lat Minutes"},
        {n, "Label1", "TZ Help"},        {n, "Label2", "ACS Atlas"},       {n, "lblEmail", "E-mail"},
        {d, "lblDiurnalMinute", "Diurnal Min."}, {d, "lblDiurnalTZ", "D. Time Zone"},
        {d, "lblDiurnalLongDeg", "D. Long Deg."}, {d, "lblDiurnalLatMin", "D. Lat Min."},
        {d, "Label1", "TZ Help"},        {d, "lblDiurnalEmail", "E-mail"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.window->findChild<QLabel*>(QLatin1String(c.name))->text(), QString::fromUtf8(c.caption))
            << c.name;
    EXPECT_EQ(n->cmdSave->text(), "Save to disk");
    EXPECT_EQ(n->cmdNow->text(), "NOW");
    EXPECT_EQ(n->Frame2->title(), "Ea/We");
    EXPECT_EQ(d->chkNatOrNow->text(), "Use natal data");
    EXPECT_TRUE(n->txtName->font().bold());
    EXPECT_TRUE(n->cmdOK->font().bold());
    EXPECT_FALSE(n->Label1->font().bold());
    EXPECT_DOUBLE_EQ(n->txtTZ->font().pointSizeF(), 8.25);
    // The Active group is named because a link that has no service is disabled, and a disabled
    // widget draws its text from another colour group.
    EXPECT_EQ(n->Label1->palette().color(QPalette::Active, QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(n->Label1->palette().color(QPalette::Window), QColor(192, 192, 192));
}

// The picture is saved for a person, but the pixel checks at the end also guard the hand-drawn
// lines and frames, which no widget property would reveal.
TEST_F(DiurnalWindowTest, ScreenshotOfTheWindowsSideBySide)
{
    // The shipped files, so that a names list built into the program shows
    // its names.
    testing_support::TempProgramFolder shipped;
    core::Config().Clock24 = 1;
    auto& opt = core::Config().OptionValue;
    opt[18] = 5, opt[19] = 74, opt[20] = 0, opt[21] = 0, opt[22] = 40, opt[23] = 43, opt[24] = 0;
    InputD* n = Natal();
    InputD1* d = platform::Form<InputD1>();
    n->txtEmail->setText(QStringLiteral("someone@example.org"));
    QList<QWidget*> windows{n};
    // The names list is added only if it is already loaded at this point, so the picture has two
    // or three windows.
    if (platform::IsLoaded(QStringLiteral("Names")))
        windows << platform::LoadedWindow(QStringLiteral("Names"));
    windows << d;
    int width = 0, height = 0;
    for (QWidget* w : windows) {
        w->show();
        // Each window takes its own width plus a gap of 4 pixels, and the drawing loop advances by
        // the same amount. The two sums must agree or the last window is cut off.
        width += w->width() + 4;
        height = std::max(height, w->height());
    }
    QApplication::processEvents();
    QImage picture(width, height, QImage::Format_RGB32);
    // A new QImage has undefined contents, so the gaps and the space under shorter windows need a
    // fill.
    picture.fill(QColor(64, 64, 64));
    QPainter p(&picture);
    int x = 0;
    for (QWidget* w : windows) {
        p.drawPixmap(x, 0, w->grab());
        x += w->width() + 4;
    }
    // The painter has to finish before the image is saved.
    p.end();
    const QString file = testing_support::TestOutputDir() + QStringLiteral("/input_windows.png");
    ASSERT_TRUE(picture.save(file));
    // The white separator lines are drawn on the natal window's background.
    const QImage natal = n->grab().toImage();
    // At 15 twips per pixel, 600 is row 40, and column 5 lies left of the labels, which begin at
    // 120 twips or pixel 8. Nothing but the line itself can colour this point.
    EXPECT_EQ(natal.pixelColor(5, platform::TwipsToPixels(600)), QColor(Qt::white));
    EXPECT_EQ(natal.pixelColor(5, platform::TwipsToPixels(5280)), QColor(Qt::white));
    // The sunken frame: grey just left of a label, white just right of it.
    const QRect lbl = n->lblMonth->geometry();
    // QRect::right() is the last column inside the rectangle, so right() + 1 and left() - 1 are
    // the first pixels outside the label, where the frame is drawn.
    EXPECT_EQ(natal.pixelColor(lbl.left() - 1, lbl.center().y()), QColor(128, 128, 128));
    EXPECT_EQ(natal.pixelColor(lbl.right() + 1, lbl.center().y()), QColor(Qt::white));
    EXPECT_EQ(natal.pixelColor(lbl.center().x(), lbl.top() - 1), QColor(128, 128, 128));
    EXPECT_EQ(natal.pixelColor(lbl.center().x(), lbl.bottom() + 1), QColor(Qt::white));
    // The grey top edge and the white right edge meet at this corner, and grey has to win.
    EXPECT_EQ(natal.pixelColor(lbl.right() + 1, lbl.top() - 1), QColor(128, 128, 128));
}

} // namespace
