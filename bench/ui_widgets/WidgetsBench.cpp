// What the widget kit's cards cost: a column of promo cards laid out again
// after a width change (every body measures its texts again and its card
// follows; by the number of cards), and one countdown tick whose text does
// not change, with the heap allocations it makes (there should be none).

#include "CountingAllocator.h"
#include "core/runtime/CTime.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/VerticalLayoutGroup.h"
#include "fakes/FakeLocalizationController.h"
#include "ui/windows/widgets/TimerFormatter.h"
#include "ui/windows/widgets/VaneBaseWidgetController.h"
#include "ui/windows/widgets/VanePromoWidgetContent.h"
#include "ui/windows/widgets/VaneWidgetData.h"
#include "ui/windows/widgets/VaneWidgetTimer.h"
#include "ui/windows/widgets/WidgetTemplates.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

using namespace Corvane;
using namespace Corvane::Engine;
using namespace Corvane::VaneUI::Widgets;

namespace {

// The kit's four unit texts, as the shipped English ones read.
std::shared_ptr<Fakes::FakeLocalizationController> UnitTexts() {
    auto texts = std::make_shared<Fakes::FakeLocalizationController>();
    texts->SetText("um_timer_d", "d");
    texts->SetText("um_timer_h", "h");
    texts->SetText("um_timer_m", "m");
    texts->SetText("um_timer_s", "s");
    return texts;
}

// A canvas with a column of `count` promo cards (and a countdown on each
// when `timers`), shown.
struct CardColumn {
    CardColumn(int count, bool timers) : harness(DeviceProfile::ForWindow(375, 667, 160)) {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({375, 667});
        GameObject* templates = GameObject::Create("Templates", canvas->transform());
        templates->SetActive(false);
        VanePromoWidgetContent* body = WidgetTemplates::PromoContent(templates->transform());
        column = GameObject::Create("Column", canvas->transform())->rectTransform();
        column->SetAnchorMin({0.5f, 1});
        column->SetAnchorMax({0.5f, 1});
        column->SetPivot({0.5f, 1});
        column->SetSizeDelta({335, 2000});
        auto* layout = column->gameObject()->AddComponent<VerticalLayoutGroup>();
        layout->SetChildControlHeight(true);
        layout->SetChildControlWidth(true);
        layout->SetChildForceExpandHeight(false);
        for (int i = 0; i < count; ++i) {
            VaneBaseWidgetController* card = WidgetTemplates::StandardCard(column);
            auto id = std::make_shared<VaneWidgetId>(1, 1, static_cast<std::uint32_t>(i));
            auto content = std::make_shared<VanePromoWidgetContentData>(id, 0, false);
            content->Title = "Spring festival " + std::to_string(i);
            content->Text = "Clear boards to collect flowers and win the prizes of the festival.";
            auto timer = timers ? std::make_shared<VaneWidgetTimerData>(
                                      Core::CTime::Now() + Core::TimeSpan::FromDays(3), UnitTexts())
                                : nullptr;
            card->Initialize(std::make_shared<VaneBaseWidgetData>(
                id, VaneWidgetContentDataPair{body, content}, timer, nullptr, nullptr));
            card->Show();
            cards.push_back(card);
        }
        harness.Step();
    }
    ~CardColumn() { Object::DestroyImmediate(canvas); }

    HeadlessHarness harness;
    GameObject* canvas = nullptr;
    RectTransform* column = nullptr;
    std::vector<VaneBaseWidgetController*> cards;
};

void BM_PromoColumnAfterWidthChange(benchmark::State& state) {
    CardColumn scene(static_cast<int>(state.range(0)), false);
    bool narrow = false;
    for (auto _ : state) {
        narrow = !narrow;
        scene.column->SetSizeDelta({narrow ? 300.0f : 335.0f, 2000});
        scene.harness.Step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PromoColumnAfterWidthChange)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

// The formatter's part of a tick: the same two numbers again.
void BM_CountdownFormatUnchanged(benchmark::State& state) {
    TimerFormatter formatter(UnitTexts(), "um_timer_d", "um_timer_h", "um_timer_m", "um_timer_s");
    formatter.Reset();
    const Core::TimeSpan span = Core::TimeSpan::FromMinutes(42.5);
    benchmark::DoNotOptimize(formatter.Format(span));
    const long before = Bench::Allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatter.Format(span));
    }
    state.counters["allocs_per_tick"] =
        static_cast<double>(Bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CountdownFormatUnchanged);

// A whole tick of one card's countdown: a frame of one second, in which the
// routine resumes, reads the clock and keeps its text ("3d 00h" all along).
// Arg 1: with the countdown; 0: the same card without one, the frame's own
// cost and allocations, which the tick's are above.
void BM_CountdownTickUnchanged(benchmark::State& state) {
    CardColumn scene(1, state.range(0) == 1);
    scene.harness.Step(1, 1.0f);
    const long before = Bench::Allocations();
    for (auto _ : state) {
        scene.harness.Step(1, 1.0f);
    }
    state.counters["allocs_per_tick"] =
        static_cast<double>(Bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CountdownTickUnchanged)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
