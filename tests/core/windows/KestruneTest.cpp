#include "common/KestruneTestSupport.h"

#include "core/CoreState.h"
#include "core/Ephemeris.h"
#include "core/Startup.h"
#include "app/Registration.h"
#include "core/windows/TipOfTheDay.h"
#include "core/windows/Title.h"
#include "pages/PageState.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/Screen.h"
#include "wheels/WheelState.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using kestrune_test::MainWindowRun;

namespace {
// Portable text spells a shortcut the same way on every platform, such as "Ctrl+N". An action
// without a shortcut gives an empty string, which matches the "" entries of the table below.
QString KeyText(const QAction* a)
{
    return a->shortcut().toString(QKeySequence::PortableText);
}
} // namespace

TEST(KestruneStartup, PreparesTheProgramFolderAndTheSharedState)
{
    MainWindowRun run;
    // Both values are made non-zero before the start, so the zeros checked further down show that
    // the start-up resets the page and wheel state.
    pages::Page().DataLineCount = 7;
    wheels::Wheel().WheelTestMode = 1;
    Kestrune* k = run.Start();
    ASSERT_NE(k, nullptr);
    for (const char* name : {"ephems", "reports", "n_report"})
        EXPECT_TRUE(QDir(run.folder.file(QString::fromLatin1(name))).exists()) << name;
    const core::CoreState& s = core::State();
    EXPECT_EQ(s.SplashDone, 1);
    // The splash has come and gone by the time Start() returns: it is marked as done and its
    // window is no longer loaded.
    EXPECT_FALSE(platform::IsLoaded(QStringLiteral("TITLE")));
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(s.CaptionPrefix, "Kestrune (Tropical zodiac) - ");
    EXPECT_EQ(s.CrLf, "\r\n");
    EXPECT_EQ(s.DataFontName, "COURIER NEW");
    EXPECT_EQ(s.KeepNameListPosition, 1);
    EXPECT_EQ(pages::Page().DataLineCount, 0);
    EXPECT_EQ(wheels::Wheel().WheelTestMode, 0);
    EXPECT_EQ(s.AcsAtlasPresent, 1);   // the program folder ships acsatlas.ini
    // The file name is compared without regard to case, and the folder as an absolute path on both
    // sides, so only the location counts and not the way it is spelled.
    EXPECT_EQ(QFileInfo(s.OrbFilePath).fileName().toUpper(), "NATAL.ORB");
    EXPECT_EQ(QFileInfo(s.OrbFilePath).absolutePath(), QFileInfo(run.folder.path()).absoluteFilePath());
    EXPECT_TRUE(s.SaveFilePath.isEmpty());
    // The trailing blank is part of the stored name, so the comparison fails if the text is
    // trimmed.
    EXPECT_EQ(s.PointName[15], "MC ");
    // The table is indexed by the month's number, not from zero: entry 2 is February, with its
    // length in a common year.
    EXPECT_EQ(s.DaysInMonth[2], 28);
    EXPECT_EQ(wheels::Wheel().OuterLongitude.size(), 33u);
    // A family name is returned only while the font file is registered; the File Exit test checks
    // that the first one is gone again after the exit.
    EXPECT_FALSE(platform::RegisteredFontFamily(QStringLiteral("kestro123.ttf")).isEmpty());
    EXPECT_FALSE(platform::RegisteredFontFamily(QStringLiteral("kestro_90.ttf")).isEmpty());
    EXPECT_FALSE(platform::IsLoaded(QStringLiteral("frmTip")));   // option 42 is 0
}

TEST(KestruneStartup, AtlasPresenceFileAndTipOption)
{
    // Options are given as pairs of number and value. With option 42 at 1 the tip window is still
    // loaded after the start, while the test above finds it absent at 0.
    MainWindowRun run({{42, 1}});
    run.folder.write(QStringLiteral("acsatlas.ini"), "atlas\r\n");
    run.Start();
    EXPECT_EQ(core::State().AcsAtlasPresent, 1);
    EXPECT_TRUE(platform::IsLoaded(QStringLiteral("frmTip")));
}

