// The whole 366-day transit report of the example chart (Ann Example, from
// 29 Feb 2000), and the Data page's listing of its first day, pinned line
// for line: the count of lines and SHA-256 digests of the text, whole and in
// blocks of 61 days, so that a change to how the lines are built shows
// which part of the year it touched.
#include "common/KestruneTestSupport.h"
#include "core/CoreState.h"
#include "app/Registration.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "reports/ReportProgress.h"
#include "reports/ReportsState.h"
#include "reports/windows/StatusProgress.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <memory>

using namespace reports;

namespace {

// The digest of lines joined by line feeds, as UTF-8.
std::string Digest(const QStringList& lines, qsizetype from = 0, qsizetype to = -1)
{
    if (to < 0)
        to = lines.size();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (qsizetype i = from; i < to; ++i) {
        hash.addData(lines.at(i).toUtf8());
        hash.addData(QByteArrayView("\n", 1));
    }
    return hash.result().toHex().toStdString();
}

// Where each day's header stands ("     Tuesday, 29 Feb 2000 - Ann Example").
std::vector<qsizetype> DayStarts(const QStringList& lines)
{
    std::vector<qsizetype> starts;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).startsWith(QStringLiteral("     ")) && lines.at(i).endsWith(QStringLiteral(" - Ann Example")))
            starts.push_back(i);
    return starts;
}

struct PinnedYear {
    const char* what;
    QMap<int, float> changes;   // to the shipped options
    qsizetype lines;
    const char* whole;
    std::array<const char*, 6> blocks;   // days 1-61, 62-122, ... 306-366 (to the end)
    qsizetype listingLines;              // the Data page of the first day
    const char* listing;
};

const PinnedYear kPinned[] = {
    {"shipped options (retrograde paragraphs)",
     {},
     63838,
     "f09d620cc48bab5bc41069fdf7e2219b4aff1ad1fdb85a4e6762175271a7481a",
     {"c67047ede7d797adf3760880069b9a502e176de9749b80589ddd1efd8a6f9054",
      "45de69075f1de2739d6f38b6559f75a20f7cc452b5b3262367959856199d54b3",
      "54d3a581466db1465ee5981001a280a46113a325293bb56f57f426981d476e48",
      "2af1ecfd98de3f0f4af5b83af5aa1b869c212ebbb26898253f912f2c81ee0578",
      "b2e6dca77b0c787bd2c5e18a9be14a68c65edd8796499dd2b99c12bb22b36cd3",
      "c447a0c80f749be66a433337a844821c4e3deb528156f0eae1c6035fcb47a96b"},
     242,
     "f7516e7a328bf8e7bf52fa931085ffbe6ceb709521dae709b1352213923acf31"},
    {"option 35 off (no retrograde paragraphs)",
     {{35, 0}},
     58138,
     "eaa42769c97f8a17651668b74be574f74e76eee411ec6b631d2700aa557f1a80",
     {"eebed0299d3c84972fa728d90b791720a582cbcfb446a64c2b93da01f44b780a",
      "f687351100e22edd131b8a1a69f1e9b70d669a87f5efce84f6eca5672b7772d2",
      "20af5d5449be98cfd5924f37a11fb3b03914624640ea9f5dfbeda0c2bd750fce",
      "300b7660a1b15d293a58faa73f8743aa3332bc8831d3cb5eef7180d7739ac712",
      "fce1e74f9334d89cb3f7cb5eaf6e0bf79e10ee482e657fc10d6fd9fc32a1c8ad",
      "e1c7484554f91d60b2efd111ff645955ea179e8cf9ea7d862d35bf6a37d724d3"},
     234,
     "c81af8f1d62104e6d905b4b249a050ba6b661d276b6584c66b6358195258c5bf"},
};

void PrintTo(const PinnedYear& pinned, std::ostream* os)
{
    *os << pinned.what;
}

class TransitReportYear : public ::testing::TestWithParam<PinnedYear> {};

} // namespace

TEST_P(TransitReportYear, EveryLineOfTheYearAndOfTheDayListingAsPinned)
{
    const PinnedYear& pinned = GetParam();
    auto run = std::make_unique<kestrune_test::MainWindowRun>(kestrune_test::ShippedOptions{pinned.changes});
    app::RegisterAllWindowsAndServices();
    run->Start();
    kestrune_test::ComputeExampleChart(*run);
    ASSERT_TRUE(run->boxes.messages.empty()) << run->boxes.texts().join(QLatin1Char('|')).toStdString();
    SetReportProgress(nullptr);

    // The Data page of the first day, then the report from the day after.
    run->Item(QStringLiteral("mnuDataTransitInterps"))->trigger();
    QApplication::processEvents();
    const QStringList listing =
        platform::ReadTextLines(platform::ResolvePath(run->folder.path(), QStringLiteral("REPORTS\\LASTPAGE.TXT")))
            .value_or(QStringList());
    EXPECT_EQ(listing.size(), pinned.listingLines);
    EXPECT_EQ(Digest(listing), pinned.listing) << listing.join(QLatin1Char('\n')).toStdString();

    run->boxes.inputAnswers.push_back(QStringLiteral("366"));
    run->Item(QStringLiteral("mnuReportTransit"))->trigger();
    QApplication::processEvents();
    SetReportProgress(&StatusWindowProgress());

    const QStringList& lines = Reports().ReportLines;
    EXPECT_EQ(Reports().ReportLineCount, lines.size());
    EXPECT_EQ(lines.size(), pinned.lines);
    EXPECT_EQ(Digest(lines), pinned.whole);
    const std::vector<qsizetype> starts = DayStarts(lines);
    ASSERT_EQ(starts.size(), 366u);
    for (size_t b = 0; b < pinned.blocks.size(); ++b) {
        const qsizetype from = b == 0 ? 0 : starts[b * 61];
        const qsizetype to = b + 1 < pinned.blocks.size() ? starts[(b + 1) * 61] : lines.size();
        EXPECT_EQ(Digest(lines, from, to), pinned.blocks[b]) << "days " << b * 61 + 1 << " to " << (b + 1) * 61;
    }
    EXPECT_TRUE(run->boxes.texts().filter(QStringLiteral("Warning")).isEmpty());
    run.reset();
}

INSTANTIATE_TEST_SUITE_P(ExampleChart, TransitReportYear, ::testing::ValuesIn(kPinned),
                         [](const ::testing::TestParamInfo<PinnedYear>& info) {
                             return info.index == 0 ? std::string("ShippedOptions")
                                                    : std::string("RetrogradeParagraphsOff");
                         });
