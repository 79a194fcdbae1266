#pragma once
// The natal cosmodynes page: the point, sign and house tables ranked by
// power and by harmony minus discord, the sign and house groups, the
// hemispheres and the pair grid; and the compact copy that goes to the
// clipboard (the report lines of CosmoState).
#include "cosmodynes/CosmoState.h"
#include "cosmodynes/NatalScoring.h"

#include <QString>
#include <QStringList>

namespace cosmodynes {

// A value field: "###0.00" right-aligned by PadToWidth4Signed (7
// characters from -99.99 to 999.99).
QString CosmoValueField(double value);
// A percent field: value * 100 / total as "#0.0" through PadToWidth2;
// " 0.0" when the column total is 0.
QString CosmoPercentField(double value, double total);
// A pair-grid cell: "  **** " on the diagonal, "  ---- " for a value that
// shows as 0.00, else the value ("#0.00" through PadToWidth3Signed) and a blank.
QString CosmoGridCell(float value, bool diagonal);
// The same fields appended to a line being built, with no text of their
// own (a listing writes some thousand of them).
void AppendCosmoValueField(QString& line, double value);
void AppendCosmoPercentField(QString& line, double value, double total);
void AppendCosmoGridCell(QString& line, float value, bool diagonal);
// n blanks (none for n of 0 or less) appended to the line.
void AppendBlanks(QString& line, qsizetype n);

// The pair grid: appends its 18 page lines to pageLines and stores its 15
// clipboard lines from CosmoReportCount on.
void ListNatalCosmoGrid(const NatalCosmoInput& in, CosmoState& s, QStringList& pageLines);

// The page lines after the natal heading (133) from scores already in s;
// fills CosmoReportLines and CosmoReportCount (83 lines).
QStringList WriteNatalCosmoReport(const NatalCosmoInput& in, CosmoState& s);

// The clipboard's first line: name, date, zone, time, latitude, longitude.
QString NatalCosmoTitleLine(const NatalCosmoInput& in);

// The whole listing on the page begun by the caller: scores the natal
// chart into Cosmo(), writes the natal cusps in house order into
// core::State().HouseOrderCusps, appends the lines to the Data page and
// puts the copy on the clipboard, with the busy pointer shown.
void ListNatalCosmodynes();
void ListNatalCosmodynes(const NatalCosmoInput& in);

} // namespace cosmodynes
