// What one booster tap costs on boards of 9 x 20, 60 and 200 cells: the
// hint counts the board's disjoint pairs for its report (EnumeratePairs,
// also on a hammer hit) and finds the first pair; the hammer's onboarding
// looks for a cell whose closing opens a pair (one full pair search per cell
// tried). "Random" boards hold random digits, half of them closed; "Stuck"
// boards are all open with no pair, and the first cell whose closing opens
// one ends the first row (closing it lets the row's last-but-one cell meet
// the next row's first), so the hammer's search makes nine trials.
// Last, one remote parameter read: each getter reads the configuration anew.
#include "base/Random.h"
#include "board/model/BoardMatches.h"
#include "board/model/BoardModel.h"
#include "economy/params/ExtendedParamsProvider.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <nlohmann/json.hpp>

namespace {

using namespace Corvane::Tallyrun::Gameplay;

enum class Kind { Random, Stuck };

std::unique_ptr<BoardModel> MakeBoard(int rows, Kind kind) {
    constexpr int width = BoardModel::DefaultWidth;
    Corvane::Base::Random random(rows);
    BoardData::CellList cells;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < width; ++col) {
            const auto id = static_cast<std::uint32_t>(row * width + col);
            // Stuck: 1 to 5 (only 5 + 5 sums to ten), every neighbour
            // differing, and the two cells on either side of one differing
            // too, except across a row's end.
            const auto digit = kind == Kind::Stuck ? static_cast<std::uint8_t>(1 + (col + 2 * row) % 5)
                                                   : static_cast<std::uint8_t>(1 + random.Next(9));
            const bool closed = kind == Kind::Random && random.Next(2) == 0;
            cells.push_back(std::make_shared<BoardCellData>(id, digit, closed, 0));
        }
    }
    BoardModelSettings settings;
    settings.Random = std::make_shared<Corvane::Base::Random>(7);
    return std::make_unique<BoardModel>(std::make_shared<BoardData>(width, std::move(cells), BoardRules{},
                                                                    std::nullopt, std::nullopt, std::nullopt,
                                                                    0, MatchSettings::Everything),
                                        settings);
}

void HintPairsCount(benchmark::State& state, Kind kind) {
    const auto board = MakeBoard(static_cast<int>(state.range(0)), kind);
    for (auto _ : state) {
        benchmark::DoNotOptimize(board->Matches().EnumeratePairs(false).size());
        benchmark::DoNotOptimize(board->Matches().TryFindFirstPair(true));
    }
    state.SetComplexityN(state.range(0));
}

void HammerCellSearch(benchmark::State& state, Kind kind) {
    const auto board = MakeBoard(static_cast<int>(state.range(0)), kind);
    if (board->Matches().TryFindFirstPair(false)) {
        state.SkipWithError("the stuck board has a pair");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(board->Matches().FindCellThatCreatesPairIfDestroyed());
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK_CAPTURE(HintPairsCount, Random, Kind::Random)->Arg(20)->Arg(60)->Arg(200)->Complexity();
BENCHMARK_CAPTURE(HintPairsCount, Stuck, Kind::Stuck)->Arg(20)->Arg(60)->Arg(200)->Complexity();
BENCHMARK_CAPTURE(HammerCellSearch, Stuck, Kind::Stuck)->Arg(20)->Arg(60)->Arg(200)->Complexity();

// A configuration of a few dozen keys, looked up the way the platform's
// controller does: by name in one JSON object.
class JsonConfig final : public Corvane::Platform::IConfigController {
public:
    nlohmann::json Values = nlohmann::json::object();

    bool IsInitialized() const override { return true; }
    Corvane::Core::CInitializedEvent& Initialized() override { return _initialized; }
    void Initialize() override {}
    Corvane::Base::Event<>& ConfigUpdated() override { return _updated; }
    std::optional<std::int32_t> TryGetInt(std::string_view key) override {
        const auto it = Values.find(key);
        return it != Values.end() && it->is_number_integer() ? std::optional(it->get<std::int32_t>())
                                                             : std::nullopt;
    }
    std::optional<float> TryGetFloat(std::string_view) override { return std::nullopt; }
    std::optional<Corvane::Platform::ConfigText> TryGetText(std::string_view) override {
        return std::nullopt;
    }
    std::optional<nlohmann::json> TryGetObject(std::string_view) override { return std::nullopt; }
    std::optional<nlohmann::json> TryGetMergedValue(std::string_view, const nlohmann::json&) override {
        return std::nullopt;
    }
    bool IsConfigLoaded() override { return true; }
    std::optional<std::string> GetParamDictionaryJson() override { return std::nullopt; }

private:
    Corvane::Core::CInitializedEvent _initialized;
    Corvane::Base::Event<> _updated;
};

void ParameterRead(benchmark::State& state) {
    const auto config = std::make_shared<JsonConfig>();
    for (const auto& entry : Corvane::Tallyrun::Economy::ExtendedParamsConstants::Table) {
        config->Values[std::string(entry.Key)] = entry.Default;
    }
    config->Values["coins_enabled"] = 1;
    config->Values["hammer_coins_price"] = 4;
    const Corvane::Tallyrun::Economy::ExtendedParamsProvider params(config, config, nullptr);
    for (auto _ : state) {
        // A coins-dependent read: the coins switch, then the key.
        benchmark::DoNotOptimize(params.GetHammerCoinsPrice());
    }
}
BENCHMARK(ParameterRead);

} // namespace
