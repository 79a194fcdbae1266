#pragma once
// The main window's Data menu items that show the position pages, the
// summary, the natal aspect grid and the aspect lists, and the listings
// the chart request's first page calls by name.
namespace pages {

void mnuDataSummary_Click();
void mnuDataNatalData_Click();
void mnuDataProgressData_Click();
void mnuDataTransitData_Click();
void mnuDataNatalAspects_Click();
void mnuDataProgressedAspectstoNatal_Click();
void mnuDataProgressedAspectsToProgressed_Click();
void mnuDataTransitAspectstoTransits_Click();
void mnuDataTransitsAspectstoNatal_Click();

// Registers the handlers above as "Kestrune.<item>_Click" and the services
// "ListNatalPositions", "ListNatalAspectGrid" and "ClassifyAspect" (on the
// registers of the page state).
void RegisterPositionAndAspectPages();

} // namespace pages
