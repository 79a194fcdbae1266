/*
 * Shows help files as ordinary Data pages. A table pairs menu handler names with file names;
 * ShowHelpFile stores a name in the page state, and ShowHelpText reads that file, then begins,
 * fills and shows a page. Help lines therefore pass through the same append path as chart lines
 * and land in the data buffer too.
 */
#include "pages/HelpTexts.h"

#include "core/CoreState.h"
#include "pages/DataPage.h"
#include "pages/PageState.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDir>

namespace pages {

const std::vector<HelpItem>& MainHelpMenuFiles()
{
    // Built once, on the first call, and kept for the rest of the run, so the returned reference
    // stays valid. Each file name starts with a backslash and is resolved against the program's
    // folder in ShowHelpText.
    static const std::vector<HelpItem> items = {
        {QStringLiteral("Kestrune.mnuMainMenuHelp_Click"), QStringLiteral("\\Kestrune.HLP")},
        {QStringLiteral("Kestrune.mnuDataNatalTransitsHelp_Click"), QStringLiteral("\\TRANSITS.HLP")},
        {QStringLiteral("Kestrune.mnuPhilosophyHelp_Click"), QStringLiteral("\\PHILO.HLP")},
        {QStringLiteral("Kestrune.mnuHelpInputD_Click"), QStringLiteral("\\INPUTD.HLP")},
        {QStringLiteral("Kestrune.mnuHelpInputD1_Click"), QStringLiteral("\\INPUTD1.HLP")},
        {QStringLiteral("Kestrune.mnuHelpNames_Click"), QStringLiteral("\\NAMES.HLP")},
        {QStringLiteral("Kestrune.mnuHelpCities_Click"), QStringLiteral("\\GEOGRAPH.HLP")},
        {QStringLiteral("Kestrune.mnuHelpOptions_Click"), QStringLiteral("\\OPTIONS.HLP")},
        {QStringLiteral("Kestrune.mnuHelpOutputD1_Click"), QStringLiteral("\\OUTPUTD1.HLP")},
        {QStringLiteral("Kestrune.mnuHelpWheels_Click"), QStringLiteral("\\WHEELS.HLP")},
        {QStringLiteral("Kestrune.mnuHelp90_DegDial_Click"), QStringLiteral("\\WHEEL_90.HLP")},
        {QStringLiteral("Kestrune.mnuHelpNameedit_Click"), QStringLiteral("\\NAMEEDIT.HLP")},
        {QStringLiteral("Kestrune.mnuHelpLongLat_Click"), QStringLiteral("\\LONGLAT.HLP")},
        {QStringLiteral("Kestrune.mnuHelpSelect_Click"), QStringLiteral("\\SELECT.HLP")},
        {QStringLiteral("Kestrune.mnuHelpPrntfile_Click"), QStringLiteral("\\PRNTFILE.HLP")},
        {QStringLiteral("Kestrune.mnuHintsHow_Click"), QStringLiteral("\\HOW_DO_I.HLP")},
        {QStringLiteral("Kestrune.mnuHintsReadingList_Click"), QStringLiteral("\\READING.HLP")},
        {QStringLiteral("Kestrune.mnuHintsTips_Click"), QStringLiteral("\\TIPS.HLP")},
        {QStringLiteral("Kestrune.mnuShortcutKeys_Click"), QStringLiteral("\\SHORTCUT.HLP")},
        {QStringLiteral("Kestrune.mnuHelpLicense_Click"), QStringLiteral("\\LICENSE.HLP")},
        {QStringLiteral("Kestrune.mnuHelpTransitInterpretations_Click"), QStringLiteral("\\TRANSIT.INX")},
        {QStringLiteral("Kestrune.mnuHelpRevisions_Click"), QStringLiteral("\\REVISION.HLP")},
    };
    return items;
}

QString DataWindowHelpFile()
{
    // The same file that the table above gives for mnuHelpOutputD1_Click; a change of name has to
    // be made in both places.
    return QStringLiteral("\\OUTPUTD1.HLP");
}

bool ShowHelpText()
{
    // The file is read before the page is begun, so a missing file leaves
    // the page that was shown in the page buffer and on the screen.
    const QString path = platform::ResolvePath(core::State().AppPath, Page().HelpFileName);
    QString error;
    const auto lines = platform::ReadTextLines(path, &error);
    if (!lines) {
        platform::ShowMessage(QStringLiteral("The help file %1 could not be read (%2).")
                                  .arg(QDir::toNativeSeparators(path), error),
                              QStringLiteral("Information"), platform::MsgIcon::Exclamation);
        // Nothing has been begun or appended yet, so both buffers are as they were.
        return false;
    }
    BeginDataPage();
    for (const QString& line : *lines)
        AppendLine(line);
    // ShowDataPage adds a blank line of its own, so a help page that is shown ends with two.
    AppendBlankLine();
    ShowDataPage();
    // Means that the file was read and its page handed on; ShowDataPage can still return without
    // showing it, for instance when there is no Data window.
    return true;
}

bool ShowHelpFile(const QString& helpFileName)
{
    // Must be set before the call, since ShowHelpText takes no argument and reads the name from
    // the page state. The name stays there afterwards.
    Page().HelpFileName = helpFileName;
    return ShowHelpText();
}

} // namespace pages
