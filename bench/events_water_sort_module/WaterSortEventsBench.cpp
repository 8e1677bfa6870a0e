// What the running events cost the game at two moments of the main thread:
// a won ordinary game crediting 1, 5 and 20 running events (each credits
// its moves and rewrites its progress file), and the reminders planned over
// 20 launched events when the game goes to the background.

#include "core/extensions/CoreDateTimeUnixExt.h"
#include "core/runtime/CTime.h"
#include "core/utils/ApplicationUtils.h"
#include "events/water_sort/features/WaterSortFeatureAnyLevels.h"
#include "events/water_sort/features/WaterSortFeatureNotifications.h"
#include "events/water_sort/module/SubControllerCommonData.h"
#include "events/water_sort/progress/WaterSortEventProgressController.h"
#include "events/water_sort/records/WaterSortEventLevelData.h"

#include <any>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

namespace WaterSort = Corvane::Tallyrun::Events::WaterSort;
namespace Core = Corvane::Tallyrun::Events::Core;

// One launched, active event with its own records and progress file.
class BenchEvent final : public WaterSort::IWaterSortEvent, public WaterSort::WaterSortAnalyticsSource {
public:
    // Members are built in the order of their declaration, not of this list: _data, _meta and
    // _awards have to stay declared above _progress, which is handed them, and _analyticsMeta
    // above _banner.
    BenchEvent(std::uint32_t id, std::uint32_t start, Core::CommonEventBinaryFilesProvider& files)
        : _analyticsMeta("ws_" + std::to_string(id), id, "watersort", "1.5.0"), _data(id, files),
          _awards(nullptr, {}), _progress({_data, _meta, *this, _awards, {}}),
          _banner(_analyticsMeta, [] { return 1u; }) {
        _meta.EventId = id;
        _meta.StartDate = start;
        _meta.Duration = 7 * 24 * 3600;
        // Stored as a byte in the record; GeneralState() turns it back into the enum.
        _meta.GeneralState = static_cast<std::uint8_t>(WaterSort::WaterSortGeneralState::Active);
        _meta.PackagesData = std::make_shared<WaterSort::WaterSortEventPackagesDataModel>();
        WaterSort::WaterSortSequenceDataModel sequence;
        for (std::uint32_t i = 0; i < 10; ++i) {
            // Integer division puts two levels in a stage: i = 0 and 1 give {1, 1} and {2, 1}, i =
            // 9 gives {10, 5}.
            sequence.Sequence.push_back({i + 1, i / 2 + 1});
        }
        sequence.InitialMoves = 10;
        // At 2.5 a single win does not come to a whole number of moves; two wins come to 5.
        sequence.MovesPerFinish = 2.5f;
        _progress.ApplyBalances(sequence);
    }
    std::uint32_t EventId() const override { return _meta.EventId; }
    WaterSort::WaterSortGeneralState GeneralState() const override { return _meta.GeneralStateEnum(); }
    Core::Analytics::CommonEventBannerAnalytics& BannerAnalytics() override { return _banner; }
    bool IsCanShowFullUi() const override { return true; }
    // MetaData has two overloads: this one gives a pointer that can be written through, the const
    // one further down a read-only reference. They reach the same record, and the constness of the
    // object picks between them.
    WaterSort::WaterSortEventMetaDataModel* MetaData() override { return &_meta; }
    WaterSort::WaterSortEventProgressController* Progress() override { return &_progress; }

    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return _analyticsMeta; }
    const WaterSort::WaterSortEventMetaDataModel& MetaData() const override { return _meta; }
    // Points into _data, so it holds as long as the event does and follows its changes.
    const WaterSort::WaterSortEventDataModel* EventData() const override { return &_data.Data; }
    WaterSort::WaterSortPackagesState Packages() const override { return {}; }

