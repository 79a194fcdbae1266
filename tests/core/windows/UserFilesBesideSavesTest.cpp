// The user's own files beside the files the program saves: copies, dated
// backups and numbered versions ("NAMES.FIL.Bk2024", "NAMES.OLD.Jan001")
// survive the start and every save, through the real windows. Only what a
// save of the program itself left ("NAMES.FIL.kestrune-Ab3xYz") goes.
#include "common/KestruneTestSupport.h"
#include "core/CoreState.h"
#include "app/Registration.h"
#include "core/windows/TextEditor.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

using kestrune_test::MainWindowRun;

namespace {

// Names a user gives copies of a file, beside it.
const char* const kUserSuffixes[] = {
    ".Bk2024", ".Copy01", ".Jan001", ".May_24", ".backup", ".v2",      ".BACKUP", ".aB3xYz", ".X1y2Z3",
    ".kestrune", ".kestrune-", ".kestrune-Ab3x", ".kestrune-Ab3xYzz", ".kestrune-Ab3x_z", ".kestrune-Ab3xYz.bak",
    ".old.Ab3xYz", "-Bk2024",
};

// The files the program saves, relative to the program folder.
const char* const kSavedFiles[] = {
    "Kestrune.INI", "OPTIONS.OPT", "OPTIONS_90.OPT", "NATAL.ORB", "PERSONAL.NAM", "GA_MA.LL",
    "NAMES.FIL",    "NAMES.OLD",   "reports/LASTPAGE.TXT",       "PAGE.DOC",     "PRNTFILE.XXX",
};

QString Path(const MainWindowRun& run, const QString& name)
{
    return platform::ResolvePath(run.folder.path(), name);
}

// Writes every user file beside every saved file; the list of their paths
// with their contents.
QHash<QString, QByteArray> WriteUserFiles(const MainWindowRun& run)
{
    QHash<QString, QByteArray> files;
    for (const char* saved : kSavedFiles) {
        for (const char* suffix : kUserSuffixes) {
            const QString p = Path(run, QString::fromLatin1(saved)) + QLatin1String(suffix);
            QDir().mkpath(QFileInfo(p).absolutePath());
            QFile f(p);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << p.toStdString();
            const QByteArray bytes = "the user's own " + p.toUtf8() + "\r\n";
            f.write(bytes);
            files.insert(p, bytes);
        }
    }
    return files;
}

QStringList Missing(const QHash<QString, QByteArray>& files)
{
    QStringList out;
    for (auto it = files.begin(); it != files.end(); ++it) {
        QFile f(it.key());
        if (!f.open(QIODevice::ReadOnly) || f.readAll() != it.value())
            out << QFileInfo(it.key()).fileName();
    }
    out.sort();
    return out;
}

void SaveInEditor(const char* editor)
{
    platform::Unload(QLatin1String(editor));
    auto* w = qobject_cast<TextEditor*>(platform::Window(QLatin1String(editor)));
    ASSERT_NE(w, nullptr) << editor;
    ASSERT_TRUE(w->fileLoaded()) << editor;
    QTest::mouseClick(w->btnSave, Qt::LeftButton);
    platform::Unload(QLatin1String(editor));
}

QAction* DataWindowItem(const char* name)
{
    QWidget* data = platform::Window(QStringLiteral("OutputD1"));
    return data ? data->findChild<QAction*>(QLatin1String(name)) : nullptr;
}

} // namespace

