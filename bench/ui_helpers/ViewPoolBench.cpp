// The board's cell views through a view pool: taking and releasing 300,
// 900 and 2,700 pooled cells (boards of about 33, 100 and 300 rows) under a
// canvas, and, for contrast, filling an empty pool with new copies.

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "ui/helpers/ViewPool.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

using namespace Corvane;
using Tallyrun::UI::ViewPool;

namespace {

// A cell as the board shows one: a background image and a digit label.
class CellView : public Engine::Behaviour {
public:
    // Describes the fields for copying a cell: the base class's first, then Digit as a reference,
    // since it points to a component on a child object and not to data of the cell itself.
    static void DescribeCopy(Engine::CopyDescription<CellView>& d) {
        d.Base<Engine::Behaviour>().Reference(&CellView::Digit);
    }
    Engine::TextComponent* Digit = nullptr;
};

// Plain pointers into the scene; the struct owns neither object, and both are used only while the
// host is alive.
struct Board {
    Engine::Transform* Parent = nullptr;
    CellView* Template = nullptr;
};

Board MakeBoard() {
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Board board;
    board.Parent = Engine::GameObject::Create("Cells", canvas->transform())->transform();
    // The template has no parent, so it is not among the children of Cells and survives when those
    // are destroyed between fills. It is also inactive, so it is not shown itself.
    Engine::GameObject* cell = Engine::GameObject::Create("Cell");
    cell->SetActive(false);
    cell->rectTransform()->SetSizeDelta({40, 40});
    cell->AddComponent<Engine::Image>();
    board.Template = cell->AddComponent<CellView>();
    board.Template->Digit =
        Engine::GameObject::Create("Digit", cell->transform())->AddComponent<Engine::TextComponent>();
    board.Template->Digit->SetText("7");
    return board;
}

} // namespace

// Measures reuse only: the pool is filled before the loop, and each pass takes all views and then
// gives all back.
static void BM_ViewPoolTakeAndRelease(benchmark::State& state) {
    Engine::Gamehost host;
    const Board board = MakeBoard();
    const auto count = static_cast<std::size_t>(state.range(0));
    ViewPool<CellView> pool(board.Template, board.Parent, 128);
    std::vector<CellView*> taken(count);
    // Takes every view before releasing any, which forces the pool to make the full count of
    // separate views. Releasing each at once would let one view serve again and again.
    for (auto& view : taken) {
        view = pool.GetOrCreateView(false);
    }
    for (CellView* view : taken) {
        pool.ReleaseView(view, false);
    }
    for (auto _ : state) {
        for (auto& view : taken) {
            view = pool.GetOrCreateView(false);
        }
        for (CellView* view : taken) {
            pool.ReleaseView(view, false);
        }
        benchmark::DoNotOptimize(pool.PooledCount());
    }
    // One item is a view taken and released, so the rate covers the pair.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
    pool.Dispose();
}
BENCHMARK(BM_ViewPoolTakeAndRelease)->Arg(300)->Arg(900)->Arg(2700)->Unit(benchmark::kMicrosecond);

// Each pass starts with a new, empty pool, so the views have to be made from the template.
static void BM_ViewPoolFirstFill(benchmark::State& state) {
    Engine::Gamehost host;
    const Board board = MakeBoard();
    const auto count = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        ViewPool<CellView> pool(board.Template, board.Parent, 128);
        for (std::size_t i = 0; i < count; ++i) {
            benchmark::DoNotOptimize(pool.GetOrCreateView(false));
        }
        // Removing the copies is not part of the fill, so the clock stops for it. Without the
        // removal, each pass would add another full set under the same parent.
        state.PauseTiming();
        // Goes from the last child to the first, as destroying a child shortens the list; the
        // indices still to come stay valid.
        for (int i = board.Parent->childCount() - 1; i >= 0; --i) {
            Engine::Object::DestroyImmediate(board.Parent->GetChild(i)->gameObject());
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_ViewPoolFirstFill)->Arg(300)->Arg(2700)->Unit(benchmark::kMillisecond);
