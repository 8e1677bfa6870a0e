// Speed of storing boards: the board format written and read as bytes and as
// Base64 text, and the saved board record (conversion and container), on
// boards of 35 to 30,000 cells with a pattern, closed cells and placeholders.
#include "base/Random.h"
#include "board/format/BoardDataSerializer.h"
#include "board/records/BoardDataConverter.h"
#include "storage/serialization/GeneratedContainer.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <string_view>

namespace {

using namespace Corvane::Tallyrun::Gameplay;
using Corvane::Serialization::GeneratedContainer;

// The pattern has nine entries and the board is nine wide, so its third entry makes column 2 a
// placeholder in each row: cells 2, 11, 20 and so on get digit 0 and are closed. Playable cells
// are closed by a coin toss. Seeding with the count makes the writing and reading benchmarks of
// one size work on the same board.
std::shared_ptr<BoardData> MixedBoard(int count) {
    Corvane::Base::Random random(count);
    const BitArray pattern{true, true, false, true, true, true, true, true, true};
    BoardData::CellList cells;
    for (int i = 0; i < count; ++i) {
        const bool playable = pattern[static_cast<std::size_t>(i) % pattern.size()];
        const auto digit = static_cast<std::uint8_t>(playable ? random.Next(1, 10) : 0);
        cells.push_back(std::make_shared<BoardCellData>(static_cast<std::uint32_t>(i), digit,
                                                        !playable || random.Next(2) == 0, 0));
    }
    return std::make_shared<BoardData>(9, std::move(cells), BoardRules{}, std::nullopt, pattern, std::nullopt,
                                       0, MatchSettings::Everything);
}

// Must be called after the timed loop, when iterations() is final. Items are cells, so the report
// shows cells per second beside bytes per second; `bytes` is the size of one stored board.
void Sized(benchmark::State& state, std::size_t bytes) {
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

void FormatWrite(benchmark::State& state) {
    const auto board = MixedBoard(static_cast<int>(state.range(0)));
    std::size_t size = 0;
    for (auto _ : state) {
        const auto bytes = BoardDataSerializer::Serialize(*board, 5);
        // Each iteration writes the same board, so the size from the last one holds for all of
        // them.
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    Sized(state, size);
}

void FormatRead(benchmark::State& state) {
    const auto bytes = BoardDataSerializer::Serialize(*MixedBoard(static_cast<int>(state.range(0))), 5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BoardDataSerializer::DeserializeWithAddsCount(bytes));
    }
    Sized(state, bytes.size());
}

// The byte rate counts characters of text. Base64 spends 4 characters on 3 bytes, so 300 bytes are
// counted as 400 here and the rate does not compare directly with FormatRead.
void FormatReadBase64(benchmark::State& state) {
    const auto text =
        BoardDataSerializer::SerializeToBase64(*MixedBoard(static_cast<int>(state.range(0))), 5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BoardDataSerializer::Deserialize(std::string_view(text)));
    }
    Sized(state, text.size());
}

void SavedRecordWrite(benchmark::State& state) {
    const auto board = MixedBoard(static_cast<int>(state.range(0)));
    std::size_t size = 0;
    for (auto _ : state) {
        // Conversion stays inside the loop, so the time covers building the record as well as
        // packing it.
        const auto bytes = GeneratedContainer<Data::BoardDataBinary>::SerializeContainer(
            Data::BoardDataConverter::Convert(*board));
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    Sized(state, size);
}

void SavedRecordRead(benchmark::State& state) {
    const auto bytes = GeneratedContainer<Data::BoardDataBinary>::SerializeContainer(
        Data::BoardDataConverter::Convert(*MixedBoard(static_cast<int>(state.range(0)))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Data::BoardDataConverter::Convert(
            GeneratedContainer<Data::BoardDataBinary>::DeserializeContainer(bytes)));
    }
    Sized(state, bytes.size());
}

// Starts with an arrow because it is written straight after BENCHMARK(...), which yields a pointer
// to the registered benchmark.
#define BOARD_SIZES ->Arg(35)->Arg(300)->Arg(3000)->Arg(30000)
BENCHMARK(FormatWrite) BOARD_SIZES;
BENCHMARK(FormatRead) BOARD_SIZES;
BENCHMARK(FormatReadBase64) BOARD_SIZES;
BENCHMARK(SavedRecordWrite) BOARD_SIZES;
BENCHMARK(SavedRecordRead) BOARD_SIZES;

} // namespace
