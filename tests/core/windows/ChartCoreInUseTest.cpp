// The chart core as a user meets it: start-up with a damaged names file,
// message boxes whose windows go away, large hours, saving without a
// names file, window placements under a window manager.
#include "core/windows/LongListSupport.h"
#include "common/KestruneTestSupport.h"

#include "core/CoreState.h"
#include "platform/Clock.h"
#include "platform/WindowPlacement.h"
#include "core/windows/Names.h"
#include "core/windows/SelectFIle.h"
#include "core/Config.h"
#include "app/Registration.h"
#include "core/windows/Title.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <QTimer>
#include <gtest/gtest.h>

using kestrune_test::MainWindowRun;

namespace {

// Answers every real message box that opens, as a user pressing its
// default button would, and remembers what each said.
class BoxAnswerer {
public:
    // The poll keeps firing inside the event loop of an open box. This is how an answer can arrive
    // while the call that showed the box has not returned yet.
    BoxAnswerer()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                // A box stays visible for about 300 ms after it is found, so the 20 ms poll meets
                // it many times over. The check against answered_ keeps it to one entry in texts
                // and one accept().
                if (!box || !box->isVisible() || answered_.contains(box))
                    continue;
                answered_ << box;
                texts << box->text();
                // A box without a parent is recorded as an empty string instead of being left out,
                // so that parents[i] always belongs to texts[i].
                parents << (box->parentWidget() ? box->parentWidget()->objectName() : QString());
                // The user reads the box for a while: the program's
                // pending work runs meanwhile.
                QPointer<QMessageBox> guard(box);
                QTimer::singleShot(300, [guard] {
                    // The box can be destroyed before the 300 ms are over. The QPointer is null by
                    // then, so nothing is called on a dead box.
                    if (guard)
                        guard->accept();
                });
            }
        });
        timer_.start();
    }
    QStringList texts;
    QStringList parents;

private:
    QTimer timer_;
    // A QPointer turns null when its box is destroyed. A later box that happens to get the same
    // address is therefore not taken for one already answered.
    QList<QPointer<QMessageBox>> answered_;
};

// Runs its work from inside the delivery of an event, as a click from the
// window system arrives.
class WindowSystemEvent : public QObject {
public:
    // All the work is done by the time the constructor returns, because sendEvent() delivers at
    // once and does not queue. The event may live on the stack for the same reason. The virtual
    // call reaches the override below, since this is the class being constructed.
    explicit WindowSystemEvent(std::function<void()> work) : work_(std::move(work))
    {
        QEvent e(QEvent::User);
        QCoreApplication::sendEvent(this, &e);
    }

protected:
    // Only the User event sent by the constructor runs the work. Other events take QObject's
    // ordinary way.
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        work_();
        return true;
    }

private:
    std::function<void()> work_;
};

} // namespace

