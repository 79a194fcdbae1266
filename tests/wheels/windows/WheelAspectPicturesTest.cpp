// The aspect lines of a dual wheel and the printed page with its aspect
// grid, reached through the program's menus, saved for a person to look at.
#include "common/KestruneTestSupport.h"
#include "common/TestSupport.h"
#include "app/Registration.h"
#include "platform/MessageBox.h"
#include "platform/PrintTarget.h"
#include "platform/WindowRegistry.h"
#include "wheels/windows/Wheels.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Opens a dual wheel from the menus, saves its picture, then prints it to a PDF in the run's
// folder and counts the pages with the external pdfinfo tool. The count comes from the line
// starting with "Pages:": the six characters are cut off and the rest trimmed, so "Pages:   1"
// gives 1. A tool that does not finish in time, or prints no such line, gives -1, which can never
// pass for one page.
int PdfPages(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(testing_support::kPatientMs))
        return -1;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

TEST(WheelAspectPictures, ADualWheelDrawsItsLinesAndItsPrintedPageKeepsTheGridOnOnePage)
{
    kestrune_test::MainWindowRun run{kestrune_test::ShippedOptions{{{178, 1}, {230, 1}}}};
    app::RegisterAllWindowsAndServices();
    run.Start();
    kestrune_test::ComputeExampleChart(run);
    run.Item(QStringLiteral("mnuWheelsDualNatTran"))->trigger();
    kestrune_test::FlushDeletes();
    auto* w = qobject_cast<Wheels*>(platform::LoadedWindow(QStringLiteral("Wheels")));
    ASSERT_NE(w, nullptr);
    // The menu bar's height is added so that an 800 x 800 client area fits below it; the kept
    // image is then checked at exactly that size.
    w->resize(800, 800 + w->menuBar()->height());
    w->ClientArea->resize(800, 800);
    QApplication::processEvents();
    w->Form_Resize();
    ASSERT_EQ(w->KeptImage().size(), QSize(800, 800));
    EXPECT_TRUE(w->KeptImage().save(testing_support::TestOutputDir() + QStringLiteral("/wheels_dual_lines.png")));

    // The skip stands after the first picture is saved, so a machine without pdfinfo still gets
    // the wheel image and its checks.
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    const QString pdf = run.folder.file(QStringLiteral("wheel_page.pdf"));
    platform::SetPrintTargetForTests(pdf);
    // Queued before the trigger, so that a question asked during printing finds its answer
    // waiting.
    run.boxes.answers.push_back(platform::MsgResult::Yes);
    w->mnuPrintChartwheel->trigger();
    platform::SetPrintTargetForTests(QString());
    QApplication::processEvents();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(PdfPages(pdf), 1);
    // QFile::copy does not overwrite, so a page left by an earlier run must go first or the old
    // one would stay.
    QFile::remove(testing_support::TestOutputDir() + QStringLiteral("/wheels_print_page.pdf"));
    QFile::copy(pdf, testing_support::TestOutputDir() + QStringLiteral("/wheels_print_page.pdf"));
    // The PNG is a convenience for the viewer: without pdftoppm it is left out, and the tool's
    // result is not checked.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-singlefile"),
                           pdf, testing_support::TestOutputDir() + QStringLiteral("/wheels_print_page")});
    }
}

} // namespace
