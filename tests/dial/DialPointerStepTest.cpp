// A pointer step puts back, in the kept image of the dial's last full
// paint, the pixels the last sectors changed, merges the new sectors into
// it and repaints only the part of the drawing area the pointer covered
// and covers now. What the user sees must be exactly what a full repaint
// with the pointer at its new place shows, the kept image must hold what
// the painter's own merge of the sectors gives, and the kept paint must
// not outlive anything that changes the dial's picture.
#include "common/KestruneTestSupport.h"
#include "common/PaintCounter.h"
#include "dial/DialTestSupport.h"
#include "core/Config.h"
#include "app/Registration.h"
#include "dial/DialPaint.h"
#include "dial/DialState.h"
#include "dial/windows/wheels_90.h"
#include "platform/PrintTarget.h"
#include "platform/QtSurface.h"
#include "platform/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kOther = 65;

// How many pixels two pictures differ in (all of them when the sizes do).
long long DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return static_cast<long long>(std::max(a.width() * a.height(), b.width() * b.height()));
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    long long n = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            n += (p[col] & 0xffffff) != (q[col] & 0xffffff) ? 1 : 0;
    }
    return n;
}

using testing_support::PaintCounter;

class DialPointerStep : public dial_test::ExampleChartTest {
protected:
    using dial_test::ExampleChartTest::run;
    static wheels_90* DialWindowNow() { return dial_test::DialWindowNow(); }
    static void SizeArea(wheels_90* w, QSize area) { dial_test::SizeDrawingArea(w, area); }

    // The dual dial of the example chart with planet list 1.
    wheels_90* OpenDualDialOfList1(QSize area = QSize(640, 480))
    {
        QAction* item = run->Item(QStringLiteral("mnuWheels_90_natal_transit"));
        if (!item)
            return nullptr;
        item->trigger();
        kestrune_test::FlushDeletes();
        if (wheels_90* w = DialWindowNow())
            w->mnuUseList[1]->trigger();
        kestrune_test::FlushDeletes();
        wheels_90* w = DialWindowNow();
        if (w)
            SizeArea(w, area);
        return w;
    }

    static QImage Shown(wheels_90* w) { return w->DrawingArea()->grab().toImage(); }

    // What the window's own repaints left on the screen: the drawing area
    // as the window's backing store holds it once the repaints asked for
    // (posted to the window, delivered here) are done; a repaint of only
    // part of the area leaves the rest as it was. A key that changed what
    // is shown must have repainted the area.
    QImage OnScreen(wheels_90* w, bool changed = true)
    {
        QWidget* area = w->DrawingArea();
        if (counted_ != area) {
            area->installEventFilter(&counter_);
            counted_ = area;
        }
        const int before = counter_.paints;
        QCoreApplication::sendPostedEvents();
        if (changed)
            EXPECT_GT(counter_.paints, before) << "the drawing area did not repaint";
        const QPoint at = area->mapTo(w, QPoint(0, 0));
        return w->screen()->grabWindow(w->winId(), at.x(), at.y(), area->width(), area->height()).toImage();
    }

    // The dial as the painter's own merge of the sectors draws it: the
    // whole pipeline into an image of the area's size, then, when the
    // last key showed them, the sectors over it on the same surface.
    static QImage PaintedByThePainter(wheels_90* w, bool sectors)
    {
        QImage image(w->DrawingArea()->size(), QImage::Format_RGB32);
        platform::QtSurface surface(image);
        dial::DialPaintTarget t{surface, false, {}, {}};
        dial::DialPaint(t);
        if (sectors) {
            dial::SetDialScale(t);
            dial::DrawDialPointerSectors(surface);
        }
        return image;
    }
    static bool ShowsSectors(int key) { return key == kUp || key == kLeft || key == kRight; }

    PaintCounter counter_;
    QWidget* counted_ = nullptr;