// Adds a record with too few fields behind the shipped ones and goes through the real start-up. It
// expects one error box without a parent, the shipped records in the list, and the windows on the
// screen.
TEST(StartUpWithADamagedNamesFile, ShowsTheErrorListsTheRecordsBeforeItAndStarts)
{
    // Each turn has its own MainWindowRun, so the second and third starts happen in a process that
    // has already been through one.
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        MainWindowRun start;
        // BoxAnswerer finds its boxes among the top-level widgets, so real message boxes have to
        // open here.
        start.boxes.showForReal = true;
        app::RegisterAllWindowsAndServices();
        QByteArray names = start.folder.read(QStringLiteral("NAMES.FIL"));
        ASSERT_FALSE(names.isEmpty());
        // Counted before the damaged record is added, so this is the number of rows the list must
        // still show afterwards.
        const int shipped = static_cast<int>(core::ReadNamesFile(start.folder.file(QStringLiteral("NAMES.FIL"))).records.size());
        // This record stops after six fields, while the whole records written in the tests below
        // have seven and a closing comma. It comes last, so every shipped record stands before the
        // damage.
        start.folder.write(QStringLiteral("NAMES.FIL"), names + "Short Record,12 May 1959,10.43,A,6,75.23\r\n");

        BoxAnswerer answerer;
        // As a window manager does, the splash is the active window when
        // Continue is clicked.
        // Continue is clicked as the window system delivers a click: from
        // inside the delivery of the window system's event.
        QTimer::singleShot(0, [] {
            auto* splash = qobject_cast<TITLE*>(platform::LoadedWindow(QStringLiteral("TITLE")));
            // A failed ASSERT here leaves only the lambda, not the test around it.
            ASSERT_NE(splash, nullptr);
            QApplication::setActiveWindow(splash);
            WindowSystemEvent click([splash] { QTest::mouseClick(splash->cmdOK, Qt::LeftButton); });
        });
        // The splash is shown and answered within this call. The click therefore has to be queued
        // beforehand, and the zero timer fires once start-up runs an event loop.
        start.window = platform::Form<Kestrune>();
        Kestrune* k = start.window;
        kestrune_test::FlushDeletes();
        ASSERT_NE(k, nullptr);
        EXPECT_TRUE(k->isVisible());
        // Exactly one box: the damaged file must be reported, but not once more for each reader or
        // window.
        ASSERT_EQ(answerer.texts.size(), 1) << answerer.texts.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(answerer.texts[0], core::NamesFileErrorText());
        EXPECT_TRUE(answerer.parents[0].isEmpty());   // no window owns a box
        auto* list = platform::Control<core::LongList>(QStringLiteral("Names"), QStringLiteral("NamesOnFile"));
        ASSERT_NE(list, nullptr);
        // The damaged record adds no row, and it does not cost the rows before it either.
        EXPECT_EQ(list->count(), shipped);
        EXPECT_TRUE(platform::Window(QStringLiteral("Names"))->isVisible());
        EXPECT_TRUE(platform::Window(QStringLiteral("InputD"))->isVisible());
    }
}

// An unloaded window can still exist, and still be the active one, until its deferred deletion
// runs. A box that took it for its parent would be destroyed together with it as soon as the box's
// event loop ran that deletion.
TEST(MessageBoxes, AWindowUnloadedWhileTheBoxIsOpenDoesNotTakeTheBoxAlong)
{
    // The names list is unloaded by a double-click just before the chart
    // request may show its messages; the same for any window.
    MainWindowRun run;
    run.boxes.showForReal = true;
    app::RegisterAllWindowsAndServices();
    run.Start();
    // Held by a QPointer, so that the test can see below when the window is really destroyed.
    QPointer<QWidget> names = platform::Window(QStringLiteral("Names"));
    ASSERT_NE(names, nullptr);
    names->show();
    QApplication::setActiveWindow(names);
    ASSERT_EQ(QApplication::activeWindow(), names.data());
    platform::Unload(QStringLiteral("Names"));
    // The window manager's news of the focus leaving comes later.
    QApplication::setActiveWindow(names);
    ASSERT_EQ(QApplication::activeWindow(), names.data());
    // Qt still calls the unloaded window active at this point, so the anchor cannot simply be the
    // active window.
    EXPECT_NE(platform::DialogAnchor(), names.data());

    BoxAnswerer answerer;
    // This call returns only after BoxAnswerer has accepted the box, some 300 ms later. Ok as the
    // result shows that the box lived until it was answered.
    EXPECT_EQ(platform::ShowMessage(QStringLiteral("Read me"), QStringLiteral("Warning!"),
                                    platform::MsgIcon::Information),
              platform::MsgResult::Ok);
    EXPECT_TRUE(names.isNull());   // gone while the box was open
    ASSERT_EQ(answerer.texts, QStringList{QStringLiteral("Read me")});
    EXPECT_TRUE(answerer.parents[0].isEmpty());
}

