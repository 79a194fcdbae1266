/*
 * Finds places by the beginning of a word in their name, over the user's own places and a shared
 * library table. Names, regions and countries are folded once, when an index or the table is
 * built, and a search folds its text the same way before comparing bytes. Both lists share one
 * numbering: own places come first and library places follow, so a number stays valid only for the
 * index that gave it out.
 */
#include "platform/AtlasSearch.h"

#include "platform/GeonamesPlaces.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

// The three vectors run in parallel: entry j of names and wheres belongs to places[j], so they
// must be filled in the same order.
struct LibraryIndex {
    QVector<AtlasPlace> places;
    QVector<QByteArray> names, wheres;
};

QByteArray WhereKey(const AtlasPlace& p)
{
    // The space keeps the country a word of its own, so that one WordMatch call can find the start
    // of either part.
    return FoldForSearch(p.region + QLatin1Char(' ') + p.country);
}

const LibraryIndex& Library()
{
    // Read and folded once: the library's data does not change.
    static const LibraryIndex index = [] {
        LibraryIndex ix;
        const QVector<LibraryPlace>& lib = LibraryPlaces();
        ix.places.reserve(lib.size());
        for (const LibraryPlace& l : lib) {
            AtlasPlace p;
            p.city = l.name;
            p.region = l.state;
            p.country = l.country;
            p.latitudeSeconds = std::llround(l.latitude * 3600.0);
            // The library counts east as positive and the atlas west, hence the sign change:
            // -87.65 degrees becomes 315540 arc seconds.
            p.longitudeSeconds = std::llround(-l.longitude * 3600.0);
            p.zoneName = l.zoneName;
            p.population = l.population;
            p.fromLibrary = true;
            ix.places.push_back(p);
        }
        ix.names.reserve(ix.places.size());
        ix.wheres.reserve(ix.places.size());
        for (const AtlasPlace& p : ix.places) {
            ix.names.push_back(FoldForSearch(p.city));
            ix.wheres.push_back(WhereKey(p));
        }
        return ix;
    }();
    return index;
}

// 0: the folded text begins with the wanted one; 1: a later word of it
// does; -1: neither.
int WordMatch(const QByteArray& folded, const QByteArray& wanted)
{
    // An empty text matches everything, so a search without a comma is not narrowed by state or
    // country.
    if (wanted.isEmpty())
        return 0;
    if (folded.startsWith(wanted))
        return 0;
    // Each space is followed by a possible word start. For "new york" and "yo" the space is at 3,
    // the comparison starts at 4 and the result is 1.
    qsizetype at = 0;
    while ((at = folded.indexOf(' ', at)) >= 0) {
        ++at;
        // The length test comes first because memcmp would otherwise read past the end of the
        // folded text.
        if (folded.size() - at >= wanted.size() && std::memcmp(folded.constData() + at, wanted.constData(),
                                                               static_cast<size_t>(wanted.size())) == 0)
            return 1;
    }
    return -1;
}

} // namespace

const QVector<AtlasPlace>& LibraryAtlasPlaces()
{
    return Library().places;
}

QString AtlasPlaceLabel(const AtlasPlace& p)
{
    QString label = p.city;
    if (!p.region.isEmpty())
        label += QStringLiteral(", ") + p.region;
    if (!p.country.isEmpty())
        label += QStringLiteral(", ") + p.country;
    return label;
}

// The count is taken from own_, since ownPlaces has been moved from by then. This relies on own_
// being declared before ownCount_.
AtlasIndex::AtlasIndex(QVector<AtlasPlace> ownPlaces, bool withLibrary)
    : own_(std::move(ownPlaces)), ownCount_(static_cast<int>(own_.size())), withLibrary_(withLibrary)
{
    ownKeys_.reserve(own_.size());
    for (const AtlasPlace& p : own_)
        ownKeys_.push_back({FoldForSearch(p.city), WhereKey(p)});
}

int AtlasIndex::libraryCount() const
{
    return withLibrary_ ? static_cast<int>(Library().places.size()) : 0;
}

// The number is not checked, so it must be from 0 to size() - 1. With 3 own places, number 5 is
// entry 2 of the library.
const AtlasPlace& AtlasIndex::place(int i) const
{
    return i < ownCount_ ? own_[i] : Library().places[i - ownCount_];
}

bool AtlasIndex::LongEnough(const QString& text)
{
    const QByteArray folded = FoldForSearch(text.section(QLatin1Char(','), 0, 0));
    // Spaces do not count and only the part before the first comma is looked at, so "A, Illinois"
    // is too short.
    return std::count_if(folded.begin(), folded.end(), [](char c) { return c != ' '; }) >= 2;
}

QVector<int> AtlasIndex::Search(const QString& text, int limit, bool* more) const
{
    if (more)
        *more = false;
    QVector<int> out;
    if (!LongEnough(text))
        return out;
    // "name, where": the part after the first comma narrows by state or
    // country.
    const QByteArray name = FoldForSearch(text.section(QLatin1Char(','), 0, 0));
    const QByteArray where = FoldForSearch(text.section(QLatin1Char(','), 1));

    struct Hit {
        int place, rank;
        quint32 population;
    };
    QVector<Hit> own, library;
    for (int i = 0; i < ownCount_; ++i) {
        const int rank = WordMatch(ownKeys_[i].name, name);
        // Own hits all get rank 0 and are never sorted: they stay in the order they were given,
        // wherever in the name the match was.
        if (rank >= 0 && WordMatch(ownKeys_[i].where, where) >= 0)
            own.push_back({i, 0, 0});
    }
    if (withLibrary_) {
        const LibraryIndex& lib = Library();
        for (qsizetype j = 0; j < lib.names.size(); ++j) {
            const int rank = WordMatch(lib.names[j], name);
            if (rank >= 0 && WordMatch(lib.wheres[j], where) >= 0)
                library.push_back({ownCount_ + static_cast<int>(j), rank, lib.places[j].population});
        }
        // Names that begin with the text first; the most populous first.
        std::stable_sort(library.begin(), library.end(), [](const Hit& a, const Hit& b) {
            // Rank outweighs population: a small place whose name begins with the text precedes a
            // large one that matches at a later word. Full ties keep the library's order.
            if (a.rank != b.rank)
                return a.rank < b.rank;
            return a.population > b.population;
        });
    }
    for (const QVector<Hit>* hits : {&own, &library}) {
        for (const Hit& h : *hits) {
            // The test comes before adding, so *more is set only when a further hit really exists.
            // With a limit of 2, two hits leave it false and a third sets it.
            if (out.size() >= limit) {
                if (more)
                    *more = true;
                return out;
            }
            out.push_back(h.place);
        }
    }
    return out;
}

// Names are compared folded, over own and library places together, and place i counts itself: a
// unique name gives 1, a number out of range 0.
int AtlasIndex::SameNameCount(int i, int* rank) const
{
    if (rank)
        *rank = 0;
    if (i < 0 || i >= size())
        return 0;
    const QByteArray name = i < ownCount_ ? ownKeys_[i].name : Library().names[i - ownCount_];
    int same = 0;
    for (int k = 0; k < size(); ++k) {
        const QByteArray& other = k < ownCount_ ? ownKeys_[k].name : Library().names[k - ownCount_];
        if (other != name)
            continue;
        // Taken before the count goes up, the rank is the number of earlier namesakes. For the
        // same name at 1, 4 and 9, place 4 gets rank 1 and the result is 3.
        if (k == i && rank)
            *rank = same;
        ++same;
    }
    return same;
}

} // namespace platform
