#pragma once
// The built-in atlas: a search over the place table PLACES.TXT in the data
// folder, with the zone of each place taken for the given moment from the
// system's time-zone database (historical offsets included).
//
// PLACES.TXT: lines "city<TAB>region<TAB>latitude<TAB>longitude<TAB>zone name",
// coordinates in arc seconds (north and west positive); "#" starts a
// comment line. A line with a coordinate outside the globe is left out.
#include "platform/AtlasControl.h"

#include <QDate>
#include <QTime>
#include <QVector>
#include <QWidget>

class QLineEdit;
class QListWidget;

namespace platform {

struct AtlasPlace {
    QString city;
    QString region;
    qint64 latitudeSeconds = 0;    // north positive
    qint64 longitudeSeconds = 0;   // west positive
    QByteArray zoneName;           // "America/New_York"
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

class StandInAtlas : public QWidget, public AtlasControl {
    Q_OBJECT
public:
    explicit StandInAtlas(QWidget* parent = nullptr);

    QWidget* Widget() override { return this; }
    void SetProperty(int number, const QVariant& value) override;
    QVariant Property(int number) const override;
    bool PlaceChosen() const override;

    // The places listed for the search text (indices into the table).
    QLineEdit* searchBox() const { return search_; }
    QListWidget* placeList() const { return list_; }
    const QVector<AtlasPlace>& places() const { return places_; }

private:
    void loadTable();
    void refill();
    const AtlasPlace* chosen() const;
    int duplicateValue(const AtlasPlace& p) const;

    QLineEdit* search_;
    QListWidget* list_;
    QString dataPath_;
    QVector<AtlasPlace> places_;
    QVariant month_, day_, year_, hour_, minute_;
};

} // namespace platform
