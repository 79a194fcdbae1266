// Every chart wheel drawing at every size a user meets, for charts that
// crowd it, checked for texts on top of one another, texts cut off at the
// edge of the window or the page, texts too small to read and texts that a
// frame circle runs through. The pictures of the first-placement and the
// 800 x 800 cases go to build/test-output/legible/ with every finding
// outlined in red.
#include "legibility/LegibilityCheck.h"
#include "legibility/LegibilityTestSupport.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "app/Registration.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowRegistry.h"
#include "wheels/KestLine.h"
#include "wheels/WheelPaint.h"
#include "wheels/WheelSetup.h"
#include "wheels/WheelState.h"
#include "wheels/windows/Wheels.h"

#include "pages/OrbFiles.h"
#include "pages/PageState.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace legibility;
using legibility_test::ChartCase;

namespace {

enum class Drawing { American, European, Dual, Switched };

const char* DrawingName(Drawing d)
{
    switch (d) {
    case Drawing::American: return "american";
    case Drawing::European: return "european";
    case Drawing::Dual: return "dual";
    case Drawing::Switched: return "switched";
    }
    return "";
}

bool Single(Drawing d)
{
    return d == Drawing::American || d == Drawing::European;
}

void SetUpDrawing(Drawing d)
{
    const wheels::SecondPerson none;
    const wheels::SecondPerson second{true, QStringLiteral("Second Person")};
    core::Config().ChartStyle = d == Drawing::European ? 1 : 0;
    switch (d) {
    case Drawing::American:
    case Drawing::European:
        wheels::SetUpSingleNatalWheel(none);
        break;
    case Drawing::Dual:
        wheels::SetUpNatalVsTransitWheel(none);
        break;
    case Drawing::Switched:
        wheels::Wheel().WheelTestMode = 0;
        wheels::Wheel().DualWheelSwitched = 1;
        wheels::ShowNatalTransitWheel(second);
        break;
    }
    wheels::CopyWheelChart();
}

// The inner circles of the frame (the ring's inner edge, the hub): no
// column or house number may run across one. The cusp labels stand on the
// outer circle by design and are judged by their overlaps alone.
Rules WheelRules(const MeasuringSurface& s)
{
    Rules r = RulesFor(s);
    const double outer = 217 * s.PixelsPerUnitX();
    r.barrierCircle = [outer](const CircleMark& c) { return !c.arc && c.radius < outer - 1; };
    return r;
}

struct Outcome {
    QString name;
    Report report;
};

class WheelLegibility : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        int n = 0;
        chart = &legibility_test::Charts(&n)[GetParam()];
        run = std::make_unique<kestrune_test::MainWindowRun>(kestrune_test::ShippedOptions{});
        app::RegisterAllWindowsAndServices();
        main = run->Start();
        core::State().CaptionPrefix = QStringLiteral("Kestrune - ");
        legibility_test::RequestChart(*run, *chart);
        ASSERT_TRUE(run->Item(QStringLiteral("mnuWheels"))->isVisible());
    }
    void TearDown() override
    {
        core::Config().ChartStyle = 0;
        run.reset();
    }

    // The wheel window's client area as it opens with no saved placement,
    // on a screen of the given area (none: the test platform's own screen,
    // 800 x 600, where the window opens at its smallest).
    QSize FirstPlacementClient(std::optional<QRect> screen)
    {
        core::ConfigState& c = core::Config();
        const core::ConfigState defaults;
        c.WheelWindowTop = defaults.WheelWindowTop;
        c.WheelWindowLeft = defaults.WheelWindowLeft;
        c.WheelWindowHeight = defaults.WheelWindowHeight;
        c.WheelWindowWidth = defaults.WheelWindowWidth;
        platform::SetAvailableScreenAreaForTests(screen);
        platform::CallService(QStringLiteral("Kestrune.mnuWheelsSingleNatal_Click"));
        QApplication::processEvents();
        auto* w = qobject_cast<Wheels*>(platform::LoadedWindow(QStringLiteral("Wheels")));
        const QSize client = w ? w->ClientArea->size() : QSize(384, 360);
        platform::Unload(QStringLiteral("Wheels"));
        kestrune_test::FlushDeletes();
        platform::SetAvailableScreenAreaForTests(std::nullopt);
        return client;
    }

    QString Name(Drawing d, const QString& size) const
    {
        return QStringLiteral("wheel_%1_%2_%3").arg(QString::fromLatin1(chart->key), QString::fromLatin1(DrawingName(d)), size);
    }

    Outcome Screen(Drawing d, QSize client, const QString& sizeName, bool picture)
    {
        SetUpDrawing(d);
        core::Config().WheelScaleHalf = wheels::WheelScaleFor(client.width(), client.height());
        wheels::PreparePaint();
        QImage image(client, QImage::Format_RGB32);
        Outcome o{Name(d, sizeName), {}};
        {
            MeasuringSurface s(image);
            wheels::PaintWheel(s, wheels::WheelTarget::Screen);
            o.report = Check(s, WheelRules(s));
            if (picture || !o.report.Clean())
                MarkFindings(image, s, o.report).save(legibility_test::PictureDir() + QLatin1Char('/') + o.name + QStringLiteral(".png"));
            if (!o.report.Clean())
                o.name += QLatin1Char('\n') + o.report.Describe(s, 12);
        }
        return o;
    }

    Outcome FullPage(Drawing d, QPageSize::PageSizeId paper, const QString& sizeName)
    {
        SetUpDrawing(d);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("wheel.pdf")));
        printer.setPageSize(QPageSize(paper));
        printer.setFullPage(false);
        // The part of the printable area the wheel's page takes, as the
        // window prints it.
        const QRectF printable(0, 0, printer.width(), printer.height());
        const double aspect = wheels::PrinterPageAspect();
        const QRectF area = printable.width() * aspect <= printable.height()
                                ? QRectF(0, 0, printable.width(), printable.width() * aspect)
                                : QRectF(0, 0, printable.height() / aspect, printable.height());
        wheels::PreparePaint();
        Outcome o{Name(d, sizeName), {}};
        MeasuringSurface s(printer, area);
        EXPECT_TRUE(s.IsActive());
        wheels::PaintWheel(s, wheels::WheelTarget::FullPage);
        Rules rules = WheelRules(s);
        o.report = Check(s, rules);
        if (!o.report.Clean())
            o.name += QLatin1Char('\n') + o.report.Describe(s, 12);
        s.End();
        // A page that does not read is kept beside the pictures.
        const QString kept =
            legibility_test::PictureDir() + QLatin1Char('/') + Name(d, sizeName) + QStringLiteral(".pdf");
        QFile::remove(kept);
        if (!o.report.Clean())
            QFile::copy(dir.filePath(QStringLiteral("wheel.pdf")), kept);
        return o;
    }

    // The half-page print: the window's drawing at a maximized window's
    // size on a 1280 x 1024 screen, printed across the page's width. Its
    // texts are judged by the size they come out on paper.
    Outcome HalfPage(Drawing d, QPageSize::PageSizeId paper, const QString& sizeName)
    {
        SetUpDrawing(d);
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(paper));
        printer.setFullPage(false);
        const QSizeF printableInches(printer.width() / double(printer.logicalDpiX()),
                                     printer.height() / double(printer.logicalDpiY()));
        const QSize client = wheels::HalfPageImageSize(printableInches, QSize(1280, 1024 - 24));
        core::Config().WheelScaleHalf = wheels::WheelScaleFor(client.width(), client.height());
        wheels::PreparePaint();
        QImage image(client, QImage::Format_RGB32);
        Outcome o{Name(d, sizeName), {}};
        MeasuringSurface s(image);
        wheels::PaintWheel(s, wheels::WheelTarget::HalfPage);
        // Printed points per point of the image.
        const double k = std::min(printableInches.width() / (client.width() / s.DeviceDpiX()),
                                  printableInches.height() / (client.height() / s.DeviceDpiY()));
        Rules rules = WheelRules(s);
        rules.floorPoints = kPaperFloorPoints / k;
        rules.tolerance = kPaperTolerancePoints / k * s.PixelsPerPoint();
        o.report = Check(s, rules);
        if (!o.report.Clean())
            o.name += QStringLiteral(" (printed at %1 of the image's size)\n").arg(k, 0, 'f', 2) + o.report.Describe(s, 12);
        return o;
    }

    const ChartCase* chart = nullptr;
    std::unique_ptr<kestrune_test::MainWindowRun> run;
    Kestrune* main = nullptr;
};