TEST(UserFilesBesideSaves, SurviveTheStartAndEverySave)
{
    MainWindowRun run;
    app::RegisterAllWindowsAndServices();
    run.folder.write(QStringLiteral("NAMES.OLD"), "Old,01 Jan 1960,1.00,A,0,0.10,51.30,\r\n");
    run.folder.write(QStringLiteral("PAGE.DOC"), "an earlier page\r\n");
    const QHash<QString, QByteArray> userFiles = WriteUserFiles(run);
    run.Start();
    EXPECT_EQ(Missing(userFiles), QStringList()) << "after the start";

    struct Save {
        const char* what;
        std::function<void()> run;
    };
    const Save saves[] = {
        {"chart request (LASTPAGE.TXT)", [&] { kestrune_test::ComputeExampleChart(run); }},
        {"Save to disk (NAMES.FIL, NAMES.OLD)",
         [&] {
             // The natal window holds the example birth; the selector's
             // Select takes the names file on show.
             QTimer::singleShot(50, [] {
                 if (QWidget* selector = platform::LoadedWindow(QStringLiteral("SelectFIle")))
                     QTest::mouseClick(selector->findChild<QPushButton*>(QStringLiteral("cmdSelect")), Qt::LeftButton);
             });
             platform::Window(QStringLiteral("InputD"))->show();
             QTest::mouseClick(platform::Control<QPushButton>(QStringLiteral("InputD"), QStringLiteral("cmdSave")),
                               Qt::LeftButton);
         }},
        {"options editor", [] { SaveInEditor("Options"); }},
        {"dial list editor", [] { SaveInEditor("options_90"); }},
        {"orb editor", [] { SaveInEditor("OrbsEdit"); }},
        {"header editor", [] { SaveInEditor("P_Name"); }},
        {"city file editor", [] { SaveInEditor("LongLat"); }},
        {"names file editor", [] { SaveInEditor("NameEdit"); }},
        {"Data window Save (.DOC)",
         [&] {
             core::State().SaveFilePath = Path(run, QStringLiteral("PAGE.DOC"));
             QAction* save = DataWindowItem("mnuFileSave");
             ASSERT_NE(save, nullptr);
             save->trigger();
         }},
        {"print preview (PRNTFILE.XXX)",
         [] {
             QAction* print = DataWindowItem("mnuPrint");
             ASSERT_NE(print, nullptr);
             print->trigger();
         }},
        {"settings at exit", [] { ASSERT_TRUE(core::SaveSettings(core::MainWindowPlacement{})); }},
    };
    for (const Save& s : saves) {
        SCOPED_TRACE(s.what);
        s.run();
        EXPECT_EQ(Missing(userFiles), QStringList());
    }
    // The saves did write: the page, the record and the document are there.
    EXPECT_TRUE(run.folder.read(QStringLiteral("NAMES.FIL")).contains("Ann Example"));
    EXPECT_FALSE(run.folder.read(QStringLiteral("NAMES.OLD")).contains("Old,01 Jan 1960"));
    EXPECT_FALSE(QFile(Path(run, QStringLiteral("reports/LASTPAGE.TXT"))).size() == 0);
    EXPECT_NE(run.folder.read(QStringLiteral("PAGE.DOC")), QByteArray("an earlier page\r\n"));
}

// What saves cut off by a kill left beside any file the program saves is
// removed at the next start, before any save; the user's files stay.
TEST(UserFilesBesideSaves, TheProgramsOwnTemporaryFilesGoAtTheStart)
{
    MainWindowRun run;
    app::RegisterAllWindowsAndServices();
    QDir().mkpath(run.folder.file(QStringLiteral("elsewhere")));
    const QString names = run.folder.write(QStringLiteral("elsewhere/MINE.FIL"),
                                           "Ann,01 Jan 1960,1.00,A,0,0.10,51.30,\r\n");
    const QString cities = run.folder.write(QStringLiteral("elsewhere/MINE.LL"), "Atlanta,GA,84W23,33N45,5\r\n");
    run.folder.write(QStringLiteral("Kestrune.INI"),
                     "[Kestrune] - Do NOT change the order of these variables.\r\nDataFile=" + names.toUtf8()
                         + "\r\nGeoDataFile=" + cities.toUtf8() + "\r\n");
    const QStringList strays{
        "NAMES.OLD.kestrune-Ab3xYz",  "OPTIONS.OPT.kestrune-000000",    "OPTIONS_90.OPT.kestrune-zzzzzz",
        "NATAL.ORB.kestrune-Q1w2E3",  "PERSONAL.NAM.kestrune-abcdef",   "Kestrune.INI.kestrune-A1B2C3",
        "NEW.FIL.kestrune-R4t5Y6",    "reports/LASTPAGE.TXT.kestrune-x9X9x9", "elsewhere/MINE.FIL.kestrune-K0k0K0",
        "elsewhere/MINE.OLD.kestrune-L1l1L1", "elsewhere/MINE.LL.kestrune-M2m2M2",
    };
    const QStringList kept{
        "NAMES.OLD.Jan001",  "OPTIONS.OPT.Bk2024", "OPTIONS.OPT.kestrune-Ab3x", "NATAL.ORB.kestrune-Ab3xYz.bak",
        "elsewhere/MINE.FIL.Copy01", "reports/LASTPAGE.TXT.aB3xYz",
    };
    for (const QString& n : strays + kept)
        run.folder.write(n, "x\r\n");
    // A link of that form is not a file of ours: neither it nor what it
    // points at is touched.
    const QString target = run.folder.write(QStringLiteral("elsewhere/TARGET.TXT"), "keep\r\n");
    ASSERT_TRUE(QFile::link(target, run.folder.file(QStringLiteral("NAMES.FIL.kestrune-L1nk00"))));

    run.Start();
    for (const QString& n : strays)
        EXPECT_FALSE(QFileInfo::exists(run.folder.file(n))) << n.toStdString();
    for (const QString& n : kept)
        EXPECT_TRUE(QFileInfo::exists(run.folder.file(n))) << n.toStdString();
    EXPECT_TRUE(QFileInfo(run.folder.file(QStringLiteral("NAMES.FIL.kestrune-L1nk00"))).isSymLink());
    EXPECT_EQ(run.folder.read(QStringLiteral("elsewhere/TARGET.TXT")), QByteArray("keep\r\n"));
}
