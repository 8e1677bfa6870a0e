// What a step of the croco race screen costs, frame by frame: the screen
// opened on a won level with 10 rivals falling and 30 more racing (the
// group's "+N"), then every frame drawn until the group has landed, for a
// race of 7, 50 and 500 levels.

#include "core/runtime/Runtime.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "events/croco_quest/ui/CrocoQuestEventScreenTemplate.h"
#include "events/croco_quest/ui/CrocoQuestEventScreenVc.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"

#include <benchmark/benchmark.h>

using namespace Corvane;
using namespace Corvane::Tallyrun::Events::CrocoQuest;

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
// The wait, the jump and a frame to spare.
constexpr int StepFrames =
    static_cast<int>((CrocoQuestEventScreenVc::StepDelaySeconds + CrocoQuestEventScreenVc::JumpSeconds) /
                     FrameSeconds) +
    2;

struct Screen {
    Screen() : harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        RegisterEventScreen();
        auto scene = std::make_shared<VaneUI::UiSceneSettings>();
        scene->Phone().AddViewController(Engine::TemplateReference::ByName(EventScreenTemplateName));
        canvas = Engine::GameObject::Create("WindowsCanvas");
        canvas->rectTransform()->SetSizeDelta({375, 667});
        canvas->AddComponent<Engine::Canvas>();
        manager = canvas->AddComponent<VaneUI::WindowsManager>();
        manager->Initialize(scene, nullptr);
        settings = scene;
    }
    ~Screen() { Engine::Object::DestroyImmediate(canvas); }
    const Core::InstalledRuntime run;
    Engine::HeadlessHarness harness;
    std::shared_ptr<VaneUI::UiSceneSettings> settings;
    Engine::GameObject* canvas = nullptr;
    VaneUI::WindowsManager* manager = nullptr;
};

void StepFramesOfAWin(benchmark::State& state) {
    const auto levels = static_cast<std::uint32_t>(state.range(0));
    Screen screen;
    CrocoQuestEventScreenSettings settings;
    settings.Standing = {levels, levels / 2, 30};
    settings.StepFrom = levels / 2 - 1;
    settings.Fallen = 10;
    for (auto _ : state) {
        screen.manager->Open<CrocoQuestEventScreenVc>(settings, false);
        screen.harness.Step(StepFrames, FrameSeconds);
        state.PauseTiming();
        screen.manager->Close(Corvane::Core::TypeKey::Of<CrocoQuestEventScreenVc>(), false);
        screen.harness.Step(2, FrameSeconds);
        state.ResumeTiming();
    }
    state.counters["frames"] = StepFrames;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(StepFramesOfAWin)
    ->Arg(7)
    ->Arg(50)
    ->Arg(500)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
