// The natal input window driven as a user drives it.
#include "core/InputSnapshot.h"
#include "pages/PageState.h"
#include "platform/Twips.h"
#include "tests/core/windows/InputWindowsFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

namespace {

using platform::MsgIcon;

// Adds typing to the shared fixture. Real key events pass through the key filters and change the
// text one character at a time, which setText does not do.
class NatalWindowTest : public InputWindowsTest {
protected:
    // Replaces the box's text by typing, as a user does after the focus
    // selected it.
    static void Type(QLineEdit* box, const QString& keys)
    {
        box->selectAll();
        // toLatin1 gives 0 for a character outside Latin-1, so the helper suits only plain keys
        // such as digits.
        for (QChar c : keys)
            QTest::keyClick(box, c.toLatin1());
    }
};

// The rule runs on each change of the text, whether typed or written by the program, and chooses
// A.M. or P.M. only when it has to take 12 off the hour.
TEST_F(NatalWindowTest, HourBoxTurnsTheTwentyFourHourClockIntoTwelveHours)
{
    InputD* w = Natal();
    platform::MessageCapture capture;

    // A.M. is checked first, so P.M. afterwards is the work of the rule. Typing passes through
    // "1", which stays as it is, and then "15", which becomes "3".
    w->optAM->setChecked(true);
    Type(w->txtBirthHour, QStringLiteral("15"));
    EXPECT_EQ(w->txtBirthHour->text(), "3");
    EXPECT_TRUE(w->optPM->isChecked());

    // 0 is midnight, 12 on the 12-hour clock; A.M./P.M. stay as they were.
    for (bool pm : {false, true}) {
        (pm ? w->optPM : w->optAM)->setChecked(true);
        Type(w->txtBirthHour, QStringLiteral("0"));
        EXPECT_EQ(w->txtBirthHour->text(), "12");
        EXPECT_EQ(w->optPM->isChecked(), pm);
    }

    // Written by the program, the rule runs on its own replacement too.
    const struct {
        // 25 becomes 13, and writing 13 sets off the rule again, which gives 1. 24 becomes 12 and
        // stops there, because 12 is not above 12.
        const char* written;
        const char* shown;
    } cases[] = {{"13", "1"}, {"23", "11"}, {"24", "12"}, {"25", "1"}, {"12", "12"}, {"7", "7"}};
    for (const auto& c : cases) {
        w->optAM->setChecked(true);
        w->txtBirthHour->setText(QString::fromLatin1(c.written));
        EXPECT_EQ(w->txtBirthHour->text(), QString::fromLatin1(c.shown)) << c.written;
        // Hours above 12 must switch to P.M.; 12 and 7 leave the A.M. that was set just before.
        EXPECT_EQ(w->optPM->isChecked(), QByteArray(c.written).toInt() > 12) << c.written;
    }
    EXPECT_TRUE(capture.messages.empty());
}

// The warning belongs to the moment the box becomes empty, not to each deletion, and the box is
// then left empty without a substitute value.
TEST_F(NatalWindowTest, ClearingTheHourBoxWarnsOnce)
{
    InputD* w = Natal();
    w->txtBirthHour->setText(QStringLiteral("15"));   // "3" now
    // The capture starts after the box has been filled, so it counts only what the deletion
    // causes.
    platform::MessageCapture capture;
    w->txtBirthHour->setFocus();
    w->txtBirthHour->selectAll();
    QTest::keyClick(w->txtBirthHour, Qt::Key_Backspace);
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].text, "Please fill in a value for birth hour.");
    EXPECT_EQ(capture.messages[0].title, "Warning!");
    EXPECT_EQ(capture.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(w->txtBirthHour->text(), "");

    // A two-digit hour cleared key by key warns only when it becomes empty.
    capture.clear();
    w->txtBirthHour->setText(QStringLiteral("11"));
    // end(false) puts the cursor behind the text without selecting it, so one Backspace removes
    // one digit: "11" becomes "1" without a message, and the next one empties the box.
    w->txtBirthHour->end(false);
    QTest::keyClick(w->txtBirthHour, Qt::Key_Backspace);
    EXPECT_TRUE(capture.messages.empty());
    QTest::keyClick(w->txtBirthHour, Qt::Key_Backspace);
    EXPECT_EQ(capture.messages.size(), 1u);
}