TEST_P(WheelLegibility, EveryDrawingAtEverySizeReads)
{
    const QSize first = FirstPlacementClient(QRect(0, 0, 1280, 1024));
    const QSize smallest = FirstPlacementClient(std::nullopt);
    struct Size {
        QString name;
        QSize client;
        bool picture;
        bool singleOnly;
    };
    const QList<Size> sizes = {
        {QStringLiteral("first"), first, true, false},
        {QStringLiteral("first_800x600"), smallest, true, false},
        {QStringLiteral("800x800"), QSize(800, 800), true, false},
        {QStringLiteral("1024x768"), QSize(1024, 768), false, false},
        {QStringLiteral("600x400"), QSize(600, 400), false, true},
    };
    // Every case must be clean: no two texts overlap, none crosses an inner
    // circle, leaves the window or page or is written below the floor.
    // Each case's findings are also counted in overlaps_<chart>.txt beside
    // the pictures; a case that fails writes its picture whatever its size.
    QList<Outcome> failed;
    QString overlaps;
    int cases = 0;
    auto judge = [&](const Outcome& o) {
        if (!o.report.Clean()) {
            failed.append(o);
            overlaps += QStringLiteral("%1 overlaps, %2 across a circle, %3 outside, %4 below the floor: %5\n")
                            .arg(o.report.Count(Finding::Overlap))
                            .arg(o.report.Count(Finding::CrossesCircle))
                            .arg(o.report.Count(Finding::Outside))
                            .arg(o.report.Count(Finding::BelowFloor))
                            .arg(o.name.section(QLatin1Char('\n'), 0, 0));
        }
    };
    for (Drawing d : {Drawing::American, Drawing::European, Drawing::Dual, Drawing::Switched}) {
        for (const Size& size : sizes) {
            if (size.singleOnly && !Single(d))
                continue;
            ++cases;
            judge(Screen(d, size.client, size.name, size.picture));
        }
        for (auto [paper, name] : {std::pair{QPageSize::A4, "A4"}, std::pair{QPageSize::Letter, "Letter"}}) {
            ++cases;
            judge(FullPage(d, paper, QStringLiteral("full_%1").arg(QString::fromLatin1(name))));
            if (d == Drawing::American || d == Drawing::Dual) {
                ++cases;
                judge(HalfPage(d, paper, QStringLiteral("half_%1").arg(QString::fromLatin1(name))));
            }
        }
    }
    QFile summary(legibility_test::PictureDir() + QStringLiteral("/overlaps_%1.txt").arg(QString::fromLatin1(chart->key)));
    if (summary.open(QIODevice::WriteOnly | QIODevice::Truncate))
        summary.write(overlaps.toUtf8());
    QString all;
    for (const Outcome& o : failed)
        all += o.name + QLatin1Char('\n');
    EXPECT_TRUE(failed.isEmpty()) << failed.size() << " of " << cases << " drawings do not read:\n" << all.toStdString();
}

