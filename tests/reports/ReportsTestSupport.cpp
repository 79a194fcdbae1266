/*
 * Prepares and clears away the temporary program folder each report test runs in, and makes the
 * lines the tests compare. SetUp creates the folder before anything is registered. FillStore
 * appends the same "line n" texts that NumberedLines returns, counted from 0, so a stored range
 * can be checked against a built one.
 */
#include "reports/ReportsTestSupport.h"

#include "core/CoreState.h"
#include "reports/Registration.h"
#include "reports/ReportsState.h"
#include "platform/WindowRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>

namespace reports_test {

void ReportsTest::SetUp()
{
    folder = std::make_unique<testing_support::TempProgramFolder>(copyShippedFiles);
    QDir(folder->path()).mkpath(QStringLiteral("n_report"));
    QDir(folder->path()).mkpath(QStringLiteral("reports"));
    core::State().CaptionPrefix = QStringLiteral("Kestrune - ");
    reports::RegisterReportWindowsAndServices();
}

void ReportsTest::TearDown()
{
    platform::UnloadAll();
    // Unloaded windows may still wait for deletion, so they are deleted here, before their folder
    // goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    folder.reset();
}

void ReportsTest::FillStore(int count)
{
    for (int i = 0; i < count; ++i)
        reports::AppendReportText(QStringLiteral("line %1").arg(i));
}

QStringList NumberedLines(int first, int last)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << QStringLiteral("line %1").arg(i);
    return out;
}

QStringList Blanks(int count)
{
    return QStringList(count, QString());
}

} // namespace reports_test