// ClassifyScreen works from its two arguments alone, so the table is checked before there is any
// window; only the last part needs a run.
TEST(KestruneStartup, ScreenClasses)
{
    struct Case {
        int width, twipsPerPixel;
        double printerScale, fontStep;
    };
    // The printer scale follows the width but stops at 1024, so 1280 and 1920 both give 1024. The
    // font step is 1.5 at 15 twips per pixel and 1.2 at 12 or 10, except at width 640, where it
    // stays 1.5 even at 12.
    const Case cases[] = {{640, 15, 640, 1.5},  {640, 12, 640, 1.5},   {800, 12, 800, 1.2},
                          {800, 15, 800, 1.5},  {1024, 15, 1024, 1.5}, {1024, 12, 1024, 1.2},
                          {1920, 15, 1024, 1.5}, {1280, 10, 1024, 1.2}};
    for (const Case& c : cases) {
        const core::ScreenClass sc = core::ClassifyScreen(c.width, c.twipsPerPixel);
        EXPECT_EQ(sc.ScreenWidthPixels, c.width);
        EXPECT_EQ(sc.PrinterScale, c.printerScale) << c.width << " " << c.twipsPerPixel;
        // The doubles are compared exactly, so the function has to yield the very value of the
        // literal; a step reached by arithmetic could miss it by a rounding error.
        EXPECT_EQ(sc.FontSizeStep, c.fontStep) << c.width << " " << c.twipsPerPixel;
    }
    // The start-up classifies the screen it is given.
    MainWindowRun run;
    // The screen has to be set before Start(), which is when it is classified. A width of 800 at
    // 12 twips gives 800 and 1.2, both different from the 1024 and 1.5 of a 1024 screen at 15.
    platform::SetScreenForTests(platform::ScreenInfo{800, 12});
    run.Start();
    EXPECT_EQ(core::State().ScreenWidthPixels, 800);
    EXPECT_EQ(core::State().PrinterScale, 800);
    EXPECT_EQ(core::State().FontSizeStep, 1.2);
}

TEST(KestruneStartup, EphemerisPathListsTheProgramFolderFirst)
{
    // The start-up makes the program's ephems folder; the path list names
    // it before the system's once it holds an ephemeris file, and leaves it
    // out while it is empty.
    MainWindowRun run;
    run.Start();
    const QString appPath = core::State().AppPath;
    const QDir ephems(QDir(appPath).filePath(QStringLiteral("ephems")));
    ASSERT_TRUE(QFileInfo(ephems.path()).isDir());
    // The folder exists but holds no file yet, so just the system's path is listed.
    EXPECT_EQ(core::EphemerisPathList(appPath), QStringLiteral("/usr/share/libswe/ephe"));
    // The copy needs the system's ephemeris file to be installed. It fails if the source is
    // missing, and the assertion then stops the test before the path list is compared.
    ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/libswe/ephe/seas_18.se1"), ephems.filePath("seas_18.se1")));
    EXPECT_EQ(core::EphemerisPathList(appPath), ephems.path() + QStringLiteral(":/usr/share/libswe/ephe"));
}

TEST(KestruneWindow, ClockCaption)
{
    MainWindowRun run;
    // The clock is fixed before the start so that the first tick, whenever it comes, shows this
    // date and time.
    platform::SetClockForTests([] { return QDateTime(QDate(2006, 3, 7), QTime(10, 15, 32)); });
    Kestrune* k = run.Start();
    EXPECT_EQ(k->windowTitle(), "Kestrune");   // before the first tick
    // The timer's first tick.
    ASSERT_TRUE(QTest::qWaitFor([k] { return k->windowTitle() != "Kestrune"; }, testing_support::kPatientMs));
    const QString caption = k->windowTitle();
    EXPECT_TRUE(caption.startsWith("Kestrune (Tropical zodiac) - 07 Mar 2006     ")) << caption.toStdString();
    // The time starts at position 45: the prefix "Kestrune (Tropical zodiac) - " takes 29
    // characters, "07 Mar 2006" takes 11 and the blanks after it 5.
    EXPECT_TRUE(caption.mid(45).startsWith("10:15:32")) << caption.toStdString();
    // Single-digit days keep two digits; the month is English whatever
    // the locale.
    platform::SetClockForTests([] { return QDateTime(QDate(2026, 12, 1), QTime(23, 5, 9)); });
    // Calling the tick directly avoids waiting for the timer to come round again with the new
    // clock.
    k->Timer1_Timer();
    EXPECT_TRUE(k->windowTitle().startsWith("Kestrune (Tropical zodiac) - 01 Dec 2026     "));
}

