/*
 * The work runs on its own thread and reports through a shared count, while timers on the caller's
 * local event loop read that count and draw it, so the windows are touched from the calling
 * thread. The worker's end quits the loop.
 */
#include "core/windows/LongRead.h"

#include "core/windows/StatusDlg.h"
#include "platform/BusyPointer.h"
#include "platform/WindowRegistry.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

#include <exception>
#include <memory>
#include <thread>

namespace core {

void RunReadShowingProgress(const std::function<void(ReadProgress&)>& work)
{
    constexpr int kDrawEveryMs = 100;
    ReadProgress progress;
    QEventLoop loop;
    std::exception_ptr failed;
    std::thread worker([&] {
        try {
            work(progress);
        } catch (...) {
            // An exception leaving a thread's function would end the program, so it is kept for
            // the caller's thread.
            failed = std::current_exception();
        }
        // Posted: the loop ends once it runs, even when the work ended
        // before the loop began.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    std::unique_ptr<platform::BusyPointer> busy;
    bool shown = false;
    QTimer draw;
    draw.setInterval(kDrawEveryMs);
    QObject::connect(&draw, &QTimer::timeout, &loop, [&] {
        ShowProgress(progress.done.load(std::memory_order_relaxed), ReadProgress::kTotal);
    });
    // Work that ends sooner quits the loop before this fires, and no window flashes up.
    QTimer::singleShot(kShowProgressAfterMs, &loop, [&] {
        busy = std::make_unique<platform::BusyPointer>();
        shown = true;
        ShowProgress(progress.done.load(std::memory_order_relaxed), ReadProgress::kTotal);
        draw.start();
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Joined before failed is read and before the locals the worker refers to go away.
    worker.join();
    draw.stop();
    if (shown)
        platform::Unload(platform::FormName<StatusDlg>());
    if (failed)
        std::rethrow_exception(failed);
}

} // namespace core
