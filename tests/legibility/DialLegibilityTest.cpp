// The 90-degree dial read at every size: every drawing of the dial (natal,
// natal vs transit on planet lists 1 and 2, the crowded single dial, the
// dial without its face, the test dials, the printed page with its legend
// and a 160-entry list) at the window's first placement on a 1280 x 1024
// screen, at 800 x 800 and 1024 x 768 (600 x 400 for the natal dial) and on
// A4 and Letter paper, for five charts, measured with the faces and sizes
// it is drawn in: no two texts on top of each other, none cut off by the
// drawing area or the page, none across the frame's inner circles (the hub
// house numbers without the face included), none below the legible floor.
// Every case is held to the rule; the printed pages are kept as PDF files
// beside the pictures.
#include "legibility/LegibilityCheck.h"
#include "legibility/MeasuringSurface.h"

#include "common/KestruneTestSupport.h"
#include "core/Config.h"
#include "app/Registration.h"
#include "dial/DialPaint.h"
#include "dial/DialState.h"
#include "dial/DialTestSupport.h"
#include "dial/windows/wheels_90.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <memory>
#include <vector>

namespace {

using legibility::MeasuringSurface;
using legibility::Report;

// A moment and a place as the input windows take them.
struct Moment {
    const char *month, *day, *year, *hour, *minute;
    bool pm;
    const char* zone;
    const char *longDeg, *longMin;
    bool east;
    const char *latDeg, *latMin;
    bool south;
};

struct ChartCase {
    const char* name;
    Moment birth;
    Moment diurnal;
    QMap<int, float> options;   // changed from the shipped ones
};

const ChartCase kCharts[] = {
    {"example", {}, {}, {}},
    // Five bodies in Aquarius within a few degrees, against the next day.
    {"stellium1962",
     {"2", "4", "1962", "12", "00", true, "0", "0", "10", false, "51", "30", false},
     {"2", "5", "1962", "12", "00", true, "0", "0", "10", false, "51", "30", false},
     {}},
    // Far north of the polar circle, Porphyry houses.
    {"polar",
     {"6", "21", "1985", "6", "30", false, "-1", "18", "57", true, "69", "39", false},
     {"12", "21", "1985", "6", "30", false, "-1", "18", "57", true, "69", "39", false},
     {{27, 5}}},
    // Sun, Mercury, Saturn, Pluto and Ceres in Capricorn.
    {"capricorn2020",
     {"1", "12", "2020", "12", "00", true, "0", "0", "10", false, "51", "30", false},
     {"1", "13", "2020", "12", "00", true, "0", "0", "10", false, "51", "30", false},
     {}},
    // Sun, Moon, Mercury, Venus, Mars, Jupiter and Saturn within 50 degrees.
    {"taurus2000",
     {"5", "4", "2000", "8", "00", false, "5", "74", "00", false, "40", "43", false},
     {"5", "5", "2000", "8", "00", false, "5", "74", "00", false, "40", "43", false},
     {}},
};

void TypeMoment(const char* window, const char* prefix, const Moment& m)
{
    using kestrune_test::Click;
    using kestrune_test::Type;
    const auto box = [&](const char* name) { return QByteArray(prefix) + name; };
    const QByteArray east = box(m.east ? "East" : "West"), north = box(m.south ? "South" : "North");
    Click(window, ("opt" + east).constData());
    Click(window, ("opt" + north).constData());
    const std::pair<const char*, const char*> boxes[] = {
        {"Month", m.month}, {"Day", m.day},       {"Year", m.year},      {"Hour", m.hour},
        {"Minute", m.minute}, {"TZ", m.zone},     {"LongDeg", m.longDeg}, {"LongMin", m.longMin},
        {"LatDeg", m.latDeg}, {"LatMin", m.latMin},
    };
    for (const auto& [name, text] : boxes) {
        QByteArray n = QByteArray("txt") + prefix + name;
        if (QByteArray(prefix).isEmpty() && QByteArray(name) == "Hour")
            n = "txtBirthHour";
        if (QByteArray(prefix).isEmpty() && QByteArray(name) == "Minute")
            n = "txtBirthMinute";
        Type(window, n.constData(), text);
    }
    Click(window, ("opt" + box(m.pm ? "PM" : "AM")).constData());
}

void ComputeChart(kestrune_test::MainWindowRun& run, const ChartCase& c)
{
    if (c.birth.month == nullptr) {
        kestrune_test::ComputeExampleChart(run);
        return;
    }
    kestrune_test::TypeExampleBirthData();
    kestrune_test::Type("InputD", "txtName", c.name);
    TypeMoment("InputD", "", c.birth);
    TypeMoment("InputD1", "Diurnal", c.diurnal);
    run.boxes.clear();
    kestrune_test::Click("InputD", "cmdOK");
    QApplication::processEvents();
}

// The frame's circles inside the rim (the inner ring's edge, the hub's
// two circles without the face, the single dial's inner circle): no column
// and no house number may run across one. The rim numerals and the
// numbered symbols stand on or beyond the rim by design and are judged by
// their overlaps.
legibility::Rules DialRules(const MeasuringSurface& s)
{
    legibility::Rules r = legibility::RulesFor(s);
    const double rim = dial::kDialRadius * s.PixelsPerUnitX();
    r.barrierCircle = [rim](const legibility::CircleMark& c) { return !c.arc && c.radius < rim - 1; };
    return r;
}

// What the window's next paint measured, checked as it ends.
struct Measured {
    QImage picture;
    Report report;
    QString described;
    int texts = 0;
};

void MeasureNextPaints(Measured& out)
{
    dial::SetDialSurfaceFactoryForTests([&out](QImage& image) {
        struct Keeper : MeasuringSurface {
            Keeper(QImage& image, Measured& out) : MeasuringSurface(image), image_(image), out_(out) {}
            ~Keeper() override
            {
                out_.report = legibility::Check(*this, DialRules(*this));
                out_.described = out_.report.Describe(*this);
                out_.texts = static_cast<int>(texts.size());
                End();
                out_.picture = legibility::MarkFindings(image_.copy(), *this, out_.report);
            }
            QImage& image_;
            Measured& out_;
        };
        return std::unique_ptr<platform::Surface>(new Keeper(image, out));
    });
}

// A user's own list: the Sun, the Moon and Mercury again and again, so that
// their pseudo-houses hold more bodies than slots.
QByteArray CrowdedList()
{
    QByteArray list;
    const std::pair<int, const char*> bodies[] = {{0, "Sun"}, {1, "Moon"}, {2, "Mercury"}};
    const int repeats[] = {14, 9, 9};
    for (int b = 0; b < 3; ++b)
        for (int i = 0; i < repeats[b]; ++i)
            list += QStringLiteral("%1%2\r\n").arg(bodies[b].first, -6).arg(QLatin1String(bodies[b].second)).toLatin1();
    return list;
}

// 160 entries: the twelve bodies and then their midpoints, named as a user
// would name them.
QByteArray LongList()
{
    static const char* names[] = {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus",
                                  "Neptune", "Pluto", "Node", "Chiron"};
    QByteArray list;
    int n = 0;
    for (int i = 0; i < 12 && n < 160; ++i, ++n)
        list += QStringLiteral("%1%2\r\n").arg(i, -6).arg(QLatin1String(names[i])).toLatin1();
    for (int i = 0; i < 12 && n < 160; ++i)
        for (int j = i + 1; j < 12 && n < 160; ++j, ++n)
            list += QStringLiteral("%1%2/%3\r\n").arg(i, -6).arg(QLatin1String(names[i]), QLatin1String(names[j])).toLatin1();
    while (n < 160) {
        list += QStringLiteral("%1Sun again %2\r\n").arg(0, -6).arg(n).toLatin1();
        ++n;
    }
    return list;
}

struct DrawingCase {
    const char* name;
    QKeyCombination open;   // in the main window
    Qt::Key list;           // in the dial window: F1 to F6
    float dialFace;         // option 50
    bool natal;             // the 600 x 400 size too
};

const DrawingCase kDrawings[] = {
    {"natal", QKeyCombination(Qt::ControlModifier, Qt::Key_F7), Qt::Key_F2, 1, true},
    {"dual_list1", QKeyCombination(Qt::ControlModifier, Qt::Key_F8), Qt::Key_F1, 1, false},
    {"dual_list2", QKeyCombination(Qt::ControlModifier, Qt::Key_F8), Qt::Key_F2, 1, false},
    {"dual_list2_spokes", QKeyCombination(Qt::ControlModifier, Qt::Key_F8), Qt::Key_F2, 0, false},
    {"single_crowded", QKeyCombination(Qt::ControlModifier, Qt::Key_F7), Qt::Key_F5, 0, false},
    {"test_single", QKeyCombination(Qt::ControlModifier, Qt::Key_E), Qt::Key_unknown, 1, false},
    {"test_dual", QKeyCombination(Qt::ControlModifier, Qt::Key_Y), Qt::Key_unknown, 1, false},
};

struct SizeCase {
    const char* name;
    QSize window;   // empty: the first placement
    bool picture;
};

const SizeCase kSizes[] = {
    {"first", QSize(), true},
    {"800x800", QSize(800, 800), true},
    {"1024x768", QSize(1024, 768), false},
    {"600x400", QSize(600, 400), false},
};

void Press(QWidget* window, QWidget* target, QKeyCombination key)
{
    window->show();
    window->activateWindow();
    target->setFocus();
    QApplication::processEvents();
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
    QApplication::processEvents();
    kestrune_test::FlushDeletes();
}

QString PictureDir()
{
    const QString dir = testing_support::TestOutputDir() + QStringLiteral("/legible");
    QDir().mkpath(dir);
    return dir;
}

class DialLegibility : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { platform::SetAvailableScreenAreaForTests(QRect(0, 0, 1280, 1024)); }
    void TearDown() override
    {
        dial::SetDialSurfaceFactoryForTests({});
        platform::SetAvailableScreenAreaForTests(std::nullopt);
    }
};

} // namespace