TEST(KestruneWindow, MenuBarOrderAndHiddenMenus)
{
    MainWindowRun run;
    Kestrune* k = run.Start();
    QStringList captions;
    for (QAction* a : k->menuBar()->actions())
        captions << a->text();
    // actions() lists hidden entries as well, so Input, Data, Wheels and Reports appear here
    // although they cannot be seen after the start.
    EXPECT_EQ(captions, (QStringList{"&File", "&Input", "Hou&ses", "&Data", "&Wheels", "&Meanings", "&Keywords",
                                     "&Reports", "&Option Settings", "&Planetary Option Settings", "H&eader",
                                     "&Help"}));
    // Four act at once; the others open menus.
    for (QAction* a : k->menuBar()->actions()) {
        const bool direct = a->text() == "&Input" || a->text() == "&Option Settings" ||
                            a->text() == "&Planetary Option Settings" || a->text() == "H&eader";
        // The comparison works both ways: the four direct items must have no menu, and the other
        // eight must have one.
        EXPECT_EQ(a->menu() == nullptr, direct) << a->text().toStdString();
    }
    for (const char* hidden : {"mnuData", "mnuWheels", "mnuReport", "mnuInputData"})
        EXPECT_FALSE(run.Item(QString::fromLatin1(hidden))->isVisible()) << hidden;
    for (const char* shown : {"mnuFile", "mnuHouseSystem", "mnuDataMeanings", "mnuKeywords", "mnuHelp",
                              "mnuOptionOptionSettings", "mnuHeader"})
        EXPECT_TRUE(run.Item(QString::fromLatin1(shown))->isVisible()) << shown;
}

