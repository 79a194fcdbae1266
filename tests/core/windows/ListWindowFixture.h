#pragma once
// A temporary program folder, stand-in input windows, the lists' windows
// and services registered, message boxes captured, and counters for the
// services the lists call.
#include "StandInInputWindows.h"
#include "common/TestSupport.h"
#include "core/windows/Names.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"
#include "platform/WindowRegistry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <gtest/gtest.h>
#include <memory>

class ListWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Flush();
        folder = std::make_unique<testing_support::TempProgramFolder>();
        standin::RegisterInputWindows();
        core::RegisterNameAndPlaceLists();
        platform::RegisterService(QStringLiteral("SetDiurnalToNow"), [this] { ++nowCalls; });
        platform::RegisterService(QStringLiteral("CopyNatalToDiurnalInput"), [this] { ++copyCalls; });
        platform::RegisterService(QStringLiteral("ComputeCharts"), [this] { ++computeCalls; });
    }
    void TearDown() override
    {
        for (const char* s : {"SetDiurnalToNow", "CopyNatalToDiurnalInput", "ComputeCharts", "PickNamesFile",
                              "Names.cmdNewFileList_Click", "Names.cmdEditList_Click"})
            platform::UnregisterService(QString::fromLatin1(s));
        core::SetNewNamesFileChooser({});
        Flush();
    }
    static void Flush()
    {
        platform::UnloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Selects the item as the arrow keys would (the first item of that text).
    static void Choose(QListWidget* list, const QString& text)
    {
        const auto items = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << text.toStdString();
        list->setCurrentItem(items.first());
    }
    QStringList Titles() const
    {
        QStringList t;
        for (const auto& m : capture.messages)
            t << m.title;
        return t;
    }

    platform::MessageCapture capture;
    std::unique_ptr<testing_support::TempProgramFolder> folder;
    int nowCalls = 0;
    int copyCalls = 0;
    int computeCalls = 0;
};