TEST_F(NatalWindowTest, HourTextThatIsNoNumberIsSelectedAfterAWarning)
{
    InputD* w = Natal();
    platform::MessageCapture capture;
    // The key filter would stop the x, so the text is written directly to reach the branch for
    // text that is no number.
    w->txtBirthHour->setText(QStringLiteral("x7"));
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].text, "You are typing too fast. Please slow down.");
    EXPECT_EQ(capture.messages[0].title, "Warning!");
    // The bad text stays but is selected, so the next key typed replaces it.
    EXPECT_EQ(w->txtBirthHour->selectedText(), "x7");
}

// The four times cover the edges of the clock: 0:30 is 12 A.M., 12:00 is 12 P.M., 11:59 is still
// A.M., and 14:05 shows the minute as "5".
TEST_F(NatalWindowTest, NowFillsTheCurrentMomentOnTheTwelveHourClock)
{
    const struct {
        int hour, minute;
        const char* hourText;
        const char* minuteText;
        bool pm;
    } cases[] = {
        {14, 5, "2", "5", true},
        {0, 30, "12", "30", false},
        {12, 0, "12", "0", true},
        {11, 59, "11", "59", false},
    };
    InputD* w = Natal();
    for (const auto& c : cases) {
        SetTime(2009, 7, 3, c.hour, c.minute);
        // Loading already writes "Now" into the name, so another name is needed to show that the
        // button writes it.
        w->txtName->setText(QStringLiteral("Someone"));
        // The checked button of an exclusive pair cannot be unchecked by itself, so of these two
        // calls the one that passes true does the switching.
        w->optPM->setChecked(!c.pm);   // the opposite of what NOW must leave
        w->optAM->setChecked(c.pm);
        QTest::mouseClick(w->cmdNow, Qt::LeftButton);
        EXPECT_EQ(w->txtName->text(), "Now");
        EXPECT_EQ(w->txtMonth->text(), "7");
        EXPECT_EQ(w->txtDay->text(), "3");
        EXPECT_EQ(w->txtYear->text(), "2009");
        EXPECT_EQ(w->txtBirthHour->text(), QString::fromLatin1(c.hourText)) << c.hour;
        EXPECT_EQ(w->txtBirthMinute->text(), QString::fromLatin1(c.minuteText)) << c.hour;
        EXPECT_EQ(w->optPM->isChecked(), c.pm) << c.hour;
        EXPECT_EQ(w->optAM->isChecked(), !c.pm) << c.hour;
    }
}

// The options are set before Natal() loads the window, since loading copies them into the boxes.
TEST_F(NatalWindowTest, LoadFillsTheMomentAndTheHomePlaceFromTheOptions)
{
    auto& opt = core::Config().OptionValue;
    // The zone is already negative and the direction is East, so it must stay -1 and not be turned
    // twice.
    opt[18] = -1, opt[19] = 13, opt[20] = 24, opt[21] = 1, opt[22] = 52, opt[23] = 31, opt[24] = 0;
    InputD* w = Natal();
    EXPECT_EQ(w->txtName->text(), "Now");
    // The hour 2 with P.M. comes from the fixture's clock, which stands in the hour of 14.
    EXPECT_EQ(w->txtBirthHour->text(), "2");
    EXPECT_TRUE(w->optPM->isChecked());
    EXPECT_EQ(w->txtTZ->text(), "-1");
    EXPECT_EQ(w->txtLongDeg->text(), "13");
    EXPECT_EQ(w->txtLongMin->text(), "24");
    EXPECT_TRUE(w->optEast->isChecked());
    EXPECT_EQ(w->txtLatDeg->text(), "52");
    EXPECT_EQ(w->txtLatMin->text(), "31");
    EXPECT_TRUE(w->optNorth->isChecked());
}