TEST(KestruneWindow, EveryItemHasItsCaptionShortcutAndName)
{
    MainWindowRun run;
    run.Start();
    struct Item {
        const char* name;
        const char* caption;
        const char* key;
    };
    // An empty key means that the item must have no shortcut, so a key added by mistake fails too.
    // Captions include the & that marks the access key, and their blanks count.
    const Item items[] = {
        {"mnuFile", "&File", ""},
        {"mnuFileNewFil", "&Make new .FIL file", "Ctrl+N"},
        {"mnuFileExit", "E&xit", "F12"},
        {"mnuInputData", "&Input", ""},
        {"mnuHouseSystem", "Hou&ses", ""},
        {"mnuHousePlacidus", "&Placidus", "Shift+F1"},
        {"mnuHouseRegiomontanus", "&Regiomontanus", "Shift+F2"},
        {"mnuHouseKoch", "&Koch", "Shift+F3"},
        {"mnuHouseCampanus", "&Campanus", "Shift+F4"},
        {"mnuHousePorphyry", "P&orphyry", "Shift+F5"},
        {"mnuHouseAlcabitus", "Alca&bitus", "Shift+F6"},
        {"mnuHouseTopocentric", "&Topocentric", "Shift+F7"},
        {"mnuData", "&Data", ""},
        {"mnuDataSummary", "Summary", "F1"},
        {"mnuDataNatalData", "&Natal Data", "F2"},
        {"mnuDataNatalAspects", "Natal &Aspects", "F3"},
        {"mnuDataCosmicState", "&Cosmic State", "F4"},
        {"mnuDataProgressData", "&Progressed Data", "Shift+F8"},
        {"mnuDataProgressedAspectstoNatal", "Progressed Aspects to Natal", "Shift+F9"},
        {"mnuDataProgressedAspectsToProgressed", "Progressed Aspects to Progressed", "Shift+F11"},
        {"mnuDataTransitData", "T&ransit Data", "F5"},
        {"mnuDataTransitsAspectstoNatal", "Transit A&spects to Natal", "F6"},
        {"mnuDataTransitAspectsToTransits", "Transit Aspects to &Transits", "F7"},
        {"mnuDataTransitInterps", "Transit &Interpretations", "Ctrl+F5"},
        {"mnuDataCosmodynes", "Natal Cosmo&dynes", "Ctrl+D"},
        {"mnuDataTransitCosmodynes", "Dual Cosmodynes", "Ctrl+C"},
        {"mnuDataTransitCosmodynesAspects", "Dual Cosmodynes with indiv. aspects", "Ctrl+V"},
        {"mnuWheels", "&Wheels", ""},
        {"mnuWheelsSingleNatal", "&Natal", "F9"},
        {"mnuWheelsSingleTransits", "&Transits", "F8"},
        {"mnuWheelsDualNatProg", "&Progressed vs Natal", "Shift+F12"},
        {"mnuWheelsDualNatTran", "Transits &vs Natal", "F11"},
        {"mnuWheelsKestroLine", "&KestroLine", "Ctrl+A"},
        {"mnuWheels_90_natal", "&90d wheel - natal", "Ctrl+F7"},
        {"mnuWheels_90_natal_transit", "90d &wheel - natal vs transit", "Ctrl+F8"},
        {"mnuWheelsTestSingleWheel", "Test single wheel", "Ctrl+Q"},
        {"mnuWheelsTestDualWheel", "Test dual wheel", "Ctrl+W"},
        {"mnuWheelsTest90d_SingleWheel", "Test 90d single wheel", "Ctrl+E"},
        {"mnuWheelsTest90d_DualWheel", "Test 90d dual wheel", "Ctrl+Y"},
        {"mnuDataMeanings", "&Meanings", ""},
        {"mnuDataMeaningsNatal", "&Natal", "Ctrl+F6"},
        {"mnuKeywords", "&Keywords", ""},
        {"mnuKeywordsGeneral", "&General", "Ctrl+F1"},
        {"mnuKeywordsSystem", "&Keyword System", "Ctrl+F2"},
        {"mnuReport", "&Reports", ""},
        {"mnuReportNatal", "&Natal Report", "Ctrl+F3"},
        {"mnuReportTransit", "&Transit Report", "Ctrl+F4"},
        {"mnuOptionOptionSettings", "&Option Settings", ""},
        {"mnuOptionPlanetaryOptionSettings", "&Planetary Option Settings", ""},
        {"mnuHeader", "H&eader", ""},
        {"mnuHelp", "&Help", ""},
        {"mnuHelpTipoftheDay", "Tip of the Day", "Ctrl+T"},
        {"mnuHelpKestrune", "&Kestrune Window", ""},
        {"mnuMainMenuHelp", "&Kestrune Main Menu", ""},
        {"mnuDataNatalTransitsHelp", "DATA - &Transits/2nd Person", ""},
        {"mnuPhilosophyHelp", "&Philosophy", ""},
        {"mnuHelpInputD", "Natal &Input Data Window", ""},
        {"mnuHelpInputD1", "&Diurnal Input Data Window", ""},
        {"mnuHelpNames", "&Names Window", ""},
        {"mnuHelpCities", "Cities &Window", ""},
        {"mnuHelpOptions", "&Options Window", ""},
        {"mnuHelpOutputD1", "Da&ta Window", ""},
        {"mnuHelpWheels", "&Chartwheels Window", ""},
        {"mnuHelp90_DegDial", "&90-deg Dial Window", ""},
        {"mnuHelpNameedit", "&Edit A Name File Window", ""},
        {"mnuHelpLongLat", "Edit A Cit&y File Window", ""},
        {"mnuHelpSelect", "&Select A File Window", ""},
        {"mnuHelpPrntfile", "&File To Print  Window", ""},
        {"mnuHelpHints", "&Hints", ""},
        {"mnuHintsHow", "&How Do I...?", "Ctrl+H"},
        {"mnuHintsReadingList", "&Reading List", "Ctrl+R"},
        {"mnuHintsTips", "&Tips", ""},
        {"mnuShortcutKeys", "Shortcut &Keys", ""},
        {"mnuHelpLicense", "&License Agreement", ""},
        {"mnuHelpTransitInterpretations", "Transit Interpretations", ""},
        {"mnuHelpRevisions", "Re&vision History", ""},
        {"mnuHelpAbout", "Abo&ut", ""},
    };
    for (const Item& it : items) {
        QAction* a = run.Item(QString::fromLatin1(it.name));
        // Stops at the first missing item, because the next lines use the pointer.
        ASSERT_NE(a, nullptr) << it.name;
        EXPECT_EQ(a->text(), QString::fromLatin1(it.caption)) << it.name;
        EXPECT_EQ(KeyText(a), QString::fromLatin1(it.key)) << it.name;
    }
    // The Help menu in its order (separators aside), its two blanks kept.
    QStringList help;
    // An entry that opens a submenu may have its name on the menu and not on the action, so the
    // two names are joined. If both were set, the name would appear twice and the comparison would
    // fail.
    for (QAction* a : qobject_cast<QMenu*>(platform::LoadedWindow("Kestrune")->findChild<QMenu*>("mnuHelp"))->actions())
        if (!a->isSeparator())
            help << a->objectName() + (a->menu() ? a->menu()->objectName() : QString());
    EXPECT_EQ(help, (QStringList{"mnuHelpTipoftheDay", "mnuHelpKestrune", "mnuPhilosophyHelp", "mnuHelpInputD",
                                 "mnuHelpInputD1", "mnuHelpNames", "mnuHelpCities", "mnuHelpOptions",
                                 "mnuHelpOutputD1", "mnuHelpWheels", "mnuHelp90_DegDial", "mnuHelpNameedit",
                                 "mnuHelpLongLat", "mnuHelpSelect", "mnuHelpPrntfile", "mnuHelpHints",
                                 "mnuShortcutKeys", "mnuHelpLicense", "mnuHelpTransitInterpretations",
                                 "mnuHelpRevisions", "mnuHelpAbout"}));
}