TEST_P(DialLegibility, EveryDrawingAtEverySizeOnScreen)
{
    const ChartCase& chart = kCharts[GetParam()];
    for (const DrawingCase& drawing : kDrawings) {
        SCOPED_TRACE(drawing.name);
        kestrune_test::ShippedOptions options = dial_test::DialWindowOptions();
        for (auto it = chart.options.begin(); it != chart.options.end(); ++it)
            options.changes[it.key()] = it.value();
        options.changes[50] = drawing.dialFace;
        auto run = std::make_unique<kestrune_test::MainWindowRun>(options);
        run->folder.write(QStringLiteral("planet_list5.txt"), CrowdedList());
        app::RegisterAllWindowsAndServices();
        run->Start();
        ComputeChart(*run, chart);
        run->boxes.clear();
        for (const SizeCase& size : kSizes) {
            if (!size.window.isEmpty() && size.window == QSize(600, 400) && !drawing.natal)
                continue;
            SCOPED_TRACE(size.name);
            // Each size opens the dial afresh with no placement saved, as a
            // new user's first dial does, then sizes it.
            platform::Unload(QStringLiteral("wheels_90"));
            kestrune_test::FlushDeletes();
            core::ConfigState& c = core::Config();
            const core::ConfigState defaults;
            c.DialWindowTop = defaults.DialWindowTop;
            c.DialWindowLeft = defaults.DialWindowLeft;
            c.DialWindowHeight = defaults.DialWindowHeight;
            c.DialWindowWidth = defaults.DialWindowWidth;
            Press(run->window, run->window, drawing.open);
            wheels_90* w = dial_test::DialWindowNow();
            ASSERT_NE(w, nullptr) << "no dial opened";
            if (drawing.list != Qt::Key_unknown) {
                Press(w, w->DrawingArea(), QKeyCombination(drawing.list));
                w = dial_test::DialWindowNow();
                ASSERT_NE(w, nullptr);
            }
            if (!size.window.isEmpty()) {
                w->resize(size.window);
                QApplication::processEvents();
            }
            Measured m;
            MeasureNextPaints(m);
            w->Form_Paint();
            dial::SetDialSurfaceFactoryForTests({});
            ASSERT_GT(m.texts, 10);
            const QString file = QStringLiteral("%1/dial_%2_%3_%4.png")
                                     .arg(PictureDir(), QLatin1String(drawing.name), QLatin1String(size.name),
                                          QLatin1String(chart.name));
            if (size.picture || !m.report.Clean())
                m.picture.save(file);
            const std::string what = std::string(drawing.name) + " at " + size.name + " (" +
                                     std::to_string(w->DrawingArea()->width()) + " x " +
                                     std::to_string(w->DrawingArea()->height()) + ", " + chart.name + ")";
            EXPECT_TRUE(m.report.Clean()) << what << ": " << m.described.toStdString() << "\n  picture: "
                                          << file.toStdString();
        }
        platform::UnloadAll();
        kestrune_test::FlushDeletes();
        run.reset();
    }
}

