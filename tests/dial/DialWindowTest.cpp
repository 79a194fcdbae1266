// The dial through the running program: birth data typed and OK pressed,
// then the Wheels menu's dial items, the dial window's pointer, list menu
// and printing, and the symbols window.
#include "common/KestruneTestSupport.h"
#include "common/PrintedPages.h"
#include "dial/DialTestSupport.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/InputSnapshot.h"
#include "app/Registration.h"
#include "dial/DialData.h"
#include "dial/DialPaint.h"
#include "dial/DialState.h"
#include "dial/windows/display_symbols.h"
#include "dial/windows/wheels_90.h"
#include "platform/Glyphs.h"
#include "platform/Paths.h"
#include "platform/PrintTarget.h"
#include "platform/QtSurface.h"
#include "platform/RecordingSurface.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QScreen>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString PdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(testing_support::kPatientMs);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PdfPages(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(testing_support::kPatientMs);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

QImage PdfPicture(const QString& pdf, const QString& dir)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, dir + QStringLiteral("/page")});
    p.waitForFinished(testing_support::kPatientMs);
    return QImage(dir + QStringLiteral("/page.png"));
}

class DialWindow : public dial_test::ExampleChartTest {
protected:
    using dial_test::ExampleChartTest::run;
    static wheels_90* DialWindowNow() { return dial_test::DialWindowNow(); }

    // Opens a dial by its main-window item and sizes its drawing area.
    wheels_90* Open(const char* item, QSize area = QSize(1024, 768))
    {
        QAction* a = run->Item(QLatin1String(item));
        EXPECT_NE(a, nullptr) << item;
        if (!a)
            return nullptr;
        EXPECT_TRUE(a->isEnabled()) << item;
        a->trigger();
        kestrune_test::FlushDeletes();
        wheels_90* w = DialWindowNow();
        if (!w)
            return nullptr;
        dial_test::SizeDrawingArea(w, area);
        return w;
    }

    QAction* DialItem(const QString& name)
    {
        return platform::FindMenuItem(QStringLiteral("wheels_90"), name);
    }
};

} // namespace

TEST_F(DialWindow, NatalDialOfTheExampleChart)
{
    wheels_90* w = Open("mnuWheels_90_natal");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(run->boxes.messages.empty()) << run->boxes.texts().join('|').toStdString();
    EXPECT_TRUE(w->isVisible());
    // The ring layout names the list in the caption.
    EXPECT_EQ(w->windowTitle(), core::State().CaptionPrefix + QStringLiteral("planet list ") +
                                    QString::number(core::Config().PlanetListNum));
    const dial::DialState& d = dial::Dial();
    const core::CoreState& s = core::State();
    const QStringList header = {QString(), "Ann Example - 90 degree wheel", "12 May 1959", "10.43 A.M. (6)", "87w39",
                                "41n51", s.NatalSiderealTime, ""};
    EXPECT_EQ(d.DialHeader1, header);
    EXPECT_FALSE(s.NatalSiderealTime.isEmpty());
    EXPECT_EQ(d.DialHeader2, QStringList(8, QString()));
    // List 2: the Sun, the Moon, Mercury to Pluto and the true node, as the
    // chart core computed them.
    ASSERT_EQ(d.DialSetupCount, 11);
    const int point[12] = {0, 1, 10, 2, 3, 4, 5, 6, 7, 8, 9, 11};
    for (int i = 1; i <= 11; ++i)
        EXPECT_NEAR(d.DialLongitude1[static_cast<size_t>(i)], s.NatalLongitude[static_cast<size_t>(point[i])], 1e-6)
            << i;
    // The outer ring reduced below 90, the pseudo-houses of chart 1.
    EXPECT_NEAR(d.DialOuterLongitude[1], std::fmod(s.NatalLongitude[1], 90.0), 1e-9);
    EXPECT_DOUBLE_EQ(d.DialCusps[12], 82.5);
    EXPECT_EQ(d.DialHouseText.size(), 160);
    EXPECT_EQ(core::Config().DialScaleHalf, 300);
}

