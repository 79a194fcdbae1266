#pragma once
// The cosmodynes' shared state: the scores of the last listing and the
// lines of its clipboard copy. Element 0 of every array is unused; points
// are numbered 1 Sun to 10 Moon, 11 and 12 the nodes, 13 the Part of
// Fortune (or BML), 14 the Ascendant, 15 the MC; signs 1 Aries to 12
// Pisces; houses 1 to 12 in house order. Each natal run starts from zeros;
// the values then stand until the next natal or dual run.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace cosmodynes {

using HouseArray = std::array<double, 13>;    // houses or signs 1 to 12
using PointScores = std::array<double, 16>;   // points 1 to 15
using PairMatrix = std::array<std::array<float, 16>, 16>;

constexpr int kReportLineCapacity = 86;       // elements 0 to 85

struct CosmoState {
    HouseArray CosmoHouseSize{};                     // arc of house h
    std::array<double, 11> CosmoCuspDistance{};      // planets 1 to 10: arc from their house's cusp
    PointScores CosmoPositionPower{};                // planets 1 to 10
    PointScores CosmoAspectPower{};                  // 1 to 10, 14, 15
    PointScores CosmoHarmony{};
    PointScores CosmoDiscord{};
    PointScores CosmoTotalPower{};                   // position + aspect power
    std::array<std::int16_t, 13> CosmoSignCuspCount{};   // cusps per sign; 0 intercepted
    // Cell (a, b) with a < b: the pair's power; cell (b, a): its net harmony.
    PairMatrix CosmoPairMatrix{};
    HouseArray CosmoSignPower{}, CosmoSignHarmony{}, CosmoSignDiscord{};
    HouseArray CosmoHousePower{}, CosmoHouseHarmony{}, CosmoHouseDiscord{};
    QStringList CosmoReportLines = QStringList(kReportLineCapacity, QString());
    int CosmoReportCount = 0;                        // next free element of CosmoReportLines

    // The dual cosmodynes (chart 1 the natal chart, chart 2 the transits or
    // the second person). CosmoAspectPower, CosmoHarmony and CosmoDiscord
    // above hold chart 1's points; these hold chart 2's and the pairs'
    // (first index the chart-1 point).
    PointScores CosmoChart2Power{};
    PointScores CosmoChart2Harmony{};
    PointScores CosmoChart2Discord{};
    PairMatrix CosmoDualPairPower{};
    PairMatrix CosmoDualPairHarmony{};                // net harmony, receptions included
    std::array<std::array<double, 11>, 11> ReceptionFound{};   // planets 1 to 10 of each chart
    QStringList ReceptionLines;                       // one per reception, in the order found
    int ReceptionLast = -1;                           // index of the last line; -1 for none
};

CosmoState& Cosmo();
void ResetCosmoState();

// Zeroes the arrays a natal run starts from (all but the report lines).
void ClearNatalScores(CosmoState& s);
// Empties the report lines (86 of them) and sets the count to 0.
void ClearReportLines(CosmoState& s);
// Stores a line at element CosmoReportCount and moves the count on by
// step (2 leaves the element between empty). The lines grow as needed, so
// no line is ever dropped.
void StoreReportLine(CosmoState& s, const QString& line, int step = 1);
// Elements 0 to CosmoReportCount - 1, each followed by CR LF.
QString ReportClipboardText(const CosmoState& s);

} // namespace cosmodynes
