// The file selector: preselection by the end of the current path, what
// Select, double-click, Cancel and Esc return, case-blind patterns, and the
// "Change List" services built on it.
#include "common/TestSupport.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/windows/AtlasFilesEditors.h"
#include "core/windows/Geograph.h"
#include "core/windows/LongList.h"
#include "core/windows/Names.h"
#include "core/windows/SelectFIle.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"

#include <QComboBox>
#include <QLabel>
#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

using namespace core;

namespace {

class FileSelector : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterAtlasSelectorAndEditors();
        RegisterNameAndPlaceLists();
        for (const char* n : {"aaa.fil", "NATAL.ORB", "NAMES.FIL.OLD", "notes.txt"})
            folder.write(QString::fromLatin1(n), "x\r\n");
        folder.write("NAMES.FIL", "Jane Doe,5/12/1959,4.10,PM,5,74W00,40N43,\r\n");
        folder.write("Zed.Fil", "Zed Person,1/2/1970,3.00,AM,0,0W10,51N30,\r\n");
        folder.write("GA_MA.LL", "Atlanta,GA,84W23,33N45,5\r\n");
        QDir(folder.path()).mkdir(QStringLiteral("sub"));
        folder.write(QStringLiteral("sub/OTHER.FIL"), "x\r\n");
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { platform::Unload(QStringLiteral("SelectFIle")); });
        guard.start(10000);
    }
    void TearDown() override
    {
        guard.stop();
        platform::UnloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UnregisterAtlasSelectorAndEditorServices();
    }
    // Runs step inside the selector's modal wait, after noting its state.
    void WhileShown(std::function<void(SelectFIle*)> step)
    {
        QTimer::singleShot(0, [this, step] {
            auto* w = qobject_cast<SelectFIle*>(platform::LoadedWindow(QStringLiteral("SelectFIle")));
            ASSERT_NE(w, nullptr);
            listed = w->fileNames();
            preselected = w->filList->currentItem() && w->filList->currentItem()->isSelected()
                              ? w->filList->currentItem()->text()
                              : QString();
            step(w);
        });
    }

    testing_support::TempProgramFolder folder;
    platform::MessageCapture capture;
    QTimer guard;
    QStringList listed;
    QString preselected;
};

} // namespace

TEST_F(FileSelector, ListsThePatternWithoutRegardToCase)
{
    WhileShown([](SelectFIle* w) { w->cmdCancel->click(); });
    PickFile(QStringLiteral("*.FIL"), QString());
    EXPECT_EQ(listed, (QStringList{"aaa.fil", "NAMES.FIL", "Zed.Fil"}));

    WhileShown([](SelectFIle* w) { w->cmdCancel->click(); });
    PickFile(QStringLiteral("*.ll"), QString());
    EXPECT_EQ(listed, QStringList{"GA_MA.LL"});

    WhileShown([](SelectFIle* w) { w->cmdCancel->click(); });
    PickFile(QStringLiteral("*.ORB"), QString());
    // The program folder ships five orb files.
    EXPECT_EQ(listed,
              (QStringList{"NAT2TRAN.ORB", "NATAL.ORB", "PROG2TRAN.ORB", "SYNASTRY.ORB", "TRANSIT.ORB"}));
}

TEST_F(FileSelector, PreselectsTheFileWhoseNameEndsTheCurrentPath)
{
    struct Case {
        const char* current;
        const char* preselected;
    } cases[] = {
        {"/data/NAMES.FIL", "NAMES.FIL"},     // only the name is compared
        {"/elsewhere/MYNAMES.FIL", "aaa.fil"},   // a name that merely ends alike is another file
        {"C:\\DATA\\zed.fil", "Zed.Fil"},      // capitals ignored
        {"/data/unknown.fil", "aaa.fil"},     // no match: the first file
        {"", "aaa.fil"},
    };
    for (const Case& c : cases) {
        QString result;
        WhileShown([](SelectFIle* w) { w->cmdSelect->click(); });
        result = PickFile(QStringLiteral("*.FIL"), QString::fromLatin1(c.current));
        EXPECT_EQ(preselected, c.preselected) << c.current;
        EXPECT_EQ(result, QDir(folder.path()).filePath(QString::fromLatin1(c.preselected))) << c.current;
    }
}