TEST_F(DialWindow, DualDialPointerPictureAndPrinting)
{
    wheels_90* w = Open("mnuWheels_90_natal_transit");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->DrawingArea()->size(), QSize(1024, 768));
    const dial::DialState& d = dial::Dial();
    EXPECT_EQ(d.DialHeader2[1], QStringLiteral("Diurnal data"));
    EXPECT_EQ(d.DialHeader2[6], QStringLiteral("Inner = transits"));
    EXPECT_EQ(d.DialHeader2[2], QStringLiteral("29 Feb 2000"));
    EXPECT_EQ(d.DialHeader2[3], QStringLiteral("11.50 P.M. (5)"));
    EXPECT_EQ(core::Config().DialScaleHalf, 300);

    // Up shows the pointer at home; a pixel inside the sector round arm 1
    // (screen angle 88, radius 180) is the grey background merged with
    // the sector's yellow.
    core::Config().DialPointerOrb = 4;
    QTest::keyClick(w->DrawingArea(), Qt::Key_Up);
    EXPECT_TRUE(d.DialPointerShown);
    const double S = 300, r = 0.75;
    const auto pixelAt = [&](double angle, double radius) {
        const double x = radius * std::cos(angle * M_PI / 180), y = radius * std::sin(angle * M_PI / 180);
        return w->DialImage().pixelColor(static_cast<int>((x + S) / (2 * S) * 1024),
                                         static_cast<int>((S * r - y) / (2 * S * r) * 768));
    };
    EXPECT_EQ(pixelAt(88, 180), QColor(192, 192, 255));
    EXPECT_EQ(pixelAt(210 + 2, 180), QColor(192, 192, 255));
    EXPECT_EQ(pixelAt(100, 180), QColor(192, 192, 192));
    w->DrawingArea()->grab().save(testing_support::TestOutputDir() + QStringLiteral("/dial_window.png"));
    // Another key repaints: the sectors go, the arms stay.
    QTest::keyClick(w->DrawingArea(), Qt::Key_A);
    EXPECT_EQ(pixelAt(88, 180), QColor(192, 192, 192));
    EXPECT_TRUE(d.DialPointerShown);
    QTest::keyClick(w->DrawingArea(), Qt::Key_Left);
    EXPECT_EQ(d.DialPointerAngle1, 92);

    // List 1, then Print > Yes: one page with the headers and the legend.
    DialItem(QStringLiteral("mnuUseList1"))->trigger();
    kestrune_test::FlushDeletes();
    w = DialWindowNow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(dial::Dial().DialSetupCount, 49);
    // Printing draws at the paper's scale and gives the window its own back.
    const int screenScale = core::Config().DialScaleHalf;
    EXPECT_EQ(DialItem(QStringLiteral("mnuUseList3"))->shortcut(), QKeySequence(Qt::Key_F3));
    const QString out = testing_support::TestOutputDir();
    for (float opt174 : {0.0f, 1.0f}) {
        const QString full =
            out + (opt174 != 0 ? QStringLiteral("/dial_full_page_personal.pdf") : QStringLiteral("/dial_full_page.pdf"));
        core::Config().OptionValue[174] = opt174;
        QFile::remove(full);
        platform::SetPrintTargetForTests(full);
        run->boxes.answers = {platform::MsgResult::Yes};
        run->boxes.clear();
        DialItem(QStringLiteral("mnuPrintChartwheel"))->trigger();
        ASSERT_EQ(run->boxes.messages.size(), 1u) << run->boxes.texts().join('|').toStdString();
        EXPECT_EQ(run->boxes.messages[0].buttons, platform::MsgButtons::YesNoCancel);
        EXPECT_EQ(run->boxes.messages[0].title, QStringLiteral("Full page or half page chartwheel"));
        ASSERT_TRUE(QFileInfo::exists(full));
        EXPECT_EQ(PdfPages(full), 1);
        const QString text = PdfText(full);
        for (const char* line : {"Ann Example - 90 degree wheel", "12 May 1959", "Diurnal data", "29 Feb 2000"})
            EXPECT_TRUE(text.contains(QLatin1String(line))) << line << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("01 = Poseidon"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("21 = Mercury Elements"))) << text.toStdString();
        const QString personal = platform::ReadTextLines(run->folder.file(QStringLiteral("PERSONAL.NAM")))->first();
        EXPECT_EQ(text.contains(personal.trimmed()), opt174 != 0) << personal.toStdString();
        EXPECT_EQ(core::Config().DialScaleHalf, screenScale);
        EXPECT_EQ(dial::Dial().DialFullPagePrint, 0);
    }

    // No: the window's picture across the top half of one page.
    const QString half = out + QStringLiteral("/dial_half_page.pdf");
    QFile::remove(half);
    platform::SetPrintTargetForTests(half);
    run->boxes.answers = {platform::MsgResult::No};
    DialItem(QStringLiteral("mnuPrintChartwheel"))->trigger();
    ASSERT_TRUE(QFileInfo::exists(half));
    EXPECT_EQ(PdfPages(half), 1);
    QTemporaryDir tmp;
    const QImage page = PdfPicture(half, tmp.path());
    ASSERT_FALSE(page.isNull());
    int darkTop = 0, darkBottom = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            // The image ends at the middle of the page; the rows right at
            // that seam may take a shade of the dial's bottom numeral.
            (y < page.height() / 2 + 3 ? darkTop : darkBottom) += qGray(page.pixel(x, y)) < 200 ? 1 : 0;
    EXPECT_GT(darkTop, 50);
    EXPECT_EQ(darkBottom, 0);
    EXPECT_EQ(core::Config().DialScaleHalf, screenScale);
    EXPECT_EQ(dial::Dial().DialHalfPagePrint, 0);

    // Cancel (also what nothing queued answers) prints nothing.
    const QString none = out + QStringLiteral("/dial_cancel.pdf");
    QFile::remove(none);
    platform::SetPrintTargetForTests(none);
    run->boxes.answers.clear();
    DialItem(QStringLiteral("mnuPrintChartwheel"))->trigger();
    EXPECT_FALSE(QFileInfo::exists(none));
    EXPECT_FALSE(w->isMaximized());

    // A printer that cannot be started is reported.
    platform::SetPrintTargetForTests(QStringLiteral("/nonexistent-folder/x/dial.pdf"));
    run->boxes.answers = {platform::MsgResult::Yes};
    run->boxes.clear();
    DialItem(QStringLiteral("mnuPrintChartwheel"))->trigger();
    ASSERT_EQ(run->boxes.messages.size(), 2u);
    EXPECT_EQ(run->boxes.messages[1].title, QStringLiteral("Warning!"));
}

