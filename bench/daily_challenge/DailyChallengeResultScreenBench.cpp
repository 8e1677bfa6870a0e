// The daily win and lose screens on a 375 x 667 phone, drawn by the software
// renderer: opening one (the template's builder, the first layout and the
// first frame). The screens show no cards yet, so this is the cost every
// result screen starts from. Target: an opening under 30 ms.

#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "daily_challenge/ui/result/DailyChallengeResultScreen.h"
#include "daily_challenge/ui/result/DailyChallengeResultScreenTemplate.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace Corvane;
using namespace Corvane::Tallyrun::DailyChallenge;

class ResultScene {
public:
    ResultScene() : _harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        DailyChallengeResultScreenTemplate::Register();
        auto scene = std::make_shared<VaneUI::UiSceneSettings>();
        DailyChallengeResultScreenTemplate::AddTo(*scene);
        _windows = VaneUI::CreateWindowsCanvas("WindowsCanvas", {375, 667}, 1);
        _harness.Step(1);
        _windows->Initialize(
            std::make_shared<VaneUI::UiSceneSettingsList>(VaneUI::UiSceneSettingsList{scene}), nullptr,
            nullptr, _windows->MakeStack());
    }
    ~ResultScene() {
        Engine::Object::DestroyImmediate(_windows->gameObject());
        Drain();
    }
    ResultScene(const ResultScene&) = delete;
    ResultScene& operator=(const ResultScene&) = delete;

    bool Open(bool win) {
        DailyChallengeResultScreenSettings settings;
        settings.Progress = 0.456f;
        auto& windows = static_cast<VaneUI::IWindowsManager&>(*_windows);
        if (win)
            return windows.Open<DailyChallengeWinScreenTallyrun>(settings, false) != nullptr;
        return windows.Open<DailyChallengeLoseScreenTallyrun>(settings, false) != nullptr;
    }
    void CloseAll() { _windows->CloseAll(); }
    void Frame() {
        _harness.Step(1, 1.0f / 60.0f);
        Drain();
    }

private:
    static void Drain() {
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0)
            Core::GamehostMainThreadDispatcher::Drain();
    }

    Engine::HeadlessHarness _harness;
    VaneUI::WindowsManager* _windows = nullptr;
};

// Argument 1: the win screen; 0: the lose screen.
void BM_OpenResultScreen(benchmark::State& state) {
    ResultScene scene;
    const bool win = state.range(0) != 0;
    for (auto _ : state) {
        if (!scene.Open(win)) {
            state.SkipWithError("the screen did not open");
            break;
        }
        scene.Frame();
        state.PauseTiming();
        scene.CloseAll();
        for (int frame = 0; frame < 10; ++frame)
            scene.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenResultScreen)->ArgName("win")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