    // The picture a full repaint gives with the pointer where it is now:
    // the pointer is put back as it was before the last key and that key
    // is pressed again without the kept copy.
    static QImage FullRepaintOfLastKey(wheels_90* w, const dial::DialState& before, int key)
    {
        dial::DialState& d = dial::Dial();
        d.DialPointerAngle1 = before.DialPointerAngle1;
        d.DialPointerAngle2 = before.DialPointerAngle2;
        d.DialPointerAngle3 = before.DialPointerAngle3;
        d.DialPointerShown = before.DialPointerShown;
        const int paints = w->FullPaintCount();
        w->ForgetKeptPaint();
        w->Form_KeyDown(key);
        EXPECT_EQ(w->FullPaintCount(), paints + 1) << "the reference step must paint the dial whole";
        return Shown(w);
    }

    static void ExpectSamePicture(const QImage& step, const QImage& full, const std::string& what)
    {
        const long long n = DifferingPixels(step, full);
        EXPECT_EQ(n, 0) << what << ": " << n << " pixels differ";
        if (n != 0) {
            const QString name = QString::fromStdString(what).replace(' ', '_');
            step.save(testing_support::TestOutputDir() + QStringLiteral("/dial_step_%1.png").arg(name));
            full.save(testing_support::TestOutputDir() + QStringLiteral("/dial_full_%1.png").arg(name));
        }
    }
};

} // namespace

// Every key, the wrap past 0 and 360, a wide orb and a key that only wipes
// the sectors: each step reuses the kept paint in place (no full paint, no
// new image), leaves on the screen, arms included, exactly what a full
// repaint shows, and keeps the picture the painter's own merge gives.
TEST_F(DialPointerStep, EachStepShowsWhatAFullRepaintShows)
{
    wheels_90* w = OpenDualDialOfList1();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->DrawingArea()->size(), QSize(640, 480));
    ASSERT_GE(dial::Dial().DialSetupCount, 48);

    struct Case {
        const char* name;
        int step, orb;
        std::vector<int> keys;
    };
    const Case cases[] = {
        {"home then left", 2, 4, {kUp, kLeft, kLeft}},
        {"right past 0", 2, 4, {kUp, kRight, kRight}},
        {"left past 359", 200, 4, {kUp, kLeft, kLeft}},
        {"wide orb", 7, 150, {kUp, kLeft}},
        {"other key wipes the sectors", 2, 4, {kUp, kLeft, kOther}},
        {"down hides the pointer", 2, 4, {kUp, kLeft, kDown}},
        {"left after down", 2, 4, {kUp, kDown, kLeft}},
        {"wide orb overlapping sectors, then narrow", 3, 100, {kUp, kRight}},
        {"narrowest orb", 1, 1, {kUp, kLeft, kLeft}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::Config().DialPointerStep = c.step;
        core::Config().DialPointerOrb = c.orb;
        w->Form_KeyDown(kDown);
        OnScreen(w, false);
        for (size_t i = 0; i < c.keys.size(); ++i) {
            const std::string what = std::string(c.name) + " key " + std::to_string(i);
            const dial::DialState before = dial::Dial();
            const int paints = w->FullPaintCount();
            const uchar* pixels = w->DialImage().constBits();
            w->Form_KeyDown(c.keys[i]);
            EXPECT_EQ(w->FullPaintCount(), paints) << "key " << i << " painted the dial whole";
            EXPECT_EQ(w->DialImage().constBits(), pixels) << "key " << i << " made a new image";
            const QImage screen = OnScreen(w, !(c.keys[i] == kDown && !before.DialPointerShown));
            const QImage step = Shown(w);
            ExpectSamePicture(screen, step, what + " on screen");
            ExpectSamePicture(w->DialImage(), PaintedByThePainter(w, ShowsSectors(c.keys[i])), what + " kept");
            const QImage full = FullRepaintOfLastKey(w, before, c.keys[i]);
            ExpectSamePicture(step, full, what);
            OnScreen(w, false);
        }
    }

    // The sectors really are drawn: a step with the pointer shown differs
    // from the dial without it.
    core::Config().DialPointerStep = 2;
    core::Config().DialPointerOrb = 4;
    w->Form_KeyDown(kDown);
    const QImage bare = Shown(w);
    w->Form_KeyDown(kUp);
    EXPECT_GT(DifferingPixels(Shown(w), bare), 1000);
    w->DrawingArea()->grab().save(testing_support::TestOutputDir() + QStringLiteral("/dial_pointer_step.png"));
}

