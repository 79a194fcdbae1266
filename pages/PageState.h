#pragma once
// The Data window's line buffers: the page being built and every line
// appended since the data was last emptied.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace pages {

struct PageState {
    QString OutputLine;
    QStringList PageLines;
    int PageLineCount = 0;
    QStringList DataLines;
    int DataLineCount = 0;
    int MoreMenuShown = 0;
    // The data count when the page in hand was begun or last shown: the
    // lines after it have not been seen yet.
    int DataLineCountShown = 0;

    // Help, printing and the Data window's load
    QString HelpFileName;       // "\\NAME.HLP", read below AppPath
    int PrintFontChoice = 0;    // 0: 12 points, 1: 10 points, 2: 8 points
    int DataWindowLoading = 0;  // 1 while the Data window sets its geometry

    // Orb tables: element k is the orb of aspect code k + 1 (element 0
    // unused), filled by the orb loaders (pages/OrbFiles.h).
    std::array<float, 17> NatalOrb{};
    std::array<float, 17> ProgOrb{};
    std::array<float, 17> TransitOrb{};
    std::array<float, 17> WheelOrb{};
    // Orb files whose failure was already reported in this user action.
    QStringList OrbFailuresReported;

    // The natal aspect grid's aspects by code and two grid positions
    // (pages/AspectGrid.h reads and writes it).
    std::vector<short> NatalAspectGrid;

    // The aspect classifiers' registers, for callers that reach
    // ClassifyAspect as a named service: Separation in (and out as the
    // deviation from exact), SignOrAspect out.
    double LoopI = 0, LoopJ = 0;
    double LongitudeDifference = 0;
    double Separation = 0;
    double SignOrAspect = 1;
};

PageState& Page();
void ResetPageState();

// Empties both buffers, as a new chart request does.
void EmptyDataBuffers();

// Adds the pages' hooks to core's moments (core/StateHooks.h): start-up
// clears the Data line count and the More menu flag, a new chart request
// empties both buffers, Input > Data clears the Data line count.
void RegisterStateHooks();

} // namespace pages