// The half page is the maximized window's picture in white with black
// lines, drawn on the top half of the page in lines and text at the
// printer's resolution: rasterized at one pixel per pixel of the window,
// the page shows the window's picture.
TEST_F(DialWindow, HalfPageIsTheMaximizedWindowsPictureInLinesAndText)
{
    if (!testing_support::PdfToolsInstalled())
        GTEST_SKIP() << "poppler's tools not installed";
    wheels_90* w = Open("mnuWheels_90_natal_transit");
    ASSERT_NE(w, nullptr);
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath(QStringLiteral("half.pdf"));
    platform::SetPrintTargetForTests(pdf);
    run->boxes.answers = {platform::MsgResult::No};
    DialItem(QStringLiteral("mnuPrintChartwheel"))->trigger();
    // The page as the print set it up.
    QPrinter printer(QPrinter::HighResolution);
    ASSERT_TRUE(platform::ChoosePrinter(printer, nullptr));
    platform::SetPrintTargetForTests(QString());
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(testing_support::PdfImageCount(pdf), 0);
    EXPECT_GE(testing_support::PdfFontCount(pdf), 1);
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Ann Example - 90 degree wheel"))) << PdfText(pdf).toStdString();
    EXPECT_EQ(dial::Dial().DialHalfPagePrint, 0);

    // The maximized window's picture as a half-page print draws it, as
    // large as the top half of the page shows with its texts readable.
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
    const QSize maximized = w->screen()->availableGeometry().size();
    const double dpi = 1440.0 / platform::TwipsPerPixel();
    const QSize size = platform::PrintedPictureSize(maximized, QSizeF(printable.width(), printable.height() / 2) / 72.0,
                                                    dpi, dial::kDialScreenFloorPoints, dial::kDialPaperFloorPoints);
    ASSERT_GT(size.width(), 400);
    QImage picture(size, QImage::Format_RGB32);
    const int keptScale = core::Config().DialScaleHalf;
    core::Config().DialScaleHalf = dial::DialScaleForArea(size.width(), size.height());
    dial::Dial().DialHalfPagePrint = 1;
    {
        platform::QtSurface surface(picture);
        dial::DialPaintTarget t{surface, false, [](const QString&) {}, {}};
        dial::DialPaint(t);
    }
    dial::Dial().DialHalfPagePrint = 0;
    core::Config().DialScaleHalf = keptScale;
    // Where the print put it: centred across the top half of the
    // printable area.
    const double pointsPerPixel = std::min(printable.width() / size.width(), printable.height() / 2 / size.height());
    // A 7-point text of the window comes out at 6 points or more.
    EXPECT_GE(7 * pointsPerPixel * dpi / 72, 6 - 1e-3);
    const QPointF corner(printable.left() + (printable.width() - size.width() * pointsPerPixel) / 2, printable.top());
    const QImage page = testing_support::PdfPageImage(pdf, 72.0 / pointsPerPixel);
    ASSERT_FALSE(page.isNull());
    const QPointF at = corner / pointsPerPixel;
    EXPECT_GT(testing_support::DarkPixelsFound(picture, page, at), 0.99);
    EXPECT_GT(testing_support::DarkPixelsFoundOnPicture(page, at, picture), 0.99);
    picture.save(testing_support::TestOutputDir() + QStringLiteral("/dial_half_page_window.png"));
    page.save(testing_support::TestOutputDir() + QStringLiteral("/dial_half_page_printed.png"));
}

