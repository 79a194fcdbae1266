#pragma once
// A temporary program folder with the report windows registered, and small
// helpers shared by the report tests.
#include "common/KestruneTestSupport.h"
#include "common/TestSupport.h"
#include "core/Config.h"
#include "reports/ReportStore.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace reports_test {

class ReportsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Fills the store with "line 0", "line 1" .. (count lines).
    static void FillStore(int count);
    static void SetOption(int k, float value) { core::Config().OptionValue[static_cast<size_t>(k)] = value; }

    std::unique_ptr<testing_support::TempProgramFolder> folder;
    // False for a folder holding only what a test writes.
    bool copyShippedFiles = true;
};

// Records what the store puts into the Report window.
class RecordingReportView : public reports::ReportView {
public:
    void SetPageText(const QString& text) override
    {
        text_ = text;
        ++fills;
    }
    void ShowPage(const QString& caption) override
    {
        this->caption = caption;
        ++shows;
    }
    QString text_ = QStringLiteral("(untouched)");
    QString caption;
    int fills = 0;
    int shows = 0;
};

// Lines numbered "line <first>" .. "line <last>".
QStringList NumberedLines(int first, int last);
QStringList Blanks(int count);

} // namespace reports_test
