#pragma once
// The reports' shared state: the report line store, the interpretation
// text being read and the selections of the meanings and keyword windows.
#include <QString>
#include <QStringList>

namespace reports {

struct ReportsState {
    // The report line store: line n is element n, in the order appended.
    // Counts and line numbers are 32-bit, so a long transit report reads
    // back whole.
    QStringList ReportLines;
    qint32 ReportLineCount = 0;
    qint32 ReportTopLine = 0;          // first line shown in the Report window
    qint32 ReportPageLines = 23;       // lines of one screen page
    QString FetchedReportLine;         // the line the last GetReportLine read
    QString ReportTitle;               // the report's title line, centred

    // PERSONAL.NAM, in elements 1 to PersonalLineCount (element 0 unused).
    QStringList PersonalLines = QStringList(QString());
    qint32 PersonalLineCount = 0;

    // The Data-page readers' file and section key.
    QString TextFilePath;
    QString TextSectionKey;

    // The file of the Report window's last Save As; only that window sets
    // it, and new chart input and the keyword texts window empty it.
    QString ReportSaveFilePath;

    // The selections shared by the meanings and keyword texts windows.
    int SelectedSign = 6;          // 0 Aries .. 11 Pisces
    int SelectedHouse = 6;         // 0 = 1st .. 11 = 12th
    int SelectedPlanet = 0;        // 0 Sun .. 9 Pluto, 10 Ascendant
    int SelectedAspectKind = 2;    // 0 blending, 1 harmonizing, 2 discordant
    int SelectedSecondPlanet = 1;  // as SelectedPlanet
    QString KeywordText;           // the keyword texts window's file
};

ReportsState& Reports();
void ResetReportsState();

} // namespace reports