// Values up to 12 stay as they are, negative ones included, and larger ones lose as many twelves
// as bring them to 12 or below. 24 and 36 therefore give 12 and not 0, 12.5 gives 0.5, and 100000
// gives 4, because 8333 times 12 is 99996.
TEST(HourRule, ReachesTheTwelveHourValueInOneStep)
{
    struct Case {
        double in, out;
    };
    const Case cases[] = {{0, 0},    {1, 1},   {12, 12},   {12.5, 0.5}, {13, 1},          {24, 12},
                          {25, 1},   {36, 12}, {100000, 4}, {99999, 3}, {1e15 + 1, 5}, {-5, -5}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(platform::TwelveHourValue(c.in), c.out) << c.in;
    // Near 1e300 neighbouring doubles lie so far apart that taking 12 away changes nothing, and a
    // loop of subtractions would never end. The exact remainder means little at this size, so only
    // the range is checked.
    const double huge = platform::TwelveHourValue(1e300);
    EXPECT_GT(huge, 0);
    EXPECT_LE(huge, 12);
}

// Takes the twelve-hour rule through the windows: by pasting into both hour boxes, and by choosing
// records whose time field is far too large.
TEST(HourRule, LargeHoursInTheRealWindowsAndFromANamesFile)
{
    MainWindowRun run;
    app::RegisterAllWindowsAndServices();
    // The first record carries hour 99999 and minute 43. The second has an hour of 400 nines,
    // which is beyond the largest double, about 1.8e308. The file is written before Start() so
    // that the names list reads it.
    run.folder.write(QStringLiteral("NAMES.FIL"), "Late Hour,12 May 1959,99999.43,A,6,75.23,39.45,\r\n"
                                                  "Nowhere,12 May 1959," + QByteArray(400, '9')
                                                      + ",A,6,75.23,39.45,\r\n");
    run.Start();

    // Pasted into the natal and the diurnal hour boxes.
    struct Box {
        const char* window;
        const char* box;
        const char* pm;
    };
    // Both windows have to follow the same rule, so they go through the same steps under their own
    // control names.
    for (const Box& b : {Box{"InputD", "txtBirthHour", "optPM"}, Box{"InputD1", "txtDiurnalHour", "optDiurnalPM"}}) {
        SCOPED_TRACE(b.window);
        auto* hour = platform::Control<QLineEdit>(QLatin1String(b.window), QLatin1String(b.box));
        ASSERT_NE(hour, nullptr);
        // Each pasted value is above 12, so each must also switch the box's window to PM: 13.5
        // becomes 1.5, and 24 becomes 12.
        for (auto [pasted, shown] : {std::pair{"100000", "4"}, {"24", "12"}, {"25", "1"}, {"13.5", "1.5"}}) {
            // AM is chosen before every paste, otherwise PM could be left over from the value
            // before. The AM button's name comes from the PM one, as optDiurnalAM from
            // optDiurnalPM.
            platform::Control<QRadioButton>(QLatin1String(b.window),
                                            QString::fromLatin1(b.pm).replace(QLatin1String("PM"), QLatin1String("AM")))
                ->setChecked(true);
            QApplication::clipboard()->setText(QString::fromLatin1(pasted));
            hour->setFocus();
            // With the whole text selected, the paste replaces the old hour instead of adding
            // digits to it.
            hour->selectAll();
            hour->paste();
            EXPECT_EQ(hour->text(), QLatin1String(shown)) << pasted;
            EXPECT_TRUE(platform::Control<QRadioButton>(QLatin1String(b.window), QLatin1String(b.pm))->isChecked());
        }
        // A number too large to be finite counts as an empty box.
        run.boxes.clear();
        hour->setText(QString(400, QLatin1Char('9')));
        EXPECT_EQ(hour->text(), QString());
        ASSERT_EQ(run.boxes.messages.size(), 1u);
        EXPECT_TRUE(run.boxes.messages[0].text.startsWith(QLatin1String("Please fill in a value for"))) 
            << run.boxes.messages[0].text.toStdString();
    }

    // Records whose time field is far beyond the clock.
    auto* names = static_cast<Names*>(platform::Window(QStringLiteral("Names")));
    auto* hour = platform::Control<QLineEdit>(QStringLiteral("InputD"), QStringLiteral("txtBirthHour"));
    // Chooses a record as a click in the list does. The row is looked up by name and must be the
    // only one of that name. It is made current before the handler runs.
    const auto click = [&](const QString& name) {
        const QList<int> rows = long_list::RowsOf(names->NamesOnFile, name);
        ASSERT_EQ(rows.size(), 1);
        names->NamesOnFile->setCurrentRow(rows[0]);
        names->NamesOnFile_Click();
    };
    click(QStringLiteral("Late Hour"));
    // 99999 less 8333 times 12 leaves 3, and the minutes of the record are kept.
    EXPECT_EQ(hour->text(), QStringLiteral("3"));
    EXPECT_EQ(platform::Control<QLineEdit>(QStringLiteral("InputD"), QStringLiteral("txtBirthMinute"))->text(),
              QStringLiteral("43"));
    // The record's own A decides here. An hour above 12 read from a file does not switch to PM as
    // a pasted one does.
    EXPECT_TRUE(platform::Control<QRadioButton>(QStringLiteral("InputD"), QStringLiteral("optAM"))->isChecked());
    run.boxes.clear();
    click(QStringLiteral("Nowhere"));   // 400 digits: a record that cannot be copied
    EXPECT_TRUE(run.boxes.texts().contains(core::NameRecordFormatErrorText()));
    EXPECT_EQ(hour->text(), QStringLiteral("3"));   // left as it was
}

// With no names file in the folder, pressing Select in an empty selector must still save the
// record, into a new NAMES.FIL, and without any message.
TEST(SaveToDiskWithoutANamesFile, SelectWithoutAChoiceCreatesTheDefaultFile)
{
    MainWindowRun run;
    app::RegisterAllWindowsAndServices();
    // Removed before Start(), so that the names list already comes up without a file.
    QFile::remove(run.folder.file(QStringLiteral("NAMES.FIL")));
    run.Start();
    // The list shows the file that is on show: NAMES.FIL, empty for now.
    auto* names = static_cast<Names*>(platform::Window(QStringLiteral("Names")));
    EXPECT_EQ(names->lblNamesOnFile->text(), QStringLiteral("NAMES.FIL"));
    EXPECT_EQ(names->NamesOnFile->count(), 0);

    platform::Control<QLineEdit>(QStringLiteral("InputD"), QStringLiteral("txtName"))->setText(QStringLiteral("Ada"));
    // Select is pressed in the selector, which lists no file.
    bool selectorEmpty = false;
    // Queued before Save is clicked, because the click does not return until the selector has been
    // dealt with. LoadedWindow() finds the selector Save has opened.
    QTimer::singleShot(50, [&] {
        auto* selector = qobject_cast<SelectFIle*>(platform::LoadedWindow(QStringLiteral("SelectFIle")));
        ASSERT_NE(selector, nullptr);
        selectorEmpty = selector->filList->count() == 0;
        QTest::mouseClick(selector->cmdSelect, Qt::LeftButton);
    });
    // Drops whatever start-up has said, so that the check for no messages covers the save alone.
    run.boxes.clear();
    QTest::mouseClick(platform::Control<QPushButton>(QStringLiteral("InputD"), QStringLiteral("cmdSave")),
                      Qt::LeftButton);
    EXPECT_TRUE(selectorEmpty);
    EXPECT_TRUE(run.boxes.messages.empty()) << run.boxes.texts().join(QLatin1Char('|')).toStdString();
    // Read back from the disk, so that the record is proved to be in the file and not just in the
    // list.
    const auto saved = core::ReadNamesFile(run.folder.file(QStringLiteral("NAMES.FIL")));
    ASSERT_TRUE(saved.opened);
    ASSERT_EQ(saved.records.size(), 1u);
    EXPECT_EQ(saved.records[0].name, QStringLiteral("Ada"));
    // The window is asked for again after the save, so the pointer taken before it is not relied
    // on.
    names = static_cast<Names*>(platform::Window(QStringLiteral("Names")));
    EXPECT_EQ(names->NamesOnFile->count(), 1);
}

// A directory under the name of the names file exists but cannot be read as a file. That tells
// this case apart from a missing file, which the test above expects to pass without a message.
TEST(NamesListAtStart, ANamesFileThatCannotBeReadIsToldWithTheReason)
{
    MainWindowRun run;
    app::RegisterAllWindowsAndServices();
    QFile::remove(run.folder.file(QStringLiteral("NAMES.FIL")));
    ASSERT_TRUE(QDir(run.folder.path()).mkdir(QStringLiteral("NAMES.FIL")));
    run.Start();
    auto* names = static_cast<Names*>(platform::Window(QStringLiteral("Names")));
    EXPECT_EQ(names->NamesOnFile->count(), 0);
    // Only messages that name the file are counted. Start-up may say other things, but this one
    // must come exactly once.
    QStringList told;
    for (const QString& text : run.boxes.texts()) {
        if (text.contains(QStringLiteral("NAMES.FIL")))
            told << text;
    }
    ASSERT_EQ(told.size(), 1) << run.boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("could not be read (Is a directory)"))) << told[0].toStdString();
    // The failed read must not have removed or replaced what stands under that name.
    EXPECT_TRUE(QFileInfo(run.folder.file(QStringLiteral("NAMES.FIL"))).isDir());
}

