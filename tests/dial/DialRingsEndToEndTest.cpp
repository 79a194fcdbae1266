// The dial's rings through the running program: the example chart, the
// natal-vs-transit dial (Ctrl+F8), planet list 1 (F1); what one paint
// draws on each ring, the full-page print, and the pictures of that dial
// and of a crowded single dial.
#include "common/KestruneTestSupport.h"
#include "dial/DialTestSupport.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "app/Registration.h"
#include "dial/DialState.h"
#include "dial/windows/wheels_90.h"
#include "platform/PrintTarget.h"
#include "platform/RecordingSurface.h"
#include "platform/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

using platform::SurfaceOp;

using dial_test::DialWindowNow;

// Presses a key in a window as the user does: the window is shown and has
// the focus, so its menu shortcuts answer.
void Press(QWidget* window, QWidget* target, int key, Qt::KeyboardModifiers mods = {})
{
    window->show();
    window->activateWindow();
    target->setFocus();
    QApplication::processEvents();
    QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
    QApplication::processEvents();
    kestrune_test::FlushDeletes();
}

// What one paint of the window draws, on a recording surface.
QList<SurfaceOp> RecordPaint(wheels_90* w)
{
    QList<SurfaceOp> ops;
    dial::SetDialSurfaceFactoryForTests([&](QImage& image) {
        struct Keeper : platform::RecordingSurface {
            Keeper(QList<SurfaceOp>& out, QSizeF size) : RecordingSurface(size), out_(out) {}
            ~Keeper() override { out_ = ops; }
            QList<SurfaceOp>& out_;
        };
        return std::unique_ptr<platform::Surface>(new Keeper(ops, QSizeF(image.size())));
    });
    w->Form_Paint();
    dial::SetDialSurfaceFactoryForTests({});
    return ops;
}

// A drawn body symbol: the glyph of entries 1 to 27 (codes 224 to 250) or
// the two-digit number of a later entry, as one text.
struct DrawnSymbol {
    int entry = 0;
    double angle = 0, radius = 0;
};

std::vector<DrawnSymbol> Symbols(const QList<SurfaceOp>& ops)
{
    std::vector<DrawnSymbol> out;
    for (const SurfaceOp& op : ops) {
        if (op.kind != SurfaceOp::Text || op.fontName != QStringLiteral("Kestro_90"))
            continue;
        int entry = 0;
        if (op.text.size() == 1 && op.text[0].unicode() >= 224 && op.text[0].unicode() <= 250)
            entry = op.text[0].unicode() - 223;
        else if (op.text.size() == 2 && op.text[0].isDigit() && op.text[1].isDigit())
            entry = op.text.toInt() + 27;
        if (entry == 0)
            continue;
        double a = std::atan2(op.y1, op.x1) * 180 / M_PI;
        if (a < 0)
            a += 360;
        out.push_back({entry, a, std::hypot(op.x1, op.y1)});
    }
    return out;
}

// The pseudo-house of a dial position: house 1 begins at 22.5, house 10 at 0.
int PseudoHouse(double p)
{
    const double off = std::fmod(std::fmod(p - 22.5, 90.0) + 90.0, 90.0);
    return std::clamp(static_cast<int>(off / 7.5), 0, 11) + 1;
}

// The entries a ring must show: every entry of the list, however crowded
// its pseudo-house.
std::multiset<int> ExpectedEntries(int count)
{
    std::multiset<int> out;
    for (int e = 1; e <= count; ++e)
        out.insert(e);
    return out;
}

// The words of a PDF with their boxes, in reading order (pdftotext -bbox).
struct PdfWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0;
};

std::vector<PdfWord> PdfWords(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(testing_support::kPatientMs);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    std::vector<PdfWord> out;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(4), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()});
    }
    return out;
}

QImage PdfPage(const QString& pdf, const QString& png, int dpi)
{
    QFile::remove(png);
    QProcess p;
    QString stem = png;
    stem.chop(4);
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, stem});
    p.waitForFinished(testing_support::kPatientMs);
    return QImage(png);
}

class DialRings : public dial_test::ExampleChartTest {};

} // namespace

