#include "common/TestSupport.h"
#include "platform/Fonts.h"
#include "platform/QtSurface.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

using namespace platform;

namespace {
// Texts as drawings write them: plain words and digits, the symbol faces'
// letters alone and mixed with digits, a blank and nothing.
struct Sample {
    const char* font;
    double size;
    bool bold;
    QString text;
};
const QList<Sample>& Samples()
{
    static const QList<Sample> samples = {
        {"Arial", 12, false, QStringLiteral("Kestrune")},
        {"Arial", 8, true, QStringLiteral("27\u00b0")},
        {"Courier New", 10, false, QStringLiteral("12:34 ")},
        {"Kestro123", 14, false, QString(QChar(224)) + QChar(196)},
        {"Kestro123", 9, false, QStringLiteral("15") + QChar(226) + QStringLiteral("07")},
        {"Kestro_90", 11, false, QString(QChar(224))},
        {"Kestro123", 12, false, QStringLiteral(" ")},
        {"Arial", 12, false, QString()},
    };
    return samples;
}

// Writes every sample down the image and returns their ink boxes and cell
// sizes as measured before each is written.
QList<QRectF> PaintSamples(QtSurface& s)
{
    QList<QRectF> measured;
    s.SetScalePixels();
    s.Clear(PaletteColor(15));
    s.SetForeColor(PaletteColor(0));
    double y = 2;
    for (const Sample& c : Samples()) {
        s.SetFont(QString::fromLatin1(c.font), c.size, c.bold);
        measured << s.TextInkBox(c.text) << QRectF(0, 0, s.TextWidth(c.text), s.TextHeight(c.text));
        s.MoveTo(4, y);
        s.Print(c.text);
        y += s.TextHeight(c.text) + 2;
    }
    return measured;
}

struct Painted {
    QImage image{220, 160, QImage::Format_RGB32};
    QList<QRectF> measured;
};

Painted Paint()
{
    Painted p;
    QtSurface s(p.image);
    p.measured = PaintSamples(s);
    return p;
}

bool operator==(const QtSurface::CacheTally& a, const QtSurface::CacheTally& b)
{
    return a.fontsResolved == b.fontsResolved && a.layoutsMeasured == b.layoutsMeasured &&
           a.inksMeasured == b.inksMeasured;
}

QRectF InkOnPdfPage(const QString& font, double size, const QString& text)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
    QtSurface s(printer);
    s.SetFont(font, size);
    return s.TextInkBox(text);
}
} // namespace

// A drawing painted again on a new surface finds every font and measure
// kept: nothing is resolved or measured again, and the pixels and boxes are
// those of a paint from nothing.
TEST(SurfaceCache, APaintDoneAgainResolvesAndMeasuresNothing)
{
    QtSurface::ClearCache();
    const Painted cold = Paint();
    const QtSurface::CacheTally afterFirst = QtSurface::CacheCounts();
    EXPECT_GT(QtSurface::CacheEntries(), 0);
    const Painted warm = Paint();
    EXPECT_TRUE(QtSurface::CacheCounts() == afterFirst)
        << "fonts " << QtSurface::CacheCounts().fontsResolved - afterFirst.fontsResolved << ", layouts "
        << QtSurface::CacheCounts().layoutsMeasured - afterFirst.layoutsMeasured << ", inks "
        << QtSurface::CacheCounts().inksMeasured - afterFirst.inksMeasured;
    EXPECT_EQ(warm.image, cold.image);
    ASSERT_EQ(warm.measured.size(), cold.measured.size());
    for (qsizetype i = 0; i < cold.measured.size(); ++i)
        EXPECT_EQ(warm.measured[i], cold.measured[i]) << "sample " << i / 2 << (i % 2 ? " cell" : " ink");
    // The symbols and letters were really drawn and measured.
    EXPECT_FALSE(cold.measured[0].isEmpty());
    EXPECT_FALSE(cold.measured[6].isEmpty());
    EXPECT_TRUE(cold.measured[12].isEmpty());  // the blank has no ink
}

