// The library's header comes first: its GLib headers use names that Qt
// defines as macros.
#include <geonames.h>

#include "platform/GeonamesPlaces.h"

namespace platform {
namespace {

// Copies the records of the geonames C library into Qt values, and folds text for searching.
// LibraryPlaces builds its list once by asking LibraryPlaceAt for each number, and keeps it for
// the rest of the run. The library's strings are UTF-8, and a null one becomes an empty QString.
QString Utf8(const gchar* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

LibraryPlace FromCity(int index, GeonamesCity* city)
{
    LibraryPlace p;
    // A missing record keeps index -1, by which LibraryPlaces drops it.
    if (!city)
        return p;
    p.index = index;
    p.name = Utf8(geonames_city_get_name(city));
    p.state = Utf8(geonames_city_get_state(city));
    p.country = Utf8(geonames_city_get_country(city));
    p.latitude = geonames_city_get_latitude(city);
    p.longitude = geonames_city_get_longitude(city);
    const gchar* zone = geonames_city_get_timezone(city);
    p.zoneName = zone ? QByteArray(zone) : QByteArray();
    p.population = geonames_city_get_population(city);
    return p;
}

} // namespace

LibraryPlace LibraryPlaceAt(int index)
{
    if (index < 0 || index >= geonames_get_n_cities())
        return {};
    // The record belongs to this function; FromCity has copied its strings by the time it is
    // freed.
    GeonamesCity* city = geonames_get_city(index);
    LibraryPlace p = FromCity(index, city);
    if (city)
        geonames_city_free(city);
    return p;
}

const QVector<LibraryPlace>& LibraryPlaces()
{
    // The library's data never changes while the program runs.
    static const QVector<LibraryPlace> places = [] {
        QVector<LibraryPlace> all;
        const int n = geonames_get_n_cities();
        all.reserve(n);
        for (int i = 0; i < n; ++i) {
            LibraryPlace p = LibraryPlaceAt(i);
            // Skipped places make a position in this list differ from the place's own index, so
            // use p.index to go back to the library.
            if (p.index >= 0 && !p.name.isEmpty())
                all.push_back(std::move(p));
        }
        return all;
    }();
    return places;
}

QVector<int> LibraryQuery(const QString& text)
{
    QVector<int> out;
    guint length = 0;
    GError* error = nullptr;
    const QByteArray query = text.toUtf8();
    gint* found = geonames_query_cities_sync(query.constData(), GEONAMES_QUERY_DEFAULT, &length, nullptr, &error);
    // A failed search gives the same empty list as one without matches.
    if (error)
        g_error_free(error);
    if (!found)
        return out;
    for (guint i = 0; i < length; ++i)
        out.push_back(found[i]);
    g_free(found);
    return out;
}

QByteArray FoldForSearch(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    gchar* ascii = g_str_to_ascii(utf8.constData(), "C");
    QByteArray out;
    out.reserve(static_cast<qsizetype>(qstrlen(ascii)));
    // A separator is only remembered here and written before the next letter or digit, which
    // merges runs and drops blanks at both ends: " Saint-Denis, " gives "saint denis".
    bool blank = false;
    for (const gchar* c = ascii; *c; ++c) {
        const char ch = g_ascii_tolower(*c);
        if (g_ascii_isalnum(ch)) {
            if (blank && !out.isEmpty())
                out += ' ';
            blank = false;
            out += ch;
        } else {
            blank = true;   // blanks, hyphens, commas, apostrophes, "?"
        }
    }
    g_free(ascii);
    return out;
}

} // namespace platform
