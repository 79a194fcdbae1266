#pragma once
// The meanings window's lookups: which keyed section of which text file a
// button shows for the current selections, or why it refuses.
#include <QString>
#include <QStringList>

namespace reports {

enum class MeaningsButton { RisingSign, PlanetHouse, PlanetInSign, Aspects };

// The option buttons' captions; they also form the keys and file names.
const QStringList& MeaningsSignCaptions();     // "Aries" .. "Pisces"
const QStringList& MeaningsHouseCaptions();    // "1st" .. "12th"
const QStringList& MeaningsPlanetCaptions();   // "Sun" .. "Pluto", "Ascendant"
const QStringList& MeaningsAspectCaptions();   // "blending", "harmonizing", "discordant"

struct MeaningsLookup {
    QString refusal;   // non-empty: the message shown instead of a page
    QString key;       // the section key
    QString file;      // the bare file name in the program folder
};

// The lookup for the selections in Reports(). Selections out of range
// refuse with a plain message instead of reading past the tables.
MeaningsLookup MeaningsSection(MeaningsButton button);

// Runs a button: a refusal box ("Information", exclamation), or a new Data
// page holding one empty line and the keyed section.
void RunMeaningsButton(MeaningsButton button);

// The Help box's text, lines joined by CR LF.
QString MeaningsHelpText();

} // namespace reports
