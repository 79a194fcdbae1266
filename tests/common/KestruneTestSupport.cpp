#include "common/KestruneTestSupport.h"

#include "core/windows/Title.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/Screen.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace kestrune_test {

void WriteOptions(const testing_support::TempProgramFolder& folder, const QMap<int, float>& options)
{
    QByteArray text;
    for (int k = 1; k <= 244; ++k) {
        const QByteArray value = QByteArray::number(options.value(k, 0.0f));
        text += value.leftJustified(7, ' ') + " option " + QByteArray::number(k) + "\r\n";
        core::Config().OptionValue[static_cast<size_t>(k)] = options.value(k, 0.0f);
    }
    folder.write(QStringLiteral("OPTIONS.OPT"), text);
}

Stand_ins::~Stand_ins()
{
    for (auto it = windows_.begin(); it != windows_.end(); ++it) {
        platform::Unload(it.key());
        if (it.value())
            platform::RegisterWindow(it.key(), it.value());
        else
            platform::UnregisterWindow(it.key());
    }
    for (auto it = services_.begin(); it != services_.end(); ++it) {
        if (it.value())
            platform::RegisterService(it.key(), it.value());
        else
            platform::UnregisterService(it.key());
    }
    FlushDeletes();
}

void Stand_ins::Window(const QString& name, std::function<QWidget*()> make)
{
    if (!windows_.contains(name))
        windows_.insert(name, platform::WindowFactoryOf(name));
    platform::RegisterWindow(name, [name, make] {
        QWidget* w = make();
        w->setObjectName(name);
        platform::AdoptWindow(name, w);
        return w;
    });
}

void Stand_ins::Service(const QString& name, std::function<void()> fn)
{
    if (!services_.contains(name))
        services_.insert(name, platform::ServiceFunction(name));
    platform::RegisterService(name, std::move(fn));
}

void Stand_ins::NoService(const QString& name)
{
    if (!services_.contains(name))
        services_.insert(name, platform::ServiceFunction(name));
    platform::UnregisterService(name);
}

MainWindowRun::MainWindowRun(const QMap<int, float>& options)
{
    core::RegisterMainWindows();
    WriteOptions(folder, options);
    Kestrune::ResetExitActions();
    Kestrune::Exit().saveSettings = [this](const core::MainWindowPlacement&) {
        ++saves;
        return true;
    };
    Kestrune::Exit().endProgram = [this] { ++ends; };
}

MainWindowRun::~MainWindowRun()
{
    platform::UnloadAll();
    FlushDeletes();
    platform::RemoveProgramFonts();
    platform::SetClockForTests({});
    platform::SetScreenForTests(std::nullopt);
    Kestrune::ResetExitActions();
}

Kestrune* MainWindowRun::Start()
{
    // Continue is clicked once the start-up waits on the splash.
    QTimer::singleShot(0, [] {
        if (auto* splash = qobject_cast<TITLE*>(platform::LoadedWindow(QStringLiteral("TITLE"))))
            QTest::mouseClick(splash->cmdOK, Qt::LeftButton);
    });
    window = platform::Form<Kestrune>();
    return window;
}

QAction* MainWindowRun::Item(const QString& name) const
{
    return platform::FindMenuItem(QStringLiteral("Kestrune"), name);
}

void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace kestrune_test