// The full-page print on A4 and Letter, with its legend: the natal vs
// transit dial of list 1 (20 numbered entries) and a list of 160 entries
// (133 numbered entries, more than one page holds below the dial).
TEST_P(DialLegibility, PrintedPageWithItsLegend)
{
    const ChartCase& chart = kCharts[GetParam()];
    kestrune_test::ShippedOptions options = dial_test::DialWindowOptions();
    for (auto it = chart.options.begin(); it != chart.options.end(); ++it)
        options.changes[it.key()] = it.value();
    kestrune_test::MainWindowRun run(options);
    run.folder.write(QStringLiteral("planet_list6.txt"), LongList());
    app::RegisterAllWindowsAndServices();
    run.Start();
    ComputeChart(run, chart);
    run.boxes.clear();
    struct ListCase {
        const char* name;
        Qt::Key key;
    } lists[] = {{"list1", Qt::Key_F1}, {"list160", Qt::Key_F6}};
    for (const ListCase& list : lists) {
        SCOPED_TRACE(list.name);
        Press(run.window, run.window, QKeyCombination(Qt::ControlModifier, Qt::Key_F8));
        wheels_90* w = dial_test::DialWindowNow();
        ASSERT_NE(w, nullptr);
        Press(w, w->DrawingArea(), QKeyCombination(list.key));
        w = dial_test::DialWindowNow();
        ASSERT_NE(w, nullptr);
        for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
            const char* paperName = paper == QPageSize::A4 ? "A4" : "Letter";
            SCOPED_TRACE(paperName);
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            // The printed pages are kept beside the screen pictures.
            printer.setOutputFileName(QStringLiteral("%1/dial_printed_%2_%3_%4.pdf")
                                          .arg(PictureDir(), QLatin1String(list.name), QLatin1String(paperName),
                                               QLatin1String(chart.name)));
            printer.setPageSize(QPageSize(paper));
            int pages = 0;
            int legendEntries = 0;
            {
                const QSizeF printable = printer.pageLayout().paintRectPixels(printer.resolution()).size();
                MeasuringSurface s(printer, QRectF(QPointF(0, 0), printable));
                const auto checkPage = [&] {
                    ++pages;
                    const Report r = legibility::Check(s, DialRules(s));
                    for (const legibility::TextMark& t : s.texts)
                        legendEntries += t.fontName == QStringLiteral("Arial") && t.text.contains(QStringLiteral(" = "));
                    EXPECT_TRUE(r.Clean()) << "printed " << list.name << " on " << paperName << ", page " << pages
                                           << ": " << r.Describe(s).toStdString();
                };
                dial::DialState& d = dial::Dial();
                d.DialFullPagePrint = 1;
                dial::DialPaintTarget t{s, true, {}, {}};
                dial::DialPaint(t, [&] {
                    checkPage();
                    s.texts.clear();
                    s.lines.clear();
                    s.circles.clear();
                    s.boxes.clear();
                    return s.NewPage();
                });
                d.DialFullPagePrint = 0;
                checkPage();
                s.End();
            }
            const int numbered = std::max(0, dial::Dial().DialSetupCount - 27);
            EXPECT_EQ(legendEntries, numbered) << "every numbered entry once in the legend";
            if (list.key == Qt::Key_F6) {
                EXPECT_GE(pages, 2);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Charts, DialLegibility, ::testing::Range(0, static_cast<int>(std::size(kCharts))),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(kCharts[info.param].name);
                         });