// Loading and the NOW button have to give the same zone text. The window is created anew for each
// case, and NOW is then run from both directions.
TEST_F(NatalWindowTest, HomeZoneEndsTheSameAtLoadAndAtEveryNow)
{
    // East zones end negative (also when given positive), west ones as given,
    // whatever the direction buttons showed before.
    const struct {
        // East with 1 ends as "-1", while West with -1 keeps its minus. The sign rule of the
        // direction buttons alone would turn that last one into "1", so the zone has to be settled
        // after the direction.
        float zone;
        float east;
        const char* expected;
    } cases[] = {{1, 1, "-1"}, {-1, 1, "-1"}, {5, 0, "5"}, {-1, 0, "-1"}, {5.5f, 0, "5.5"}, {-9.5f, 1, "-9.5"}};
    for (const auto& c : cases) {
        core::Config().OptionValue[18] = c.zone;
        core::Config().OptionValue[21] = c.east;
        core::Config().OptionValue[24] = 1;
        // The window must really be gone, or Natal() could not show what loading does with the new
        // options. The deferred delete events are sent by hand because no event loop runs between
        // the cases.
        platform::UnloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InputD* w = Natal();
        EXPECT_EQ(w->txtTZ->text(), QString::fromLatin1(c.expected)) << "load " << c.zone;
        EXPECT_EQ(w->optEast->isChecked(), c.east != 0);
        EXPECT_TRUE(w->optSouth->isChecked());
        // Starting once from West and once from East shows that the result does not depend on
        // whether setting the direction changes a button.
        for (bool eastBefore : {false, true}) {
            (eastBefore ? w->optEast : w->optWest)->setChecked(true);
            w->cmdNow_Click();
            EXPECT_EQ(w->txtTZ->text(), QString::fromLatin1(c.expected)) << "NOW " << c.zone << eastBefore;
            EXPECT_EQ(w->optEast->isChecked(), c.east != 0);
        }
    }
}

// A German locale writes 5.5 as "5,5". The boxes must keep the point, whether the number comes
// from the options or from the zone-sign rule.
TEST_F(NatalWindowTest, NumbersAreWrittenWithADecimalPointInAnyLocale)
{
    // A default constructed QLocale copies the current default. That default is shared by the
    // whole process, so it is put back once the boxes have been checked.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    core::Config().OptionValue[18] = 5.5f;
    // As a float, 0.1 widens to about 0.100000001 in double precision, so the text must be rounded
    // to show "0.1".
    core::Config().OptionValue[19] = 0.1f;
    InputD* w = Natal();
    EXPECT_EQ(w->txtTZ->text(), "5.5");
    EXPECT_EQ(w->txtLongDeg->text(), "0.1");
    w->optEast->setChecked(true);   // the zone-sign rule writes too
    EXPECT_EQ(w->txtTZ->text(), "-5.5");
    QLocale::setDefault(saved);

    EXPECT_EQ(core::BoxNumberText(-0.0), "0");
    // A tiny negative number rounds to zero and must lose its sign as well, so that no box ever
    // shows "-0".
    EXPECT_EQ(core::BoxNumberText(-0.0000001), "0");
    EXPECT_EQ(core::BoxNumberText(12), "12");
    EXPECT_EQ(core::BoxNumberText(-3.75), "-3.75");
}

// East makes a zone negative and West makes it positive, whatever sign it had before. Text that is
// no number, including the empty text and a lone minus, is left untouched.
TEST_F(NatalWindowTest, ZoneSignFollowsEastAndWest)
{
    InputD* w = Natal();
    const struct {
        const char* zone;
        bool east;
        const char* expected;
    } cases[] = {
        {"5", true, "-5"},   {"-5", false, "5"},  {"-5", true, "-5"}, {"5", false, "5"},
        {"3.5", true, "-3.5"}, {"", true, ""},   {"abc", true, "abc"}, {"-", false, "-"},
    };
    // The other direction is checked before the zone is written, for two reasons: the click then
    // really changes the button, and the preparation cannot alter the zone under test.
    for (const auto& c : cases) {
        (c.east ? w->optWest : w->optEast)->setChecked(true);
        w->txtTZ->setText(QString::fromLatin1(c.zone));
        QTest::mouseClick(c.east ? w->optEast : w->optWest, Qt::LeftButton);
        EXPECT_EQ(w->txtTZ->text(), QString::fromLatin1(c.expected)) << c.zone << c.east;
    }
}