TEST_F(DialRings, NatalVsTransitDialOfListOneCarriesEveryEntryOnBothRingsAndPrints)
{
    Press(run->window, run->window, Qt::Key_F8, Qt::ControlModifier);
    wheels_90* w = DialWindowNow();
    ASSERT_NE(w, nullptr) << "Ctrl+F8 opened no dial";
    ASSERT_EQ(dial::Dial().DialDual, 1);
    Press(w, w->DrawingArea(), Qt::Key_F1);
    w = DialWindowNow();
    ASSERT_NE(w, nullptr);
    // As it opens, at the window's first size.
    QApplication::processEvents();
    EXPECT_TRUE(w->DialImage().save(testing_support::TestOutputDir() + QStringLiteral("/dial_rings_first_size.png")));
    dial_test::SizeDrawingArea(w, QSize(1024, 768));
    ASSERT_EQ(w->DrawingArea()->size(), QSize(1024, 768));
    EXPECT_EQ(core::Config().PlanetListNum, 1);
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("planet list 1"))) << w->windowTitle().toStdString();
    EXPECT_TRUE(run->boxes.messages.empty()) << run->boxes.texts().join('|').toStdString();

    const dial::DialState& d = dial::Dial();
    const int n = d.DialSetupCount;
    ASSERT_EQ(n, 49);
    const QList<SurfaceOp> ops = RecordPaint(w);
    ASSERT_FALSE(ops.isEmpty());
    // Outer symbols stand from radius 202 (the outer table) out; inner ones
    // within 126 to 151 (the inner table, numbered entries 12 to 14 out).
    std::vector<DrawnSymbol> outer, inner;
    for (const DrawnSymbol& s : Symbols(ops)) {
        if (s.radius >= 195 && s.radius <= 235)
            outer.push_back(s);
        else if (s.radius >= 120 && s.radius <= 155)
            inner.push_back(s);
        else
            ADD_FAILURE() << "symbol of entry " << s.entry << " at radius " << s.radius;
    }
    const std::vector<double> innerPositions(core::State().InnerLongitude.begin(), core::State().InnerLongitude.end());
    ASSERT_GT(innerPositions.size(), static_cast<size_t>(n));
    struct Ring {
        const char* name;
        const std::vector<DrawnSymbol>& drawn;
        const std::vector<double>& positions;
    };
    for (const Ring& ring : {Ring{"outer", outer, d.DialOuterLongitude}, Ring{"inner", inner, innerPositions}}) {
        SCOPED_TRACE(ring.name);
        std::multiset<int> got;
        for (const DrawnSymbol& s : ring.drawn)
            got.insert(s.entry);
        EXPECT_EQ(got, ExpectedEntries(n));
        // Each symbol stands in its own pseudo-house's 30 screen degrees
        // (house 1 from 181) or, spilled, in the next house's.
        for (const DrawnSymbol& s : ring.drawn) {
            const int h = PseudoHouse(ring.positions[static_cast<size_t>(s.entry)]);
            const double from = 181 + 30.0 * (h - 1) - 2;
            const double into = std::fmod(s.angle - from + 720, 360);
            EXPECT_LT(into, 62) << "entry " << s.entry << " house " << h << " angle " << s.angle;
        }
        // No two full columns of the ring start at one spot.
        for (size_t i = 0; i < ring.drawn.size(); ++i)
            for (size_t j = i + 1; j < ring.drawn.size(); ++j) {
                const DrawnSymbol &a = ring.drawn[i], &b = ring.drawn[j];
                if ((a.entry < 48) == (b.entry < 48)) {
                    EXPECT_GT(std::fabs(a.angle - b.angle) + std::fabs(a.radius - b.radius), 1.0)
                        << a.entry << " and " << b.entry;
                }
            }
    }

    // The picture a user sees at 1024 x 768.
    w->Form_Paint();
    const QString out = testing_support::TestOutputDir();
    ASSERT_TRUE(w->DialImage().save(out + QStringLiteral("/dial_rings.png")));

    // Print > Yes: the full page.
    const QString pdf = out + QStringLiteral("/dial_rings.pdf");
    QFile::remove(pdf);
    platform::SetPrintTargetForTests(pdf);
    run->boxes.answers = {platform::MsgResult::Yes};
    run->boxes.clear();
    w->mnuPrintChartwheel->trigger();
    ASSERT_EQ(run->boxes.messages.size(), 1u) << run->boxes.texts().join('|').toStdString();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    // The legend of the numbered entries, 01 = ... to 21 = ..., in columns
    // that keep clear of each other: on each row no word runs into the
    // next column's number.
    const std::vector<PdfWord> words = PdfWords(pdf);
    if (!words.empty()) {
        std::map<double, std::vector<PdfWord>> rows;
        std::set<int> numbers;
        for (size_t i = 0; i + 1 < words.size(); ++i) {
            if (words[i + 1].text == QStringLiteral("=") && words[i].text.size() == 2 && words[i].text[0].isDigit() &&
                words[i].text[1].isDigit() && std::fabs(words[i + 1].yMin - words[i].yMin) < 0.5) {
                rows[std::round(words[i].yMin * 10) / 10];
                numbers.insert(words[i].text.toInt());
            }
        }
        EXPECT_EQ(numbers.size(), static_cast<size_t>(n - 27));
        for (const PdfWord& wd : words) {
            const auto row = rows.find(std::round(wd.yMin * 10) / 10);
            if (row != rows.end())
                row->second.push_back(wd);
        }
        for (auto& [y, row] : rows) {
            std::sort(row.begin(), row.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
            for (size_t i = 0; i + 2 < row.size(); ++i) {
                if (row[i + 2].text == QStringLiteral("=") && row[i + 1].text.size() == 2 && row[i + 1].text[0].isDigit()) {
                    EXPECT_LE(row[i].xMax + 4, row[i + 1].xMin)
                        << row[i].text.toStdString() << " runs into entry " << row[i + 1].text.toStdString();
                }
            }
        }
    }
    const QImage page = PdfPage(pdf, out + QStringLiteral("/dial_rings_page.png"), 100);
    if (!page.isNull()) {
        int dark = 0;
        for (int y = 0; y < page.height(); y += 2)
            for (int x = 0; x < page.width(); x += 2)
                dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
        EXPECT_GT(dark, 500);
    }
}

