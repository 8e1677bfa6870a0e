// The opponents of one event: their creation, once per event on the main
// thread when the levels package is first applied (4 opponents of 50, 500
// and 5,000 throws on a 7-day event; cost grows with throws × log throws,
// the sort), the whole planning of the largest balance the levels validator
// accepts, and the catch-up of 4 × 300 due throws at a launch after a week
// away.

#include "base/Random.h"
#include "core/runtime/CTime.h"
#include "engine/DeviceProfile.h"
#include "engine/Gamehost.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/snakes_and_ladders/enemies/SnakesAndLaddersEnemiesCreator.h"
#include "events/snakes_and_ladders/enemies/SnakesAndLaddersEventEnemyController.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/progress/SnakesAndLaddersProgressCreator.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <optional>

namespace {

using namespace Corvane::Tallyrun::Events::SnakesAndLadders;
namespace Creator = SnakesAndLaddersEnemiesCreator;

constexpr std::uint32_t Start = 1'709'283'600; // 2024-03-01 09:00
constexpr std::uint32_t Week = 7 * 86400;

SnakesAndLaddersEventData EmptyRace(std::uint32_t throwsEach) {
    SnakesAndLaddersEventData data;
    data.Board = std::make_shared<SnakesAndLaddersEventBoardData>();
    data.Board->BoardSize = 60'000; // long enough that no opponent finishes
    data.Board->MedianDices = throwsEach;
    data.Board->Movers = {{SnakesAndLaddersMoverType::Rope, 6, 14},
                          {SnakesAndLaddersMoverType::Portal, 30, 11}};
    data.Progress = std::make_shared<SnakesAndLaddersEventProgressData>();
    return data;
}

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
    Corvane::Base::Random random(5);
    for (auto _ : state) {
        auto data = EmptyRace(throwsEach);
        Creator::FillInitialEnemies({Start, Week}, data, 4, enemies, random);
        benchmark::DoNotOptimize(data.Enemies.data());
    }
    state.SetItemsProcessed(state.iterations() * 4 * throwsEach);
}
BENCHMARK(BM_CreateOpponents)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The planning a levels package's first application makes from the largest
// balance the levels validator accepts (every bound of
// Constants::Validation at its limit: the most dice, finishes and sessions,
// the shortest pauses) for a week-long and a month-long event: the board,
// the progress and 4 opponents. Reports the throws planned and the bytes
// they hold; the goal is well under 50 ms and 20 MB.
void BM_PlanTheLargestAcceptedBalance(benchmark::State& state) {
    namespace Limits = Constants::Validation;
    const auto days = static_cast<std::uint32_t>(state.range(0));
    SnakesAndLaddersEventBalanceData balance;
    balance.Meta = std::make_shared<SnakesAndLaddersEventBalanceBoardMeta>();
    *balance.Meta = {Limits::BoardSizeMax,
                     10,
                     4,
                     Limits::InitialDicesMax,
                     Limits::MedianDicesMax,
                     Limits::FinishMultiplierPercentMax};
    for (std::uint16_t cell = 5; cell + 9 < Limits::BoardSizeMax; cell += 10) {
        balance.Movers.push_back(
            {SnakesAndLaddersMoverType::Rope, cell, static_cast<std::uint16_t>(cell + 7)});
    }
    balance.Segments = {{1, Limits::MedianFinishesMax, 1, 3, 2, {{1, 2}}}};
    SnakesAndLaddersEventBalanceEnemiesData enemies;
    enemies.Difficulties = {{1, 255, 255, 0, Limits::StartThrowMinutesMax}};
    enemies.PatternsThrow = {{1, 1, 1}};
    SnakesAndLaddersEventEnemyPatternSession sessions{1, {}};
    for (std::uint8_t hour = 0; hour < Limits::SessionsPerPatternMax; ++hour) {
        sessions.Sessions.push_back({hour, static_cast<std::uint8_t>(hour + 1)});
    }
    enemies.PatternsSession = {sessions};
    Corvane::Base::Random random(5);
    std::size_t throws = 0;
    for (auto _ : state) {
        SnakesAndLaddersEventData data;
        SnakesAndLaddersProgressCreator::FillInitialProgress(data, balance, std::nullopt, 1, days * 86'400,
                                                             random);
        Creator::FillInitialEnemies({Start, days * 86'400}, data, 4, enemies, random);
        throws = 0;
        for (const auto& enemy : data.Enemies) {
            throws += enemy.Throws.size();
        }
        benchmark::DoNotOptimize(data.Enemies.data());
    }
    state.counters["throws"] = static_cast<double>(throws);
    state.counters["bytes"] = static_cast<double>(throws * sizeof(SnakesAndLaddersEventEnemyThrowData));
}
BENCHMARK(BM_PlanTheLargestAcceptedBalance)->Arg(7)->Arg(31)->Unit(benchmark::kMillisecond);

// The catch-up's analytics go to the controller's own callback; the event
// behind it is never asked.
class SilentSource final : public SnakesAndLaddersAnalyticsSource {
public:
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
    std::uint32_t BalanceDays() const override { return 7; }

private:
    Corvane::Tallyrun::Events::Core::Analytics::AnalyticsEventMeta _analytics;
    const SnakesAndLaddersEventMetaData& _meta;
};

void BM_CatchUpAfterAWeek(benchmark::State& state) {
    Corvane::Engine::Gamehost host{Corvane::Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Corvane::Core::CTime::SetUtcNow(
        Corvane::Tallyrun::Events::Core::Records::DateTimeExt::FromUnixTimestamp(Start + Week));
    const auto enemies = Opponents();
    Corvane::Base::Random random(5);
    auto planned = EmptyRace(300);
    Creator::FillInitialEnemies({Start, Week - 3600}, planned, 4, enemies, random);
    SnakesAndLaddersEventMetaData meta;
    Corvane::Serialization::Array<Corvane::Tallyrun::Events::Core::Records::MasterConfigEventAward> awards;
    SnakesAndLaddersCommonData common;
    Corvane::Tallyrun::Events::Core::SubControllerRewards rewards;
    Corvane::Tallyrun::Events::Core::SubControllerAwards awardsBridge;
    const SilentSource source(meta);
    for (auto _ : state) {
        state.PauseTiming();
        auto data = planned;
        state.ResumeTiming();
        for (std::size_t i = 0; i < data.Enemies.size(); ++i) {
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
    state.SetItemsProcessed(state.iterations() * 4 * 300);
}
BENCHMARK(BM_CatchUpAfterAWeek)->Unit(benchmark::kMicrosecond);

} // namespace