// The filters work on single characters and differ from box to box; they do not judge whether the
// whole text is a sensible number.
TEST_F(NatalWindowTest, KeyFiltersLetThroughOnlyTheirCharacters)
{
    InputD* w = Natal();
    platform::MessageCapture capture;   // emptying the hour box warns
    // The zone refuses 'E', so an exponent cannot be typed although the point and the minus are
    // allowed. Name and e-mail take the characters that the number boxes refuse.
    const struct {
        QLineEdit* box;
        char key;
        bool passes;
    } cases[] = {
        {w->txtMonth, 'a', false},     {w->txtMonth, '7', true},     {w->txtMonth, '-', false},
        {w->txtDay, '.', false},       {w->txtDay, '3', true},       {w->txtBirthHour, '.', false},
        {w->txtBirthHour, '-', false}, {w->txtBirthHour, '9', true}, {w->txtBirthMinute, '-', false},
        {w->txtBirthMinute, '.', true}, {w->txtBirthMinute, '4', true}, {w->txtTZ, '-', true},
        {w->txtTZ, '.', true},         {w->txtTZ, 'E', false},       {w->txtYear, '-', true},
        {w->txtYear, '.', false},      {w->txtLongDeg, '-', false},  {w->txtLongMin, 'x', false},
        {w->txtLatDeg, ' ', false},    {w->txtLatMin, '5', true},    {w->txtName, 'a', true},
        {w->txtName, '-', true},       {w->txtEmail, '@', true},     {w->txtEmail, '.', true},
    };
    for (const auto& c : cases) {
        c.box->setText(QString());
        QTest::keyClick(c.box, c.key);
        EXPECT_EQ(c.box->text(), c.passes ? QString(QLatin1Char(c.key)) : QString())
            << c.box->objectName().toStdString() << " '" << c.key << "'";
    }
    // Backspace always passes.
    w->txtMonth->setText(QStringLiteral("12"));
    // The cursor goes behind the text without a selection, so Backspace takes away just the 2.
    w->txtMonth->end(false);
    QTest::keyClick(w->txtMonth, Qt::Key_Backspace);
    EXPECT_EQ(w->txtMonth->text(), "1");
}

// The arrows follow one chain from hour to minute, zone, longitude, latitude and e-mail. It does
// not wrap at either end, and the name and date boxes are not part of it.
TEST_F(NatalWindowTest, ArrowKeysMoveBetweenTheTimeAndPlaceBoxes)
{
    InputD* w = Natal();
    w->activateWindow();
    // Focus can be observed only in an active window, so the test stops here if the window system
    // does not activate it in time.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, testing_support::kPatientMs));
    const struct {
        QLineEdit* from;
        Qt::Key key;
        QWidget* to;   // the same box: the key does nothing
    } cases[] = {
        {w->txtBirthHour, Qt::Key_Down, w->txtBirthMinute}, {w->txtBirthHour, Qt::Key_Up, w->txtBirthHour},
        {w->txtBirthMinute, Qt::Key_Down, w->txtTZ},        {w->txtBirthMinute, Qt::Key_Up, w->txtBirthHour},
        {w->txtTZ, Qt::Key_Down, w->txtLongDeg},            {w->txtTZ, Qt::Key_Up, w->txtBirthMinute},
        {w->txtLongDeg, Qt::Key_Down, w->txtLongMin},       {w->txtLongDeg, Qt::Key_Up, w->txtTZ},
        {w->txtLongMin, Qt::Key_Down, w->txtLatDeg},        {w->txtLongMin, Qt::Key_Up, w->txtLongDeg},
        {w->txtLatDeg, Qt::Key_Down, w->txtLatMin},         {w->txtLatDeg, Qt::Key_Up, w->txtLongMin},
        {w->txtLatMin, Qt::Key_Down, w->txtEmail},          {w->txtLatMin, Qt::Key_Up, w->txtLatDeg},
        {w->txtEmail, Qt::Key_Down, w->txtEmail},           {w->txtEmail, Qt::Key_Up, w->txtLatMin},
        {w->txtName, Qt::Key_Down, w->txtName},             {w->txtName, Qt::Key_Up, w->txtName},
        {w->txtMonth, Qt::Key_Down, w->txtMonth},           {w->txtMonth, Qt::Key_Up, w->txtMonth},
        {w->txtDay, Qt::Key_Down, w->txtDay},               {w->txtYear, Qt::Key_Up, w->txtYear},
    };
    for (const auto& c : cases) {
        c.from->setFocus();
        // Pending events are handled first, so that work queued by the focus change cannot mix
        // with the arrow key.
        QApplication::processEvents();
        ASSERT_TRUE(c.from->hasFocus());
        QTest::keyClick(c.from, c.key);
        EXPECT_TRUE(c.to->hasFocus()) << c.from->objectName().toStdString() << " key " << c.key << " went to "
                                      << (QApplication::focusWidget()
                                              ? QApplication::focusWidget()->objectName().toStdString()
                                              : std::string("nothing"));
    }
    // The box reached by an arrow has its whole text selected.
    w->txtTZ->setText(QStringLiteral("-10.5"));
    w->txtBirthMinute->setFocus();
    QTest::keyClick(w->txtBirthMinute, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(w->txtTZ->selectedText(), "-10.5");
}

TEST_F(NatalWindowTest, FocusSelectsTheWholeTextOfEveryBox)
{
    InputD* w = Natal();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, testing_support::kPatientMs));
    for (QLineEdit* box : {w->txtName, w->txtMonth, w->txtDay, w->txtYear, w->txtBirthHour, w->txtBirthMinute, w->txtTZ,
                           w->txtLongDeg, w->txtLongMin, w->txtLatDeg, w->txtLatMin, w->txtEmail}) {
        box->setText(QStringLiteral("12"));
        // Any selection left from an earlier focus is removed, so the one checked below has to
        // come from this click.
        box->deselect();
        // A click gives the focus; the text is selected after the click.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(3, box->height() / 2));
        // A mouse click places the cursor and drops a selection made on focus, so the window
        // selects the text later. The events have to run before the result can be seen.
        QApplication::processEvents();
        EXPECT_EQ(box->selectedText(), "12") << box->objectName().toStdString();
    }
}