TEST(KestruneWindow, HelpMenuHasItsThreeSeparators)
{
    MainWindowRun run;
    run.Start();
    // The Help menu with "-" for each separator.
    QStringList help;
    // A separator is told by its place alone: one follows the first three entries, one stands
    // before the hints and one before the transit interpretations.
    for (QAction* a : platform::LoadedWindow("Kestrune")->findChild<QMenu*>("mnuHelp")->actions())
        help << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + (a->menu() ? a->menu()->objectName() : QString()));
    EXPECT_EQ(help, (QStringList{"mnuHelpTipoftheDay", "mnuHelpKestrune", "mnuPhilosophyHelp", "-", "mnuHelpInputD",
                                 "mnuHelpInputD1", "mnuHelpNames", "mnuHelpCities", "mnuHelpOptions",
                                 "mnuHelpOutputD1", "mnuHelpWheels", "mnuHelp90_DegDial", "mnuHelpNameedit",
                                 "mnuHelpLongLat", "mnuHelpSelect", "mnuHelpPrntfile", "-", "mnuHelpHints",
                                 "mnuShortcutKeys", "mnuHelpLicense", "-", "mnuHelpTransitInterpretations",
                                 "mnuHelpRevisions", "mnuHelpAbout"}));
}

TEST(KestruneWindow, ItemsOfOtherSubsystemsActOnlyThroughTheirServices)
{
    MainWindowRun run;
    int summaries = 0, settings = 0;
    // Registered before the window is built, as the program registers them.
    run.standIns.Service(QStringLiteral("Kestrune.mnuDataSummary_Click"), [&] { ++summaries; });
    run.standIns.Service(QStringLiteral("Kestrune.mnuOptionOptionSettings_Click"), [&] { ++settings; });
    // These names must have no service when the window is built, so that their items come out
    // disabled below.
    for (const char* name : {"Kestrune.mnuWheelsSingleNatal_Click", "Kestrune.mnuHeader_Click",
                             "Kestrune.mnuHelpPrntfile_Click", "Kestrune.mnuFileNewFil_Click"})
        run.standIns.NoService(QString::fromLatin1(name));
    // An item's enabled state depends on whether its service is registered at this point, so both
    // the registrations and the removals come before it.
    run.Start();
    EXPECT_TRUE(run.Item("mnuDataSummary")->isEnabled());
    EXPECT_TRUE(run.Item("mnuOptionOptionSettings")->isEnabled());
    for (const char* name : {"mnuWheelsSingleNatal", "mnuHeader", "mnuHelpPrntfile", "mnuFileNewFil"})
        EXPECT_FALSE(run.Item(QString::fromLatin1(name))->isEnabled()) << name;
    // The main window's own items work without any service.
    for (const char* name : {"mnuFileExit", "mnuHousePlacidus", "mnuHelpAbout", "mnuHelpTipoftheDay"})
        EXPECT_TRUE(run.Item(QString::fromLatin1(name))->isEnabled()) << name;

    run.Item("mnuOptionOptionSettings")->trigger();
    EXPECT_EQ(settings, 1);
    // The Data menu is hidden before the first chart: its items do nothing.
    run.Item("mnuDataSummary")->trigger();
    // The item counts as enabled above, yet triggering it does not reach the service while its
    // menu is hidden.
    EXPECT_EQ(summaries, 0);
    run.Item("mnuData")->setVisible(true);   // as the first calculation does
    run.Item("mnuDataSummary")->trigger();
    EXPECT_EQ(summaries, 1);
}

