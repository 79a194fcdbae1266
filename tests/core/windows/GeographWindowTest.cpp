#include "ListWindowFixture.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/windows/Geograph.h"
#include "core/windows/StartRow.h"
#include "platform/Twips.h"

#include <optional>
#include <QScrollBar>
#include <QTest>

#include <QCheckBox>
#include <QLabel>
#include <QApplication>
#include <QFocusEvent>
#include <QPushButton>
#include <vector>

using inputs::On;
using inputs::Text;

namespace {
const QString D = QStringLiteral("InputD");
const QString D1 = QStringLiteral("InputD1");
const QByteArray kCities = "New York,NY,74W00,40N43,5\r\n"
                           "Perth,WA,115E51,31S57,-8\r\n"
                           "Madrid,Spain,03W41,40N24,-1\r\n"
                           "Lower,Case,118e15,33s52,8\r\n"
                           "Sydney,NSW,151E13,33S52,-10\r\n"
                           "New York,NY,73W59,40N42,5\r\n";
} // namespace

class GeographWindow : public ListWindowTest {
protected:
    Geograph* Load(const QByteArray& bytes)
    {
        core::Config().CityFilePath = folder->write("MY.LL", bytes);
        return platform::Form<Geograph>();
    }
};

TEST_F(GeographWindow, ListsCityAndRegionKeys)
{
    Geograph* g = Load(kCities);
    EXPECT_EQ(g->CitiesOnFile->count(), 6);
    EXPECT_EQ(g->CitiesOnFile->text(0), QStringLiteral("Lower,Case"));
    EXPECT_EQ(g->lblCitiesOnFile->text(), QStringLiteral("MY.LL"));
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Cities"));
    EXPECT_TRUE(capture.messages.empty());
}

TEST_F(GeographWindow, ClickDecodesCoordinatesDirectionBeforeZone)
{
    Geograph* g = Load(kCities);
    struct Case { const char* key; const char* deg; const char* min; bool east; const char* zone;
                  const char* latDeg; const char* latMin; bool south; };
    const Case cases[] = {
        {"New York,NY", "74", "0", false, "5", "40", "43", false},   // the first of two in file order
        {"Perth,WA", "115", "51", true, "-8", "31", "57", true},
        {"Madrid,Spain", "3", "41", false, "-1", "40", "24", false},  // west of Greenwich on an eastern zone
        {"Sydney,NSW", "151", "13", true, "-10", "33", "52", true},
        {"Lower,Case", "118", "15", false, "8", "33", "52", false},   // lower-case letters: West and North
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Choose(g->CitiesOnFile, QString::fromLatin1(c.key));
        EXPECT_EQ(Text(D, "txtLongDeg"), QString::fromLatin1(c.deg));
        EXPECT_EQ(Text(D, "txtLongMin"), QString::fromLatin1(c.min));
        EXPECT_EQ(On(D, "optEast"), c.east);
        EXPECT_EQ(On(D, "optWest"), !c.east);
        EXPECT_EQ(Text(D, "txtTZ"), QString::fromLatin1(c.zone));
        EXPECT_EQ(Text(D, "txtLatDeg"), QString::fromLatin1(c.latDeg));
        EXPECT_EQ(Text(D, "txtLatMin"), QString::fromLatin1(c.latMin));
        EXPECT_EQ(On(D, "optSouth"), c.south);
    }
    EXPECT_EQ(Text(D, "txtName"), QStringLiteral("Now"));
    // "Use natal data" is ticked: the diurnal window takes the place too.
    EXPECT_EQ(Text(D1, "txtDiurnalLongDeg"), QStringLiteral("118"));
    EXPECT_EQ(Text(D1, "txtDiurnalTZ"), QStringLiteral("8"));
}