// Both strips of the synastry window, at the window's width on screens 1280,
// 1024 and 800 pixels wide (85 % of the screen; its height is fixed).
TEST_P(WheelLegibility, SynastryStripsRead)
{
    const core::CoreState& st = core::State();
    wheels::KestLineInputs in;
    for (int p = 1; p <= 16; ++p) {
        in.natalLongitude[size_t(p)] = st.NatalLongitude[size_t(p)];
        in.secondLongitude[size_t(p)] = st.TransitLongitude[size_t(p)];
    }
    in.natalRetroFlags = st.NatalRetroFlags;
    in.secondRetroFlags = st.TransitRetroFlags;
    in.natalName = st.NatalName;
    in.secondName = QStringLiteral("2nd Person");
    pages::LoadSynastryOrbs(in.orbs);
    QString all;
    for (int screenWidth : {1280, 1024, 800}) {
        const QSize client(int(screenWidth * 0.85), platform::TwipsToPixels(4000));
        QImage image(client, QImage::Format_RGB32);
        MeasuringSurface s(image);
        s.SetScaleTwips();
        wheels::DrawKestLine(s, in);
        const Report r = Check(s);
        const QString name = QStringLiteral("kestline_%1_%2").arg(QString::fromLatin1(chart->key)).arg(client.width());
        if (screenWidth == 1280)
            MarkFindings(image, s, r).save(legibility_test::PictureDir() + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!r.Clean())
            all += name + QLatin1Char('\n') + r.Describe(s, 12);
    }
    EXPECT_TRUE(all.isEmpty()) << all.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Charts, WheelLegibility, ::testing::Range(0, 5), [](const auto& info) {
    int n = 0;
    return std::string(legibility_test::Charts(&n)[info.param].key);
});

} // namespace