TEST_F(DialWindow, TestDialsKeepTheEditedListFileAndTheListChoiceCopiesOne)
{
    // An edit through Option Settings > Planetary Option Settings.
    run->Item(QStringLiteral("mnuOptionPlanetaryOptionSettings"))->trigger();
    auto* editor = platform::Control<QPlainTextEdit>(QStringLiteral("options_90"), QStringLiteral("txtContent"));
    ASSERT_NE(editor, nullptr);
    editor->setPlainText(QStringLiteral("0     Sun\n1     Moon\n4     Mars (edited)\n"));
    kestrune_test::Click("options_90", "btnSave");
    const QByteArray edited = run->folder.read(QStringLiteral("OPTIONS_90.OPT"));
    ASSERT_TRUE(edited.contains("Mars (edited)"));
    const int listNum = core::Config().PlanetListNum;

    wheels_90* w = Open("mnuWheelsTest90d_SingleWheel");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(dial::Dial().DialHeader1[1], QStringLiteral("TEST - 90 degree wheel"));
    w = Open("mnuWheelsTest90d_DualWheel");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(dial::Dial().DialHeader2[1], QStringLiteral("TEST data"));
    EXPECT_EQ(dial::Dial().DialTestMode, 1);
    EXPECT_EQ(run->folder.read(QStringLiteral("OPTIONS_90.OPT")), edited);
    EXPECT_EQ(core::Config().PlanetListNum, listNum);
    EXPECT_EQ(core::Config().DialPointList.mid(1).join('|').toStdString(),
              "0     Sun|1     Moon|4     Mars (edited)");
    EXPECT_EQ(dial::Dial().DialSetupCount, 49);
    // The test dial's window keeps the design caption and the legend of list 1.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("90 deg Chartwheels"));

    // The symbols window of a test dial: every position 00 ARI 00.
    DialItem(QStringLiteral("mnuDisplaySymbols"))->trigger();
    kestrune_test::FlushDeletes();
    auto* symbols = qobject_cast<display_symbols*>(platform::LoadedWindow(QStringLiteral("display_symbols")));
    ASSERT_NE(symbols, nullptr);
    symbols->mnuDisplayNatal->trigger();
    const QStringList lines = symbols->Text1->toPlainText().split('\n');
    ASSERT_GE(lines.size(), 49);
    for (int i : {0, 26, 28, 47})
        EXPECT_TRUE(lines[i].endsWith(QStringLiteral(" - 00 ARI 00"))) << i << lines[i].toStdString();

    // F3 copies list 3 over the edited file, as the user asks.
    DialItem(QStringLiteral("mnuUseList3"))->trigger();
    kestrune_test::FlushDeletes();
    EXPECT_EQ(run->folder.read(QStringLiteral("OPTIONS_90.OPT")), run->folder.read(QStringLiteral("planet_list3.txt")));
    EXPECT_EQ(core::Config().PlanetListNum, 3);
    EXPECT_FALSE(platform::IsLoaded(QStringLiteral("display_symbols")));   // a new set-up closes it
    EXPECT_TRUE(core::SettingsFileText({}).contains(QStringLiteral("planet_list_num= 3")));
    // With planet_list5.txt gone, F5 says so and changes nothing.
    QFile::remove(run->folder.file(QStringLiteral("planet_list5.txt")));
    const QByteArray before = run->folder.read(QStringLiteral("OPTIONS_90.OPT"));
    run->boxes.clear();
    DialItem(QStringLiteral("mnuUseList5"))->trigger();
    ASSERT_EQ(run->boxes.messages.size(), 1u);
    EXPECT_TRUE(run->boxes.messages[0].text.contains(QStringLiteral("planet_list5.txt")));
    EXPECT_EQ(run->folder.read(QStringLiteral("OPTIONS_90.OPT")), before);
    EXPECT_EQ(core::Config().PlanetListNum, 3);
}

