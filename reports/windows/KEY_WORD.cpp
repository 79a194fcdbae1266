/*
 * Opens a window of radio buttons and push buttons that bring whole text files onto new Data
 * pages. Picking a radio button stores its index in the shared Reports() state; the Sign, House
 * and Planet buttons turn that index into a file name and hand it to ShowKeywordFile. The column
 * of text buttons on the right skips the selections and passes fixed file names to the same
 * function. Form_Load has to set the stored selections and the checked radio buttons alike,
 * because the file names are worked out from the stored ones.
 */
#include "reports/windows/KEY_WORD.h"

#include "core/CoreState.h"
#include "pages/DataPage.h"
#include "platform/BusyPointer.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "reports/Meanings.h"
#include "reports/ReportsState.h"
#include "reports/TextReaders.h"
#include "reports/windows/MEANINGS.h"
#include "reports/windows/OptionFrames.h"

#include <QPushButton>
#include <QRadioButton>

using platform::TwipsRect;
using reports::Reports;

namespace reports {

// A copy that is already open is unloaded first, so the menu item starts from a new window and not
// from one with earlier choices.
void mnuKeywordsSystem_Click()
{
    if (platform::IsLoaded(platform::FormName<KEY_WORD>()))
        platform::Unload(platform::FormName<KEY_WORD>());
    platform::Form<KEY_WORD>();
}

const QStringList& KeywordPlanetCaptions()
{
    static const QStringList names = {"The_Sun", "Moon",   "Mercury", "Venus",   "Mars",
                                      "Jupiter", "Saturn", "Uranus",  "Neptune", "Pluto"};
    return names;
}

// Cuts the caption to three letters in capitals, so a caption Libra would give LIB.TXT. An index
// outside the list gives an empty string, which ShowKeywordFile takes as nothing to show.
QString KeywordSignFile()
{
    const int i = Reports().SelectedSign;
    if (i < 0 || i >= MeaningsSignCaptions().size())
        return {};
    return MeaningsSignCaptions()[i].left(3).toUpper() + QStringLiteral(".TXT");
}

// The stored index counts from 0 and the file names from 1: index 6, the default set in Form_Load,
// gives 7.TXT, and 11 gives 12.TXT.
QString KeywordHouseFile()
{
    const int i = Reports().SelectedHouse;
    if (i < 0 || i > 11)
        return {};
    return QStringLiteral("%1.TXT").arg(i + 1);
}

QString KeywordPlanetFile()
{
    const int i = Reports().SelectedPlanet;
    if (i < 0 || i >= KeywordPlanetCaptions().size())
        return {};
    // Cutting The_Sun to three letters would give The.TXT, so index 0 has its name written out.
    // The others are cut with their case kept: index 4, Mars, gives Mar.TXT.
    if (i == 0)
        return QStringLiteral("The_Sun.TXT");
    return KeywordPlanetCaptions()[i].left(3) + QStringLiteral(".TXT");
}

void ShowKeywordFile(const QString& name)
{
    // Leaves before a page is begun, so a selection out of range adds no empty Data page.
    if (name.isEmpty())
        return;
    pages::BeginDataPage();
    pages::AppendBlankLine();
    // AppendTextFileToDataPage takes no argument; the path reaches it through the shared state and
    // must be set before the call.
    Reports().TextFilePath = ProgramTextFile(name);
    AppendTextFileToDataPage();
    pages::ShowDataPage();
}

} // namespace reports

