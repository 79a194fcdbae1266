#pragma once
// Help is plain text: each help item names a file in the program folder,
// shown as a page of the Data window.
#include <QString>
#include <vector>

namespace pages {

struct HelpItem {
    QString service;    // the handler's service name, "Kestrune.mnuHelpNames_Click"
    QString fileName;   // as HelpFileName takes it, "\NAMES.HLP"
};

// The main window's Help menu items that show a file, in menu order.
const std::vector<HelpItem>& MainHelpMenuFiles();

// The help file of the Data window's own Help item.
QString DataWindowHelpFile();

// Shows the file AppPath + HelpFileName as a page: its lines, one empty
// line, then the page's own closing empty line. A file that cannot be read
// is reported and the page that was shown stays; false then.
bool ShowHelpText();
// Sets HelpFileName, then ShowHelpText.
bool ShowHelpFile(const QString& helpFileName);

} // namespace pages
