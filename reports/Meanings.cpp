/*
 * Turns the choices made in the meanings window into a section key and a text file, and puts that
 * section on a Data page. MeaningsSection checks the choices held in Reports() and gives back
 * either a key and file or a refusal. RunMeaningsButton shows the refusal, or passes the key and
 * file to the section reader through the same shared state. The captions serve as raw material for
 * keys and file names, so their order and spelling matter.
 */
#include "reports/Meanings.h"

#include "pages/DataPage.h"
#include "platform/MessageBox.h"
#include "reports/ReportsState.h"
#include "reports/TextReaders.h"

#include "platform/TextFile.h"

namespace reports {

const QStringList& MeaningsSignCaptions()
{
    static const QStringList names = {"Aries", "Taurus",      "Gemini",    "Cancer",   "Leo",     "Virgo",
                                      "Libra", "Scorpio",     "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
    return names;
}

const QStringList& MeaningsHouseCaptions()
{
    static const QStringList names = {"1st", "2nd", "3rd", "4th",  "5th",  "6th",
                                      "7th", "8th", "9th", "10th", "11th", "12th"};
    return names;
}

const QStringList& MeaningsPlanetCaptions()
{
    // MeaningsSection tests fixed indexes of this list: 0 Sun, 2 Mercury, 3 Venus, 7 to 9 Uranus
    // to Pluto, 10 Ascendant. Reordering it would misdirect those tests.
    static const QStringList names = {"Sun",    "Moon",   "Mercury", "Venus", "Mars",     "Jupiter",
                                      "Saturn", "Uranus", "Neptune", "Pluto", "Ascendant"};
    return names;
}

const QStringList& MeaningsAspectCaptions()
{
    // The order must match the words table in MeaningsSection: index 1 is "harmonizing" here and
    // "harmonizing with" there.
    static const QStringList names = {"blending", "harmonizing", "discordant"};
    return names;
}

namespace {

bool InRange(int i, const QStringList& list)
{
    return i >= 0 && i < list.size();
}

MeaningsLookup Refuse(const char* text)
{
    MeaningsLookup r;
    r.refusal = QString::fromLatin1(text);
    return r;
}

// Whether the program folder's file holds a section of the key.
bool SectionShipped(const QString& file, const QString& key)
{
    const std::optional<QStringList> lines = platform::ReadTextLines(ProgramTextFile(file));
    // A file that gives no lines counts as one without the section.
    if (!lines)
        return false;
    for (const QString& line : *lines)
        if (IsKeyLine(line, key))
            return true;
    return false;
}

// The sign must already be in range, as it indexes the list directly. Sign 0 gives the key "ARIES
// rising", the form RisingKey builds for the natal report.
MeaningsLookup Rising(int sign)
{
    MeaningsLookup r;
    r.key = MeaningsSignCaptions()[sign].toUpper() + QStringLiteral(" rising");
    r.file = QStringLiteral("RISING.TXT");
    return r;
}

} // namespace

MeaningsLookup MeaningsSection(MeaningsButton button)
{
    const ReportsState& s = Reports();
    const QStringList& planets = MeaningsPlanetCaptions();
    const char* badSelection = "Please choose one button in each frame.";
    switch (button) {
    case MeaningsButton::RisingSign:
        if (!InRange(s.SelectedSign, MeaningsSignCaptions()))
            return Refuse(badSelection);
        return Rising(s.SelectedSign);
    case MeaningsButton::PlanetInSign: {
        if (!InRange(s.SelectedSign, MeaningsSignCaptions()) || !InRange(s.SelectedPlanet, planets))
            return Refuse(badSelection);
        // The Ascendant in a sign is the rising sign, so index 10 goes to the rising texts instead
        // of a sign file.
        if (s.SelectedPlanet == 10)
            return Rising(s.SelectedSign);
        MeaningsLookup r;
        r.key = planets[s.SelectedPlanet].toUpper() + QStringLiteral(" in");
        // Sign 0 with planet 1 gives the key "MOON in" and the file SIGN_Ari.TXT.
        r.file = QStringLiteral("SIGN_") + MeaningsSignCaptions()[s.SelectedSign].left(3) + QStringLiteral(".TXT");
        // The outer planets' sign texts are read where the sign file has
        // them; a file without them is told so.
        if (s.SelectedPlanet >= 7 && s.SelectedPlanet <= 9 && !SectionShipped(r.file, r.key))
            return Refuse("Uranus - Pluto sign positions are not delineated.");
        return r;
    }
    case MeaningsButton::PlanetHouse: {
        if (!InRange(s.SelectedHouse, MeaningsHouseCaptions()) || !InRange(s.SelectedPlanet, planets))
            return Refuse(badSelection);
        if (s.SelectedPlanet == 10)
            return Refuse("The Ascendant is always the 1st house cusp. It cannot be in a house.");
        MeaningsLookup r;
        r.key = planets[s.SelectedPlanet].toUpper() + QStringLiteral(" in");
        // The selection counts from 0 and the files from 1, so selection 0 reads HOUSE_1.TXT.
        r.file = QStringLiteral("HOUSE_%1.TXT").arg(s.SelectedHouse + 1);
        return r;
    }
    case MeaningsButton::Aspects: {
        const int p1 = s.SelectedPlanet;
        const int p2 = s.SelectedSecondPlanet;
        const int k = s.SelectedAspectKind;
        if (!InRange(p1, planets) || !InRange(p2, planets) || !InRange(k, MeaningsAspectCaptions()))
            return Refuse(badSelection);
        // A pair is looked up one way round only, under the planet that comes first in the caption
        // list. Index 10 as the first choice never gets past both this test and the next one, so
        // no Ascendant.TXT is asked for.
        if (p1 > p2)
            return Refuse("Please select a higher planet on the left than on the right.");
        if (planets[p1] == planets[p2])
            return Refuse("A planet cannot aspect itself. Select a different planet.");
        // Kind 0 still passes. The Sun with Venus is refused only for kind 2, so their harmonizing
        // text is looked up.
        if (p1 == 0 && p2 == 2 && k > 0)
            return Refuse("Mercury can never by far enough away from the Sun to have this kind of aspect.");
        if (p1 == 0 && p2 == 3 && k == 2)
            return Refuse("Venus can never by far enough away from the Sun to have this kind of aspect.");
        if (p1 == 2 && p2 == 3 && k == 2)
            return Refuse("Venus can never by far enough away from Mercury to have this kind of aspect.");
        static const char* const words[] = {"blending with", "harmonizing with", "discordant to"};
        MeaningsLookup r;
        // Indexes 0 and 1 with kind 0 give "Sun blending with Moon" in Sun.TXT.
        r.key = planets[p1] + QLatin1Char(' ') + QString::fromLatin1(words[k]) + QLatin1Char(' ') + planets[p2];
        r.file = planets[p1] + QStringLiteral(".TXT");
        return r;
    }
    }
    return Refuse(badSelection);
}

void RunMeaningsButton(MeaningsButton button)
{
    const MeaningsLookup look = MeaningsSection(button);
    if (!look.refusal.isEmpty()) {
        platform::ShowMessage(look.refusal, QStringLiteral("Information"), platform::MsgIcon::Exclamation);
        return;
    }
    pages::BeginDataPage();
    pages::AppendBlankLine();
    // The section reader takes no arguments, so key and path must be in the shared state before it
    // is called.
    Reports().TextSectionKey = look.key;
    Reports().TextFilePath = ProgramTextFile(look.file);
    AppendKeyedSectionToDataPage();
    pages::ShowDataPage();
}

QString MeaningsHelpText()
{
    return QStringLiteral("1. Double-click on Sign/Asc Sign for interpretation.\r\n"
                          "2. Double-click on House for interpretation.\r\n"
                          "3. Double-click on Aspect for interpretation.");
}

} // namespace reports
