#pragma once
// The place atlas hosted in the ACS_Atlas window. The window talks to it
// only through numbered properties, as it would to any atlas component:
// it hands over the data path and the moment, the user picks a place in the
// atlas's own widget, and the window reads the place's coordinates and
// zone back. Tests install a factory that builds a scripted atlas.
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class QWidget;

namespace platform {

// Property numbers of the atlas.
namespace AtlasProperty {
constexpr int Latitude = 1;        // read: arc seconds, north positive
constexpr int Longitude = 2;       // read: arc seconds, west positive
constexpr int ClockCode = 3;       // read: 0 standard, 1 daylight, 2 war time, 3 double summer, other LMT
constexpr int Zone = 4;            // read: standard zone, / 900 gives hours, west positive
constexpr int DataPath = 12;       // set: folder of the atlas data
constexpr int Month = 15;          // set: the moment the zone is wanted for (texts of the boxes)
constexpr int Day = 16;
constexpr int Year = 17;
constexpr int Hour = 18;           // set as text, read as a number, set again as 0 to 23
constexpr int Minute = 19;
constexpr int DuplicateCity = 21;  // read: 1000 or more when other places share the name
constexpr int Prepare = 22;        // set to 1 before anything else
}

class AtlasControl {
public:
    virtual ~AtlasControl() = default;
    // The atlas's own widget (search and place list), owned by its parent.
    virtual QWidget* Widget() = 0;
    virtual void SetProperty(int number, const QVariant& value) = 0;
    virtual QVariant Property(int number) const = 0;
    // Whether a place is chosen, so that its properties mean something.
    virtual bool PlaceChosen() const = 0;
};

using AtlasControlFactory = std::function<std::unique_ptr<AtlasControl>(QWidget* parent)>;

// The program's atlas (the built-in one unless a factory is installed).
std::unique_ptr<AtlasControl> CreateAtlasControl(QWidget* parent);
// Installs a factory; an empty one brings back the built-in atlas.
void SetAtlasControlFactory(AtlasControlFactory factory);

// Keeps a factory installed for its lifetime (tests).
class ScopedAtlasControlFactory {
public:
    explicit ScopedAtlasControlFactory(AtlasControlFactory factory) { SetAtlasControlFactory(std::move(factory)); }
    ~ScopedAtlasControlFactory() { SetAtlasControlFactory({}); }
    ScopedAtlasControlFactory(const ScopedAtlasControlFactory&) = delete;
    ScopedAtlasControlFactory& operator=(const ScopedAtlasControlFactory&) = delete;
};

} // namespace platform
