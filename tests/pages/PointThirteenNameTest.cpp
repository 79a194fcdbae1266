// Option 15 changed in Option Settings, through the real program: the
// pages name point 13 by the new value at once, the natal data page and
// the summary alike, without a restart, and by the old one again when it
// is changed back.
#include "common/KestruneTestSupport.h"
#include "core/windows/TextEditor.h"
#include "platform/TextFile.h"
#include "platform/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PointThirteenName : public ::testing::Test {
protected:
    void SetUp() override { run = kestrune_test::StartWithExampleChart(); }
    void TearDown() override { run.reset(); }

    QStringList Page(const char* item)
    {
        run->Item(QLatin1String(item))->trigger();
        QApplication::processEvents();
        return platform::ReadTextLines(run->folder.file(QStringLiteral("reports/LASTPAGE.TXT"))).value_or(QStringList());
    }
    // Option Settings from the main menu, line 15 typed over, Save, Quit.
    void SetOptionFifteen(const char* value)
    {
        run->Item(QStringLiteral("mnuOptionOptionSettings"))->trigger();
        QApplication::processEvents();
        auto* editor = qobject_cast<TextEditor*>(platform::LoadedWindow(QStringLiteral("Options")));
        ASSERT_NE(editor, nullptr);
        QStringList lines = editor->txtContent->toPlainText().split(QLatin1Char('\n'));
        ASSERT_GT(lines.size(), 15);
        ASSERT_TRUE(lines[14].contains(QStringLiteral("#15 Point 13"))) << lines[14].toStdString();
        lines[14].replace(0, 1, QLatin1String(value));   // the value stands in the first of 7 characters
        editor->txtContent->setPlainText(lines.join(QLatin1Char('\n')));
        QTest::mouseClick(editor->btnSave, Qt::LeftButton);
        QTest::mouseClick(editor->btnQuit, Qt::LeftButton);
        kestrune_test::FlushDeletes();
    }

    std::unique_ptr<kestrune_test::MainWindowRun> run;
};

qsizetype Count(const QStringList& page, const QString& word)
{
    qsizetype n = 0;
    for (const QString& line : page)
        n += line.count(word);
    return n;
}

} // namespace

TEST_F(PointThirteenName, NamedByTheOptionAsSavedWithoutARestart)
{
    struct Case {
        const char* value;
        QString name, other;
    };
    const Case cases[] = {
        {"1", QStringLiteral("BML"), QStringLiteral("Part F.")},
        {"0", QStringLiteral("Part F."), QStringLiteral("BML")},
    };
    ASSERT_EQ(Count(Page("mnuDataNatalData"), QStringLiteral("Part F.")), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        SetOptionFifteen(c.value);
        for (const char* item : {"mnuDataNatalData", "mnuDataSummary"}) {
            SCOPED_TRACE(item);
            const QStringList page = Page(item);
            EXPECT_EQ(Count(page, c.name), 1) << page.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(Count(page, c.other), 0);
        }
        // The chart computed again holds point 13 by the option, under its name.
        kestrune_test::Click("InputD", "cmdOK");
        QApplication::processEvents();
        EXPECT_EQ(Count(Page("mnuDataNatalData"), c.name), 1);
    }
    EXPECT_TRUE(run->boxes.texts().filter(QStringLiteral("Warning")).isEmpty());
}