// The path is changed only after start-up, so the one message expected comes from loading the city
// list.
TEST(CityList, AMissingCityFileIsToldNotShownAsAnEmptyList)
{
    MainWindowRun run;
    app::RegisterAllWindowsAndServices();
    run.Start();
    core::Config().CityFilePath = run.folder.file(QStringLiteral("GONE.LL"));
    run.boxes.clear();
    // Asking for the window loads it, and loading reads the city file. The returned pointer is not
    // needed.
    platform::Window(QStringLiteral("Geograph"));
    ASSERT_EQ(run.boxes.messages.size(), 1u);
    EXPECT_EQ(run.boxes.messages[0].title, QStringLiteral("Error!"));
    EXPECT_TRUE(run.boxes.messages[0].text.contains(QStringLiteral("GONE.LL")));
}

TEST(WindowPlacement, ArithmeticThroughAWindowManagersFrame)
{
    // Left 4, right 4, title bar 24, bottom 4.
    const QMargins frame(4, 24, 4, 4);
    const QRect outer(10, 20, 724, 45);
    const QRect client = platform::ClientRectForOuter(outer, frame);
    // The client area starts at 10 + 4 and 20 + 24. Its width is 724 less the two sides of 4, and
    // its height is 45 less 24 and 4.
    EXPECT_EQ(client, QRect(14, 44, 716, 17));
    EXPECT_EQ(platform::OuterRectForClient(client, frame), outer);
    // A client area kept at a minimum makes the outer rectangle larger,
    // and that larger one then goes round unchanged.
    const QRect clamped = platform::ClientRectForOuter(outer, frame, QSize(800, 25));
    // Only the size is raised, from 716 by 17 to the minimum of 800 by 25. The top left corner
    // stays where it was.
    EXPECT_EQ(clamped, QRect(14, 44, 800, 25));
    // The outer rectangle grows to 808 by 53, still at 10, 20. Since it now has room for the
    // minimum, a second pass changes nothing.
    const QRect bigger = platform::OuterRectForClient(clamped, frame);
    EXPECT_EQ(platform::ClientRectForOuter(bigger, frame, QSize(800, 25)), clamped);
    // Twips and back.
    const platform::TwipsPlacement p{0, 0, 675, 10860};
    // At 15 twips to the pixel, 675 and 10860 are exactly 45 and 724 pixels, so no rounding spoils
    // the way back.
    EXPECT_EQ(platform::PixelsToPlacement(platform::PlacementToPixels(p)), p);
}

