// What one pointer event costs over a canvas of many graphics: the raycast
// through the frame's draw list (reused, not rebuilt) and the enter and exit
// handling of the buttons it moves between. 300 to 3,000 buttons.

#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace Corvane::Engine;

namespace {

// `count` buttons of 12x12 in rows across a 750x1334 screen.
void BuildButtons(int count) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("Button", canvas->transform());
        RectTransform* rt = go->rectTransform();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetSizeDelta({12, 12});
        rt->SetAnchoredPosition(
            {8.0f + 14.0f * static_cast<float>(i % 52), 8.0f + 14.0f * static_cast<float>(i / 52)});
        go->AddComponent<Graphic>();
        go->AddComponent<Button>();
    }
}

void BM_PointerEvent(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    HeadlessHarness h(DeviceProfile::ForWindow(750, 1334, 320));
    BuildButtons(count);
    h.Step();
    EventSystem& events = h.host().eventSystem();
    // Between two buttons of the last row, the one drawn last of all.
    const float top = 8.0f + 14.0f * static_cast<float>((count - 1) / 52);
    const std::vector<PointerInput> moves[2] = {{{PointerInput::Phase::Move, 0, {9, top + 1}}},
                                                {{PointerInput::Phase::Move, 0, {23, top + 1}}}};
    int i = 0;
    for (auto _ : state) {
        events.Process(moves[i++ & 1], {});
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["graphics"] = count;
}
BENCHMARK(BM_PointerEvent)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_RaycastBottomOfTheList(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    HeadlessHarness h(DeviceProfile::ForWindow(750, 1334, 320));
    BuildButtons(count);
    h.Step();
    EventSystem& events = h.host().eventSystem();
    // The first button: every item drawn above it is passed over.
    for (auto _ : state) {
        benchmark::DoNotOptimize(events.RaycastAll({9, 9}));
    }
    state.counters["graphics"] = count;
}
BENCHMARK(BM_RaycastBottomOfTheList)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

} // namespace