// OK clears the two line buffers, closes the zone list and the tip window, and asks for the charts
// once.
TEST_F(NatalWindowTest, OkEmptiesTheBuffersClosesTheListsAndRequestsTheCharts)
{
    int* computed = CountingService(QStringLiteral("ComputeCharts"));
    InputD* w = Natal();
    w->UpdateAvailability();
    ASSERT_TRUE(w->cmdOK->isEnabled());
    // Both windows have to be loaded first; otherwise the checks that they are gone would pass
    // without OK doing anything.
    LoadedStandIn(QStringLiteral("TimeZone"));
    LoadedStandIn(QStringLiteral("frmTip"));
    pages::Page().DataLines << QStringLiteral("old line");
    // The count is kept beside the list and is set by hand here, so both have to be filled to
    // imitate a page left by an earlier calculation.
    pages::Page().DataLineCount = 1;
    pages::Page().PageLines << QStringLiteral("old line");
    pages::Page().PageLineCount = 1;

    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    EXPECT_EQ(*computed, 1);
    EXPECT_FALSE(platform::IsLoaded(QStringLiteral("TimeZone")));
    EXPECT_FALSE(platform::IsLoaded(QStringLiteral("frmTip")));
    EXPECT_EQ(pages::Page().DataLineCount, 0);
    EXPECT_EQ(pages::Page().PageLineCount, 0);

    // Enter in a box presses the default button.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, testing_support::kPatientMs));
    w->txtLatMin->setFocus();
    QTest::keyClick(w->txtLatMin, Qt::Key_Return);
    // The count goes from 1 to 2: Return in a box must press OK exactly once more.
    EXPECT_EQ(*computed, 2);
}

// A QDialog hides itself on Escape by default. These input windows must stay, whether the key
// reaches a box or the window itself.
TEST_F(NatalWindowTest, EscapeLeavesTheWindowsShown)
{
    InputD* w = Natal();
    InputD1* d = platform::Form<InputD1>();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, testing_support::kPatientMs));
    w->txtName->setFocus();
    QTest::keyClick(w->txtName, Qt::Key_Escape);
    QTest::keyClick(w, Qt::Key_Escape);
    d->txtDiurnalDay->setFocus();
    QTest::keyClick(d->txtDiurnalDay, Qt::Key_Escape);
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(d->isVisible());
}