// What is kept for one resolution is not handed to a device of another: a
// printer page measured after the screen-like image measures as on a page
// of its own.
TEST(SurfaceCache, KeepsEachDeviceResolutionApart)
{
    const QString text = QString(QChar(224)) + QStringLiteral("12");
    QtSurface::ClearCache();
    const QRectF pageAlone = InkOnPdfPage(QStringLiteral("Kestro123"), 12, text);
    QtSurface::ClearCache();
    QImage img(100, 100, QImage::Format_RGB32);
    QRectF onImage;
    {
        QtSurface s(img);
        s.SetFont(QStringLiteral("Kestro123"), 12);
        onImage = s.TextInkBox(text);
    }
    const QRectF pageAfter = InkOnPdfPage(QStringLiteral("Kestro123"), 12, text);
    EXPECT_EQ(pageAfter, pageAlone);
    EXPECT_GT(pageAfter.height(), 2 * onImage.height());  // 1200 dots an inch against the screen's
}

// A flood of distinct texts never holds more than the bound, and a text
// measured again after the store was emptied measures as before.
TEST(SurfaceCache, StaysWithinItsBound)
{
    QtSurface::ClearCache();
    QImage img(100, 100, QImage::Format_RGB32);
    QtSurface s(img);
    const QString probe = QString(QChar(224)) + QStringLiteral("7");
    s.SetFont(QStringLiteral("Kestro123"), 12);
    const QRectF before = s.TextInkBox(probe);
    qsizetype largest = 0;
    const int flood = static_cast<int>(QtSurface::kCacheBound);  // three entries each
    for (int i = 0; i < flood; ++i) {
        const QString text = QString::number(i) + QChar(224 + i % 12);
        s.TextInkBox(text);
        s.TextWidth(text);
        largest = std::max(largest, QtSurface::CacheEntries());
    }
    EXPECT_LE(largest, QtSurface::kCacheBound);
    EXPECT_GT(largest, QtSurface::kCacheBound / 2);  // it did keep texts until full
    EXPECT_EQ(s.TextInkBox(probe), before);
}

// Each font state measured alone from an emptied store, and then the
// states in turn on one surface, more of them than it remembers at once
// (sizes shared by several, two symbol faces whose names are of one
// length, bold and italic on and off), the store emptied once on the way:
// every state measures its own texts.
TEST(SurfaceCache, EachFontStateMeasuresItsOwnTextsHoweverTheStatesAlternate)
{
    struct State {
        const char* font;
        double size;
        bool bold, italic;
    };
    std::vector<State> states;
    for (const char* font : {"Kestro123", "Kestro_90", "Arial"})
        for (double size : {7.0, 7.5, 12.0})
            for (bool bold : {false, true})
                for (bool italic : {false, true})
                    states.push_back({font, size, bold, italic});
    // One symbol, one digit, a character past Latin-1, two symbols, two
    // digits and nothing.
    const QList<QString> texts = {QString(QChar(225)), QStringLiteral("7"), QString(QChar(0x2609)),
                                  QString(QChar(225)) + QChar(196), QStringLiteral("27"), QString()};
    struct Measures {
        QRectF ink;
        double width = 0, height = 0;
        bool operator==(const Measures& o) const { return ink == o.ink && width == o.width && height == o.height; }
    };
    QImage img(100, 100, QImage::Format_RGB32);
    auto measure = [](QtSurface& s, const State& st, const QString& text) {
        s.SetFont(QString::fromLatin1(st.font), st.size, st.bold, st.italic);
        return Measures{s.TextInkBox(text), s.TextWidth(text), s.TextHeight(text)};
    };
    std::vector<std::vector<Measures>> alone(states.size());
    for (size_t i = 0; i < states.size(); ++i) {
        QtSurface::ClearCache();
        QtSurface s(img);
        for (const QString& text : texts)
            alone[i].push_back(measure(s, states[i], text));
    }
    // The symbol faces hold different symbols at the code, so a state
    // taken for the other would show.
    EXPECT_NE(alone[0][0].ink, alone[12][0].ink);

    QtSurface::ClearCache();
    QtSurface s(img);
    for (int round = 0; round < 3; ++round) {
        if (round == 2)
            QtSurface::ClearCache();
        for (size_t k = 0; k < states.size(); ++k) {
            const size_t i = (k * 7 + static_cast<size_t>(round)) % states.size();
            for (qsizetype t = 0; t < texts.size(); ++t) {
                const Measures m = measure(s, states[i], texts[t]);
                EXPECT_TRUE(m == alone[i][static_cast<size_t>(t)])
                    << "round " << round << ", " << states[i].font << " " << states[i].size
                    << (states[i].bold ? " bold" : "") << (states[i].italic ? " italic" : "") << ", text " << t;
            }
        }
    }
}