TEST_F(DialWindow, SymbolsWindowShowsTheLegendAndPositions)
{
    wheels_90* w = Open("mnuWheels_90_natal");
    ASSERT_NE(w, nullptr);
    DialItem(QStringLiteral("mnuUseList1"))->trigger();
    kestrune_test::FlushDeletes();
    DialItem(QStringLiteral("mnuDisplaySymbols"))->trigger();
    kestrune_test::FlushDeletes();
    auto* symbols = qobject_cast<display_symbols*>(platform::LoadedWindow(QStringLiteral("display_symbols")));
    ASSERT_NE(symbols, nullptr);
    EXPECT_TRUE(symbols->isVisible());
    EXPECT_EQ(symbols->windowTitle(), QStringLiteral("Symbols"));
    EXPECT_EQ(symbols->parentWidget(), run->window);
    EXPECT_TRUE(symbols->Text1->isReadOnly());
    QStringList lines = symbols->Text1->toPlainText().split('\n');
    EXPECT_EQ(lines[0], platform::SymbolText(platform::SymbolFont::Kestro_90, QString(QChar(224))) +
                            QStringLiteral(" -     Sun"));
    EXPECT_EQ(lines[27], QString());
    EXPECT_EQ(lines[28], QStringLiteral("01 -    Poseidon"));

    dial::Dial().DialLongitude1[2] = 95.5;
    symbols->mnuDisplayNatal->trigger();
    lines = symbols->Text1->toPlainText().split('\n');
    EXPECT_EQ(lines[1].right(12), QStringLiteral(" - 05 CAN 30")) << lines[1].toStdString();
    symbols->resize(420, 720);
    QApplication::processEvents();
    symbols->grab().save(testing_support::TestOutputDir() + QStringLiteral("/symbols_window.png"));

    // Closed and reopened from the dial, it shows the long legend again.
    platform::Unload(QStringLiteral("display_symbols"));
    kestrune_test::FlushDeletes();
    DialItem(QStringLiteral("mnuDisplaySymbols"))->trigger();
    kestrune_test::FlushDeletes();
    symbols = qobject_cast<display_symbols*>(platform::LoadedWindow(QStringLiteral("display_symbols")));
    ASSERT_NE(symbols, nullptr);
    EXPECT_TRUE(symbols->Text1->toPlainText().contains(QStringLiteral("05 CAN 30")));
    // The transit item on a single dial shows chart 2 all the same.
    symbols->mnuDisplayTransit->trigger();
    EXPECT_FALSE(symbols->Text1->toPlainText().contains(QStringLiteral("05 CAN 30")));
}

TEST_F(DialWindow, PointerInputBoxesTakeWholeNumbersInRange)
{
    wheels_90* w = Open("mnuWheels_90_natal");
    ASSERT_NE(w, nullptr);
    const struct {
        const char* answer;
        int step, orb;
    } cases[] = {{"6", 6, 6}, {"7.5", 8, 8}, {"0", 8, 8}, {"-3", 8, 8}, {"abc", 8, 8}, {"", 8, 8},
                 {"32768", 8, 8}, {"180", 180, 8}, {"179", 179, 179}, {"32767", 32767, 179}};
    for (const auto& c : cases) {
        run->boxes.inputAnswers = {QLatin1String(c.answer), QLatin1String(c.answer)};
        DialItem(QStringLiteral("mnuChangePointerMovementAmount"))->trigger();
        DialItem(QStringLiteral("mnuChangePointerWidth"))->trigger();
        EXPECT_EQ(core::Config().DialPointerStep, c.step) << c.answer;
        EXPECT_EQ(core::Config().DialPointerOrb, c.orb) << c.answer;
    }
    // Help lists the dial's help text in the Data window.
    DialItem(QStringLiteral("mnuHelp"))->trigger();
    const QString page = platform::ReadTextLines(platform::ResolvePath(run->folder.path(), QStringLiteral("REPORTS\\LASTPAGE.TXT")))
                             .value_or(QStringList())
                             .join('\n');
    EXPECT_TRUE(page.contains(QStringLiteral("90-DEG DIAL WINDOW"))) << page.toStdString() << run->boxes.texts().join('|').toStdString();
}

