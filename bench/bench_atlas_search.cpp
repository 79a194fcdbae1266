// The built-in atlas as the user feels it while typing: a search for a
// three-letter prefix over every place (the geonames library's and the
// user's own), then the same search with the list window filled. The goal
// is at most 20 ms. The library's own search is timed beside it for
// comparison; it is not used while typing. The program prints whether the
// goal holds for both searches (their medians) and ends with status 1 when
// it does not. Without benchmark flags of its own it measures three times,
// the repetitions interleaved.
#include "platform/AtlasSearch.h"
#include "platform/AtlasStandIn.h"
#include "platform/GeonamesPlaces.h"

#include "GoalReporter.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <benchmark/benchmark.h>

namespace {

const char* const kPrefixes[] = {"spr", "bor", "san", "tro", "new", "mar"};
constexpr double kSearchGoalMs = 20;

void BM_AtlasSearchThreeLetters(benchmark::State& state)
{
    const platform::AtlasIndex index({}, true);
    benchmark::DoNotOptimize(index.Search(QStringLiteral("warm"), 300));   // the library read once
    size_t n = 0;
    int found = 0;
    for (auto _ : state) {
        const QVector<int> hits = index.Search(QString::fromLatin1(kPrefixes[n++ % std::size(kPrefixes)]), 300);
        found = static_cast<int>(hits.size());
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["places"] = index.size();
    state.counters["listed"] = found;
}
BENCHMARK(BM_AtlasSearchThreeLetters)->Unit(benchmark::kMillisecond);

void BM_AtlasListFilledWhileTyping(benchmark::State& state)
{
    // One application for every run of this benchmark.
    static int argc = 1;
    static char name[] = "bench_atlas_search";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
    platform::StandInAtlas atlas;
    atlas.SetProperty(platform::AtlasProperty::DataPath, QStringLiteral(KESTRUNE_PROGRAM_DIR "/atlas"));
    atlas.searchBox()->setText(QStringLiteral("warm"));
    size_t n = 0;
    for (auto _ : state)
        atlas.searchBox()->setText(QString::fromLatin1(kPrefixes[n++ % std::size(kPrefixes)]));
    state.counters["rows"] = atlas.placeList()->count();
}
BENCHMARK(BM_AtlasListFilledWhileTyping)->Unit(benchmark::kMillisecond);

void BM_LibrarysOwnQuery(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::LibraryQuery(QStringLiteral("spr")).size());
}
BENCHMARK(BM_LibrarysOwnQuery)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args = bench_goals::ArgumentsWithRepetitions(argc, argv);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    bench_goals::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const bench_goals::Verdict verdict = bench_goals::CheckGoals(
        reporter, {{"three-letter search over every place", "BM_AtlasSearchThreeLetters", "time_ms", kSearchGoalMs, " ms"},
                   {"three-letter search with the list filled", "BM_AtlasListFilledWhileTyping", "time_ms",
                    kSearchGoalMs, " ms"}});
    return bench_goals::ExitStatus(verdict);
}
