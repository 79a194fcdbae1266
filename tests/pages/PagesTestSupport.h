#pragma once
// A program folder with the Data window registered, for the page tests.
#include "common/TestSupport.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace pages_test {

class PagesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Fills the chart data of a known natal chart.
    static void SetAnnaMariaLopez();
    // Appends lines to the current page.
    static void AppendLines(const QStringList& lines);

    std::unique_ptr<testing_support::TempProgramFolder> folder;
};

} // namespace pages_test
