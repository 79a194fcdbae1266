/*
 * Runs the program's main window from startup to exit. Form_Load goes through the startup steps in
 * order, pausing in a nested event loop until the splash is done, then builds the menus, places
 * the window and opens the input windows. Menu items mostly call services found by name, so the
 * work behind them lives elsewhere; a house item instead resets the input state and asks for the
 * charts again. The placement loaded at startup is checked against the present screens, and the
 * one in force at exit is saved once, whichever way the exit began.
 */
#include "core/windows/Kestrune.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/NameTables.h"
#include "core/Startup.h"
#include "core/windows/About.h"
#include "core/windows/ProgramIcon.h"
#include "core/windows/StatusDlg.h"
#include "core/windows/TipOfTheDay.h"
#include "core/windows/Title.h"
#include "core/StateHooks.h"
#include "platform/BusyPointer.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/Paths.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"
#include "platform/WindowManagerRules.h"
#include "platform/WindowPlacement.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTime>
#include <QTimer>
#include <cstdlib>

namespace {
QKeySequence Key(int key)
{
    return QKeySequence(key);
}
QKeySequence Shift(Qt::Key key)
{
    return QKeySequence(Qt::SHIFT | key);
}
QKeySequence Ctrl(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | key);
}

// The system's time of day without a time-zone name.
QString TimeOfDayText(const QTime& t)
{
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    // A t in a Qt time format stands for the time zone. "h:mm:ss AP t" loses it here and its
    // trailing blank in the trim below.
    format.remove(QLatin1Char('t'));
    format = format.trimmed();
    if (format.isEmpty())
        format = QStringLiteral("HH:mm:ss");
    return QLocale::system().toString(t, format);
}

void ShowWindow(const QString& name)
{
    platform::ShowRestored(platform::Window(name));
}
} // namespace

// Hands out the one shared pair of exit actions by reference, so an action assigned by a caller
// stays in force. On each call an empty action is filled with its default, which lets a caller
// replace one and leave the other alone.
Kestrune::ExitActions& Kestrune::Exit()
{
    static ExitActions a;
    if (!a.saveSettings)
        a.saveSettings = [](const core::MainWindowPlacement& p) { return core::SaveSettings(p); };
    if (!a.endProgram)
        a.endProgram = [] { QCoreApplication::exit(0); };
    return a;
}

void Kestrune::ResetExitActions()
{
    // Assigning a fresh pair empties both actions; the call after it fills in the defaults at
    // once.
    Exit() = ExitActions{};
    Exit();
}

QString Kestrune::ClockCaption(const QDateTime& now)
{
    // The C locale keeps the month names English and the day at two digits, as in "05 Mar",
    // whatever the system's language; the time of day after the five blanks follows the system's
    // own format.
    return core::State().CaptionPrefix + QLocale::c().toString(now.date(), QStringLiteral("dd MMM yyyy")) +
           QStringLiteral("     ") + TimeOfDayText(now.time());
}

Kestrune::Kestrune()
{
    setObjectName(QStringLiteral("Kestrune"));
    platform::InstallWindowManagerRules();
    setWindowTitle(QStringLiteral("Kestrune"));
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(central);
    // The icon and the menus wait until the splash shows (Form_Load): the
    // window itself shows only after it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Kestrune::Timer1_Timer);
    // Started this early, the timer still ticks only while events are processed, which during
    // startup includes the wait for the splash. Its first tick replaces the plain title set above.
    Timer1->start();
}

Kestrune::~Kestrune() = default;

// Without a menu the action goes straight onto the bar and acts when clicked, with no drop-down.
// The window owns the action, so findChild can reach it by its object name, and it is deleted with
// the window.
QAction* Kestrune::AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut)
{
    auto* a = new QAction(caption, this);
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    if (menu)
        menu->addAction(a);
    else
        menuBar()->addAction(a);
    return a;
}