TEST_F(FileSelector, SelectWithoutAFileReturnsThePresetPath)
{
    // No file of the pattern: nothing selected.
    WhileShown([](SelectFIle* w) { QTest::keyClick(w, Qt::Key_Return); });
    EXPECT_EQ(PickFile(QStringLiteral("*.XYZ"), QStringLiteral("/data/MINE.XYZ")), "/data/MINE.XYZ");
    EXPECT_EQ(preselected, "");

    // Another folder chosen and Select pressed without choosing a file.
    WhileShown([](SelectFIle* w) {
        QListWidgetItem* sub = nullptr;
        for (int i = 0; i < w->dirList->count(); ++i) {
            if (w->dirList->item(i)->text().trimmed() == "sub")
                sub = w->dirList->item(i);
        }
        ASSERT_NE(sub, nullptr);
        const QPoint at = w->dirList->visualItemRect(sub).center();
        QTest::mouseClick(w->dirList->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(w->dirList->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        EXPECT_TRUE(w->folder().endsWith("/sub"));
        EXPECT_EQ(w->fileNames(), QStringList{"OTHER.FIL"});
        w->cmdSelect->click();
    });
    EXPECT_EQ(PickFile(QStringLiteral("*.FIL"), QStringLiteral("/data/NAMES.FIL")), "/data/NAMES.FIL");
}

TEST_F(FileSelector, DoubleClickChoosesAFileOfTheChosenFolder)
{
    WhileShown([](SelectFIle* w) {
        w->setFolder(QDir(w->folder()).filePath("sub"));
        QListWidgetItem* item = w->filList->item(0);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(w->filList->viewport(), Qt::LeftButton, {}, w->filList->visualItemRect(item).center());
        QTest::mouseDClick(w->filList->viewport(), Qt::LeftButton, {}, w->filList->visualItemRect(item).center());
    });
    EXPECT_EQ(PickFile(QStringLiteral("*.FIL"), QString()), QDir(folder.path()).filePath("sub/OTHER.FIL"));
    EXPECT_FALSE(platform::IsLoaded(QStringLiteral("SelectFIle")));
}

TEST_F(FileSelector, CancelAndEscReturnNothingAndNoListWindowIsTouched)
{
    WhileShown([](SelectFIle* w) { w->cmdCancel->click(); });
    EXPECT_EQ(PickNamesFile(QStringLiteral("*.FIL")), "");
    EXPECT_EQ(State().SelectedFilePath, "");

    WhileShown([](SelectFIle* w) { QTest::keyClick(w, Qt::Key_Escape); });
    Config().CityFilePath = folder.file("GA_MA.LL");
    EXPECT_EQ(PickCitiesFile(QStringLiteral("*.LL")), "");

    WhileShown([](SelectFIle* w) { w->cmdSelect->click(); });
    EXPECT_EQ(PickCitiesFile(QStringLiteral("*.LL")), folder.file("GA_MA.LL"));

    // Neither list was loaded: a names list loaded here would select its
    // locked entry and overwrite the input window.
    EXPECT_FALSE(platform::IsLoaded(QStringLiteral("Names")));
    EXPECT_FALSE(platform::IsLoaded(QStringLiteral("Geograph")));
}

TEST_F(FileSelector, StartsInTheProgramFolderOnItsVolume)
{
    WhileShown([this](SelectFIle* w) {
        EXPECT_EQ(w->folder(), QDir(folder.path()).absolutePath());
        EXPECT_GT(w->drvList->count(), 0);
        EXPECT_TRUE(w->folder().startsWith(w->drvList->currentText()));
        EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
        w->cmdCancel->click();
    });
    PickFile(QStringLiteral("*.FIL"), QString());
}

TEST_F(FileSelector, ChangeListMakesTheChosenFileCurrentAndShowsItsList)
{
    Config().NamesFilePath = folder.file("NAMES.FIL");
    auto* names = platform::Form<Names>();
    ASSERT_EQ(names->NamesOnFile->count(), 1);
    EXPECT_EQ(names->NamesOnFile->text(0), "Jane Doe");

    WhileShown([](SelectFIle* w) { w->cmdCancel->click(); });
    ASSERT_TRUE(platform::CallService(QStringLiteral("Names.cmdNewFileList_Click")));
    EXPECT_EQ(Config().NamesFilePath, folder.file("NAMES.FIL"));   // Cancel changes nothing
    EXPECT_EQ(names->NamesOnFile->text(0), "Jane Doe");

    State().KeepNameListPosition = 1;
    State().LockedNameIndex = 5;
    WhileShown([](SelectFIle* w) {
        w->filList->setCurrentRow(2);   // Zed.Fil
        w->cmdSelect->click();
    });
    names->cmdNewFileList->click();
    EXPECT_EQ(Config().NamesFilePath, folder.file("Zed.Fil"));
    EXPECT_EQ(State().KeepNameListPosition, 0);
    EXPECT_EQ(State().LockedNameIndex, 0);
    ASSERT_EQ(platform::Form<Names>()->NamesOnFile->count(), 1);
    EXPECT_EQ(platform::Form<Names>()->NamesOnFile->text(0), "Zed Person");
    EXPECT_EQ(platform::Form<Names>()->lblNamesOnFile->text(), "ZED.FIL");

    Config().CityFilePath = "/nowhere/GA_MA.LL";
    WhileShown([](SelectFIle* w) { w->cmdSelect->click(); });
    platform::CallService(QStringLiteral("Geograph.cmdNewFileList_Click"));
    EXPECT_EQ(Config().CityFilePath, folder.file("GA_MA.LL"));
    ASSERT_TRUE(platform::IsLoaded(QStringLiteral("Geograph")));
    EXPECT_EQ(platform::Form<Geograph>()->CitiesOnFile->count(), 1);
}

TEST_F(FileSelector, ChangeListRefusesAFileThatCannotBeRead)
{
    // Nothing of the pattern here, so Select gives back the preset path,
    // which does not exist: the current file stays.
    Config().CityFilePath = "/nowhere/OLD.LL";
    for (const char* n : {"GA_MA.LL"})
        QFile::remove(folder.file(QString::fromLatin1(n)));
    WhileShown([](SelectFIle* w) { w->cmdSelect->click(); });
    platform::CallService(QStringLiteral("Geograph.cmdNewFileList_Click"));
    EXPECT_EQ(Config().CityFilePath, "/nowhere/OLD.LL");
    EXPECT_EQ(capture.messages.size(), 1u);
    EXPECT_FALSE(platform::IsLoaded(QStringLiteral("Geograph")));
}

TEST_F(FileSelector, NeverListsWhatAKilledSaveLeftBehind)
{
    for (const char* n : {"NAMES.FIL.kestrune-Ab3xYz", "NAMES.FIL.aB3xYz", "NAMES.FIL.backup"})
        folder.write(QString::fromLatin1(n), "x\r\n");
    WhileShown([](SelectFIle* w) { w->cmdCancel->click(); });
    PickFile(QStringLiteral("NAMES.*"), QString());
    EXPECT_EQ(listed,
              (QStringList{"NAMES.FIL", "NAMES.FIL.aB3xYz", "NAMES.FIL.backup", "NAMES.FIL.OLD", "NAMES.HLP"}));
}