// Registering or removing the program's fonts changes what a family
// resolves to, so whatever was kept is let go.
TEST(SurfaceCache, EmptiedWhenTheFontsChange)
{
    QImage img(100, 100, QImage::Format_RGB32);
    {
        QtSurface s(img);
        s.SetFont(QStringLiteral("Kestro123"), 12);
        s.TextInkBox(QString(QChar(224)));
    }
    ASSERT_GT(QtSurface::CacheEntries(), 0);
    testing_support::TempProgramFolder folder;
    RegisterProgramFonts(folder.path());
    EXPECT_EQ(QtSurface::CacheEntries(), 0);
    {
        QtSurface s(img);
        s.SetFont(QStringLiteral("Kestro123"), 12);
        s.TextInkBox(QString(QChar(224)));
    }
    ASSERT_GT(QtSurface::CacheEntries(), 0);
    RemoveProgramFonts();
    EXPECT_EQ(QtSurface::CacheEntries(), 0);
}

// A surface made off the GUI thread keeps its own store: it leaves the
// shared one alone and measures as the GUI thread does.
TEST(SurfaceCache, ASurfaceOffTheGuiThreadKeepsItsOwn)
{
    QtSurface::ClearCache();
    const Painted onGui = Paint();
    const qsizetype shared = QtSurface::CacheEntries();
    // The worker also meets a text and a size the GUI thread has not.
    const QString unmet = QStringLiteral("met off the GUI thread");
    Painted offGui;
    QRectF unmetInk;
    std::thread worker([&] {
        offGui = Paint();
        QtSurface s(offGui.image);
        s.SetFont(QStringLiteral("Arial"), 17);
        unmetInk = s.TextInkBox(unmet);
    });
    worker.join();
    EXPECT_EQ(QtSurface::CacheEntries(), shared);
    EXPECT_EQ(offGui.measured, onGui.measured);
    QImage img(100, 100, QImage::Format_RGB32);
    QtSurface s(img);
    s.SetFont(QStringLiteral("Arial"), 17);
    EXPECT_EQ(s.TextInkBox(unmet), unmetInk);
}

// A text drawn on an image from the glyphs its surface keeps puts the very
// pixels that drawing the text itself with the painter puts, on its first
// drawing and on a drawing done again from the kept glyphs: plain words,
// bold digits, a fixed-pitch face, a text whose characters come from more
// than one font, and spots off the pixel grid.
TEST(SurfaceCache, KeptGlyphsDrawThePixelsOfTheTextItself)
{
    struct Case {
        const char* font;
        double size;
        bool bold;
        QString text;
        QPointF at;   // device pixels
    };
    const Case cases[] = {
        {"Arial", 12, false, QStringLiteral("Kestrune"), {4, 3}},
        {"Arial", 8, true, QStringLiteral("27\u00b0 14'"), {10.5, 7.25}},
        {"Courier New", 10, false, QStringLiteral("12:34 AM"), {3.3, 20.6}},
        {"Arial", 11, false, QStringLiteral("a\u2192b \u2713 \u03a3"), {5.75, 11.4}},
        {"Times New Roman", 13, true, QStringLiteral("Ann Example"), {0.4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QtSurface::ClearCache();
        QImage drawn[2];
        for (QImage& img : drawn) {
            img = QImage(200, 50, QImage::Format_RGB32);
            QtSurface s(img);
            s.SetScalePixels();
            s.Clear(PaletteColor(15));
            s.SetForeColor(PaletteColor(1));
            s.SetTransparentText(true);
            s.SetFont(QString::fromLatin1(c.font), c.size, c.bold);
            s.MoveTo(c.at.x(), c.at.y());
            s.Print(c.text);
        }
        QImage text(200, 50, QImage::Format_RGB32);
        text.setDotsPerMeterX(drawn[0].dotsPerMeterX());
        text.setDotsPerMeterY(drawn[0].dotsPerMeterY());
        text.fill(PaletteColor(15));
        {
            QPainter p(&text);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            p.setPen(PaletteColor(1));
            const QFont font = MakeFont(QString::fromLatin1(c.font), c.size, c.bold);
            p.setFont(font);
            p.drawText(QPointF(c.at.x(), c.at.y() + QFontMetricsF(font, &text).ascent()), c.text);
        }
        QImage blank(text.size(), text.format());
        blank.fill(PaletteColor(15));
        ASSERT_NE(text, blank) << "the text put no ink";
        EXPECT_EQ(drawn[0], text) << "first drawing";
        EXPECT_EQ(drawn[1], text) << "drawn from the kept glyphs";
    }
}
