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
     63420,
     "5e6e4a44f9ce48fe53f9d01aea15a6096ef817249700dfc603c956845877d14a",
     {"5f280ea01d830dfd66714f5dec1449b34153fa79e5e352fe1456c21df36860a9",
      "42ee6b8dd7453466c1f6cc4fae0a9dbd728add1d2a4d002a9312204ca992cc80",
      "33ed7c243831d3576294c7f4537208b1e2decd08e223ff6cf3b0e8282bbd36a0",
      "dd815d9b9a83eff73c7cac152ca3d42f7ef169349f94c545cb931b8f1ea12c3d",
      "a42f916061152482442510f19172cee5089c7164dbcb0254d261b83c81f496ad",
      "2f5b8b0cade8afa5baf0330331fb5343c539ccfddc212b4139fca6984b38f2b3"},
     241,
     "6fd75edbc01a3ade7c5a641e63855a8c533899a239e03c1c7d949e9b78accc22"},
    {"option 35 off (no retrograde paragraphs)",
     {{35, 0}},
     57720,
     "2447b0c9a6f4e096ad0cf122006731e0382923603bb360863cb6b4c3db398545",
     {"403e98047c145fa5c5c932c7a775694ce78bcbd32022430853dd79333896102c",
      "461e2463192a1d630384a46272f49878c9bcd334f34fb5c3f8ea11f307ad1225",
      "26bea11f258759ddc004a9d72708bf14f531332af854c9f91da470a79ba566f1",
      "1518a4896436030066231966d1542522f85aeff68a2038bfab71134b39a78f07",
      "6f7016e27bb827553a942aba88584c22c576aeafd76d5f10c9eaa21082680cef",
      "ff0f805b736aa38c5f7983fea7a79620a3ca2555e15ad239c49f3cfeb2fd6657"},
     233,
     "19157c9aecc73ea3adfef26459019bebb1b940b40191431534bce9a084c9073b"},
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