TEST(KestruneWindow, OptionTwentySevenChecksOneHouseItem)
{
    struct Case {
        float option27;
        const char* checked;
    };
    // Values 2 to 7 each select a system of their own. The values 0, 8, 9 and 12 have none and
    // fall back to Placidus.
    const Case cases[] = {{3, "mnuHouseKoch"},          {0, "mnuHousePlacidus"},    {8, "mnuHousePlacidus"},
                          {9, "mnuHousePlacidus"},      {12, "mnuHousePlacidus"},   {2, "mnuHouseRegiomontanus"},
                          {4, "mnuHouseCampanus"},      {5, "mnuHousePorphyry"},    {6, "mnuHouseAlcabitus"},
                          {7, "mnuHouseTopocentric"}};
    for (const Case& c : cases) {
        // The option is given to the run before the window is built, so each value needs a start
        // of its own.
        MainWindowRun run({{27, c.option27}});
        run.Start();
        // All the house items are compared, not just the expected one, so a second checked item
        // fails as well.
        for (const QString& item : core::HouseItemNames())
            EXPECT_EQ(run.Item(item)->isChecked(), item == QLatin1String(c.checked))
                << "option 27 = " << c.option27 << ": " << item.toStdString();
    }
    // The letter is not always the initial of the name: Koch gives K, but Porphyry gives O and
    // Alcabitus gives B.
    EXPECT_EQ(core::HouseLetterOfItem("mnuHouseKoch"), "K");
    EXPECT_EQ(core::HouseLetterOfItem("mnuHousePorphyry"), "O");
    EXPECT_EQ(core::HouseLetterOfItem("mnuHouseAlcabitus"), "B");
}

TEST(KestruneWindow, HousesItemRecomputesWithOnlyThatItemChecked)
{
    // The run starts with Koch checked, so choosing Campanus has to clear another item as well as
    // set its own.
    MainWindowRun run({{27, 3}});
    QStringList checkedAtCompute;
    int computes = 0;
    // The service notes which items are checked at the moment it is called. This shows that the
    // check mark has moved before the charts are computed, which a look after the trigger could
    // not tell.
    run.standIns.Service(QStringLiteral("ComputeCharts"), [&] {
        ++computes;
        for (const QString& item : core::HouseItemNames())
            if (platform::FindMenuItem("Kestrune", item)->isChecked())
                checkedAtCompute << item;
    });
    run.Start();
    // The tip window is loaded and the page is given two lines so that there is something for the
    // menu item to unload and clear.
    platform::Form<frmTip>();
    pages::Page().DataLines = QStringList{"a", "b"};
    pages::Page().DataLineCount = 2;
    pages::Page().PageLineCount = 2;
    run.Item("mnuHouseCampanus")->trigger();
    EXPECT_EQ(computes, 1);
    EXPECT_EQ(checkedAtCompute, QStringList{"mnuHouseCampanus"});
    EXPECT_FALSE(platform::IsLoaded(QStringLiteral("frmTip")));
    EXPECT_EQ(pages::Page().DataLineCount, 0);
    EXPECT_EQ(pages::Page().PageLineCount, 0);
    // Choosing the checked item again leaves it checked.
    run.Item("mnuHouseCampanus")->trigger();
    EXPECT_TRUE(run.Item("mnuHouseCampanus")->isChecked());
    EXPECT_EQ(computes, 2);
}

namespace {
// A stand-in natal window with the boxes the Input menu refreshes.
QWidget* MakeNatalWindow(const QString& name)
{
    auto* w = new QWidget;
    for (const char* box : {"txtName", "txtMonth", "txtDay", "txtYear", "txtBirthHour", "txtBirthMinute"}) {
        auto* e = new QLineEdit(w);
        e->setObjectName(QString::fromLatin1(box));
    }
    w->findChild<QLineEdit*>("txtName")->setText(name);
    for (const char* b : {"optAM", "optPM"}) {
        auto* r = new QRadioButton(w);
        r->setObjectName(QString::fromLatin1(b));
    }
    return w;
}
} // namespace