TEST_F(GeographWindow, SecondPersonGetsThePlace)
{
    inputs::Check(QStringLiteral("chk2ndPerson"))->setChecked(true);
    Geograph* g = Load(kCities);
    Choose(g->CitiesOnFile, QStringLiteral("Sydney,NSW"));
    EXPECT_EQ(Text(D1, "txtDiurnalLongDeg"), QStringLiteral("151"));
    EXPECT_TRUE(On(D1, "optDiurnalEast"));
    EXPECT_EQ(Text(D1, "txtDiurnalTZ"), QStringLiteral("-10"));
    EXPECT_TRUE(On(D1, "optDiurnalSouth"));
    EXPECT_EQ(Text(D, "txtLongDeg"), QStringLiteral("0"));   // the home place of the load
}

TEST_F(GeographWindow, BadFilesAndPlacesShowTheirMessages)
{
    Geograph* g = Load("A,B,74W00,40N43,5\r\nC,D,74W00\r\n");
    EXPECT_EQ(g->CitiesOnFile->count(), 1);
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].text, core::CityFileErrorText());
    EXPECT_EQ(capture.messages[0].title, QStringLiteral("Error!"));
    Flush();

    capture.clear();
    g = Load("A,B,7W,40N43,5\r\nX,Y,74W00,40N00,1\r\n\r\nZ,Z,1W00,01N00,0\r\n");
    EXPECT_EQ(g->CitiesOnFile->count(), 2);   // the empty line ends the list
    Choose(g->CitiesOnFile, QStringLiteral("A,B"));
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].text, core::CityRecordFormatErrorText());
}

