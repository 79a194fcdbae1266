#pragma once
// The dual cosmodynes page: the title, the aspect and parallel lines when
// asked for, the point table of both charts with ranks, the totals, the
// mutual receptions, the factor and within-one-degree lists and the two
// cross tables; and the compact copy that goes to the clipboard.
#include "cosmodynes/CosmoState.h"
#include "cosmodynes/DualScoring.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace cosmodynes {

// The rank of each value: 1 plus the number of the others strictly
// greater (9, 7, 7, 5 rank 1, 2, 2, 4).
std::vector<int> DualRanks(const std::vector<double>& values);

// The cross tables' 28 lines (legend, POWER and HARMONY tables) from the
// pair tables of s.
QStringList DualCosmoGridLines(const DualCosmoInput& in, const CosmoState& s);

// The names line: 14 blanks, the natal name, blanks up to a width of 33
// (at least one), chart 2's name.
QString DualNamesLine(const DualCosmoInput& in);

struct DualCosmoReport {
    QStringList page;     // the lines after the page's chart heading
    QString clipboard;    // the copy, each line ending in CR LF
};

// Scores the two charts into s and writes the page and the copy;
// showIndividualAspects adds one line per aspect and parallel.
DualCosmoReport WriteDualCosmoReport(const DualCosmoInput& in, CosmoState& s, bool showIndividualAspects);

// The whole listing on the page begun by the caller, with the busy pointer
// shown: scores into Cosmo(), appends the lines to the Data page and puts
// the copy on the clipboard. Individual aspects follow
// core::State().ShowIndividualAspects.
void ListDualCosmodynes();
void ListDualCosmodynes(const DualCosmoInput& in, bool showIndividualAspects);

} // namespace cosmodynes
