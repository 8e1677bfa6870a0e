// Rebuilding the board's background mesh (grid lines, borders around the
// filled cells) for a patterned board 9 wide, as its rows grow.

#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/VertexHelper.h"
#include "game_ui/window/background/BoardViewBackground.h"

#include <benchmark/benchmark.h>

using namespace Corvane;
using Corvane::Tallyrun::Gameplay::CellPos;
using Corvane::Tallyrun::GameUi::BoardViewBackground;

namespace {

constexpr int Columns = 9;
constexpr float Side = 40;

// A diamond pattern with holes: about a third of the cells are empty.
bool Empty(CellPos p) {
    return (p.Row * 7 + p.Col * 3) % 5 < 2 || (p.Col + p.Row) % 11 == 0;
}

} // namespace

static void BackgroundRebuild(benchmark::State& state) {
    Engine::Gamehost host;
    const int rows = static_cast<int>(state.range(0));
    auto* background = Engine::GameObject::Create("Background")->AddComponent<BoardViewBackground>();
    background->InstallFunc(
        [rows] {
            return std::pair{Columns, rows};
        },
        &Empty,
        [](CellPos p) {
            return Engine::Rect{static_cast<float>(p.Col) * (Side + 1),
                                -static_cast<float>(p.Row + 1) * (Side + 1), Side, Side};
        });
    Engine::VertexHelper vh;
    for (auto _ : state) {
        vh.Clear();
        background->Rebuild(vh);
        benchmark::DoNotOptimize(vh.currentVertCount());
    }
    state.counters["rows"] = rows;
    state.counters["vertices"] = vh.currentVertCount();
}
BENCHMARK(BackgroundRebuild)->Arg(40)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);