// A rectangle is moved before it is made smaller. One above the top edge comes down to 0. One
// beyond the right and bottom edges moves to 1024 - 217 = 807 and 768 - 168 = 600. Only the one
// wider than the screen is cut, to 1024, and one that fits stays untouched.
TEST(WindowPlacement, KeepsARectangleOnTheScreen)
{
    const QRect screen(0, 0, 1024, 768);
    EXPECT_EQ(platform::KeepRectOnScreen(QRect(100, -62, 217, 168), screen), QRect(100, 0, 217, 168));
    EXPECT_EQ(platform::KeepRectOnScreen(QRect(900, 700, 217, 168), screen), QRect(807, 600, 217, 168));
    EXPECT_EQ(platform::KeepRectOnScreen(QRect(-50, 10, 2000, 100), screen), QRect(0, 10, 1024, 100));
    EXPECT_EQ(platform::KeepRectOnScreen(QRect(5, 5, 10, 10), screen), QRect(5, 5, 10, 10));
}

// If saving and loading treated the window frame differently, the windows would creep by the
// frame's size at every start. Comparing the files of three rounds byte for byte shows any such
// drift.
TEST(WindowPlacement, StartExitStartLeavesTheSettingsFileAsItWas)
{
    MainWindowRun run;
    app::RegisterAllWindowsAndServices();
    // Fixed margins make the outer and the client rectangle differ, whatever frame the platform
    // running the test has.
    platform::SetWindowFrameForTests(QMargins(4, 24, 4, 4));
    // Exit is connected to the real SaveSettings(), so that the settings file is really written in
    // each round.
    Kestrune::Exit().saveSettings = [](const core::MainWindowPlacement& p) { return core::SaveSettings(p); };
    QList<QByteArray> files;
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        run.Start();
        // The Data window keeps its placement in the settings too.
        platform::Window(QStringLiteral("OutputD1"))->show();
        QApplication::processEvents();
        run.Item(QStringLiteral("mnuFileExit"))->trigger();
        files << run.folder.read(QStringLiteral("Kestrune.INI"));
        ASSERT_FALSE(files.last().isEmpty());
        // The windows are unloaded and their deferred deletions carried out, so that the next
        // round builds new ones from the saved settings.
        platform::UnloadAll();
        kestrune_test::FlushDeletes();
    }
    // The frame is set for the whole process, so it is taken back for the tests that follow.
    platform::SetWindowFrameForTests(std::nullopt);
    EXPECT_EQ(files[1], files[0]);
    EXPECT_EQ(files[2], files[1]);
    EXPECT_TRUE(files[0].contains("DataHeight= 8250\r\n")) << files[0].toStdString();
}