// A list a user might build: the Sun, the Moon and Mercury again and again,
// so that their pseudo-houses hold more bodies than slots.
TEST_F(DialRings, CrowdedSingleDialWithoutTheDialFaceShowsEachBodyOnce)
{
    QByteArray list;
    const std::pair<int, const char*> bodies[] = {{0, "Sun"}, {1, "Moon"}, {2, "Mercury"}};
    const int repeats[] = {14, 9, 9};
    for (int b = 0; b < 3; ++b)
        for (int i = 0; i < repeats[b]; ++i)
            list += QStringLiteral("%1%2\r\n").arg(bodies[b].first, -6).arg(QLatin1String(bodies[b].second)).toLatin1();
    run->folder.write(QStringLiteral("planet_list5.txt"), list);
    core::Config().OptionValue[50] = 0;

    Press(run->window, run->window, Qt::Key_F7, Qt::ControlModifier);
    wheels_90* w = DialWindowNow();
    ASSERT_NE(w, nullptr) << "Ctrl+F7 opened no dial";
    Press(w, w->DrawingArea(), Qt::Key_F5);
    w = DialWindowNow();
    ASSERT_NE(w, nullptr);
    dial_test::SizeDrawingArea(w, QSize(1024, 768));
    const dial::DialState& d = dial::Dial();
    ASSERT_EQ(d.DialDual, 0);
    ASSERT_EQ(d.DialSetupCount, 32);
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("planet list 5"))) << w->windowTitle().toStdString();

    const std::vector<DrawnSymbol> drawn = Symbols(RecordPaint(w));
    std::multiset<int> got;
    for (const DrawnSymbol& s : drawn)
        got.insert(s.entry);
    EXPECT_EQ(got, ExpectedEntries(32));
    // Entries 12 and 13 stand in the Sun's over-full house with the rest.
    EXPECT_EQ(got.count(12) + got.count(13), 2u);
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            EXPECT_GT(std::fabs(drawn[i].angle - drawn[j].angle), 1.0)
                << drawn[i].entry << " and " << drawn[j].entry << " at " << drawn[i].angle;
        }

    w->Form_Paint();
    ASSERT_TRUE(w->DialImage().save(testing_support::TestOutputDir() + QStringLiteral("/dial_crowded.png")));
}