// Ties a menu item to a service by name alone: "mnuHelpNames" calls "Kestrune.mnuHelpNames_Click".
// Renaming an item here therefore cuts it off from its service unless the service is renamed too.
// Whether the service exists is asked once, while the menus are built, so a service registered
// after that leaves its item disabled.
QAction* Kestrune::AddServiceItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut)
{
    QAction* a = AddItem(menu, name, caption, shortcut);
    const QString service = QStringLiteral("Kestrune.") + QString::fromLatin1(name) + QStringLiteral("_Click");
    // An item whose work is not built into the program is shown disabled.
    a->setEnabled(platform::HasService(service));
    connect(a, &QAction::triggered, this, [menu, service] {
        // The items of a hidden menu do not act, not even by their keys.
        if (menu && !menu->menuAction()->isVisible())
            return;
        platform::CallService(service);
    });
    return a;
}

// House items form no exclusive QActionGroup; HouseItem_Click keeps the tick on a single item
// itself.
QAction* Kestrune::AddHouseItem(const char* name, const QString& caption, const QKeySequence& shortcut)
{
    QAction* a = AddItem(mnuHouseSystem, name, caption, shortcut);
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, a] { HouseItem_Click(a); });
    return a;
}

// Builds the bar from left to right in the order of the calls. Each call adds new entries, so it
// may run only once per window. Input, Data, Wheels and Reports are created here but start out of
// sight.
void Kestrune::BuildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    // Menus stay in the window on every desktop.
    bar->setNativeMenuBar(false);

    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileNewFil = AddServiceItem(mnuFile, "mnuFileNewFil", QStringLiteral("&Make new .FIL file"), Ctrl(Qt::Key_N));
    mnuFileExit = AddItem(mnuFile, "mnuFileExit", QStringLiteral("E&xit"), Key(Qt::Key_F12));
    connect(mnuFileExit, &QAction::triggered, this, &Kestrune::mnuFileExit_Click);

    mnuInputData = AddItem(nullptr, "mnuInputData", QStringLiteral("&Input"));
    // ApplyHouseSystem calls this item's handler directly, so a change of houses goes through the
    // same reset while the item itself is hidden.
    mnuInputData->setVisible(false);
    connect(mnuInputData, &QAction::triggered, this, &Kestrune::mnuInputData_Click);

    mnuHouseSystem = bar->addMenu(QStringLiteral("Hou&ses"));
    mnuHouseSystem->setObjectName(QStringLiteral("mnuHouseSystem"));
    // The object names are keys: ClearHouseChecks and Form_Load find these items by the names core
    // supplies. An item whose name does not match would keep an old tick or never receive one at
    // startup.
    mnuHousePlacidus = AddHouseItem("mnuHousePlacidus", QStringLiteral("&Placidus"), Shift(Qt::Key_F1));
    mnuHouseRegiomontanus = AddHouseItem("mnuHouseRegiomontanus", QStringLiteral("&Regiomontanus"), Shift(Qt::Key_F2));
    mnuHouseKoch = AddHouseItem("mnuHouseKoch", QStringLiteral("&Koch"), Shift(Qt::Key_F3));
    mnuHouseCampanus = AddHouseItem("mnuHouseCampanus", QStringLiteral("&Campanus"), Shift(Qt::Key_F4));
    mnuHousePorphyry = AddHouseItem("mnuHousePorphyry", QStringLiteral("P&orphyry"), Shift(Qt::Key_F5));
    mnuHouseAlcabitus = AddHouseItem("mnuHouseAlcabitus", QStringLiteral("Alca&bitus"), Shift(Qt::Key_F6));
    mnuHouseTopocentric = AddHouseItem("mnuHouseTopocentric", QStringLiteral("&Topocentric"), Shift(Qt::Key_F7));

    mnuData = bar->addMenu(QStringLiteral("&Data"));
    mnuData->setObjectName(QStringLiteral("mnuData"));
    AddServiceItem(mnuData, "mnuDataSummary", QStringLiteral("Summary"), Key(Qt::Key_F1));
    AddServiceItem(mnuData, "mnuDataNatalData", QStringLiteral("&Natal Data"), Key(Qt::Key_F2));
    AddServiceItem(mnuData, "mnuDataNatalAspects", QStringLiteral("Natal &Aspects"), Key(Qt::Key_F3));
    AddServiceItem(mnuData, "mnuDataCosmicState", QStringLiteral("&Cosmic State"), Key(Qt::Key_F4));
    mnuData->addSeparator();
    AddServiceItem(mnuData, "mnuDataProgressData", QStringLiteral("&Progressed Data"), Shift(Qt::Key_F8));
    AddServiceItem(mnuData, "mnuDataProgressedAspectstoNatal", QStringLiteral("Progressed Aspects to Natal"),
                   Shift(Qt::Key_F9));
    AddServiceItem(mnuData, "mnuDataProgressedAspectsToProgressed",
                   QStringLiteral("Progressed Aspects to Progressed"), Shift(Qt::Key_F11));
    mnuData->addSeparator();
    AddServiceItem(mnuData, "mnuDataTransitData", QStringLiteral("T&ransit Data"), Key(Qt::Key_F5));
    AddServiceItem(mnuData, "mnuDataTransitsAspectstoNatal", QStringLiteral("Transit A&spects to Natal"),
                   Key(Qt::Key_F6));
    AddServiceItem(mnuData, "mnuDataTransitAspectsToTransits", QStringLiteral("Transit Aspects to &Transits"),
                   Key(Qt::Key_F7));
    AddServiceItem(mnuData, "mnuDataTransitInterps", QStringLiteral("Transit &Interpretations"), Ctrl(Qt::Key_F5));
    mnuData->addSeparator();
    AddServiceItem(mnuData, "mnuDataCosmodynes", QStringLiteral("Natal Cosmo&dynes"), Ctrl(Qt::Key_D));
    // Ctrl+C and Ctrl+V act as these items only while the main window is
    // active; elsewhere they stay the desktop's copy and paste keys.
    AddServiceItem(mnuData, "mnuDataTransitCosmodynes", QStringLiteral("Dual Cosmodynes"), Ctrl(Qt::Key_C))
        ->setShortcutContext(Qt::WindowShortcut);
    AddServiceItem(mnuData, "mnuDataTransitCosmodynesAspects", QStringLiteral("Dual Cosmodynes with indiv. aspects"),
                   Ctrl(Qt::Key_V))
        ->setShortcutContext(Qt::WindowShortcut);
    // The title on the bar belongs to the menu's action, so that is what gets hidden. The test in
    // AddServiceItem looks at the same flag, which keeps F1 to F7 and the other keys of this menu
    // without effect until it is shown.
    mnuData->menuAction()->setVisible(false);

    mnuWheels = bar->addMenu(QStringLiteral("&Wheels"));
    mnuWheels->setObjectName(QStringLiteral("mnuWheels"));
    AddServiceItem(mnuWheels, "mnuWheelsSingleNatal", QStringLiteral("&Natal"), Key(Qt::Key_F9));
    AddServiceItem(mnuWheels, "mnuWheelsSingleTransits", QStringLiteral("&Transits"), Key(Qt::Key_F8));
    AddServiceItem(mnuWheels, "mnuWheelsDualNatProg", QStringLiteral("&Progressed vs Natal"), Shift(Qt::Key_F12));
    AddServiceItem(mnuWheels, "mnuWheelsDualNatTran", QStringLiteral("Transits &vs Natal"), Key(Qt::Key_F11));
    AddServiceItem(mnuWheels, "mnuWheelsKestroLine", QStringLiteral("&KestroLine"), Ctrl(Qt::Key_A));
    AddServiceItem(mnuWheels, "mnuWheels_90_natal", QStringLiteral("&90d wheel - natal"), Ctrl(Qt::Key_F7));
    AddServiceItem(mnuWheels, "mnuWheels_90_natal_transit", QStringLiteral("90d &wheel - natal vs transit"),
                   Ctrl(Qt::Key_F8));
    AddServiceItem(mnuWheels, "mnuWheelsTestSingleWheel", QStringLiteral("Test single wheel"), Ctrl(Qt::Key_Q));
    AddServiceItem(mnuWheels, "mnuWheelsTestDualWheel", QStringLiteral("Test dual wheel"), Ctrl(Qt::Key_W));
    AddServiceItem(mnuWheels, "mnuWheelsTest90d_SingleWheel", QStringLiteral("Test 90d single wheel"),
                   Ctrl(Qt::Key_E));
    AddServiceItem(mnuWheels, "mnuWheelsTest90d_DualWheel", QStringLiteral("Test 90d dual wheel"), Ctrl(Qt::Key_Y));
    mnuWheels->menuAction()->setVisible(false);

    mnuDataMeanings = bar->addMenu(QStringLiteral("&Meanings"));
    mnuDataMeanings->setObjectName(QStringLiteral("mnuDataMeanings"));
    AddServiceItem(mnuDataMeanings, "mnuDataMeaningsNatal", QStringLiteral("&Natal"), Ctrl(Qt::Key_F6));

    mnuKeywords = bar->addMenu(QStringLiteral("&Keywords"));
    mnuKeywords->setObjectName(QStringLiteral("mnuKeywords"));
    AddServiceItem(mnuKeywords, "mnuKeywordsGeneral", QStringLiteral("&General"), Ctrl(Qt::Key_F1));
    AddServiceItem(mnuKeywords, "mnuKeywordsSystem", QStringLiteral("&Keyword System"), Ctrl(Qt::Key_F2));

    mnuReport = bar->addMenu(QStringLiteral("&Reports"));
    mnuReport->setObjectName(QStringLiteral("mnuReport"));
    AddServiceItem(mnuReport, "mnuReportNatal", QStringLiteral("&Natal Report"), Ctrl(Qt::Key_F3));
    AddServiceItem(mnuReport, "mnuReportTransit", QStringLiteral("&Transit Report"), Ctrl(Qt::Key_F4));
    mnuReport->menuAction()->setVisible(false);

    // No menu is passed for this and the next two items, so they stand on the bar themselves, and
    // their handlers have no hidden menu to test for.
    mnuOptionOptionSettings = AddServiceItem(nullptr, "mnuOptionOptionSettings", QStringLiteral("&Option Settings"));
    mnuOptionPlanetaryOptionSettings =
        AddServiceItem(nullptr, "mnuOptionPlanetaryOptionSettings", QStringLiteral("&Planetary Option Settings"));
    mnuHeader = AddServiceItem(nullptr, "mnuHeader", QStringLiteral("H&eader"));

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpTipoftheDay = AddItem(mnuHelp, "mnuHelpTipoftheDay", QStringLiteral("Tip of the Day"), Ctrl(Qt::Key_T));
    connect(mnuHelpTipoftheDay, &QAction::triggered, this, &Kestrune::mnuHelpTipoftheDay_Click);
    QMenu* mnuHelpKestrune = mnuHelp->addMenu(QStringLiteral("&Kestrune Window"));
    mnuHelpKestrune->setObjectName(QStringLiteral("mnuHelpKestrune"));
    AddServiceItem(mnuHelpKestrune, "mnuMainMenuHelp", QStringLiteral("&Kestrune Main Menu"));
    AddServiceItem(mnuHelpKestrune, "mnuDataNatalTransitsHelp", QStringLiteral("DATA - &Transits/2nd Person"));
    AddServiceItem(mnuHelp, "mnuPhilosophyHelp", QStringLiteral("&Philosophy"));
    mnuHelp->addSeparator();
    AddServiceItem(mnuHelp, "mnuHelpInputD", QStringLiteral("Natal &Input Data Window"));
    AddServiceItem(mnuHelp, "mnuHelpInputD1", QStringLiteral("&Diurnal Input Data Window"));
    AddServiceItem(mnuHelp, "mnuHelpNames", QStringLiteral("&Names Window"));
    AddServiceItem(mnuHelp, "mnuHelpCities", QStringLiteral("Cities &Window"));
    AddServiceItem(mnuHelp, "mnuHelpOptions", QStringLiteral("&Options Window"));
    AddServiceItem(mnuHelp, "mnuHelpOutputD1", QStringLiteral("Da&ta Window"));
    AddServiceItem(mnuHelp, "mnuHelpWheels", QStringLiteral("&Chartwheels Window"));
    AddServiceItem(mnuHelp, "mnuHelp90_DegDial", QStringLiteral("&90-deg Dial Window"));
    AddServiceItem(mnuHelp, "mnuHelpNameedit", QStringLiteral("&Edit A Name File Window"));
    AddServiceItem(mnuHelp, "mnuHelpLongLat", QStringLiteral("Edit A Cit&y File Window"));
    AddServiceItem(mnuHelp, "mnuHelpSelect", QStringLiteral("&Select A File Window"));
    AddServiceItem(mnuHelp, "mnuHelpPrntfile", QStringLiteral("&File To Print  Window"));
    mnuHelp->addSeparator();
    QMenu* mnuHelpHints = mnuHelp->addMenu(QStringLiteral("&Hints"));
    mnuHelpHints->setObjectName(QStringLiteral("mnuHelpHints"));
    AddServiceItem(mnuHelpHints, "mnuHintsHow", QStringLiteral("&How Do I...?"), Ctrl(Qt::Key_H));
    AddServiceItem(mnuHelpHints, "mnuHintsReadingList", QStringLiteral("&Reading List"), Ctrl(Qt::Key_R));
    AddServiceItem(mnuHelpHints, "mnuHintsTips", QStringLiteral("&Tips"));
    AddServiceItem(mnuHelp, "mnuShortcutKeys", QStringLiteral("Shortcut &Keys"));
    AddServiceItem(mnuHelp, "mnuHelpLicense", QStringLiteral("&License Agreement"));
    mnuHelp->addSeparator();
    AddServiceItem(mnuHelp, "mnuHelpTransitInterpretations", QStringLiteral("Transit Interpretations"));
    AddServiceItem(mnuHelp, "mnuHelpRevisions", QStringLiteral("Re&vision History"));
    mnuHelpAbout = AddItem(mnuHelp, "mnuHelpAbout", QStringLiteral("Abo&ut"));
    connect(mnuHelpAbout, &QAction::triggered, this, &Kestrune::mnuHelpAbout_Click);

    // Menus made visible by the first chart widen the window as needed.
    for (QAction* a : bar->actions())
        connect(a, &QAction::changed, this, &Kestrune::FitMenus, Qt::QueuedConnection);
}