private:
    Core::Analytics::AnalyticsEventMeta _analyticsMeta;
    WaterSort::WaterSortEventMetaDataModel _meta;
    WaterSort::WaterSortEventDataProvider _data;
    WaterSort::WaterSortAwardsController _awards;
    WaterSort::WaterSortEventProgressController _progress;
    Core::Analytics::CommonEventBannerAnalytics _banner;
};

// A data folder of the benchmark's own with `count` running events.
class RunningEvents {
public:
    // The process id keeps benchmarks running at the same time in different processes apart.
    // Within one process the name repeats, so two RunningEvents must not be alive together: they
    // would share the folder, and the first to go would delete it.
    explicit RunningEvents(std::int64_t count)
        : _folder(std::filesystem::temp_directory_path() /
                  ("tallyrun-ws-events-bench-" + std::to_string(::getpid()))) {
        // Comes before the provider and the common data are set up, so that their files land in
        // the temporary folder.
        Corvane::Utils::ApplicationUtils::SetPersistentDirectory(_folder.string());
        _files.Initialize("com.corvane.events.watersort");
        _common.Initialize(_files);
        // 09:00 of the current UTC date. With a duration of seven days the end is at least 6 days
        // and 9 hours ahead, whatever the hour of the run.
        const std::uint32_t start = Corvane::Extensions::DateTimeUnix::CoreDateTimeUnixExt::ToUnixTimestamp(
            Corvane::Core::CTime::UtcNow().Date().AddHours(9));
        for (std::int64_t i = 0; i < count; ++i) {
            // Ids run from 1 to count, one per event, which keeps their progress files and
            // analytics names apart.
            Processor.AddEvent(
                std::make_shared<BenchEvent>(static_cast<std::uint32_t>(i + 1), start, _files));
        }
    }
    ~RunningEvents() { std::filesystem::remove_all(_folder); }
    // A copy would name the same folder, and the first of the two destroyed would remove the
    // other's files.
    RunningEvents(const RunningEvents&) = delete;
    RunningEvents& operator=(const RunningEvents&) = delete;

    WaterSort::SubControllerCommonData& Common() { return _common; }
    WaterSort::SubControllerProcessor Processor;

private:
    std::filesystem::path _folder;
    Core::CommonEventBinaryFilesProvider _files;
    WaterSort::SubControllerCommonData _common;
};

// The events are set up once and keep their state, so credits pile up from one iteration to the
// next; creating the events stays outside the measurement.
void BM_WonGameCreditsRunningEvents(benchmark::State& state) {
    RunningEvents events(state.range(0));
    WaterSort::WaterSortFeatureAnyLevels feature(events.Processor, events.Common(), std::nullopt);
    // Made once, so the loop does not pay for wrapping the level data in std::any.
    const std::any game = Corvane::Tallyrun::Events::WaterSort::Binding::WaterSortEventLevelData{};
    for (auto _ : state) {
        feature.AnyLevelCompleted("default", 0, 0, game);
    }
    // Gives Complexity() below its N: the library fits a growth curve through the times for 1, 5
    // and 20 events.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WonGameCreditsRunningEvents)
    ->Arg(1)
    ->Arg(5)
    ->Arg(20)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

void BM_RemindersOfRunningEvents(benchmark::State& state) {
    RunningEvents events(state.range(0));
    // The predicate answers yes to any call, and the text callback hands title and text back
    // unchanged, so little but the planning itself is timed.
    WaterSort::WaterSortFeatureNotifications feature(
        events.Processor, [] { return true; },
        [](std::uint32_t, std::string_view title, std::string_view text) {
            // Copies the views into strings, as the characters they point at need not outlive the
            // call.
            return std::pair{std::string(title), std::string(text)};
        });
    for (auto _ : state) {
        // The planned list is both built and released inside the timed part.
        auto planned = feature.GetNotifications();
        benchmark::DoNotOptimize(planned);
    }
}
BENCHMARK(BM_RemindersOfRunningEvents)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace
