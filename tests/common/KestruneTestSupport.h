#pragma once
// Starting the main window on a temporary program folder, as the program
// starts: the splash is answered by clicking Continue.
#include "common/TestSupport.h"
#include "core/Config.h"
#include "core/windows/Kestrune.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"
#include "platform/WindowRegistry.h"

#include <QHash>
#include <QMap>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>

// Readable QStrings in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace kestrune_test {

// Writes OPTIONS.OPT with the given options (others 0) and puts the same
// values into the option table.
void WriteOptions(const testing_support::TempProgramFolder& folder, const QMap<int, float>& options);

// Replaces windows and services for one test and puts back what was there.
class Stand_ins {
public:
    ~Stand_ins();
    void Window(const QString& name, std::function<QWidget*()> make);
    void Service(const QString& name, std::function<void()> fn);
    // No service of that name during the test.
    void NoService(const QString& name);

private:
    QHash<QString, platform::WindowFactory> windows_;
    QHash<QString, std::function<void()>> services_;
};

// The started main window; settings saves are counted instead of written.
class MainWindowRun {
public:
    explicit MainWindowRun(const QMap<int, float>& options = {});
    ~MainWindowRun();
    // Builds the main window and runs its start-up (clicking Continue).
    Kestrune* Start();
    QAction* Item(const QString& name) const;

    testing_support::TempProgramFolder folder;
    platform::MessageCapture boxes;
    Stand_ins standIns;
    int saves = 0;
    int ends = 0;
    Kestrune* window = nullptr;
};

// Lets deferred deletions of unloaded windows happen.
void FlushDeletes();

} // namespace kestrune_test
