// What the templates' per-frame behaviours cost a frame as their number
// grows: gradient rectangles written every frame, and widths that follow a
// text, measured once a second each (a frame is 1/60 s, so most frames only
// tick their waits). The objects are under no canvas, so nothing is drawn.

#include "app/screens/GradientRectUpdater.h"
#include "app/screens/TextPreferredWidth.h"
#include "core/runtime/Runtime.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"

#include <benchmark/benchmark.h>
#include <string>

using namespace Corvane;

namespace {

void GradientRects(benchmark::State& state) {
    const Core::InstalledRuntime run;
    Engine::HeadlessHarness harness(Engine::DeviceProfile::ForWindow(375, 667, 160));
    const auto material = Engine::Material::Create();
    for (int i = 0; i < state.range(0); ++i) {
        Engine::GameObject* object = Engine::GameObject::Create("Gradient");
        object->rectTransform()->SetSizeDelta({100, 40});
        object->AddComponent<Engine::Image>()->SetMaterial(material);
        object->AddComponent<Tallyrun::GradientRectUpdater>();
    }
    harness.Step(1);
    for (auto _ : state) {
        harness.Step(1);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(GradientRects)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void PreferredWidths(benchmark::State& state) {
    const Core::InstalledRuntime run;
    Engine::HeadlessHarness harness(Engine::DeviceProfile::ForWindow(375, 667, 160));
    for (int i = 0; i < state.range(0); ++i) {
        Engine::GameObject* object = Engine::GameObject::Create("Badge");
        object->SetActive(false);
        object->rectTransform()->SetSizeDelta({200, 30});
        auto* text = object->AddComponent<Engine::TextComponent>();
        text->SetFont(Engine::DefaultFonts::Sans());
        text->SetFontSize(20);
        text->SetText("Badge " + std::to_string(i));
        object->AddComponent<Tallyrun::TextComponentPrefferedSize>()->Setup(text, object->rectTransform());
        object->SetActive(true);
    }
    harness.Step(1, 1.0f / 60);
    for (auto _ : state) {
        harness.Step(1, 1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PreferredWidths)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