// Does the whole startup in one call. The step numbers in the comments are the logical order; step
// 8 is split, with the splash shown early and waited for later. Events are processed during that
// wait, so whatever a timer tick uses has to be ready before it.
void Kestrune::Form_Load()
{
    core::CoreState& s = core::State();
    // 1-2: the random generator and the program folder (a test may have
    // set the folder already).
    std::srand(static_cast<unsigned>(QTime::currentTime().msecsSinceStartOfDay()));
    if (s.AppPath.isEmpty())
        s.AppPath = platform::ExecutableFolder();
    // 8, shown first: the splash needs none of steps 3 to 7, which are
    // done while it shows (it takes no click before they are done).
    // Its labels' fonts go through the substitutions.
    platform::InstallFontSubstitutions();
    ShowSplash();
    // 3-5: working folders, ephemeris path, symbol fonts.
    core::CreateWorkingFolders(s.AppPath);
    core::SetEphemerisPath(s.AppPath);
    platform::RegisterProgramFonts(s.AppPath);
    // 6-7
    core::LoadOptions();
    core::LoadDialPlanetList();
    // The clock can tick during the wait for the splash, and ClockCaption puts this prefix in
    // front of the date, so it is set before that wait begins.
    core::SetCaptionPrefix();
    s.CrLf = QStringLiteral("\r\n");
    // 8: the splash, until Continue.
    WaitForSplash();
    // The window's icon and menus, before anything places or shows it.
    setWindowIcon(core::ProgramIcon());
    BuildMenus();
    // 9-11
    platform::ShowBusyPointer();
    s.DataFontName = QStringLiteral("COURIER NEW");
    // Has to follow BuildMenus: ApplyPlacement takes its minimum size from the menu bar, which has
    // no entries to measure before then.
    ApplyPlacement(core::LoadSettings());
    core::LoadRegionalSettings();
    // What a save cut off by a crash or a kill left beside the user's files.
    core::RemoveLeftTemporaryFiles(s.AppPath, {core::Config().NamesFilePath, core::Config().CityFilePath});
    // 12: the screen class.
    const platform::ScreenInfo screen = platform::CurrentScreen();
    const core::ScreenClass sc = core::ClassifyScreen(screen.widthPixels, screen.twipsPerPixelX);
    s.ScreenWidthPixels = sc.ScreenWidthPixels;
    s.PrinterScale = sc.PrinterScale;
    s.FontSizeStep = sc.FontSizeStep;
    // 13-18: flags, atlas presence, paths, constants, arrays and tables.
    core::ClearStartupFlags();
    s.AcsAtlasPresent = core::AtlasPresence(s.AppPath);
    core::PrepareSharedState(s.AppPath, core::Option(15));
    // 19: the Houses item of option 27.
    ClearHouseChecks();
    // setChecked sends no triggered signal, so the tick appears without HouseItem_Click running
    // and computing charts. If no item has the name the option gives, no house is ticked.
    if (auto* item = findChild<QAction*>(core::HouseItemForOption(core::Option(27))))
        item->setChecked(true);
    // 20
    core::FillDaysInMonth(s);
    // 21: the main window and the input windows, which stand below its
    // frame: the frame the window manager draws is waited for.
    show();
    platform::WaitForWindowFrame(this);
    s.KeepNameListPosition = 1;
    ShowWindow(QStringLiteral("InputD"));
    ShowWindow(QStringLiteral("InputD1"));
    // Comes after both input windows have been shown, so that the name list, where it is
    // registered, ends up with the keyboard focus rather than the window shown last.
    if (platform::IsWindowRegistered(QStringLiteral("Names"))) {
        if (QWidget* names = platform::Window(QStringLiteral("Names"))) {
            names->activateWindow();
            names->setFocus();
        }
    }
    // 22
    if (core::Option(42) != 0)
        platform::Form<frmTip>()->show();
    // 23
    platform::RestorePointer();
}

