/*
 * Holds the one shared set of scores and report lines, and provides the resets, the line store and
 * the text for copying. Cosmo() returns a reference to that set, so changes made through it are
 * seen by every other caller.
 */
#include "cosmodynes/CosmoState.h"

namespace cosmodynes {
namespace {
CosmoState g_state;
} // namespace

CosmoState& Cosmo()
{
    return g_state;
}

void ResetCosmoState()
{
    g_state = CosmoState();
}

void ClearNatalScores(CosmoState& s)
{
    // The whole struct is replaced, dual results included; a new field is cleared too unless it is
    // saved here.
    const QStringList lines = s.CosmoReportLines;
    const int count = s.CosmoReportCount;
    s = CosmoState();
    s.CosmoReportLines = lines;
    s.CosmoReportCount = count;
}

void ClearReportLines(CosmoState& s)
{
    s.CosmoReportLines = QStringList(kReportLineCapacity, QString());
    s.CosmoReportCount = 0;
}

void StoreReportLine(CosmoState& s, const QString& line, int step)
{
    // A negative count stores nothing but still moves on by step.
    if (s.CosmoReportCount >= 0) {
        while (s.CosmoReportLines.size() <= s.CosmoReportCount)
            s.CosmoReportLines.append(QString());
        s.CosmoReportLines[s.CosmoReportCount] = line;
    }
    s.CosmoReportCount += step;
}

QString ReportClipboardText(const CosmoState& s)
{
    QString text;
    qsizetype length = 0;
    // The 2 is for CR LF.
    for (int k = 0; k < s.CosmoReportCount; ++k)
        length += s.CosmoReportLines.value(k).size() + 2;
    text.reserve(length);
    for (int k = 0; k < s.CosmoReportCount; ++k) {
        text += s.CosmoReportLines.value(k);
        text += QLatin1String("\r\n");
    }
    return text;
}

} // namespace cosmodynes
