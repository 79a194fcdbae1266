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

// Keeps the shipped OPTIONS.OPT (colours, fonts, sizes as a user has them),
// with only the given options changed.
void WriteShippedOptionsWith(const testing_support::TempProgramFolder& folder, const QMap<int, float>& changes);

struct ShippedOptions {
    QMap<int, float> changes;
};

// The started main window; settings saves are counted instead of written.
// Its OPTIONS.OPT holds the given options and 0 for every other, or the
// shipped options with a few changed.
class MainWindowRun {
public:
    explicit MainWindowRun(const QMap<int, float>& options = {});
    explicit MainWindowRun(const ShippedOptions& shipped);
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

// Typing into the loaded input windows as a user does: the box is focused,
// emptied and typed into key by key; a button is clicked with the mouse.
void Type(const char* window, const char* box, const char* text);
void Click(const char* window, const char* button);
// One moment and place as typed into an input window's boxes, west of
// Greenwich and north of the equator.
struct TypedMoment {
    const char* month;
    const char* day;
    const char* year;
    const char* hour;
    const char* minute;
    bool pm;
    const char* zone;
    const char* longDeg;
    const char* longMin;
    const char* latDeg;
    const char* latMin;
};
// The name and the birth into the natal window, the diurnal moment into
// the diurnal window: West and North are clicked first, then the boxes are
// typed, then A.M. or P.M. is clicked.
void TypeBirthData(const char* name, const TypedMoment& natal, const TypedMoment& diurnal);
// The example birth (Ann Example, 12 May 1959, 10:43 A.M., zone 6, 87W39
// 41N51) into the natal window and a diurnal moment (29 Feb 2000, 11:50
// P.M., zone 5, 74W00 40N43) into the diurnal window.
void TypeExampleBirthData();
// Types the example birth data, forgets the boxes that emptying the hour
// boxes showed, and presses OK: the charts are computed and the natal page
// is shown; run.boxes then holds what the request itself showed.
void ComputeExampleChart(MainWindowRun& run);
// The whole program (every window and service registered) started on the
// shipped options with the given ones changed, the example chart computed.
std::unique_ptr<MainWindowRun> StartWithExampleChart(const QMap<int, float>& changes = {});

} // namespace kestrune_test
