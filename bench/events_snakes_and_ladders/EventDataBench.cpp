// Encode and decode of one event's saved record, which the game writes after
// every roll and every opponent move: 4 opponents of 50, 500 and 5,000
// planned throws each. Cost should grow linearly with the throws (bytes/s
// flat); 500 throws should stay under 1 ms each way.

#include "events/snakes_and_ladders/records/SnakesAndLaddersEventData.h"
#include "storage/serialization/GeneratedContainer.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace Corvane::Tallyrun::Events::SnakesAndLadders;
using Corvane::Serialization::GeneratedContainer;

SnakesAndLaddersEventData EventWithThrows(std::size_t throwsEach) {
    SnakesAndLaddersEventData data;
    data.Board = std::make_shared<SnakesAndLaddersEventBoardData>();
    data.Board->BoardSize = 100;
    data.Board->LineSize = 10;
    // Cells 4, 13 and on to 85 make ten movers and ten rewards. The last rope ends at 92 and the
    // last reward lies on 87, so all stay within the 100 cells.
    for (std::uint16_t cell = 4; cell < 90; cell += 9) {
        data.Board->Movers.push_back(
            {SnakesAndLaddersMoverType::Rope, cell, static_cast<std::uint16_t>(cell + 7)});
        data.Board->AvailableRewards.push_back({static_cast<std::uint16_t>(cell + 2), 100, 2});
    }
    data.Progress = std::make_shared<SnakesAndLaddersEventProgressData>();
    data.Progress->RewardsForDifficulty = {{1, 2}, {2, 3}, {3, 4}};
    data.Progress->DiceRolls.assign(40, 3);
    for (std::uint8_t id = 1; id <= 4; ++id) {
        SnakesAndLaddersEventEnemyData enemy;
        enemy.EnemyId = id;
        for (std::size_t t = 0; t < throwsEach; ++t) {
            // The cell runs from 2 to 100 and wraps: t = 98 gives 100, t = 99 gives 2 again.
            // However many throws are asked for, none lands beyond the board.
            const auto cell = static_cast<std::uint32_t>(t % 99 + 2);
            // Throws are 90 seconds apart. Even the 5,000th adds only 4,999 * 90 = 449,910 to the
            // start, far from overflowing 32 bits.
            enemy.Throws.push_back({1'700'000'000u + static_cast<std::uint32_t>(t) * 90, 4, cell, cell});
        }
        data.Enemies.push_back(std::move(enemy));
    }
    // The pattern is present but left at its defaults, so the record has an object here and not a
    // null pointer.
    data.RollsPattern = std::make_shared<SnakesAndLaddersEventRollsPattern>();
    return data;
}

void BM_EventDataEncode(benchmark::State& state) {
    const SnakesAndLaddersEventData data = EventWithThrows(static_cast<std::size_t>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto written = GeneratedContainer<SnakesAndLaddersEventData>::SerializeContainer(data);
        // The record does not change between iterations, so the last size stands for each of them
        // and the total below is a plain product.
        bytes = written.size();
        benchmark::DoNotOptimize(written);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_EventDataEncode)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_EventDataDecode(benchmark::State& state) {
    // Encoded once before the loop; only the decoding is timed, and its input is exactly what the
    // encoder writes for the same number of throws.
    const auto bytes = GeneratedContainer<SnakesAndLaddersEventData>::SerializeContainer(
        EventWithThrows(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        auto read = GeneratedContainer<SnakesAndLaddersEventData>::DeserializeContainer(bytes);
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_EventDataDecode)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
