// The game screen's holiday widget asks after every match which event has a
// stage to show: N score-points events of 20 stages each, of which only the
// last has an unshown stage, so the choice looks at every event.
#include "TempFolder.h"
#include "core/utils/ApplicationUtils.h"
#include "events/holiday/module/HolidayBalance.h"
#include "events/holiday/module/HolidaySavedData.h"
#include "events/holiday/screen/EventPreparationGameScreenWidgetStages.h"
#include "fakes/events/FakeHolidayEvent.h"
#include "storage/store/LocalStorage.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Tallyrun::Events::Preparation;
using Corvane::Tallyrun::Events::Testing::FakeHolidayEvent;

SegmentBalance TwentySteps() {
    SegmentBalance segment;
    for (std::uint32_t i = 0; i < 20; ++i) {
        segment.steps.push_back(std::make_shared<StepBalance>(StepBalance{{}, {i + 1}, {}, 5}));
    }
    HolidayBalance::Prepare(segment, LevelsMode::ScorePoints);
    return segment;
}

void BM_WidgetEventChoice(benchmark::State& state) {
    const TempFolder folder{"tallyrun-holiday-bench"};
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory(folder.Path().string());
    Corvane::LocalDataStorage::LocalStorage storage{Corvane::LocalDataStorage::LocalStorageConfig::Create(2)};
    Corvane::Base::Event<Corvane::Platform::VaneSessionState> sessions;
    HolidaySavedData saved{storage, sessions};
    const SegmentBalance segment = TwentySteps();
    std::vector<std::unique_ptr<FakeHolidayEvent>> events;
    std::vector<IHolidayEventParts*> list;
    const auto count = static_cast<std::uint32_t>(state.range(0));
    for (std::uint32_t id = 1; id <= count; ++id) {
        auto event = std::make_unique<FakeHolidayEvent>(saved, id);
        event->Balance = &segment;
        event->Data().SetLevelsMode(LevelsMode::ScorePoints);
        // Half way through its stages; every earlier event has shown them all.
        event->Data().SetEventProgress(52, "", 0);
        event->Data().SetLastAwardedOnWidgetEventProgress(id == count ? 44 : 52);
        list.push_back(event.get());
        events.push_back(std::move(event));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(EventPreparationGameScreenWidgetStages::GetEventForAnimation(list));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WidgetEventChoice)->Arg(1)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond)->Complexity();

} // namespace
