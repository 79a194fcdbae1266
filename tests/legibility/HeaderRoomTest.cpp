// A name of any length typed into the Name box, on the headers of the
// single wheel, the dual wheel (both persons' names) and the dial: as the
// drawing writes it (its ink measured in the font it is drawn in), it
// stays inside the drawing, crosses no circle of the frame and touches no
// other text, the rim's labels among them. A name that fits is written
// whole; a longer one ends in an ellipsis after its own first letters. The
// natal page keeps the name whole.
#include "legibility/LegibilityCheck.h"
#include "legibility/LegibilityTestSupport.h"
#include "legibility/MeasuringSurface.h"

#include "app/Registration.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "dial/DialData.h"
#include "dial/DialPaint.h"
#include "pages/DataPage.h"
#include "platform/TextFile.h"
#include "platform/WindowRegistry.h"
#include "wheels/WheelPaint.h"
#include "wheels/WheelSetup.h"
#include "wheels/WheelState.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace legibility;

namespace {

const QChar kEllipsis(0x2026);

// A name of n characters: words of letters (the first person's or the
// second's), or one wide letter throughout.
QString NameOf(int n, bool wide, bool first = true)
{
    const QString words = first ? QStringLiteral("Zelda Quorn-Fairweather of Upper Mickleham ")
                                : QStringLiteral("Amos Brightwater-Kingsley of Lower Dunstable ");
    QString name;
    while (name.size() < n)
        name += wide ? (first ? QStringLiteral("W") : QStringLiteral("M")) : words;
    return name.left(n);
}

struct NameCase {
    const char* what;
    int length;
    bool wide;
    bool whole;   // fits the drawing's header room at 900 x 900
};

const NameCase kNames[] = {
    {"one letter", 1, false, true},
    {"forty letters", 40, false, true},
    {"two hundred letters", 200, false, false},
    {"a pasted page", 10240, false, false},
    {"wide letters", 200, true, false},
};

class HeaderRoom : public ::testing::Test {
protected:
    void SetUp() override
    {
        run = std::make_unique<kestrune_test::MainWindowRun>(kestrune_test::ShippedOptions{});
        app::RegisterAllWindowsAndServices();
        run->Start();
        int n = 0;
        legibility_test::RequestChart(*run, legibility_test::Charts(&n)[0]);
    }
    void TearDown() override { run.reset(); }

    // The name as the user pastes it, and the chart computed again.
    void PasteName(const QString& name)
    {
        auto* box = platform::Control<QLineEdit>(QStringLiteral("InputD"), QStringLiteral("txtName"));
        ASSERT_NE(box, nullptr);
        box->setMaxLength(32767);
        box->setText(name);
        kestrune_test::Click("InputD", "cmdOK");
        QApplication::processEvents();
        run->boxes.clear();
        ASSERT_EQ(core::State().NatalName, name);
    }

    // The text the drawing wrote for a header line that begins with the
    // name's first letters and ends with `suffix` (or an ellipsis).
    static const TextMark* HeaderText(const MeasuringSurface& s, const QString& name)
    {
        for (const TextMark& t : s.texts)
            if (t.text.startsWith(name.left(std::min<qsizetype>(name.size(), 12))) &&
                (t.text.size() > 1 || name.size() == 1))
                return &t;
        return nullptr;
    }

    // The name's line is within its room: inside the drawing (by the
    // margin's pixels at its right), across no circle, clear of every
    // other text; whole when it fits, else the name's beginning and an
    // ellipsis.
    static void CheckNameLine(const MeasuringSurface& s, const QImage& image, const QString& name,
                              const QString& suffix, bool whole)
    {
        const TextMark* t = HeaderText(s, name);
        ASSERT_NE(t, nullptr) << "the name is not drawn";
        if (whole) {
            EXPECT_EQ(t->text, name + suffix);
        } else {
            ASSERT_TRUE(t->text.endsWith(kEllipsis)) << t->text.left(80).toStdString();
            EXPECT_TRUE(name.startsWith(t->text.chopped(1).trimmed())) << t->text.left(80).toStdString();
            EXPECT_GT(t->text.size(), 4) << "the room holds more than an ellipsis";
        }
        const QRectF ink = t->ink;
        EXPECT_GE(ink.left(), 0);
        EXPECT_LE(ink.right(), image.width() - 5 * s.PixelsPerUnitX()) << "past the drawing's right margin";
        for (const CircleMark& c : s.circles)
            EXPECT_FALSE(CircleCrosses(c, ink, 0)) << "crosses a circle of radius " << c.radius;
        for (const TextMark& other : s.texts) {
            if (&other == t || other.ink.isEmpty())
                continue;
            EXPECT_FALSE(ink.intersects(other.ink)) << "touches " << Readable(other).left(40).toStdString();
        }
    }

    std::unique_ptr<kestrune_test::MainWindowRun> run;
};

TEST_F(HeaderRoom, ANameOfAnyLengthStaysWithinTheWheelsHeaderRoom)
{
    const QSize client(900, 900);
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(c.what);
        const QString name = NameOf(c.length, c.wide);
        PasteName(name);
        // The natal page shows the name whole.
        const QString page = platform::ReadTextLines(pages::LastPagePath())
                                 .value_or(QStringList())
                                 .join(QLatin1Char('\n'));
        EXPECT_TRUE(page.contains(name)) << page.left(300).toStdString();
        core::Config().WheelScaleHalf = wheels::WheelScaleFor(client.width(), client.height());
        for (bool dual : {false, true}) {
            SCOPED_TRACE(dual ? "dual wheel" : "single wheel");
            const QString second = NameOf(c.length, c.wide, false);
            if (dual) {
                wheels::Wheel().WheelTestMode = 0;
                wheels::Wheel().DualWheelSwitched = 0;
                wheels::ShowNatalTransitWheel({true, second});
            } else {
                wheels::SetUpSingleNatalWheel({});
            }
            wheels::CopyWheelChart();
            wheels::PreparePaint();
            QImage image(client, QImage::Format_RGB32);
            MeasuringSurface s(image);
            wheels::PaintWheel(s, wheels::WheelTarget::Screen);
            CheckNameLine(s, image, name, QStringLiteral(" - natal"), c.whole);
            if (dual)   // the second person's name heads the lower block
                CheckNameLine(s, image, second, QString(), c.length == 1);
            if (c.length == 10240 && dual)
                image.save(legibility_test::PictureDir() + QStringLiteral("/header_room_dual_10240.png"));
            if (c.length == 10240 && !dual)
                image.save(legibility_test::PictureDir() + QStringLiteral("/header_room_single_10240.png"));
        }
    }
}

TEST_F(HeaderRoom, ANameOfAnyLengthStaysWithinTheDialsHeaderRoom)
{
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(c.what);
        const QString name = NameOf(c.length, c.wide);
        PasteName(name);
        dial::ShowNatalDial();
        QImage image(900, 900, QImage::Format_RGB32);
        MeasuringSurface s(image);
        dial::DialPaintTarget t{s, false, {}, {}};
        dial::DialPaint(t);
        CheckNameLine(s, image, name, QStringLiteral(" - 90 degree wheel"), c.whole);
        if (c.length == 10240)
            image.save(legibility_test::PictureDir() + QStringLiteral("/header_room_dial_10240.png"));
    }
}

} // namespace
