/*
 * Gives each list or input window test the same start: no windows loaded, known services, a set
 * time and an empty call count. Windows, services and the clock live outside the fixture object,
 * so both SetUp and TearDown clear them. The helpers look a control up by name on each call and
 * keep no pointer between calls.
 */
#pragma once
// A temporary program folder, the input windows and the lists registered,
// a fixed clock, message boxes captured, a counting chart request, and
// helpers that reach the input windows' controls by name.
#include "common/TestSupport.h"
#include "core/Config.h"
#include "core/windows/InputD.h"
#include "core/windows/InputD1.h"
#include "core/windows/LongList.h"
#include "core/windows/Names.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"
#include "platform/WindowRegistry.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

namespace inputs {
inline QString Text(const QString& window, const QString& control)
{
    // A control that isn't found yields a marker text, so a comparison fails readably instead of
    // crashing.
    auto* e = platform::Control<QLineEdit>(window, control);
    return e ? e->text() : QStringLiteral("<missing>");
}
inline void SetText(const QString& window, const QString& control, const QString& text)
{
    // The control must exist, as the pointer is used unchecked.
    platform::Control<QLineEdit>(window, control)->setText(text);
}
inline bool On(const QString& window, const QString& control)
{
    auto* b = platform::Control<QRadioButton>(window, control);
    // False means either unchecked or not found.
    return b && b->isChecked();
}
inline void Select(const QString& window, const QString& control)
{
    platform::Control<QRadioButton>(window, control)->setChecked(true);
}
inline QCheckBox* Check(const QString& control)
{
    return platform::Control<QCheckBox>(QStringLiteral("InputD1"), control);
}
} // namespace inputs

class ListWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Flush();
        // Services an earlier test registered (the whole program's, say)
        // must not answer here.
        UnregisterOwnServices();
        folder = std::make_unique<testing_support::TempProgramFolder>();
        core::Config().Clock24 = 1;
        platform::SetClockForTests([] { return QDateTime(QDate(2009, 7, 3), QTime(14, 5)); });
        core::RegisterInputWindows();
        core::RegisterNameAndPlaceLists();
        // The lambda holds this fixture's address, so TearDown must unregister it before the
        // object goes.
        platform::RegisterService(QStringLiteral("ComputeCharts"), [this] { ++computeCalls; });
    }
    void TearDown() override
    {
        UnregisterOwnServices();
        core::SetNewNamesFileChooser({});
        Flush();
        platform::SetClockForTests({});
    }
    static void UnregisterOwnServices()
    {
        for (const char* s : {"ComputeCharts", "PickNamesFile", "PickCitiesFile", "Names.cmdNewFileList_Click",
                              "Names.cmdEditList_Click", "Geograph.cmdNewFileList_Click", "Geograph.cmdEditList_Click"})
            platform::UnregisterService(QString::fromLatin1(s));
    }
    static void Flush()
    {
        platform::UnloadAll();
        // Qt leaves deleteLater() objects waiting while no event loop runs; a null receiver
        // delivers the pending deletes of every object in this thread.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Selects the item as the arrow keys would (the first item of that text).
    static void Choose(QListWidget* list, const QString& text)
    {
        const auto items = list->findItems(text, Qt::MatchExactly);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_FALSE(items.isEmpty()) << text.toStdString();
        list->setCurrentItem(items.first());
    }
    static void Choose(core::LongList* list, const QString& text)
    {
        int row = 0;
        // Without a match the row ends at count(): with 3 rows it is 3, and the check below fails.
        while (row < list->count() && list->text(row) != text)
            ++row;
        ASSERT_LT(row, list->count()) << text.toStdString();
        list->setCurrentRow(row);
    }

    platform::MessageCapture capture;
    // Made in SetUp but destroyed with the fixture, so it outlives the windows unloaded in
    // TearDown.
    std::unique_ptr<testing_support::TempProgramFolder> folder;
    int computeCalls = 0;
};
