#pragma once
// The built-in atlas: a search over the places of Debian's geonames library
// (platform/GeonamesPlaces.h) and the user's own places of PLACES.TXT in the
// data folder, which are listed first; the zone of each place is taken for
// the given moment from the system's time-zone database (historical offsets
// included).
//
// PLACES.TXT: lines "city<TAB>region<TAB>latitude<TAB>longitude<TAB>zone name",
// coordinates in arc seconds (north and west positive); "#" starts a
// comment line. A line with a coordinate outside the globe is left out. A
// missing file means no places of the user's own.
#include "platform/AtlasControl.h"

#include <QDate>
#include <QTime>
#include <QVector>
#include <QWidget>
#include <memory>

class QLineEdit;
class QListWidget;

namespace platform {

class AtlasIndex;

struct AtlasPlace {
    QString city;
    QString region;
    qint64 latitudeSeconds = 0;    // north positive
    qint64 longitudeSeconds = 0;   // west positive
    QByteArray zoneName;           // "America/New_York"
    QString country;               // the library's places: "United States of America"
    quint32 population = 0;        // the library's places
    bool fromLibrary = false;
};

// The places of a table file; empty when it cannot be read.
QVector<AtlasPlace> ReadAtlasPlaces(const QString& path);

// Zone answer of a place for a local moment: the standard zone in the
// atlas's units (seconds / 4, west positive) and the clock code. A zone
// the system does not know, or one without usable offsets, gives the hour
// of the place's longitude (arc seconds, west positive) in standard time.
struct AtlasZoneState {
    int zoneUnits = 0;
    int clockCode = 0;
};
AtlasZoneState AtlasZoneAt(const QByteArray& zoneName, const QDate& date, const QTime& time,
                           qint64 longitudeSeconds = 0);
// The zone answer of a place: AtlasZoneAt with the place's longitude; for
// a zone name the system does not know, the standard zone of the longitude
// (15 degrees an hour) with clock code 9, for which the lookup says "LMT is
// used".
AtlasZoneState AtlasPlaceZoneAt(const AtlasPlace& place, const QDate& date, const QTime& time);

class StandInAtlas : public QWidget, public AtlasControl {
    Q_OBJECT
public:
    explicit StandInAtlas(QWidget* parent = nullptr);
    ~StandInAtlas() override;

    QWidget* Widget() override { return this; }
    void SetProperty(int number, const QVariant& value) override;
    QVariant Property(int number) const override;
    bool PlaceChosen() const override;

    // The places listed for the search text (positions in index()).
    QLineEdit* searchBox() const { return search_; }
    QListWidget* placeList() const { return list_; }
    const AtlasIndex& index() const { return *index_; }
    // At most this many places are listed for one search text.
    static constexpr int kMaxListed = 300;

private:
    void loadTable();
    void refill();
    const AtlasPlace* chosen() const;
    int chosenNumber() const;
    int duplicateValue(int place) const;

    QLineEdit* search_;
    QListWidget* list_;
    QString dataPath_;
    std::unique_ptr<AtlasIndex> index_;
    QVariant month_, day_, year_, hour_, minute_;
};

} // namespace platform
