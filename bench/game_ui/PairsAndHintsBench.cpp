// The pairs overlay's redraw on boards nine wide of 33, 111 and 333 rows
// (its cost grows with the cells: the maximum disjoint pair search), and one
// frame's step of a growing hint line.

#include "board/model/BoardCellData.h"
#include "board/model/BoardData.h"
#include "board/model/BoardModel.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "game_ui/board/debug/PairsView.h"
#include "game_ui/window/hint_lines/HintLineUIView.h"
#include "game_ui/window/hint_lines/HintLineView.h"
#include "session/events/GameEvents.h"
#include "session/signals/SignalsToView.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <vector>

using namespace Corvane;
using namespace Corvane::Tallyrun;
using namespace Corvane::Tallyrun::GameUi;

namespace {

// Digits from a fixed linear congruential sequence, all open.
std::shared_ptr<Gameplay::BoardModel> SeededBoard(int rows) {
    Gameplay::BoardData::CellList cells;
    // The start value is fixed, so a given row count yields the same board in each run and timings
    // can be compared.
    std::uint32_t seed = 20260101;
    for (int i = 0; i < rows * 9; ++i) {
        // The unsigned product wraps modulo 2^32, which is well defined. The digit comes from bits
        // 16 and up because the low bits of such a sequence repeat after short periods. The first
        // step gives 2613475674; shifted by 16 that is 39878, which leaves 8 modulo 9, so the
        // first digit is 9. The range is 1 to 9.
        seed = seed * 1103515245u + 12345u;
        cells.push_back(std::make_shared<Gameplay::BoardCellData>(
            static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(1 + (seed >> 16) % 9), false, 0));
    }
    return std::make_shared<Gameplay::BoardModel>(
        std::make_shared<Gameplay::BoardData>(9, std::move(cells), Gameplay::BoardRules(), std::nullopt,
                                              std::nullopt, std::nullopt, 0,
                                              Gameplay::MatchSettings::Everything),
        Gameplay::BoardModel::Settings{});
}

} // namespace

static void PairsOverlayRedraw(benchmark::State& state) {
    Engine::Gamehost host;
    const int rows = static_cast<int>(state.range(0));
    const auto board = SeededBoard(rows);
    Engine::RectTransform* content = Engine::GameObject::Create("Cells")->rectTransform();
    std::vector<Engine::Transform*> views;
    for (int i = 0; i < rows * 9; ++i) {
        Engine::Transform* view = Engine::GameObject::Create("Cell", content)->transform();
        // Both index operations are on integers, before the cast, so cells land on whole steps of
        // 37. Cell 10 is column 1, row 1, at (37, -37): rows run downwards.
        view->SetLocalPosition({static_cast<float>(i % 9) * 37, -static_cast<float>(i / 9) * 37, 0});
        views.push_back(view);
    }
    auto signals = std::make_shared<Gameplay::SignalsToView>();
    PairsView::Services services;
    services.Receiver = signals;
    services.GameEvents = std::make_shared<Gameplay::GameEvents>();
    // The views are captured by reference, so the vector must outlive the overlay; it is declared
    // first and is therefore destroyed after it. An id is used as the index in creation order, and
    // one past the end gives null.
    services.FindCellView = [&views](Gameplay::CellId id) {
        return id.Value < views.size() ? views[id.Value] : nullptr;
    };
    PairsView pairs(true, content, std::move(services));
    // The board reaches the overlay through the signals it was given as receiver, so the overlay
    // has to be built before this is sent.
    signals->SendInitModel(board);
    for (auto _ : state) {
        pairs.UpdatePairs();
        benchmark::DoNotOptimize(pairs.ActiveLineCount());
    }
    state.counters["cells"] = rows * 9;
    state.counters["lines"] = static_cast<double>(pairs.ActiveLineCount());
}
BENCHMARK(PairsOverlayRedraw)->Arg(33)->Arg(111)->Arg(333)->Unit(benchmark::kMillisecond);

static void HintLineGrowFrame(benchmark::State& state) {
    Engine::Gamehost host;
    Engine::GameObject* root = Engine::GameObject::Create("Board");
    auto* lines = root->AddComponent<HintLineUIView>();
    HintLineView* line = HintLineView::CreateTemplate(root->transform(), Engine::Color(0, 0, 1, 0.8f), 4);
    float t = 0;
    for (auto _ : state) {
        // The line runs through its whole growth in steps of 1/18 and starts again at 0, so the
        // time is an average over all lengths. Rounding may carry the last value slightly past 1.
        t = t >= 1 ? 0 : t + 1.0f / 18;
        lines->UpdateLine(*line, {20, -20}, {250, -94}, t, false);
        // Makes the compiler treat the line's memory as read, so the update's writes can't be
        // dropped.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(HintLineGrowFrame)->Unit(benchmark::kNanosecond);
