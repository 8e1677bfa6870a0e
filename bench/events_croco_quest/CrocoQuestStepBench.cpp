// What a step of the croco race screen costs, frame by frame: the screen
// opened on a won level with ten shown rivals, four of them and six
// stand-ins falling and 30 more racing (the group's "+N"), then every frame
// drawn until the group's bounces end, for a race of 7, 50 and 500 levels.

#include "core/runtime/Runtime.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "events/croco_quest/ui/screen/CrocoQuestEventScreenTemplate.h"
#include "events/croco_quest/ui/screen/CrocoQuestEventScreenVc.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

using namespace Corvane;
using namespace Corvane::Tallyrun::Events::CrocoQuest;

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
// The wait, the jump with its bounces and a frame to spare.
const int StepFrames = static_cast<int>((CrocoQuestEventScreenVc::StepDelaySeconds +
                                         CrocoQuestRaceJumps::JumpSettings{}.FullDuration()) /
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
    settings.Standing = {levels, levels / 2 - 1, 40, {}};
    for (std::uint32_t key = 1; key <= 10; ++key) {
        settings.Standing.Shown.emplace_back(key, std::string(1, static_cast<char>('A' + key - 1)));
    }
    CrocoQuestScreenStep step;
    step.FailedKeys = std::vector<std::uint32_t>{2, 4, 6, 8};
    step.RealFailed = 10;
    step.RivalsAfter = 30;
    settings.MinimalFailedCountPerMove = 10;
    settings.Step = step;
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
