#pragma once
// Shared set-up of the input-window tests: fresh state, a fixed clock, the
// windows registered and loaded, and stand-ins for the windows and
// services that other parts of the program provide.
#include "common/TestSupport.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/windows/InputBoxes.h"
#include "core/windows/InputD.h"
#include "core/windows/InputD1.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

class InputWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A program folder of its own (AppPath), and no box ever waits for
        // an answer: a test that looks at boxes opens its own capture.
        folder_ = std::make_unique<testing_support::TempProgramFolder>(false);
        safetyNet_ = std::make_unique<platform::MessageCapture>();
        core::Config().Clock24 = 1;   // 24-hour regional clock
        SetTime(2009, 7, 3, 14, 5);
        platform::SetClockForTests([this] { return now_; });
        core::RegisterInputWindows();
    }

    void TearDown() override
    {
        platform::UnloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QString& s : services_)
            platform::UnregisterService(s);
        platform::SetClockForTests({});
        safetyNet_.reset();
        folder_.reset();
        testing_support::ResetAllState();
    }

    void SetTime(int y, int mo, int d, int h, int mi)
    {
        now_ = QDateTime(QDate(y, mo, d), QTime(h, mi, 0));
    }

    // Loads both windows (the natal load shows the diurnal one) and shows
    // the natal window too, as start-up does.
    InputD* Natal()
    {
        InputD* w = platform::Form<InputD>();
        if (!w->isVisible()) {
            w->show();
            QApplication::processEvents();
        }
        return w;
    }
    InputD1* Diurnal()
    {
        Natal();
        return platform::Form<InputD1>();
    }

    // A service that counts its calls; removed again after the test.
    int* CountingService(const QString& name)
    {
        counters_.push_back(std::make_unique<int>(0));
        int* c = counters_.back().get();
        platform::RegisterService(name, [c] { ++*c; });
        services_.push_back(name);
        return c;
    }

    // A stand-in main window carrying the five items that "2nd Person"
    // relabels, with their designed captions.
    QMainWindow* StandInMainWindow()
    {
        auto* mw = new QMainWindow;
        mw->setObjectName(QStringLiteral("Kestrune"));
        QMenu* data = mw->menuBar()->addMenu(QStringLiteral("&Data"));
        QMenu* wheels = mw->menuBar()->addMenu(QStringLiteral("&Wheels"));
        const struct {
            QMenu* menu;
            const char* name;
            const char* caption;
        } items[] = {
            {data, "mnuDataTransitData", "T&ransit Data"},
            {data, "mnuDataTransitsAspectstoNatal", "Transit A&spects to Natal"},
            {data, "mnuDataTransitAspectsToTransits", "Transit Aspects to &Transits"},
            {wheels, "mnuWheelsSingleTransits", "&Transits"},
            {wheels, "mnuWheelsDualNatTran", "Transits &vs Natal"},
        };
        for (const auto& i : items) {
            QAction* a = i.menu->addAction(QString::fromUtf8(i.caption));
            a->setObjectName(QLatin1String(i.name));
        }
        platform::AdoptWindow(QStringLiteral("Kestrune"), mw);
        return mw;
    }

    // A plain window loaded under a name, without registering a factory.
    QWidget* LoadedStandIn(const QString& name)
    {
        auto* w = new QWidget;
        w->setObjectName(name);
        w->resize(200, 300);
        platform::AdoptWindow(name, w);
        return w;
    }

    // Removes a service that an earlier test may have left behind, for a
    // test about what the windows do without it.
    static void WithoutService(const QString& name) { platform::UnregisterService(name); }

    std::unique_ptr<testing_support::TempProgramFolder> folder_;
    std::unique_ptr<platform::MessageCapture> safetyNet_;
    QDateTime now_;
    std::vector<QString> services_;
    std::vector<std::unique_ptr<int>> counters_;
};

inline void ClickAt(QWidget* w, Qt::MouseButton button, QPoint pos)
{
    QTest::mouseClick(w, button, Qt::NoModifier, pos);
}