TEST(KestruneWindow, InputMenuStartsANewRequest)
{
    struct Case {
        QTime now;
        const char* hour;
        bool pm;
    };
    // The hour box takes the 24-hour hour; P.M. goes by the hour alone.
    const Case cases[] = {{QTime(15, 40), "15", true}, {QTime(12, 10), "12", true}, {QTime(0, 30), "0", false},
                          {QTime(11, 59), "11", false}};
    for (const Case& c : cases) {
        MainWindowRun run;
        int namesLoads = 0;
        run.standIns.Window(QStringLiteral("InputD"), [] { return MakeNatalWindow(QStringLiteral("Now")); });
        run.standIns.Window(QStringLiteral("Names"), [&] {
            ++namesLoads;
            return new QWidget;
        });
        run.standIns.Window(QStringLiteral("OutputD1"), [] { return new QWidget; });
        run.standIns.Window(QStringLiteral("Wheels"), [] { return new QWidget; });
        platform::SetClockForTests([&] { return QDateTime(QDate(2009, 7, 3), c.now); });
        run.Start();
        // Both windows are loaded here so that their absence after the trigger shows that the item
        // unloaded them.
        platform::Window(QStringLiteral("OutputD1"));
        platform::Window(QStringLiteral("Wheels"));
        // The start-up may already have loaded the names list, so the test compares with this
        // count and not with zero.
        const int loadsBefore = namesLoads;
        // The shared state is given values that a new request has to clear: a save path, an update
        // mode and a switched wheel. The list position is the exception and stays at 1 for the
        // name "Now".
        core::State().NatalName = QStringLiteral("Now");
        core::State().KeepNameListPosition = 1;
        core::State().SaveFilePath = QStringLiteral("/tmp/x.DOC");
        core::State().UpdateMode = 1;
        wheels::Wheel().DualWheelSwitched = 1;
        // A hidden action does not act when triggered, so the item is shown first.
        run.Item("mnuInputData")->setVisible(true);
        run.Item("mnuInputData")->trigger();

        EXPECT_FALSE(platform::IsLoaded(QStringLiteral("OutputD1")));
        EXPECT_FALSE(platform::IsLoaded(QStringLiteral("Wheels")));
        EXPECT_EQ(namesLoads, loadsBefore + 1);   // the names list is read anew
        EXPECT_EQ(core::State().KeepNameListPosition, 1);
        EXPECT_TRUE(core::State().SaveFilePath.isEmpty());
        EXPECT_EQ(core::State().UpdateMode, 0);
        EXPECT_EQ(wheels::Wheel().DualWheelSwitched, 0);
        auto box = [](const char* n) { return platform::Control<QLineEdit>("InputD", n)->text(); };
        EXPECT_EQ(box("txtMonth"), "7");
        EXPECT_EQ(box("txtDay"), "3");
        EXPECT_EQ(box("txtYear"), "2009");
        EXPECT_EQ(box("txtBirthHour"), c.hour);
        EXPECT_EQ(box("txtBirthMinute"), QString::number(c.now.minute()));
        EXPECT_EQ(platform::Control<QRadioButton>("InputD", "optPM")->isChecked(), c.pm) << c.hour;
        EXPECT_EQ(platform::Control<QRadioButton>("InputD", "optAM")->isChecked(), !c.pm) << c.hour;
    }
}

TEST(KestruneWindow, InputMenuLeavesANamedChartsBoxes)
{
    MainWindowRun run;
    run.standIns.Window(QStringLiteral("InputD"), [] { return MakeNatalWindow(QStringLiteral("Ann Smith")); });
    run.Start();
    // The year serves as a marker: a refresh from the clock would overwrite it.
    platform::Control<QLineEdit>("InputD", "txtYear")->setText("1959");
    core::State().NatalName = QStringLiteral("Ann Smith");
    core::State().KeepNameListPosition = 1;
    run.Item("mnuInputData")->trigger();
    EXPECT_EQ(platform::Control<QLineEdit>("InputD", "txtYear")->text(), "1959");
    // For a named chart the list position drops to 0, whereas the test above keeps it at 1.
    EXPECT_EQ(core::State().KeepNameListPosition, 0);
}