// Starts the splash and returns at once, so that the loading steps can run behind it;
// WaitForSplash does the waiting. The flag is cleared before the window is fetched, as a value
// left over from earlier would end that wait immediately.
void Kestrune::ShowSplash()
{
    core::State().SplashDone = 0;
    TITLE* splash = platform::Form<TITLE>();
    splash->cmdOK->setVisible(true);
    splash->cmdOK->setFocus();
}

void Kestrune::WaitForSplash()
{
    // Sleeps until events arrive, handles them and looks at the flag again. The flag is not
    // changed here, so some handler run by this loop has to set it. Timers run here too, which
    // means the clock's tick wakes the loop about once a second.
    while (core::State().SplashDone == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Gives the outer frame in twips, the same measure ApplyPlacement takes, so a size saved at exit
// comes back as the same window and does not grow by its frame at each start.
core::MainWindowPlacement Kestrune::Placement() const
{
    const platform::TwipsPlacement t = platform::OuterPlacement(this);
    core::MainWindowPlacement p;
    p.Top = t.Top;
    p.Left = t.Left;
    p.Height = t.Height;
    p.Width = t.Width;
    return p;
}

QSize Kestrune::MinimumClientSize() const
{
    // The menu bar keeps every visible menu in sight: the saved width is a
    // minimum, never a reason for Qt's overflow button.
    return QSize(MenuBarWidthNeeded(menuBar()), menuBar()->sizeHint().height());
}

// Puts a stored placement into effect in three stages: one that breaks the placement rule is
// replaced as a whole, then width and height are cut to the screen, and last the position is
// corrected. The position comes last because it depends on the final size.
void Kestrune::ApplyPlacement(const core::MainWindowPlacement& p)
{
    platform::TwipsPlacement t;
    t.Top = p.Top;
    t.Left = p.Left;
    t.Height = p.Height;
    t.Width = p.Width;
    // A placement kept from other screens (or edited by hand) that breaks
    // the rule of placement on the screens of today: the first placement.
    if (!platform::PlacementHoldsNow(this, platform::PlacementToPixels(t))) {
        const core::MainWindowPlacement first;
        // A default-built MainWindowPlacement holds the first placement. The braces list top,
        // left, height, width, which has to match the order of the fields in TwipsPlacement.
        t = {first.Top, first.Left, first.Height, first.Width};
    }
    // Never larger than the screen, whatever the settings file says.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize asked(platform::TwipsToPixels(t.Width), platform::TwipsToPixels(t.Height));
        const QSize fit = platform::ClientSizeWithinArea(asked, screen->availableGeometry(), QMargins());
        // Written back only when the screen forces a smaller size, because the way through pixels
        // rounds: at 15 twips to a pixel, a width of 10,007 that fits could only come back as a
        // multiple of 15.
        if (fit.width() < asked.width())
            t.Width = platform::PixelsToTwips(fit.width());
        if (fit.height() < asked.height())
            t.Height = platform::PixelsToTwips(fit.height());
    }
    platform::ApplyOuterPlacement(this, platform::BringBackOnScreen(t), MinimumClientSize());
}

// Only grows the window and leaves a larger side alone: at 600 by 400 with 720 by 22 needed, the
// result is 720 by 400. The connection from the menu actions is queued, so this runs after the
// code that showed or hid a menu has returned and measures the bar in its new state.
void Kestrune::FitMenus()
{
    const QSize need = MinimumClientSize();
    if (width() < need.width() || height() < need.height())
        resize(std::max(width(), need.width()), std::max(height(), need.height()));
}


void Kestrune::Timer1_Timer()
{
    // The title is built from the present time at each tick rather than counted on, so late or
    // skipped ticks do not make the clock drift.
    setWindowTitle(ClockCaption(platform::Now()));
}

void Kestrune::mnuFileExit_Click()
{
    ExitProgram();
}

void Kestrune::closeEvent(QCloseEvent* e)
{
    // When the program is already ending, closing the window must not start the exit again; the
    // event is then simply accepted.
    if (!exiting_)
        ExitProgram();
    e->accept();
}

void Kestrune::ExitProgram()
{
    // Reached from File > Exit and from the close box: the settings are
    // written once, whichever comes first.
    if (exiting_)
        return;
    // Set before the other steps, since any of them may lead to the window being closed, and
    // closeEvent would otherwise come back in here.
    exiting_ = true;
    Timer1->stop();
    // The counterpart of RegisterProgramFonts in Form_Load.
    platform::RemoveProgramFonts();
    // The placement is read while the window still stands in its last place, before the program is
    // told to end. The default end action only asks the event loop to return, so code after it
    // still runs.
    Exit().saveSettings(Placement());
    Exit().endProgram();
}

// Unticking by setChecked sends no triggered signal, so no charts are computed from here. Names
// without a matching item are passed over.
void Kestrune::ClearHouseChecks()
{
    for (const QString& name : core::HouseItemNames()) {
        if (auto* a = findChild<QAction*>(name))
            a->setChecked(false);
    }
}

void Kestrune::HouseItem_Click(QAction* item)
{
    ClearHouseChecks();
    // A click has already toggled the item, so clicking the house in use would have removed its
    // tick. Clearing all and then setting this one gives the same result for either click.
    item->setChecked(true);
    ApplyHouseSystem();
}

// Treats a new house system like new input: the state is reset, windows that may hold old results
// are closed, and only then are the charts computed. The chosen house is not passed along;
// HouseItem_Click has to set the tick before calling this.
void Kestrune::ApplyHouseSystem()
{
    mnuInputData_Click();
    platform::Unload(QStringLiteral("TimeZone"));
    platform::Unload(QStringLiteral("frmTip"));
    core::RunStateHooks(core::StateHook::NewInput);
    platform::CallService(QStringLiteral("ComputeCharts"));
}

// Takes the program back to the input stage: it resets shared state, closes the output windows,
// then brings up both input windows and the name list. ApplyHouseSystem relies on all of this
// being done when the call returns.
void Kestrune::mnuInputData_Click()
{
    core::CoreState& s = core::State();
    s.UpdateMode = 0;
    core::RunStateHooks(core::StateHook::InputMenu);
    // For the name "Now" the flag keeps whatever value it had, such as the 1 set at startup; for
    // any other name it is cleared. This happens before the name list is loaded again below.
    if (s.NatalName != QLatin1String("Now"))
        s.KeepNameListPosition = 0;
    s.SaveFilePath.clear();
    platform::CallService(QStringLiteral("ClearReportSavePath"));

    auto* secondPerson = platform::IsWindowRegistered(QStringLiteral("InputD1"))
                             ? platform::Control<QCheckBox>(QStringLiteral("InputD1"), QStringLiteral("chk2ndPerson"))
                             : nullptr;
    // A missing window or a missing box counts as not ticked, so the hooks for a single person run
    // in those cases as well.
    if (!secondPerson || !secondPerson->isChecked())
        core::RunStateHooks(core::StateHook::NoSecondPerson);

    for (const char* name : {"Wheels", "KestLine", "CWAspect", "MEANINGS", "wheels_90", "display_symbols", "OutputD1"})
        platform::Unload(QString::fromLatin1(name));

    ShowWindow(QStringLiteral("InputD"));
    ShowWindow(QStringLiteral("InputD1"));
    // Taken down first, so that showing it loads it anew instead of bringing back the list as it
    // was left.
    platform::Unload(QStringLiteral("Names"));
    ShowWindow(QStringLiteral("Names"));

    SetInputWindowToNow();
}

// Brings the natal boxes up to the present moment, but only while the name box reads exactly
// "Now", capitals included. With any other name the boxes hold somebody's birth data and are left
// untouched.
void Kestrune::SetInputWindowToNow()
{
    const QString win = QStringLiteral("InputD");
    if (!platform::IsWindowRegistered(win))
        return;
    auto* name = platform::Control<QLineEdit>(win, QStringLiteral("txtName"));
    if (!name || name->text() != QLatin1String("Now"))
        return;
    // One reading of the clock serves all the boxes, so date and time cannot come from different
    // sides of midnight.
    const QDateTime now = platform::Now();
    // Numbers go in without leading zeros and the hour on the 24-hour scale: five past three in
    // the afternoon writes 15 and 5, and the PM button is selected below.
    auto set = [&](const char* box, int value) {
        if (auto* e = platform::Control<QLineEdit>(win, QString::fromLatin1(box)))
            e->setText(QString::number(value));
    };
    set("txtMonth", now.date().month());
    set("txtDay", now.date().day());
    set("txtYear", now.date().year());
    set("txtBirthHour", now.time().hour());
    set("txtBirthMinute", now.time().minute());
    // AM is selected first as the plain case; in the afternoon, choosing PM then clears it, as
    // option buttons in one group exclude each other.
    if (auto* am = platform::Control<QRadioButton>(win, QStringLiteral("optAM")))
        am->setChecked(true);
    // After noon is decided by the hour, whatever the clock's texts say.
    if (platform::IsAfterNoon(now.time().hour())) {
        if (auto* pm = platform::Control<QRadioButton>(win, QStringLiteral("optPM")))
            pm->setChecked(true);
    }
}

void Kestrune::mnuHelpTipoftheDay_Click()
{
    frmTip* tip = platform::Form<frmTip>();
    tip->show();
    // show() does nothing for a window that is already visible, so raise() is what brings a
    // covered tip window to the front.
    tip->raise();
}

void Kestrune::mnuHelpAbout_Click()
{
    About* about = platform::Form<About>();
    about->show();
    about->raise();
}

namespace core {

// Makes the main window and its companions known to the window registry, by which the code above
// asks for them by type. It therefore has to run before the first such request, the earliest in
// Form_Load being the splash.
void RegisterMainWindows()
{
    platform::RegisterForm<Kestrune>();
    platform::RegisterForm<TITLE>();
    platform::RegisterForm<About>();
    platform::RegisterForm<frmTip>();
    platform::RegisterForm<StatusDlg>();
}

} // namespace core
