#include "platform/AtlasStandIn.h"

#include "platform/AtlasSearch.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimeZone>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

AtlasControlFactory& Factory()
{
    static AtlasControlFactory f;
    return f;
}

// A whole number from a box's text; 0 when there is none.
// A number too large for an int counts as none.
int BoxNumber(const QVariant& v)
{
    if (v.typeId() == QMetaType::Int)
        return v.toInt();
    bool ok = false;
    const double d = v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double
                         ? v.toDouble(&ok)
                         : v.toString().trimmed().toDouble(&ok);
    if (!ok || !(d > -2147483648.0 && d < 2147483648.0))
        return 0;
    return static_cast<int>(std::floor(d));
}

constexpr qint64 kMaxLatitudeSeconds = 90 * 3600;
constexpr qint64 kMaxLongitudeSeconds = 180 * 3600;
constexpr int kMaxOffsetSeconds = 18 * 3600;   // the widest offset a zone can have

bool SoundOffset(int seconds)
{
    return seconds >= -kMaxOffsetSeconds && seconds <= kMaxOffsetSeconds;
}

} // namespace

std::unique_ptr<AtlasControl> CreateAtlasControl(QWidget* parent)
{
    if (Factory())
        return Factory()(parent);
    return std::make_unique<StandInAtlas>(parent);
}

void SetAtlasControlFactory(AtlasControlFactory factory)
{
    Factory() = std::move(factory);
}

QVector<AtlasPlace> ReadAtlasPlaces(const QString& path)
{
    QVector<AtlasPlace> out;
    const auto lines = ReadTextLines(path);
    if (!lines)
        return out;
    for (const QString& line : *lines) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() < 5)
            continue;
        bool okLat = false, okLon = false;
        AtlasPlace p;
        p.city = f[0].trimmed();
        p.region = f[1].trimmed();
        p.latitudeSeconds = f[2].trimmed().toLongLong(&okLat);
        p.longitudeSeconds = f[3].trimmed().toLongLong(&okLon);
        p.zoneName = f[4].trimmed().toLatin1();
        // A coordinate outside the globe makes the line unusable.
        okLat = okLat && p.latitudeSeconds >= -kMaxLatitudeSeconds && p.latitudeSeconds <= kMaxLatitudeSeconds;
        okLon = okLon && p.longitudeSeconds >= -kMaxLongitudeSeconds && p.longitudeSeconds <= kMaxLongitudeSeconds;
        if (okLat && okLon && !p.city.isEmpty())
            out.push_back(p);
    }
    return out;
}

AtlasZoneState AtlasZoneAt(const QByteArray& zoneName, const QDate& date, const QTime& time,
                           qint64 longitudeSeconds)
{
    AtlasZoneState st;
    // Without a usable zone: the hour of the longitude (15 degrees an hour,
    // west positive), in standard time.
    const qint64 lon = std::clamp<qint64>(longitudeSeconds, -kMaxLongitudeSeconds, kMaxLongitudeSeconds);
    st.zoneUnits = static_cast<int>(std::lround(static_cast<double>(lon) / 54000.0) * 900);
    const QTimeZone tz(zoneName);
    if (!tz.isValid())
        return st;
    const QDate d = date.isValid() ? date : QDate::currentDate();
    const QTime t = time.isValid() ? time : QTime(12, 0);
    const QDateTime local(d, t, tz);
    const QDateTime moment = local.isValid() ? local : QDateTime(d, QTime(12, 0), tz);
    QTimeZone::OffsetData od = tz.offsetData(moment);
    // Some zones ("UTC", "UTC+05:30") give no offset data: their offsets
    // are asked for one by one, and what is still unknown is standard time.
    if (!SoundOffset(od.offsetFromUtc))
        od.offsetFromUtc = tz.offsetFromUtc(moment);
    if (!SoundOffset(od.standardTimeOffset))
        od.standardTimeOffset = tz.standardTimeOffset(moment);
    if (!SoundOffset(od.standardTimeOffset))
        od.standardTimeOffset = od.offsetFromUtc;
    if (!SoundOffset(od.offsetFromUtc))
        od.offsetFromUtc = od.standardTimeOffset;
    if (!SoundOffset(od.offsetFromUtc))
        return st;
    const int offset = od.offsetFromUtc;           // east positive, seconds
    const int daylight = od.offsetFromUtc - od.standardTimeOffset;
    int standard = od.standardTimeOffset;
    if (od.abbreviation == QLatin1String("LMT")) {
        st.clockCode = 9;                          // local mean time, no zone yet
        standard = offset;
    } else if (daylight == 3600) {
        // The war time of the 1940s is a daylight hour kept all year.
        const bool war = od.abbreviation.endsWith(QLatin1String("WT")) || od.abbreviation.endsWith(QLatin1String("PT"));
        st.clockCode = war ? 2 : 1;
    } else if (daylight == 7200) {
        st.clockCode = 3;
    } else {
        // Standard time, or a shift the codes cannot express (half an hour,
        // a "negative" summer time): the actual offset as the zone.
        st.clockCode = 0;
        standard = offset;
    }
    st.zoneUnits = static_cast<int>(std::lround(-standard / 4.0));
    return st;
}

