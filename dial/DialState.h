#pragma once
// The 90-degree dial's shared state: the list its last set-up used, the
// positions of both moments, symbol codes and legend, header blocks, the
// dial mode flags, the window's pointer and print flags, and the layout
// values each paint writes. Per-entry arrays are indexed by the entry's
// place in the list, 1 to DialPointCount (element 0 unused).
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <utility>
#include <vector>

namespace dial {

// First entry drawn by the second layout pass (symbol only).
constexpr int kDialSecondPassStart = 48;
// Entries that have a Kestro_90 glyph of their own (codes 224 to 250).
constexpr int kDialGlyphEntries = 27;
constexpr int kDialSlotTableSize = 201;

struct DialState {
    // The list the last set-up used: the window, its repaints, its prints
    // and the symbols window draw from this copy, never from the list in
    // the options (a test dial replaces that one for a moment only).
    QStringList DialSetupList = QStringList(1, QString());   // elements 1..DialSetupCount
    int DialSetupCount = 0;
    int SavedPlanetListNum = 0;

    // Symbols and legend
    std::vector<int> DialGlyphCode = std::vector<int>(1, 0);
    QString DialLegendText;
    int DialSecondPassStart = kDialSecondPassStart;

    // Positions of chart 1 (natal moment) and chart 2 (diurnal moment),
    // 0 to 360; the outer ring's reduced copy taken at load.
    std::vector<double> DialLongitude1 = std::vector<double>(1, 0.0);
    std::vector<double> DialLongitude2 = std::vector<double>(1, 0.0);
    std::vector<double> DialOuterLongitude = std::vector<double>(33, 0.0);
    std::vector<double> DialAttachAngle = std::vector<double>(33, 0.0);

    // Slot occupancy of the two layout passes
    std::vector<int> DialSlotTaken1 = std::vector<int>(kDialSlotTableSize, 0);
    std::vector<int> DialSlotTaken2 = std::vector<int>(kDialSlotTableSize, 0);

    // Retrograde flags: of the last run / the ring being drawn, of chart 1,
    // of chart 2 and the inner ring's copy.
    QString DialRetroFlags, DialRetroFlags1, DialRetroFlags2, DialInnerRetroFlags;

    // Cusps copied at load (pseudo-cusps 0, 7.5, ..., 82.5 in cusp order)
    // and the pseudo-house text of chart 1.
    std::array<double, 14> DialCusps{};
    QString DialHouseText;

    // Header blocks, lines 1 to 7.
    QStringList DialHeader1 = QStringList(8, QString());
    QStringList DialHeader2 = QStringList(8, QString());

    // Dial mode
    int DialChartCount = 1;      // 1 single, 2 dual
    int DialDual = 0;
    int DialDrawingOuter = 1;
    int DialTestMode = 0;

    // Window state
    int DialLoading = 0;
    int DialFullPagePrint = 0;
    int DialHalfPagePrint = 0;
    int DialPointerAngle1 = 90, DialPointerAngle2 = 210, DialPointerAngle3 = 330;
    bool DialPointerShown = false;   // the arm lines are visible

    // What every paint writes for the layout (the dial's own copies; the
    // chart-wheel window keeps its own).
    QString OuterRetroFlags;
    int GlyphStepX = 0, GlyphStepY = 0, DigitStepX = 0, DigitStepY = 0;
    // Set by the screen scale step: the factor the screen text sizes follow
    // (1 on paper) and the half-extent the dial was drawn with.
    double DialTextScale = 1.0;
    double DialDrawnHalf = 0;
    std::array<double, 14> DrawCusps{};
    std::array<double, 13> DrawHouseSize{};
    double FrameSliceAngle = 0;

    // The library's answers for the list's bodies in one user action, by
    // moment and body (the two moments of a dual dial, a list that names a
    // body twice ask again): the library's status, longitude and speed.
    struct BodyAnswer {
        int rc = 0;
        double longitude = 0;
        double speed = 0;
    };
    std::map<std::pair<double, int>, BodyAnswer> DialBodyAnswers;
    int DialBodyAnswersAction = 0;   // the action they were given in
};

DialState& Dial();
void ResetDialState();

// Adds the dial's hooks to core's moments (core/StateHooks.h): start-up
// clears the test mode and sizes the dial's arrays.
void RegisterStateHooks();

} // namespace dial
