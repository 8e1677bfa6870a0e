// One frame of a 2 s fling over the awards list of 100, 1,000 and 10,000
// rows (a cup row, 148 high, and a 30-unit space in turn) on a phone drawn
// offscreen: the list's own work (the move with its releases and fills),
// and the whole frame with layout and drawing. Both should cost the same at
// every size: they grow with the rows in the live band, not with the total.

#include "FlingPath.h"
#include "awards/ui/scroller/AScrollerRowItem.h"
#include "awards/ui/scroller/AwardsRowsPoolFactory.h"
#include "awards/ui/scroller/IScrollerDataProvider.h"
#include "awards/ui/scroller/PooledListTemplate.h"
#include "awards/ui/scroller/VaneScrollV2.h"
#include "core/runtime/Runtime.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"

#include <benchmark/benchmark.h>

using namespace Corvane;
using namespace Corvane::Awards::UI;

namespace {

class Row final : public AScrollerRowItem {
public:
    static void DescribeCopy(Engine::CopyDescription<Row>& d) { d.Base<AScrollerRowItem>(); }
};

class Rows final : public IScrollerDataProvider {
public:
    int Count = 0;
    Row* Award = nullptr;
    Row* Space = nullptr;
    int GetCount() override { return Count; }
    AScrollerRowItem* GetItemReference(int index) override { return index % 2 == 0 ? Award : Space; }
    void FillItem(AScrollerRowItem& item, int index) override {
        item.SetHeight(index % 2 == 0 ? 148.0f : 30.0f);
    }
};

constexpr float FlingSpeed = 3000;
constexpr int FlingFrames = 120;

class List {
public:
    explicit List(int rows) : _harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        _parts = MakePooledList(canvas->transform());
        Engine::GameObject* templates = Engine::GameObject::Create("Templates", canvas->transform());
        templates->SetActive(false);
        _rows.Count = rows;
        _rows.Award = MakeTemplate(templates, "Award");
        Engine::GameObject* cell = Engine::GameObject::Create("Cell", _rows.Award->transform());
        cell->AddComponent<Engine::Graphic>()->SetColor(Engine::Color(0.6f, 0.6f, 0.8f));
        _rows.Space = MakeTemplate(templates, "Space");
        _factory.InitializeFactory(_rows);
        _harness.Step(1);
        _parts.List->UpdateScroll(_rows, _factory);
        // Half way down, so every fling has room.
        for (int i = 0; i < rows / 2; i += 4) {
            _parts.List->SetContentAnchoredPosition({0, static_cast<float>(i / 2) * 178});
        }
        _harness.Step(2);
    }

    VaneScrollV2& Scroller() { return *_parts.List; }
    Engine::HeadlessHarness& Harness() { return _harness; }
    int LiveRows() const { return _parts.List->CurrentBottomIndex() - _parts.List->CurrentTopIndex() + 1; }

private:
    static Row* MakeTemplate(Engine::GameObject* parent, const char* kind) {
        Engine::GameObject* object = Engine::GameObject::Create(kind, parent->transform());
        auto* row = object->AddComponent<Row>();
        row->ObjectType = kind;
        return row;
    }

    Core::InstalledRuntime _runtime;
    Engine::HeadlessHarness _harness;
    PooledListParts _parts;
    Rows _rows;
    AwardsRowsPoolFactory _factory;
};

void BM_AwardsListFlingListWork(benchmark::State& state) {
    List list(static_cast<int>(state.range(0)));
    Corvane::Bench::FlingPath fling(list.Scroller().ScrollOffset(), FlingSpeed, FlingFrames);
    for (auto _ : state) {
        list.Scroller().SetContentAnchoredPosition({0, fling.Next()});
    }
    state.counters["live_rows"] = list.LiveRows();
}

void BM_AwardsListFlingWholeFrame(benchmark::State& state) {
    List list(static_cast<int>(state.range(0)));
    Corvane::Bench::FlingPath fling(list.Scroller().ScrollOffset(), FlingSpeed, FlingFrames);
    for (auto _ : state) {
        list.Scroller().SetContentAnchoredPosition({0, fling.Next()});
        list.Harness().Step(1);
    }
    state.counters["live_rows"] = list.LiveRows();
}

} // namespace

BENCHMARK(BM_AwardsListFlingListWork)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AwardsListFlingWholeFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
