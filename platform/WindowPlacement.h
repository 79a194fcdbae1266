#pragma once
// Window placements as the settings file keeps them: the outer rectangle
// of a window, frame and title bar included, in twips. Qt places a window
// by its client area, so applying and reading a placement goes through the
// frame the window manager draws; both directions use the same frame, so
// a placement read back is the placement applied (start, exit, start keeps
// every window where it was).
#include <QMargins>
#include <QList>
#include <QRect>
#include <functional>
#include <optional>

class QMenuBar;
class QWidget;

namespace platform {

// A placement in twips: the outer rectangle of the window.
struct TwipsPlacement {
    int Top = 0;
    int Left = 0;
    int Height = 0;
    int Width = 0;
    bool operator==(const TwipsPlacement&) const = default;
};

// The pure arithmetic. A frame is the window manager's border around the
// client area (left, top, right, bottom, the title bar in top). The client
// area never gets smaller than minClient.
QRect ClientRectForOuter(const QRect& outer, const QMargins& frame, const QSize& minClient = QSize(1, 1));
QRect OuterRectForClient(const QRect& client, const QMargins& frame);
// The rectangle moved (and, when larger than the screen, shrunk) so that
// it lies whole inside the available screen area.
QRect KeepRectOnScreen(const QRect& r, const QRect& available);

// Outer placement in twips <-> outer rectangle in pixels.
QRect PlacementToPixels(const TwipsPlacement& p);
TwipsPlacement PixelsToPlacement(const QRect& outer);

// The frame of a window: what the window manager reports once the window
// is shown; before that, the frame last seen on any window of the program
// (no frame at all before the first one). Tests fix the frame.
QMargins WindowFrame(const QWidget* w);
void SetWindowFrameForTests(std::optional<QMargins> frame);
// Tests stand in for what the window manager has reported of a window's
// frame so far (nothing, a null margin, until it has); an empty function
// goes back to what Qt reports.
void SetFrameReportForTests(std::function<QMargins(const QWidget*)> report);

// Places a top-level window so that its outer rectangle is the placement.
// When the window manager's frame is only known after the window has been
// shown, the client area is set again once it is, so the outer rectangle is
// what was asked for. minClient as for ClientRectForOuter.
void ApplyOuterPlacement(QWidget* w, const TwipsPlacement& p, const QSize& minClient = QSize(1, 1));
// A placement that depends on the window manager's frame (a window spaced
// from its neighbours by their frames): the outer rectangle, in pixels, the
// window takes for a frame.
using OuterForFrame = std::function<QRect(const QMargins& frame)>;
// Places a top-level window at the outer rectangle outerFor gives for the
// frame best known now, and places it again for the frame the window
// manager tells for it, however late: the window ends where it would stand
// had its frame been known from the start. Until its frame is told it is
// on its way to the rectangle outerFor gives for the frame last told of
// any window (IntendedOuterRect).
void ApplyOuterPlacementFor(QWidget* w, OuterForFrame outerFor, const QSize& minClient = QSize(1, 1));
// The outer rectangle of the window now, in twips.
TwipsPlacement OuterPlacement(const QWidget* w);
// Whether a placement of the window still waits for its frame or follows
// it (until the frame has stood unchanged for a while).
bool WatchingFrame(const QWidget* w);

// Moves a top-level window whole onto the screen it is on (its outer
// rectangle inside the screen's available area).
void KeepOnScreen(QWidget* w);

// The client size a window is made at: no larger than the available
// screen area leaves for it inside the window manager's frame, whatever a
// settings file asks; a size that fits is kept as it is. ClientSizeOnScreen
// takes the window's screen (the primary screen before it has one) and the
// frame of WindowFrame.
QSize ClientSizeWithinArea(const QSize& client, const QRect& available, const QMargins& frame);
QSize ClientSizeOnScreen(const QWidget* w, const QSize& client);

// Under a window manager that draws frames (X11), waits a short while for
// the frame of a window just shown, and for its placement to be set again
// for it, so windows placed beside it can be placed by its outer frame.
// Returns at once elsewhere.
void WaitForWindowFrame(QWidget* w, int mostMs = 1500);

// A placement brought back onto the screen: an outer rectangle whose title
// bar lies on no screen's available area (a placement kept from another
// monitor layout, or a top far below the screen) is moved whole onto the
// screen it overlaps most, or onto the first one. A rectangle whose title
// bar can be reached is returned as it is.
QRect BringBackOnScreen(const QRect& outer, const QList<QRect>& available);
// The same for a placement in twips, against the screens there are now.
TwipsPlacement BringBackOnScreen(const TwipsPlacement& p);

// Where a window of its present size goes for a kept frame position
// (twips): the position itself, or, when its title bar would lie on no
// screen, brought back as BringBackOnScreen does.
QPoint OnScreenFramePosition(const QWidget* w, int topTwips, int leftTwips);

// An outer rectangle whose top lies within the upper window's outer
// rectangle (and which overlaps it) moved down to start just below it, so
// it covers neither the upper window's menu bar nor its frame.
QRect BelowWhereItCovers(const QRect& outer, const QRect& upper);

// The width a menu bar needs to show all its visible menus in one row.
int MenuBarWidthNeeded(const QMenuBar* bar);

// Where a drawing window (a chart wheel, the dial) opens when the user has
// no placement of it saved: the largest square, as an outer rectangle in
// pixels, that fits the available screen area beside the Data window's
// outer rectangle (right of it, else left of it), with its top at the Data
// window's top. The side is never below minSide; when there is no room
// that large beside the Data window, the square lies against the screen's
// right edge and covers part of it. minWidth widens the rectangle for a
// menu bar that needs more than the square (moved left to stay on screen).
QRect FirstDrawingPlacement(const QRect& available, const QRect& dataWindow, int minSide, int minWidth = 0);
// The same for a drawing laid out for a wide area (the dial: its header
// blocks stand beside the circle): a window whose client area below a bar
// of extraHeight pixels has the shape of `area`. Beside the Data window
// when the room there is at least area's width, or where a client as tall
// as the screen allows below the Data window's top has a smaller side
// there no shorter than a client of area's shape over it would have (then
// squarer than area: the drawing, which the smaller side sizes, is hardly
// smaller there); otherwise at area's width (less, on a smaller screen)
// against the screen's right edge, covering part of the Data window, and
// as tall as the screen allows. Never below minSide either way.
QRect FirstWideDrawingPlacement(const QRect& available, const QRect& dataWindow, const QSize& area, int extraHeight,
                                int minSide);
// The placement the settings file holds when no drawing window has been
// placed by the user: the shipped defaults, written back at every exit.
bool IsUnsavedDrawingPlacement(const TwipsPlacement& p);
// The available area of the primary screen (empty when there is none), or
// the area a test set; std::nullopt goes back to the real screen.
QRect AvailableScreenArea();
void SetAvailableScreenAreaForTests(std::optional<QRect> area);
// A drawing window's load: when its placement (twips, as the settings keep
// it) is the unsaved default, it becomes the first drawing placement on the
// primary screen beside the Data window; a saved placement stays as it is.
void UseFirstDrawingPlacement(TwipsPlacement& p, const TwipsPlacement& dataWindow, int minWidthPixels = 0);
void UseFirstWideDrawingPlacement(TwipsPlacement& p, const TwipsPlacement& dataWindow, const QSize& area,
                                  int extraHeight);

// The one rule of placement, for every window the program shows: its outer
// frame, title bar included, stands wholly on the available area of one
// screen (task bars excluded), covers no other window's title bar and not
// the main window's menu bar, and its own title bar lies under no part of
// the main window (raising the main window hides nothing of it). Where the
// screen has no room for that, the window covers the least it can, and the
// main menu bar never while a place without it exists. A placement that
// keeps the rule stays as it is.
struct PlacementScene {
    QList<QRect> screens;     // the available areas of the screens
    QList<QRect> titleBars;   // the other windows' title bars (outer pixels)
    QRect mainMenuBar;        // the main window's client area: its menu bar
    QRect mainOuter;          // the main window's outer frame (empty: none)
};
// What of the rule a placement breaks: pixels of title bars and menu bar it
// covers, of its own title bar under the main window, and whether it lies
// off one screen's area. Zero everywhere: it keeps the rule.
struct PlacementFaults {
    qint64 menuBar = 0;
    qint64 titleBars = 0;
    qint64 ownTitleBar = 0;
    bool offScreen = false;
    bool None() const { return menuBar == 0 && titleBars == 0 && ownTitleBar == 0 && !offScreen; }
};
PlacementFaults PlacementRuleFaults(const QRect& outer, int titleHeight, const PlacementScene& scene);
// The placement kept when it keeps the rule, else the nearest one that
// does (the window shrunk, never below minOuter, only where no move is
// enough), else the one that breaks it least.
QRect ClearPlacement(const QRect& outer, int titleHeight, const PlacementScene& scene,
                     const QSize& minOuter = QSize());

// The outer rectangle a window stands at, or is on its way to: the
// placement asked for while the window manager has not yet framed the
// window for it, else the client area grown by the frame.
QRect IntendedOuterRect(const QWidget* w);
// Where the window stands once placed in the given frame: for a window
// the window manager has yet to frame, where its placement puts it in that
// frame (so a neighbour spaced by it need not wait for its turn), else
// where it stands.
QRect IntendedOuterRectFor(const QWidget* w, const QMargins& frame);
// The scene around a window: every other top-level window of the program
// on the screen, and the screens there are.
PlacementScene SceneAround(const QWidget* w);
// Applies the rule to a window on the screen now: a window breaking it is
// placed by its outer frame where ClearPlacement puts it. True when moved.
bool PlaceClear(QWidget* w);
// Whether the rule acts by itself on every window shown (the filter of
// InstallWindowManagerRules): where window positions are known to the
// program (X11), or where a test turns it on.
bool PlacementRuleActs();
void SetPlacementRuleForTests(std::optional<bool> on);
// Starts applying the rule to a window just shown: at once for a window
// placed by its frame, else once the window manager has told its frame.
void WatchPlacementRule(QWidget* w);

// Saved placements and the screens of today. A placement the settings file
// keeps (from another screen, another monitor layout, or edited by hand)
// is taken only where it keeps the rule on the screens there are now,
// among the windows shown: else the window takes its first placement, as
// on a first run there. PlacementHoldsNow judges an outer rectangle in
// pixels; KeptOuterRect is the outer rectangle of a placement kept as its
// outer corner with the client size (the Data and drawing windows' way).
bool PlacementHoldsNow(const QWidget* w, const QRect& outer);
QRect KeptOuterRect(const TwipsPlacement& cornerAndClient, const QMargins& frame);
// A drawing window's saved placement (corner and client size) that breaks
// the rule now becomes the unsaved default, which UseFirstDrawingPlacement
// and UseFirstWideDrawingPlacement turn into the first placement. True
// when it did.
bool ForgetPlacementBreakingTheRule(const QWidget* w, TwipsPlacement& cornerAndClient, const QMargins& frame);

// Whether this platform tells the program where its windows stand. Under
// Wayland a client never learns its position (every window reads 0, 0), so
// placements are neither written nor taken there. Tests may set the answer.
bool WindowPositionsKnown();
void SetWindowPositionsKnownForTests(std::optional<bool> known);

} // namespace platform
