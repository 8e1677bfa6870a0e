// Match steps of the whole game controller: the step with its events, the
// scoring and the saves, which go to the save layer's writer thread in a
// temporary data folder.

#include "base/Random.h"
#include "board/format/BoardDataSerializer.h"
#include "board/model/BoardCellData.h"
#include "board/model/BoardData.h"
#include "session/headless/HeadlessGame.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <random>

namespace {

using namespace Corvane::Tallyrun::Gameplay;
namespace fs = std::filesystem;

// A board of `cells` random digits, the same for every run.
std::string BoardOf(int cells) {
    // The cell count doubles as the seed, so each size has its own fixed digits.
    Corvane::Base::Random random(cells);
    BoardData::CellList list;
    for (int i = 0; i < cells; ++i) {
        list.push_back(std::make_shared<BoardCellData>(
            static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(1 + random.Next(9)), false, 0));
    }
    const BoardData data(9, std::move(list), BoardRules(), std::nullopt, std::nullopt, std::nullopt, 0,
                         MatchSettings::Everything);
    return BoardDataSerializer::SerializeToBase64(data, BoardDataSerializer::NoAddsCount);
}

// Owns the data folder for one benchmark. Declared before the game in MatchSteps, it is destroyed
// after it, so the files go only once the game is gone.
struct Folder {
    Folder()
        : Path(fs::temp_directory_path() / ("tallyrun-bench-" + std::to_string(std::random_device()()))) {
        fs::create_directories(Path);
    }
    ~Folder() { fs::remove_all(Path); }
    fs::path Path;
};

void MatchSteps(benchmark::State& state) {
    const std::string board = BoardOf(static_cast<int>(state.range(0)));
    Folder folder;
    std::unique_ptr<Headless::HeadlessGame> game;
    // The order matters: the old game is destroyed first, then its folder is emptied, and only
    // then does a new game start there on the same board, with no saves left from the last one.
    const auto restart = [&] {
        game.reset();
        fs::remove_all(folder.Path);
        game = std::make_unique<Headless::HeadlessGame>(folder.Path);
        game->StartDefaultGame("00000000323", board);
    };
    restart();
    std::int64_t matches = 0;
    for (auto _ : state) {
        // Looked up again on each pass, because a restart replaces the game and its model with it.
        const auto& model = game->Controller().Data()->GetBoardModel();
        const auto pair = model->Matches().TryFindFirstPair(false);
        // An exhausted or finished board spends this iteration on an untimed restart. The pair is
        // dereferenced only beyond this check.
        if (!pair || game->Controller().IsGameOver()) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
            continue;
        }
        game->Controller().ProcessMatch(model->GetMatchInfo(pair->CellA, pair->CellB), false);
        game->RunUntilIdle();
        ++matches;
    }
    game->FlushSaves();
    // Counts matches, not iterations: 1,000 iterations with 20 restarts count 980 steps.
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kIsRate);
}

BENCHMARK(MatchSteps)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
