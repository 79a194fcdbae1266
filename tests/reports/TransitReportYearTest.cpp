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
     "4cbe4cdf22fc214d30d07748dd5a74ddc4e0750821bea7c3376cfd258dff589d",
     {"b3a529f100f719c8da24352deefcaa1afa5da6e0c8bf72c0bbfb476a94998166",
      "51ac4e0a89100f901dfe2019fe87a6f4f8a2b4120425f56d41cd68520b1e6c3d",
      "61083be6e234e0777383e0c5e0efab0010624d8e1e006194d3a4993018337873",
      "967b88f12376a19443bff0b45af438ce07bcdcd6dea945e815963110f154fd43",
      "517cf4b05455a89143f15f4f989507f035c72db9358b3ef513a3b95c47e27894",
      "53ae9a70228b9250c1c86cb2ef1a55ac158e1e529ae039161862b3f17913322a"},
     242,
     "5441c7a5b618af5cebf0e5b3145958c6f752e7c0c22e77eeacb191b39753dc86"},
    {"option 35 off (no retrograde paragraphs)",
     {{35, 0}},
     58138,
     "7f477b65209c06479abdf30d2f8ea20916d546975674d6e97bdecc834fd26e63",
     {"2917436ee8f919bbd900897ea8bb0c5d46fefe47cec16ba50b01a9c89f2f89c1",
      "131bf844c9cbc8226048b637d49e6fbb2f8c880e759190ae55fe2fd013b37f59",
      "0e128c3a9d9c2b50d7d5acc6cfd04b98da41f9bf3e7727717186b98dc414e271",
      "53da78717c1d88e6346d6dc4b0b4599bc68d5ac72a2d38cefa620d0e3d681f30",
      "f7109efd70edd7bcdc47ee5af23f8e73a639d99fe9ca6831ed8ba89095d59a91",
      "87e5ec75bfe29691e9e87e1386f4f6c1111a3c40cb4d343db1c69e387661998d"},
     234,
     "1dc4381cda88bfa70f2853a58f02381f1dbce871e71ecef6aee4e88612278d3a"},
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