// Availability is looked up when a window is shown, not only when it is created, so a service
// registered later becomes usable after hiding and showing the window.
TEST_F(NatalWindowTest, ButtonsAndLinksWithoutTheirServiceAreGreyedAndDoNothing)
{
    // The services are removed before the window exists, so the disabled state is the one it comes
    // up with.
    for (const char* s : {"ComputeCharts", "InputD.cmdSave_Click", "InputD.Label2_Click"})
        WithoutService(QLatin1String(s));
    InputD* w = Natal();
    EXPECT_FALSE(w->cmdOK->isEnabled());
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_FALSE(w->Label2->isEnabled());
    if (!platform::IsWindowRegistered(QStringLiteral("TimeZone"))) {
        EXPECT_FALSE(w->Label1->isEnabled());
    }
    QTest::mouseClick(w->Label2, Qt::LeftButton);   // nothing to call, nothing breaks

    int* saved = CountingService(QStringLiteral("InputD.cmdSave_Click"));
    int* atlas = CountingService(QStringLiteral("InputD.Label2_Click"));
    w->hide();
    w->show();   // showing again looks at what is available now
    // A disabled button or label ignores clicks, so the counts below would say nothing unless both
    // were enabled.
    ASSERT_TRUE(w->cmdSave->isEnabled());
    ASSERT_TRUE(w->Label2->isEnabled());
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    QTest::mouseClick(w->Label2, Qt::LeftButton);
    EXPECT_EQ(*saved, 1);
    EXPECT_EQ(*atlas, 1);
}

// Unlike the diurnal window, the natal background does not stand for OK. It reacts to the right
// button only, by handing the focus to the main window.
TEST_F(NatalWindowTest, ClicksOnLabelsFramesAndTheBackground)
{
    int* computed = CountingService(QStringLiteral("ComputeCharts"));
    int* atlas = CountingService(QStringLiteral("InputD.Label2_Click"));
    InputD* w = Natal();
    w->UpdateAvailability();

    // Ordinary labels and frames keep their clicks; the natal background
    // does nothing on a left click.
    for (QWidget* target : std::initializer_list<QWidget*>{w->lblName, w->lblBirthTZ, w->Frame1, w->lblEmail}) {
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QTest::mouseClick(target, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    }
    const QPoint background(2, 2);
    // This makes sure that the point is bare window, so that the clicks on it test the background
    // and not some child.
    ASSERT_EQ(w->childAt(background), nullptr);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, background);
    EXPECT_EQ(*computed, 0);
    EXPECT_EQ(*atlas, 0);

    // The link label acts on a left click only.
    QTest::mouseClick(w->Label2, Qt::RightButton);
    EXPECT_EQ(*atlas, 0);
    QTest::mouseClick(w->Label2, Qt::LeftButton);
    EXPECT_EQ(*atlas, 1);

    // A right click on the background gives the focus to the main window.
    QMainWindow* main = StandInMainWindow();
    main->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, testing_support::kPatientMs));
    // The label is tried before the background. Once the main window had become active, a label
    // that passed its right click on could no longer be noticed.
    QTest::mouseClick(w->lblName, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), w) << "a label passed the click on";
    QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, background);
    EXPECT_TRUE(QTest::qWaitForWindowActive(main, testing_support::kPatientMs));
}