// Whatever changes the dial's picture drops the kept copy: the next step
// shows the dial as it is now, never the copy from before.
TEST_F(DialPointerStep, ChangesToThePictureDropTheKeptCopy)
{
    struct Case {
        const char* name;
        std::function<wheels_90*(kestrune_test::MainWindowRun&, wheels_90*)> change;   // the window afterwards
        bool repaintsItself;   // else the next key must paint the dial whole
        bool pictureChanges;
    };
    const Case cases[] = {
        {"resize",
         [](kestrune_test::MainWindowRun&, wheels_90* w) {
             SizeArea(w, QSize(560, 520));
             EXPECT_EQ(w->DrawingArea()->size(), QSize(560, 520));
             return w;
         },
         true, true},
        {"options saved in the editor",
         [](kestrune_test::MainWindowRun& r, wheels_90* w) {
             // Background colour and numeral size, re-read as the editor's
             // Save does; nothing repaints the dial until the next key.
             kestrune_test::WriteShippedOptionsWith(r.folder, {{49, 1}, {100, 15}, {174, 0}, {69, 14}});
             EXPECT_TRUE(core::LoadOptions());
             return w;
         },
         false, true},
        {"option changed in memory",
         [](kestrune_test::MainWindowRun&, wheels_90* w) {
             core::Config().OptionValue[100] = 11;
             return w;
         },
         false, true},
        {"planet list 2",
         [](kestrune_test::MainWindowRun&, wheels_90* w) {
             const QSize area = w->DrawingArea()->size();
             w->mnuUseList[2]->trigger();
             kestrune_test::FlushDeletes();
             w = DialWindowNow();
             if (w)
                 SizeArea(w, area);
             return w;
         },
         true, true},
        {"print full page",
         [](kestrune_test::MainWindowRun& r, wheels_90* w) {
             const QString pdf = testing_support::TestOutputDir() + QStringLiteral("/dial_step_print.pdf");
             QFile::remove(pdf);
             platform::SetPrintTargetForTests(pdf);
             r.boxes.answers = {platform::MsgResult::Yes};
             w->mnuPrintChartwheel->trigger();
             EXPECT_TRUE(QFile::exists(pdf));
             return w;
         },
         true, false},
        {"print half page",
         [](kestrune_test::MainWindowRun& r, wheels_90* w) {
             const QString pdf = testing_support::TestOutputDir() + QStringLiteral("/dial_step_half_print.pdf");
             QFile::remove(pdf);
             platform::SetPrintTargetForTests(pdf);
             r.boxes.answers = {platform::MsgResult::No};
             w->mnuPrintChartwheel->trigger();
             EXPECT_TRUE(QFile::exists(pdf));
             return w;
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wheels_90* w = OpenDualDialOfList1();
        ASSERT_NE(w, nullptr);
        core::Config().DialPointerStep = 2;
        core::Config().DialPointerOrb = 4;
        w->Form_KeyDown(kUp);
        w->Form_KeyDown(kDown);   // the bare dial, the kept copy in use
        const QImage old = Shown(w);

        w = c.change(*run, w);
        ASSERT_NE(w, nullptr);
        // A key that only repaints: the bare dial as it is now.
        const dial::DialState before = dial::Dial();
        const int paints = w->FullPaintCount();
        w->Form_KeyDown(kOther);
        EXPECT_EQ(w->FullPaintCount(), paints + (c.repaintsItself ? 0 : 1));
        const QImage step = Shown(w);
        EXPECT_EQ(DifferingPixels(step, old) > 0, c.pictureChanges);
        ExpectSamePicture(step, FullRepaintOfLastKey(w, before, kOther), c.name);

        // The copy of the new paint serves the pointer steps again.
        for (int key : {kUp, kLeft}) {
            const dial::DialState again = dial::Dial();
            const int now = w->FullPaintCount();
            w->Form_KeyDown(key);
            EXPECT_EQ(w->FullPaintCount(), now);
            ExpectSamePicture(Shown(w), FullRepaintOfLastKey(w, again, key),
                              std::string(c.name) + " then key " + std::to_string(key));
        }
        platform::Unload(QStringLiteral("wheels_90"));
        kestrune_test::FlushDeletes();
        kestrune_test::WriteShippedOptionsWith(run->folder, {{49, 1}, {100, 7}, {174, 0}});
        core::LoadOptions();
    }
}
