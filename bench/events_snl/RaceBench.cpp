// The opponents of one event: their creation, once per event on the main
// thread when the levels package is first applied (4 opponents of 50, 500
// and 5,000 throws on a 7-day event; cost grows with throws × log throws,
// the sort), and the catch-up of 4 × 300 due throws at a launch after a
// week away.

#include "base/Random.h"
#include "core/runtime/CTime.h"
#include "engine/DeviceProfile.h"
#include "engine/Gamehost.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/snakes_and_ladders/enemies/SnakesAndLaddersEnemiesCreator.h"
#include "events/snakes_and_ladders/enemies/SnakesAndLaddersEventEnemyController.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>

namespace {

using namespace Corvane::Tallyrun::Events::SnakesAndLadders;
namespace Creator = SnakesAndLaddersEnemiesCreator;

// Unix seconds in UTC; Start + Week comes to 1,709,888,400, well within 32 unsigned bits.
constexpr std::uint32_t Start = 1'709'283'600; // 2024-03-01 09:00
constexpr std::uint32_t Week = 7 * 86400;

// Builds a race without opponents for FillInitialEnemies to fill. Board and Progress are held
// through shared pointers, so a copy of the result points at the same two objects.
SnakesAndLaddersEventData EmptyRace(std::uint32_t throwsEach) {
    SnakesAndLaddersEventData data;
    data.Board = std::make_shared<SnakesAndLaddersEventBoardData>();
    data.Board->BoardSize = 60'000; // long enough that no opponent finishes
    // At 5,000 throws the 60,000 cells leave 12 for each throw; a larger argument narrows that
    // room, so the board size has to grow with it.
    data.Board->MedianDices = throwsEach;
    data.Board->Movers = {{SnakesAndLaddersMoverType::Rope, 6, 14},
                          {SnakesAndLaddersMoverType::Portal, 30, 11}};
    data.Progress = std::make_shared<SnakesAndLaddersEventProgressData>();
    return data;
}

// Each table holds a single row with 1 as its first value, so the creator has one row to draw from
// and the random numbers cannot switch a run to a costlier one.
SnakesAndLaddersEventBalanceEnemiesData Opponents() {
    SnakesAndLaddersEventBalanceEnemiesData enemies;
    enemies.Difficulties = {{1, 100, 0, 0, 0}};
    enemies.PatternsThrow = {{1, 20, 60}};
    enemies.PatternsSession = {{1, {{8, 10}, {12, 14}, {20, 24}}}};
    return enemies;
}

void BM_CreateOpponents(benchmark::State& state) {
    const auto throwsEach = static_cast<std::uint32_t>(state.range(0));
    const auto enemies = Opponents();
    // Seeded once before the loop: a run starts from the same sequence, while successive
    // iterations go on drawing from it rather than repeat it.
    Corvane::Base::Random random(5);
    for (auto _ : state) {
        // A fresh race per iteration, since FillInitialEnemies writes into it; building the small
        // board is therefore part of the measured time.
        auto data = EmptyRace(throwsEach);
        Creator::FillInitialEnemies({Start, Week}, data, 4, enemies, random);
        benchmark::DoNotOptimize(data.Enemies.data());
    }
    // Counts throws, not events: with 500 throws for 4 opponents an iteration is 2,000 items, so
    // the rates of the three sizes can be compared.
    state.SetItemsProcessed(state.iterations() * 4 * throwsEach);
}
BENCHMARK(BM_CreateOpponents)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The catch-up's analytics go to the controller's own callback; the event
// behind it is never asked.
class SilentSource final : public SnakesAndLaddersAnalyticsSource {
public:
    // Keeps a reference to meta, not a copy, so the caller's record must outlive this object.
    explicit SilentSource(const SnakesAndLaddersEventMetaData& meta)
        : _analytics("", 0, "", ""), _meta(meta) {}
    const Corvane::Tallyrun::Events::Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override {
        return _analytics;
    }
    const SnakesAndLaddersEventMetaData& MetaData() const override { return _meta; }
    std::uint32_t StartDate() const override { return Start; }
    std::uint32_t CellPosition() const override { return 1; }
    std::uint32_t Dices() const override { return 0; }
    std::uint32_t LeaderboardPosition() const override { return 1; }
    bool CanWinAwards() const override { return false; }
    std::uint32_t AwardIdForPlace(std::uint32_t) const override { return 0; }
    const SnakesAndLaddersEventData* EventData() const override { return nullptr; }
    SnakesAndLaddersPackagesState Packages() const override { return {}; }
    // Agrees with Week, 7 x 86,400 seconds, as StartDate agrees with the Start the plan is made
    // from.
    std::uint32_t BalanceDays() const override { return 7; }

private:
    Corvane::Tallyrun::Events::Core::Analytics::AnalyticsEventMeta _analytics;
    const SnakesAndLaddersEventMetaData& _meta;
};

void BM_CatchUpAfterAWeek(benchmark::State& state) {
    Corvane::Engine::Gamehost host{Corvane::Engine::DeviceProfile::ForWindow(100, 100, 160)};
    // The global clock and the context's own time callback below both give Start + Week; they must
    // be moved together, or the controller could see two different times.
    Corvane::Core::CTime::SetUtcNow(
        Corvane::Tallyrun::Events::Core::Records::DateTimeExt::FromUnixTimestamp(Start + Week));
    const auto enemies = Opponents();
    Corvane::Base::Random random(5);
    auto planned = EmptyRace(300);
    // The plan covers 601,200 seconds and so ends an hour before the current time, which leaves
    // its throws due when the controllers catch up. It is made once, outside the timing.
    Creator::FillInitialEnemies({Start, Week - 3600}, planned, 4, enemies, random);
    SnakesAndLaddersEventMetaData meta;
    Corvane::Serialization::Array<Corvane::Tallyrun::Events::Core::Records::MasterConfigEventAward> awards;
    SnakesAndLaddersCommonData common;
    Corvane::Tallyrun::Events::Core::SubControllerRewards rewards;
    Corvane::Tallyrun::Events::Core::SubControllerAwards awardsBridge;
    const SilentSource source(meta);
    for (auto _ : state) {
        state.PauseTiming();
        // Catching up works on the race itself, so an iteration gets its own copy of the plan; the
        // copying is kept off the clock.
        auto data = planned;
        state.ResumeTiming();
        for (std::size_t i = 0; i < data.Enemies.size(); ++i) {
            // Building the context and the controller is inside the timed part, once per opponent.
            SnakesAndLaddersEventContext context{
                [&meta]() -> SnakesAndLaddersEventMetaData& { return meta; },
                awards,
                data,
                common,
                [] {},
                [] {},
                rewards,
                awardsBridge,
                [] { return Start + Week; },
                Corvane::Tallyrun::Events::Core::EventsTimerBehaviour::Instance(),
                random,
                source};
            SnakesAndLaddersEventEnemyController enemy(context, i, [](auto...) {});
            benchmark::DoNotOptimize(enemy.ActualizeData());
        }
    }
    // 4 opponents x 300 throws give 1,200 items; both factors repeat the values passed to
    // FillInitialEnemies and EmptyRace above and have to follow them.
    state.SetItemsProcessed(state.iterations() * 4 * 300);
}
BENCHMARK(BM_CatchUpAfterAWeek)->Unit(benchmark::kMicrosecond);

} // namespace
