#pragma once
// The places of Debian's geonames library (every town of about 15,000
// people or more, with its state, country, coordinates, tz zone name and
// population) and the text folding that makes a search ignore accents and
// capitals ("Tromso" finds "Tromsø"). Place data from GeoNames, CC BY 4.0.
#include <QByteArray>
#include <QString>
#include <QVector>

namespace platform {

struct LibraryPlace {
    int index = -1;                // the library's own number of the place
    QString name;                  // "Springfield"
    QString state;                 // "Illinois"; may be empty
    QString country;               // "United States of America"
    double latitude = 0;           // degrees, north positive
    double longitude = 0;          // degrees, east positive (the library's sense)
    QByteArray zoneName;           // "America/Chicago"
    quint32 population = 0;
};

// Every place of the library, in its own order; read once, on first use.
const QVector<LibraryPlace>& LibraryPlaces();
// One place straight from the library (geonames_get_city); an index out of
// range gives a place with index -1.
LibraryPlace LibraryPlaceAt(int index);
// The library's own search (geonames_query_cities_sync): the numbers of
// the places it finds for a text. It takes about a quarter of a second, so
// the atlas searches its own index and uses this as its reference.
QVector<int> LibraryQuery(const QString& text);

// A text folded for searching: accents and special letters written in
// plain ASCII as the library folds them, capitals made small, runs of
// blanks and punctuation made one blank, no blank at either end.
QByteArray FoldForSearch(const QString& text);

} // namespace platform
