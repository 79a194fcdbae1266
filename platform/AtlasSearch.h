#pragma once
// The built-in atlas's search: the user's own places of PLACES.TXT and the
// places of the geonames library, found by the start of a word of their
// name whatever the accents and capitals, the user's own listed first and
// the library's most populous first. "Springfield, Il" narrows the places
// named Springfield to those whose state or country has a word beginning
// with "il".
#include "platform/AtlasStandIn.h"

#include <QByteArray>
#include <QVector>

namespace platform {

// The user's own places followed by the library's, each with its folded
// name, state and country. Numbers given out are positions in places().
class AtlasIndex {
public:
    AtlasIndex() = default;
    // ownPlaces are listed first, in their order; then the library's.
    AtlasIndex(QVector<AtlasPlace> ownPlaces, bool withLibrary);

    int size() const { return ownCount_ + libraryCount(); }
    const AtlasPlace& place(int i) const;
    int ownCount() const { return ownCount_; }

    // The places for a search text, in list order, at most limit of them;
    // *more (when given) says whether more places would match. A text of
    // fewer than two letters finds nothing.
    QVector<int> Search(const QString& text, int limit, bool* more = nullptr) const;
    // The number of places of the same name as place i, and i's rank
    // among them (0 for the first in list order).
    int SameNameCount(int i, int* rank = nullptr) const;

    // The text that finds something: at least two letters or digits.
    static bool LongEnough(const QString& text);

private:
    struct Keys {
        QByteArray name;       // "springfield"
        QByteArray where;      // "illinois united states of america"
    };
    int libraryCount() const;

    QVector<AtlasPlace> own_;
    QVector<Keys> ownKeys_;
    int ownCount_ = 0;
    bool withLibrary_ = false;
};

// The library's places as the atlas answers them: coordinates rounded to
// whole arc seconds, longitude west positive. Built once.
const QVector<AtlasPlace>& LibraryAtlasPlaces();

// The list's text of a place: "Springfield, Illinois, United States of
// America"; the user's own places as "city, region" (their region may
// name the country too).
QString AtlasPlaceLabel(const AtlasPlace& p);

} // namespace platform
