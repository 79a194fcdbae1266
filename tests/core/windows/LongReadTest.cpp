// A long read runs beside the event loop: past the wait it shows the busy
// pointer and the progress window with the part read, the program's timers
// and painting go on meanwhile, and all of it is gone when the read ends.
#include "common/TestSupport.h"
#include "core/windows/LongRead.h"
#include "core/windows/StatusDlg.h"
#include "platform/BusyPointer.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>

namespace {

// A read that waits until it is let go.
class HeldRead {
public:
    void Run(core::ReadProgress& progress, int part)
    {
        progress.Reached(part);
        std::unique_lock lock(mutex_);
        letGo_.wait(lock, [this] { return free_; });
    }
    void LetGo()
    {
        {
            const std::lock_guard lock(mutex_);
            free_ = true;
        }
        letGo_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable letGo_;
    bool free_ = false;
};

bool Red(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}

} // namespace

TEST(LongRead, ALongReadShowsTheBusyPointerAndHowFarItGotWhileTheTimersRun)
{
    platform::UnloadAll();
    HeldRead read;
    int ticks = 0;
    bool sawProgress = false, barAsRead = false;
    QElapsedTimer waited;
    waited.start();
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        ++ticks;   // the event loop runs while the read does
        auto* dlg = static_cast<StatusDlg*>(platform::Window(QStringLiteral("StatusDlg")));
        if (dlg && dlg->isVisible() && platform::BusyPointerShown()) {
            sawProgress = true;
            // 30 of 100 read: the bar is red over the first 30 % of its box.
            const QImage& bar = dlg->Picture2->Image();
            const int y = bar.height() / 2;
            barAsRead = Red(bar.pixel(bar.width() / 5, y)) && !Red(bar.pixel(bar.width() / 2, y));
            read.LetGo();
        } else if (waited.elapsed() > testing_support::kPatientMs) {
            read.LetGo();   // a failure, not a hang
        }
    });
    watch.start();
    EXPECT_FALSE(platform::BusyPointerShown());
    core::RunReadShowingProgress([&](core::ReadProgress& p) { read.Run(p, 30); });
    watch.stop();
    EXPECT_TRUE(sawProgress);
    EXPECT_TRUE(barAsRead);
    EXPECT_GE(waited.elapsed(), core::kShowProgressAfterMs);
    EXPECT_GT(ticks, 0);
    EXPECT_FALSE(platform::IsLoaded(QStringLiteral("StatusDlg")));
    EXPECT_FALSE(platform::BusyPointerShown());
}

TEST(LongRead, AQuickReadGivesItsResultAndShowsNothing)
{
    platform::UnloadAll();
    const QString result = core::ReadShowingProgress([](core::ReadProgress& p) {
        p.Reached(core::ReadProgress::kTotal);
        return QStringLiteral("read");
    });
    EXPECT_EQ(result, QStringLiteral("read"));
    QApplication::processEvents();
    EXPECT_FALSE(platform::IsLoaded(QStringLiteral("StatusDlg")));
    EXPECT_FALSE(platform::BusyPointerShown());
}

TEST(LongRead, AReadThatFailsFailsInTheCaller)
{
    EXPECT_THROW(core::RunReadShowingProgress([](core::ReadProgress&) { throw std::runtime_error("disk"); }),
                 std::runtime_error);
    EXPECT_FALSE(platform::BusyPointerShown());
}