KEY_WORD::KEY_WORD() : QDialog(platform::LoadedWindow(QStringLiteral("Kestrune")))
{
    setObjectName(QStringLiteral("KEY_WORD"));
    setWindowTitle(QStringLiteral("Delineation by Keywords"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setFixedSize(TwipsRect(0, 0, 4320, 6255).size());
    setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    // Each frame gets two callbacks: the first stores the chosen index in Reports(), the second
    // runs the slot of the matching button on a double-click.
    auto* frames = new reports::OptionFrames(this);
    Frame1 = frames->Add("Frame1", "Sign", reports::MeaningsSignCaptions(), TwipsRect(60, 60, 1380, 3240), 90, 1200,
                         Option1, [](int i) { Reports().SelectedSign = i; }, [this] { OKSign1_Click(); });
    Frame2 = frames->Add("Frame2", "House", reports::MeaningsHouseCaptions(), TwipsRect(1500, 60, 1380, 3240), 90,
                         1200, Option2, [](int i) { Reports().SelectedHouse = i; }, [this] { OKHouse1_Click(); });
    Frame3 = frames->Add("Frame3", "Planet", reports::KeywordPlanetCaptions(), TwipsRect(60, 3420, 1380, 2760), 90,
                         1200, Option3, [](int i) { Reports().SelectedPlanet = i; }, [this] { OKPlanet1_Click(); });

    auto button = [this](QPushButton*& member, const char* name, const char* caption, QRect at) {
        member = new QPushButton(QString::fromLatin1(caption), this);
        member->setObjectName(QString::fromLatin1(name));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // press one.
        member->setAutoDefault(false);
        member->setGeometry(at);
    };
    button(OKSign1, "OKSign1", "Sign", TwipsRect(1560, 3480, 1260, 420));
    button(OKHouse1, "OKHouse1", "House", TwipsRect(1560, 4020, 1260, 420));
    button(OKPlanet1, "OKPlanet1", "Planet", TwipsRect(1560, 4560, 1260, 420));
    struct Column {
        QPushButton** member;
        const char* name;
        const char* caption;
        const char* file;
    };
    const Column column[] = {
        {&OKIntro1, "OKIntro1", "Intro", "INTRO1.TXT"},       {&OKIntro2, "OKIntro2", "Steps", "INTRO2.TXT"},
        {&OKGeneral1, "OKGeneral1", "General", "GENERAL.TXT"}, {&OKKey1, "OKKey1", "Key", "KEY.TXT"},
        {&OKExample1, "OKExample1", "Example", "EXAMPLE1.TXT"}, {&OKExample2, "OKExample2", "Summary", "EXAMPLE2.TXT"},
        {&OKAspects, "OKAspects", "Aspects", "ASPECTS.TXT"},
    };
    int k = 0;
    // Seven buttons stand 540 twips apart, their tops running from 120 to 3360. k leaves the loop
    // as 7, which puts Help right under them at 3900.
    for (const Column& c : column) {
        button(*c.member, c.name, c.caption, TwipsRect(3000, 120 + 540 * k, 1200, 420));
        // The lambda keeps its own copy of the name, since c and the column array are gone by the
        // time of a click.
        const QString file = QString::fromLatin1(c.file);
        connect(*c.member, &QPushButton::clicked, this, [file] { reports::ShowKeywordFile(file); });
        ++k;
    }
    button(Command2, "Command2", "Help", TwipsRect(3000, 120 + 540 * k, 1200, 420));
    connect(OKSign1, &QPushButton::clicked, this, &KEY_WORD::OKSign1_Click);
    connect(OKHouse1, &QPushButton::clicked, this, &KEY_WORD::OKHouse1_Click);
    connect(OKPlanet1, &QPushButton::clicked, this, &KEY_WORD::OKPlanet1_Click);
    connect(Command2, &QPushButton::clicked, this, &KEY_WORD::Command2_Click);
}

void KEY_WORD::Form_Load()
{
    // The aspect kind and the second planet have no frame in this window but are reset with the
    // rest of the shared selections.
    auto& s = Reports();
    s.SelectedSign = 6;
    s.SelectedHouse = 6;
    s.SelectedPlanet = 4;
    s.SelectedAspectKind = 0;
    s.SelectedSecondPlanet = 1;
    // The next Save in the Data or Report window asks for a file.
    core::State().SaveFilePath.clear();
    platform::CallService(QStringLiteral("ClearReportSavePath"));
    // The same indexes as stored above: the seventh sign, the seventh house and Mars. Change both
    // places together, or the mark shown and the file opened could differ.
    Option1[6]->setChecked(true);
    Option2[6]->setChecked(true);
    Option3[4]->setChecked(true);
    reports::PlaceBesideDataWindow(this);
    show();
    // Placed a second time because the frame's size is known only once the window is shown, and
    // the placing counts the frame in.
    reports::PlaceBesideDataWindow(this);
    platform::RestorePointer();
}

void KEY_WORD::OKSign1_Click()
{
    reports::ShowKeywordFile(reports::KeywordSignFile());
}

void KEY_WORD::OKHouse1_Click()
{
    reports::ShowKeywordFile(reports::KeywordHouseFile());
}

void KEY_WORD::OKPlanet1_Click()
{
    reports::ShowKeywordFile(reports::KeywordPlanetFile());
}

void KEY_WORD::Command2_Click()
{
    platform::ShowMessage(QStringLiteral("1. Double-click on Sign for further study.\r\n"
                                         "2. Double-click on House for further study.\r\n"
                                         "3. Double-click on Planet for further study."),
                          QStringLiteral("Helpful Hints"), platform::MsgIcon::Information);
}