// The list is placed against the other window: opened from the natal one it lines up with the
// right edge of the diurnal window, and opened from the diurnal one with the left edge of the
// natal window.
TEST_F(NatalWindowTest, TzHelpOpensTheZoneListAtTheDiurnalWindowsRightEdge)
{
    if (!platform::IsWindowRegistered(QStringLiteral("TimeZone"))) {
        // A plain widget stands in only if no zone list is registered. The function returns the
        // loaded window if there is one and otherwise makes one and adopts it under the name, so
        // repeated requests do not create a second.
        platform::RegisterWindow(QStringLiteral("TimeZone"), [] {
            QWidget* w = platform::LoadedWindow(QStringLiteral("TimeZone"));
            if (!w) {
                w = new QWidget;
                w->resize(150, 300);
                platform::AdoptWindow(QStringLiteral("TimeZone"), w);
            }
            return w;
        });
    }
    InputD* w = Natal();
    InputD1* d = platform::Form<InputD1>();
    w->UpdateAvailability();
    ASSERT_TRUE(w->Label1->isEnabled());
    // The target is preset to the diurnal value, -1, so the 0 checked below must have been written
    // by the natal link.
    core::State().ZoneTargetForm = -1;
    QTest::mouseClick(w->Label1, Qt::LeftButton);
    QWidget* list = platform::LoadedWindow(QStringLiteral("TimeZone"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(core::State().ZoneTargetForm, 0);
    // frameGeometry includes the window frame, so it is the outer edges that have to meet.
    EXPECT_EQ(list->frameGeometry().right(), d->frameGeometry().right());

    platform::Unload(QStringLiteral("TimeZone"));
    // The first list has to be destroyed completely, so that the second click opens and places a
    // new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    d->UpdateAvailability();
    QTest::mouseClick(d->Label1, Qt::LeftButton);
    list = platform::LoadedWindow(QStringLiteral("TimeZone"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(core::State().ZoneTargetForm, -1);
    EXPECT_EQ(list->frameGeometry().left(), w->frameGeometry().left());
}

// The snapshot has to reflect the controls as they stand, including values written by the program
// and never typed.
TEST_F(NatalWindowTest, SnapshotReadsWhatIsInTheControls)
{
    InputD* w = Natal();
    InputD1* d = platform::Form<InputD1>();
    w->txtName->setText(QStringLiteral("Ann"));
    w->SetPlace(QStringLiteral("-1"), QStringLiteral("13"), QStringLiteral("24"), true, QStringLiteral("52"),
                QStringLiteral("31"), true);
    w->txtEmail->setText(QStringLiteral("ann@example.org"));
    d->chk2ndPerson->setChecked(true);
    // A single & in a check box caption marks a shortcut key, so the window doubles it for
    // display. The snapshot must give the name back undoubled: "Bob & Co", not "Bob && Co".
    d->SetSecondPersonName(QStringLiteral("Bob & Co"));
    d->txtDiurnalYear->setText(QStringLiteral("2010"));

    // It is taken after the last change to the controls, so all the edits above must appear in it.
    const core::InputSnapshot s = core::TakeInputSnapshot();
    EXPECT_EQ(s.natal.txtName, "Ann");
    EXPECT_EQ(s.natal.txtTZ, "-1");
    EXPECT_EQ(s.natal.txtLongDeg, "13");
    EXPECT_EQ(s.natal.txtLatMin, "31");
    EXPECT_TRUE(s.natal.optEast);
    EXPECT_FALSE(s.natal.optWest);
    EXPECT_TRUE(s.natal.optSouth);
    EXPECT_TRUE(s.natal.optPM);
    // The time was never set here: 2 and P.M. are what loading wrote from the fixture's clock.
    EXPECT_EQ(s.natal.txtBirthHour, "2");
    EXPECT_EQ(s.natal.txtEmail, "ann@example.org");
    EXPECT_EQ(s.diurnal.txtDiurnalYear, "2010");
    EXPECT_TRUE(s.diurnal.chk2ndPerson);
    EXPECT_TRUE(s.diurnal.chkNatOrNow);
    EXPECT_EQ(s.diurnal.chk2ndPersonCaption, "Bob & Co");
    EXPECT_EQ(d->chk2ndPerson->text(), "Bob && Co");
}

TEST_F(NatalWindowTest, SetPlaceKeepsTheZoneItIsGiven)
{
    InputD* w = Natal();
    // Starting from East makes SetPlace change the direction. If the sign rule ran on the new zone
    // afterwards, -1 with West would end as "1".
    w->optEast->setChecked(true);
    // A place west of Greenwich on a zone east of it.
    w->SetPlace(QStringLiteral("-1"), QStringLiteral("3"), QStringLiteral("41"), false, QStringLiteral("40"),
                QStringLiteral("25"), false);
    EXPECT_EQ(w->txtTZ->text(), "-1");
    EXPECT_TRUE(w->optWest->isChecked());
    EXPECT_TRUE(w->optNorth->isChecked());
}

// The function needs no window. It turns only the first comma into a point, so "1,2,3" gives
// "1.2,3", and text without a comma, including empty text, comes back unchanged.
TEST_F(NatalWindowTest, FixDecimalCommaReplacesTheFirstComma)
{
    EXPECT_EQ(InputD::FixDecimalComma(QStringLiteral("10,43")), "10.43");
    EXPECT_EQ(InputD::FixDecimalComma(QStringLiteral("-074,05")), "-074.05");
    EXPECT_EQ(InputD::FixDecimalComma(QStringLiteral("1,2,3")), "1.2,3");
    EXPECT_EQ(InputD::FixDecimalComma(QStringLiteral("5.5")), "5.5");
    EXPECT_EQ(InputD::FixDecimalComma(QString()), "");
}

} // namespace