TEST_F(DialWindow, PaintsAndPointerStepsGoThroughTheSurfaceTestsChoose)
{
    wheels_90* w = Open("mnuWheels_90_natal", QSize(900, 800));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(core::Config().DialScaleHalf, 253);
    QList<platform::SurfaceOp> last;
    dial::SetDialSurfaceFactoryForTests([&](QImage&) {
        struct Keeper : platform::RecordingSurface {
            explicit Keeper(QList<platform::SurfaceOp>& out) : RecordingSurface(QSizeF(900, 800)), out_(out) {}
            ~Keeper() override { out_ = ops; }
            QList<platform::SurfaceOp>& out_;
        };
        return std::unique_ptr<platform::Surface>(new Keeper(last));
    });
    w->Form_Paint();
    ASSERT_FALSE(last.isEmpty());
    EXPECT_EQ(last.first().kind, platform::SurfaceOp::Clear);
    EXPECT_EQ(last.first().color, platform::PaletteColor(7));
    bool header = false;
    for (const auto& op : last)
        header = header || op.text == QStringLiteral("Ann Example - 90 degree wheel");
    EXPECT_TRUE(header);
    core::Config().DialPointerOrb = 100;
    w->Form_KeyDown(38);
    QList<platform::SurfaceOp> pies;
    for (const auto& op : last)
        if (op.kind == platform::SurfaceOp::Pie)
            pies << op;
    ASSERT_EQ(pies.size(), 3);
    EXPECT_EQ(pies[0].startDeg, 190);
    EXPECT_EQ(pies[0].endDeg, 350);
    dial::SetDialSurfaceFactoryForTests({});
    // Minimized, the window paints nothing and a key changes no picture.
    w->showMinimized();
    QApplication::processEvents();
    const QImage before = w->DialImage();
    w->Form_KeyDown(38);
    EXPECT_EQ(w->DialImage(), before);
}

TEST_F(DialWindow, SpokesAndHubPlacementAndPlacementOnDeactivate)
{
    core::Config().OptionValue[50] = 0;
    wheels_90* w = Open("mnuWheels_90_natal_transit", QSize(800, 800));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(core::Config().DialScaleHalf, 225);
    w->DrawingArea()->grab().save(testing_support::TestOutputDir() + QStringLiteral("/dial_spokes_hub.png"));
    // The hub inside radius 40 is the background again, the ring outside
    // it holds the spokes (screen angle 0, radius 100: a spoke pixel).
    const auto pixelAt = [&](double x, double y) {
        return w->DialImage().pixelColor(static_cast<int>((x + 225) / 450 * 800), static_cast<int>((225 - y) / 450 * 800));
    };
    EXPECT_EQ(pixelAt(20, 1), QColor(192, 192, 192));
    EXPECT_NE(pixelAt(100, 0), QColor(192, 192, 192));

    // Deactivate stores the placement in twips, unless minimized.
    w->showNormal();
    w->move(150, 90);
    w->resize(600, 500);
    QApplication::processEvents();
    w->activateWindow();
    QApplication::processEvents();
    run->window->show();
    run->window->activateWindow();   // the dial window loses the focus
    QApplication::processEvents();
    ASSERT_FALSE(w->isActiveWindow());
    const core::ConfigState& c = core::Config();
    EXPECT_EQ(c.DialWindowWidth, platform::PixelsToTwips(w->width()));
    EXPECT_EQ(c.DialWindowHeight, platform::PixelsToTwips(w->height()));
    EXPECT_EQ(c.DialWindowLeft, platform::PixelsToTwips(w->x()));
    EXPECT_EQ(c.DialWindowTop, platform::PixelsToTwips(w->y()));
}