TEST(MainWindow, AfterTheFirstChartEveryMenuHasRoom)
{
    MainWindowRun run;
    app::RegisterAllWindowsAndServices();
    Kestrune* k = run.Start();
    // These menus are made visible by hand, which gives the menu bar its full width without
    // calculating a chart.
    for (const char* m : {"mnuData", "mnuReport", "mnuWheels", "mnuInputData"})
        run.Item(QLatin1String(m))->setVisible(true);
    QApplication::processEvents();
    EXPECT_GE(k->width(), MenuBarWidthNeeded(k->menuBar()));
    // The bar is laid out anew and the pending events are handled first, so that the positions
    // read below are the current ones.
    k->menuBar()->adjustSize();
    QApplication::processEvents();
    for (const char* m : {"mnuHeader", "mnuHelp"}) {
        const QRect r = k->menuBar()->actionGeometry(run.Item(QLatin1String(m)));
        EXPECT_TRUE(k->menuBar()->rect().contains(r)) << m;
    }
    // This is the object name Qt gives to the button that holds menus without room in the bar. It
    // may be missing or hidden, and either means that nothing overflowed.
    auto* overflow = k->menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    EXPECT_TRUE(!overflow || !overflow->isVisible());
    // The picture is kept for looking at; nothing is checked on it.
    QPixmap shot = k->grab();
    shot.save(testing_support::TestOutputDir() + QStringLiteral("/main_window_menus.png"));
}

TEST(AboutBox, OpensOnTheScreen)
{
    MainWindowRun run;
    Kestrune* k = run.Start();
    // In the corner there is no room above or to the left, so a window placed relative to the main
    // one is most easily pushed off the screen here.
    k->move(0, 0);
    run.Item(QStringLiteral("mnuHelpAbout"))->trigger();
    QWidget* about = platform::LoadedWindow(QStringLiteral("About"));
    ASSERT_NE(about, nullptr);
    // The area without task bars is compared with the box's rectangle including its frame, so the
    // title bar has to be on the screen too.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(about->frameGeometry())) << about->frameGeometry().y();
}

TEST(ListAndInputWindows, EscAndTheCloseBoxLeaveThemOnTheScreen)
{
    MainWindowRun run;
    app::RegisterAllWindowsAndServices();
    run.Start();
    for (const char* name : {"InputD", "InputD1", "Names", "Geograph"}) {
        SCOPED_TRACE(name);
        QWidget* w = platform::Window(QLatin1String(name));
        w->show();
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible());
        // close() takes the same way as the close box, through a close event that the window can
        // refuse.
        w->close();
        EXPECT_TRUE(w->isVisible());
    }
    QWidget* zones = platform::Window(QStringLiteral("TimeZone"));
    zones->show();
    QTest::keyClick(zones, Qt::Key_Escape);
    EXPECT_TRUE(zones->isVisible());
    zones->close();   // the close box closes it; TZ Help brings it back
    // Asked by name, because the window behind the pointer may no longer exist after it has
    // closed.
    EXPECT_FALSE(platform::IsLoaded(QStringLiteral("TimeZone")));
}
