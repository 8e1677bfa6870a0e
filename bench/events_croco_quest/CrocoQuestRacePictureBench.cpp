// What drawing the croco race's picture costs: the chain laid out and its
// objects made afresh, as each show of the event screen does, for 3, 50 and
// 500 levels.

#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "events/croco_quest/ui/picture/CrocoQuestRacePicture.h"

#include <benchmark/benchmark.h>

using namespace Corvane;
using namespace Corvane::Tallyrun::Events::CrocoQuest;

namespace {

struct Water {
    Water() : harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        area = Engine::GameObject::Create("Race");
        area->rectTransform()->SetSizeDelta({303, 380});
    }
    ~Water() { Engine::Object::DestroyImmediate(area); }
    const Core::InstalledRuntime run;
    Engine::HeadlessHarness harness;
    Engine::GameObject* area = nullptr;
};

void DrawRace(benchmark::State& state) {
    const auto levels = static_cast<std::uint32_t>(state.range(0));
    Water water;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            CrocoQuestRacePicture::Draw(*water.area->rectTransform(), {levels, levels / 2, 19, {}}));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(DrawRace)->Arg(3)->Arg(50)->Arg(500)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