AtlasZoneState AtlasPlaceZoneAt(const AtlasPlace& place, const QDate& date, const QTime& time)
{
    AtlasZoneState st = AtlasZoneAt(place.zoneName, date, time, place.longitudeSeconds);
    // A zone name the system's database does not know: AtlasZoneAt answered
    // the standard zone of the longitude (15 degrees an hour); the clock
    // code makes the lookup say that LMT is used, so that a guessed zone is
    // never passed off as a real answer.
    if (!QTimeZone(place.zoneName).isValid())
        st.clockCode = 9;
    return st;
}

StandInAtlas::StandInAtlas(QWidget* parent) : QWidget(parent), index_(std::make_unique<AtlasIndex>())
{
    setObjectName(QStringLiteral("ACSAtlas1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("City:"), this);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("txtPlace"));
    label->setBuddy(search_);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstPlaces"));
    layout->addWidget(label);
    layout->addWidget(search_);
    layout->addWidget(list_, 1);
    connect(search_, &QLineEdit::textChanged, this, [this] { refill(); });
    refill();
}

StandInAtlas::~StandInAtlas() = default;

void StandInAtlas::loadTable()
{
    // The user's own places (a missing file is none) before the library's.
    index_ = std::make_unique<AtlasIndex>(ReadAtlasPlaces(ResolvePath(dataPath_, QStringLiteral("PLACES.TXT"))),
                                          true);
    refill();
}

void StandInAtlas::refill()
{
    const QString wanted = search_->text().trimmed();
    list_->setUpdatesEnabled(false);
    list_->clear();
    // A row that only tells the user something, never chosen.
    const auto note = [this](const QString& text) {
        auto* item = new QListWidgetItem(text, list_);
        item->setFlags(Qt::NoItemFlags);
        item->setData(Qt::UserRole, -1);
    };
    if (!AtlasIndex::LongEnough(wanted)) {
        note(QStringLiteral("Type at least two letters of the place's name."));
    } else {
        bool more = false;
        const QVector<int> found = index_->Search(wanted, kMaxListed, &more);
        for (int i : found) {
            auto* item = new QListWidgetItem(AtlasPlaceLabel(index_->place(i)), list_);
            item->setData(Qt::UserRole, i);
        }
        if (found.isEmpty())
            note(QStringLiteral("No place matches \"%1\".").arg(wanted));
        else
            list_->setCurrentRow(0);
        if (more)
            note(QStringLiteral("More places match: type more letters."));
    }
    list_->setUpdatesEnabled(true);
    list_->viewport()->update();
}

int StandInAtlas::chosenNumber() const
{
    const QListWidgetItem* item = list_->currentItem();
    if (!item)
        return -1;
    const int i = item->data(Qt::UserRole).toInt();
    return (i >= 0 && i < index_->size()) ? i : -1;
}

const AtlasPlace* StandInAtlas::chosen() const
{
    const int i = chosenNumber();
    return i >= 0 ? &index_->place(i) : nullptr;
}

bool StandInAtlas::PlaceChosen() const
{
    return chosen() != nullptr;
}

int StandInAtlas::duplicateValue(int place) const
{
    int rank = 0;
    const int same = index_->SameNameCount(place, &rank);
    return same > 1 ? 1000 + rank : 0;
}

void StandInAtlas::SetProperty(int number, const QVariant& value)
{
    switch (number) {
    case AtlasProperty::DataPath:
        dataPath_ = value.toString();
        loadTable();
        break;
    case AtlasProperty::Month: month_ = value; break;
    case AtlasProperty::Day: day_ = value; break;
    case AtlasProperty::Year: year_ = value; break;
    case AtlasProperty::Hour: hour_ = value; break;
    case AtlasProperty::Minute: minute_ = value; break;
    default: break;
    }
}

QVariant StandInAtlas::Property(int number) const
{
    if (number == AtlasProperty::Hour)
        return BoxNumber(hour_);
    const AtlasPlace* p = chosen();
    if (!p)
        return 0;
    switch (number) {
    case AtlasProperty::Latitude: return p->latitudeSeconds;
    case AtlasProperty::Longitude: return p->longitudeSeconds;
    case AtlasProperty::ClockCode:
    case AtlasProperty::Zone: {
        const QDate date(BoxNumber(year_), BoxNumber(month_), BoxNumber(day_));
        const QTime time(BoxNumber(hour_), BoxNumber(minute_));
        const AtlasZoneState st = AtlasPlaceZoneAt(*p, date, time);
        return number == AtlasProperty::Zone ? st.zoneUnits : st.clockCode;
    }
    case AtlasProperty::DuplicateCity: return duplicateValue(chosenNumber());
    default: return 0;
    }
}

} // namespace platform