// A line that does not hold one whole place (typed without its commas, or
// with text after the zone) is never offered, and the places after it are
// offered as they stand; the error box is shown once at the load.
TEST_F(GeographWindow, ALineThatIsNotAWholePlaceIsNeverOffered)
{
    struct Case {
        const char* what;
        QByteArray bad;
    };
    const Case cases[] = {
        {"no commas", "Algiers Algeria 03E03 36N46 -1\r\n"},
        {"too few fields", "Algiers,Algeria,03E03\r\n"},
        {"text after the zone", "Algiers,Algeria,03E03,36N46,-1,extra\r\n"},
        {"LF line ends", "Algiers\n"},
    };
    const QByteArray before = "Accra,GH,00W12,05N33,0\r\n";
    const QByteArray after = "Abidjan,CI,04W01,05N19,0\r\nAddis Ababa,ET,38E44,09N02,-3\r\n";
    ASSERT_NE(platform::Window(D), nullptr);   // the natal window the places go into
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        capture.clear();
        Geograph* g = Load(before + c.bad + after);
        QStringList offered;
        for (int i = 0; i < g->CitiesOnFile->count(); ++i)
            offered << g->CitiesOnFile->text(i);
        EXPECT_EQ(offered, (QStringList{"Abidjan,CI", "Accra,GH", "Addis Ababa,ET"}));
        ASSERT_EQ(capture.messages.size(), 1u);
        EXPECT_EQ(capture.messages[0].text, core::CityFileErrorText());
        // A place after the bad line fills its own zone and latitude.
        capture.clear();
        Choose(g->CitiesOnFile, QStringLiteral("Abidjan,CI"));
        EXPECT_TRUE(capture.messages.empty());
        EXPECT_EQ(Text(D, "txtLongDeg"), QStringLiteral("4"));
        EXPECT_EQ(Text(D, "txtTZ"), QStringLiteral("0"));
        EXPECT_EQ(Text(D, "txtLatDeg"), QStringLiteral("5"));
        EXPECT_EQ(Text(D, "txtLatMin"), QStringLiteral("19"));
        platform::Unload(QStringLiteral("Geograph"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A trailing comma after the zone is no harm.
    capture.clear();
    Geograph* g = Load("Accra,GH,00W12,05N33,0,\r\n");
    EXPECT_EQ(g->CitiesOnFile->count(), 1);
    EXPECT_TRUE(capture.messages.empty());
}

TEST_F(GeographWindow, ShippedCityListDecodes)
{
    core::Config().CityFilePath.clear();
    Geograph* g = platform::Form<Geograph>();
    EXPECT_GT(g->CitiesOnFile->count(), 200);
    EXPECT_TRUE(capture.messages.empty());
    for (const core::CityRecord& place : g->Places().records) {
        SCOPED_TRACE(place.Key().toStdString());
        const auto lon = core::DecodeCityLongitude(place.longitude);
        const auto lat = core::DecodeCityLatitude(place.latitude);
        ASSERT_TRUE(lon && lat);
        EXPECT_LE(lon->degrees, 180);
        EXPECT_LE(lat->degrees, 90);
        EXPECT_LT(lon->minutes, 60);
        EXPECT_LT(lat->minutes, 60);
    }
    Choose(g->CitiesOnFile, QStringLiteral("New York,United States"));
    EXPECT_EQ(Text(D, "txtLongDeg"), QStringLiteral("74"));
    EXPECT_EQ(Text(D, "txtTZ"), QStringLiteral("5"));
}

TEST_F(GeographWindow, ChangeAndEditAreDisabledWithoutTheirServices)
{
    Geograph* g = Load(kCities);
    EXPECT_FALSE(g->cmdNewFileList->isEnabled());
    EXPECT_FALSE(g->cmdEditList->isEnabled());
    g->ShowCityFile(folder->write("B.LL", "Only,One,10E00,10N00,-1\r\n"));
    EXPECT_EQ(g->CitiesOnFile->count(), 1);
    EXPECT_EQ(g->lblCitiesOnFile->text(), QStringLiteral("B.LL"));
}

// Another file shown in the window: the places shown before are let go
// once the window is back in the event loop, not while the user waits
// for the new list.
TEST_F(GeographWindow, ThePlacesShownBeforeAreLetGoOnceTheNewOnesAreShown)
{
    Geograph* g = Load(kCities);
    auto first = std::make_shared<const core::CityFileContent>(core::ReadCityFile(core::Config().CityFilePath));
    g->LoadCityList(first);
    const std::weak_ptr<const core::CityFileContent> shownBefore = first;
    first.reset();
    g->ShowCityFile(folder->write("B.LL", "Only,One,10E00,10N00,-1\r\n"));
    EXPECT_EQ(g->CitiesOnFile->count(), 1);
    EXPECT_EQ(g->CitiesOnFile->text(0), QStringLiteral("Only,One"));
    EXPECT_FALSE(shownBefore.expired());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shownBefore.expired());
    Choose(g->CitiesOnFile, QStringLiteral("Only,One"));
    EXPECT_EQ(Text(D, "txtLongDeg"), QStringLiteral("10"));
    EXPECT_TRUE(On(D, "optEast"));
}

TEST_F(GeographWindow, FocusingTheListCopiesNothing)
{
    Geograph* g = Load(kCities);
    ASSERT_LT(g->CitiesOnFile->currentRow(), 0);
    inputs::SetText(D, "txtLongDeg", QStringLiteral("99"));
    inputs::SetText(D, "txtTZ", QStringLiteral("7"));
    QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(g->CitiesOnFile, &focusIn);
    EXPECT_EQ(Text(D, "txtLongDeg"), QStringLiteral("99"));
    EXPECT_EQ(Text(D, "txtTZ"), QStringLiteral("7"));
    EXPECT_TRUE(capture.messages.empty());
}

// Places with long region names are shown whole, with no scroll bar to
// reach their ends, and the window still ends left of where the row puts
// the diurnal window; a file of short names keeps the designed width.
TEST_F(GeographWindow, LongPlacesShowWholeBesideTheDiurnalWindow)
{
    const QByteArray longPlaces = "Amsterdam,Netherlands,04E54,52N22,-1\r\n"
                                  "Santo Domingo,Dominican Republic,69W54,18N28,4\r\n"
                                  "Paris,France,02E20,48N52,-1\r\n";
    Geograph* g = Load(longPlaces);
    g->show();
    QApplication::processEvents();
    EXPECT_EQ(g->CitiesOnFile->horizontalScrollBar()->maximum(), 0) << g->CitiesOnFile->width();
    EXPECT_FALSE(g->CitiesOnFile->horizontalScrollBar()->isVisible());
    EXPECT_LE(g->width() + platform::TwipsToPixels(3660), platform::TwipsToPixels(6135 + core::kListRoomTwips));
    platform::Unload(QStringLiteral("Geograph"));

    g = Load("Paris,France,02E20,48N52,-1\r\n");
    EXPECT_EQ(g->size(), platform::TwipsRect(0, 0, 2385, 6795).size());
}

// A large city file: every place listed in order, the list widened to its
// longest place wherever that stands and laid out as with every row
// measured, and a place with odd text copied as it stands.
TEST_F(GeographWindow, ALargeFileIsListedWholeAndWidenedToItsLongestPlace)
{
    QByteArray bytes;
    const QByteArray odd = "  \"\xC3\x85lesund, M\xC3\xB8re\",\"Norway, West\",006E09,62N28,-1\r\n";
    constexpr int kPlaces = 30000;
    for (int i = 0; i < kPlaces; ++i) {
        if (i == 777)
            bytes += odd;
        if (i == 15000)
            bytes += "Santo Domingo,Dominican Republic,69W54,18N28,4\r\n";
        bytes += "Town " + QByteArray::number(100000 + i) + ",R,10E00,10N00,-1\r\n";
    }
    Geograph* g = Load(bytes);
    g->show();
    QApplication::processEvents();
    EXPECT_TRUE(capture.messages.empty());
    QStringList items;
    for (int i = 0; i < g->CitiesOnFile->count(); ++i)
        items << g->CitiesOnFile->text(i);
    ASSERT_EQ(items.size(), kPlaces + 2);
    EXPECT_EQ(items.first(), QStringLiteral("Santo Domingo,Dominican Republic"));
    EXPECT_EQ(items[1], QStringLiteral("Town 100000,R"));
    EXPECT_EQ(items[kPlaces], QStringLiteral("Town 129999,R"));
    EXPECT_EQ(items.last(), QString::fromUtf8("\xC3\x85lesund, M\xC3\xB8re,Norway, West"));

    const QFontMetrics fm(g->CitiesOnFile->font());
    EXPECT_GT(g->CitiesOnFile->width(), platform::TwipsToPixels(2175));
    EXPECT_GE(g->CitiesOnFile->viewport()->width(),
              fm.horizontalAdvance(QStringLiteral("Santo Domingo,Dominican Republic")));
    EXPECT_EQ(g->CitiesOnFile->horizontalScrollBar()->maximum(), 0);
    QListWidget measured;
    measured.setFont(g->CitiesOnFile->font());
    measured.resize(g->CitiesOnFile->size());
    measured.addItems(items);
    measured.show();
    QApplication::processEvents();
    EXPECT_EQ(g->CitiesOnFile->verticalScrollBar()->maximum(), measured.verticalScrollBar()->maximum());
    EXPECT_EQ(measured.horizontalScrollBar()->maximum(), 0);
    g->grab().save(testing_support::TestOutputDir() + QStringLiteral("/cities-large-file.png"));

    Choose(g->CitiesOnFile, QString::fromUtf8("\xC3\x85lesund, M\xC3\xB8re,Norway, West"));
    EXPECT_EQ(Text(D, "txtLongDeg"), QStringLiteral("6"));
    EXPECT_EQ(Text(D, "txtLongMin"), QStringLiteral("9"));
    EXPECT_TRUE(On(D, "optEast"));
    EXPECT_EQ(Text(D, "txtLatDeg"), QStringLiteral("62"));
    EXPECT_EQ(Text(D, "txtLatMin"), QStringLiteral("28"));
    EXPECT_EQ(Text(D, "txtTZ"), QStringLiteral("-1"));
    Choose(g->CitiesOnFile, QStringLiteral("Town 129999,R"));
    EXPECT_EQ(Text(D, "txtLatDeg"), QStringLiteral("10"));
    EXPECT_TRUE(capture.messages.empty());
}

// The list answers the keys and the mouse as a list widget of the same
// places does: given the focus, the arrows, Home, End, the page keys and a
// typed letter reach the same row, and the place there is copied.
TEST_F(GeographWindow, KeysAndClicksReachTheRowsAListWidgetReaches)
{
    struct Case {
        const char* what;
        std::vector<Qt::Key> keys;
        const char* typed;     // a letter typed after the keys, or ""
        const char* longDeg;   // the place copied
    };
    const Case cases[] = {
        {"down from the first row", {Qt::Key_Down}, "", "3"},
        {"down, down, up", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, "", "3"},
        {"down three times", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, "", "74"},
        {"end", {Qt::Key_End}, "", "151"},
        {"end, then home", {Qt::Key_End, Qt::Key_Home}, "", "118"},
        {"page down", {Qt::Key_Down, Qt::Key_PageDown}, "", "151"},
        {"a typed letter", {}, "s", "151"},
        {"a typed letter after the arrows", {Qt::Key_Down, Qt::Key_Down}, "p", "115"},
        {"a letter two places start with", {Qt::Key_End}, "n", "74"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Geograph* g = Load(kCities);
        g->show();
        QListWidget widget;
        widget.setFont(g->CitiesOnFile->font());
        widget.resize(g->CitiesOnFile->size());
        for (int i = 0; i < g->CitiesOnFile->count(); ++i)
            widget.addItem(g->CitiesOnFile->text(i));
        widget.show();
        QApplication::processEvents();
        // The focus given by the keyboard (whenever the window manager
        // would give it) makes the first row current.
        inputs::SetText(D, "txtLongDeg", QStringLiteral("99"));
        for (QWidget* list : {static_cast<QWidget*>(g->CitiesOnFile), static_cast<QWidget*>(&widget)}) {
            QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(list, &focusIn);
        }
        ASSERT_EQ(g->CitiesOnFile->currentRow(), 0);
        ASSERT_EQ(widget.currentRow(), 0);
        EXPECT_EQ(Text(D, "txtLongDeg"), QStringLiteral("99"));   // the focus copies nothing
        for (const Qt::Key key : c.keys) {
            QTest::keyClick(g->CitiesOnFile, key);
            QTest::keyClick(&widget, key);
        }
        if (*c.typed) {
            QTest::keyClicks(g->CitiesOnFile, QString::fromLatin1(c.typed));
            QTest::keyClicks(&widget, QString::fromLatin1(c.typed));
        }
        ASSERT_GE(widget.currentRow(), 0);
        EXPECT_EQ(g->CitiesOnFile->currentRow(), widget.currentRow());
        EXPECT_EQ(g->CitiesOnFile->selectionModel()->selectedRows().size(), 1);
        EXPECT_EQ(Text(D, "txtLongDeg"), QString::fromLatin1(c.longDeg));
        platform::Unload(QStringLiteral("Geograph"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A click on a row chooses that row and copies its place.
    Geograph* g = Load(kCities);
    g->show();
    QApplication::processEvents();
    for (int row : {3, 0, 5}) {
        SCOPED_TRACE(row);
        const QRect at = g->CitiesOnFile->visualRect(g->CitiesOnFile->model()->index(row, 0));
        QTest::mouseClick(g->CitiesOnFile->viewport(), Qt::LeftButton, {}, at.center());
        EXPECT_EQ(g->CitiesOnFile->currentRow(), row);
        std::optional<core::CityRecord> place;
        for (const core::CityRecord& r : g->Places().records) {
            if (!place && r.Key() == g->CitiesOnFile->text(row))
                place = r;
        }
        ASSERT_TRUE(place.has_value());
        EXPECT_EQ(Text(D, "txtLongDeg"), QString::number(core::DecodeCityLongitude(place->longitude)->degrees));
    }
}