TEST(KestruneExit, FileExitSavesTheSettingsOnce)
{
    MainWindowRun run;
    core::MainWindowPlacement saved;
    // This replaces the hook that writes the settings, so it raises the run's counter itself. The
    // placement is copied out because the checks come after the call has returned.
    Kestrune::Exit().saveSettings = [&](const core::MainWindowPlacement& p) {
        ++run.saves;
        saved = p;
        // The window still exists while the settings are written.
        EXPECT_TRUE(platform::IsLoaded(QStringLiteral("Kestrune")));
        return true;
    };
    Kestrune* k = run.Start();
    k->move(300, 150);
    run.Item("mnuFileExit")->trigger();
    EXPECT_EQ(run.saves, 1);
    EXPECT_EQ(run.ends, 1);
    EXPECT_TRUE(platform::RegisteredFontFamily(QStringLiteral("kestro123.ttf")).isEmpty());
    // The position is saved at 15 units to the pixel, so a frame at x = 300 gives 4500. The frame
    // is read back rather than taken from move(), as the window system may place it elsewhere.
    EXPECT_EQ(saved.Left, k->frameGeometry().x() * 15);
    EXPECT_EQ(saved.Top, k->frameGeometry().y() * 15);
    // The window's closing on the way out does not save again.
    k->close();
    run.Item("mnuFileExit")->trigger();
    EXPECT_EQ(run.saves, 1);
    EXPECT_EQ(run.ends, 1);
}

TEST(KestruneExit, CloseBoxSavesTheSettingsOnce)
{
    MainWindowRun run;
    Kestrune* k = run.Start();
    // close() returns true only if the window accepts being closed, so saving on this path must
    // not hold the window open.
    EXPECT_TRUE(k->close());
    EXPECT_EQ(run.saves, 1);
    EXPECT_EQ(run.ends, 1);
    // After the close box, neither the menu item nor another close may write the settings a second
    // time.
    run.Item("mnuFileExit")->trigger();
    k->close();
    EXPECT_EQ(run.saves, 1);
}

TEST(KestruneStartup, ClosingTheSplashContinuesTheStartUp)
{
    MainWindowRun run;
    // The closing is queued before the window is built, because the start-up goes through the
    // splash inside the Form call below. The timer fires once the event loop runs there, and the
    // null check covers a splash that is not loaded at that moment.
    QTimer::singleShot(0, [] {
        if (QWidget* splash = platform::LoadedWindow(QStringLiteral("TITLE")))
            splash->close();
    });
    Kestrune* k = platform::Form<Kestrune>();
    EXPECT_EQ(core::State().SplashDone, 1);
    EXPECT_TRUE(k->isVisible());
}

TEST(KestruneStartup, ShowsTheInputWindowsOfTheWholeProgram)
{
    MainWindowRun run;
    // The program's own windows are registered before the start, so the start-up can find and show
    // them.
    app::RegisterAllWindowsAndServices();
    Kestrune* k = run.Start();
    EXPECT_TRUE(k->isVisible());
    for (const char* name : {"InputD", "InputD1", "Names"}) {
        // A window that is not registered is passed over, so the test also holds for a build
        // without it.
        if (platform::IsWindowRegistered(QString::fromLatin1(name))) {
            EXPECT_TRUE(platform::Window(QString::fromLatin1(name))->isVisible()) << name;
        }
    }
}

TEST(KestruneWindow, InputMenuWithTheRealNatalWindow)
{
    MainWindowRun run;
    app::RegisterAllWindowsAndServices();
    if (!platform::IsWindowRegistered(QStringLiteral("InputD")))
        GTEST_SKIP() << "the natal window is not built in";
    run.Start();
    // The clock is changed only after the start, so the values found in the boxes at the end come
    // from the menu item and not from the start-up.
    platform::SetClockForTests([] { return QDateTime(QDate(2009, 7, 3), QTime(15, 40)); });
    platform::Control<QLineEdit>("InputD", "txtName")->setText("Now");
    // A.M. is selected first, so finding P.M. afterwards shows a real change.
    platform::Control<QRadioButton>("InputD", "optAM")->setChecked(true);
    run.Item("mnuInputData")->trigger();
    // The hour box's own rule turns 15 into 3 with P.M.
    EXPECT_EQ(platform::Control<QLineEdit>("InputD", "txtBirthHour")->text(), "3");
    EXPECT_TRUE(platform::Control<QRadioButton>("InputD", "optPM")->isChecked());
    EXPECT_EQ(platform::Control<QLineEdit>("InputD", "txtYear")->text(), "2009");
}
