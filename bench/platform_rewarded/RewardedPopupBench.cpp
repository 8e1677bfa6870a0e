// What opening the rewarded popup costs, from the request that opens it to
// its first drawn frame: the offer (centred and as a bottom sheet, with one
// or two content parts) and the no-advert form, over adverts with no fill.

#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/KeyCode.h"
#include "fakes/FakeLocalizationController.h"
#include "platform/ads/AdsManager.h"
#include "platform/rewarded/RewardedManager.h"
#include "platform/ui/rewarded/RewardedPopupTemplate.h"
#include "platform/ui/rewarded/RewardedPopupVc.h"
#include "platform/ui/rewarded/RewardedUiAdapter.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace Corvane;
using namespace Corvane::Platform;

namespace {

constexpr float Frame = 1.0f / 60.0f;

void Drain() {
    while (Core::GamehostMainThreadDispatcher::PendingCount() > 0)
        Core::GamehostMainThreadDispatcher::Drain();
}

// The offer with `parts` content parts (the picture, then the description),
// or the no-advert form, which an item without a popup opens when no
// advert is ready.
RewardedItem Item(bool offer, bool bottom, int parts) {
    RewardedItem item;
    item.Key = "k";
    item.Placement = "k";
    item.FreeAfter = -1;
    item.CountRewards = 3;
    item.ShowPopup = offer;
    item.IsBottomPopup = bottom;
    item.IsGraphicPopup = parts >= 1;
    item.WithCounter = parts >= 1;
    item.ShowGraphicBackground = !bottom;
    item.WithDescription = parts >= 2;
    item.Sprite = "rw_popup_bg";
    item.DescriptionLocalizationKey = "noads_title";
    item.TitleKey = "rewarded_title";
    item.ButtonOkKey = "rewarded_watch";
    item.ButtonCancelKey = "rewarded_cancel";
    return item;
}

// One for the whole run: the adverts module and the manager register
// themselves once per process.
struct PopupScene {
    PopupScene() : harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        RewardedPopupTemplate::Register();
        auto scene = std::make_shared<VaneUI::UiSceneSettings>();
        RewardedPopupTemplate::AddTo(*scene);
        windows = VaneUI::CreateWindowsCanvas("WindowsCanvas", {375, 667}, 1);
        harness.Step(1);
        windows->Initialize(std::make_shared<VaneUI::UiSceneSettingsList>(VaneUI::UiSceneSettingsList{scene}),
                            nullptr);
        // Never initialised: no advert is ever ready.
        ads = AdsManager::Create();
        adapter = std::make_shared<RewardedUiAdapter>();
        adapter->SetWindows([this]() -> VaneUI::IWindowsManager* { return windows; });
        manager = std::make_shared<RewardedManager>();
        manager->Init(RewardedManagerSetup{ads.get(), nullptr, adapter}, RewardedManagerSettings(7, {}));
    }
    static PopupScene& Get() {
        static PopupScene* scene = new PopupScene(); // lives until the process ends
        return *scene;
    }
    bool IsOpen() const { return windows->IsOpened(Core::TypeKey::Of<RewardedPopupVc>()); }

    Engine::HeadlessHarness harness;
    Fakes::ScopedFakeLocalization localization;
    VaneUI::WindowsManager* windows = nullptr;
    std::shared_ptr<AdsManager> ads;
    std::shared_ptr<RewardedUiAdapter> adapter;
    std::shared_ptr<RewardedManager> manager;
};

void OpenToFirstFrame(benchmark::State& state, bool offer) {
    const bool bottom = state.range(0) != 0;
    const int parts = static_cast<int>(state.range(1));
    PopupScene& scene = PopupScene::Get();
    scene.manager->SetSettings(RewardedManagerSettings(7, {Item(offer, bottom, parts)}));
    for (auto _ : state) {
        scene.manager->GetReward("k",
                                 [](RewardedState, std::int32_t, const std::shared_ptr<Core::IFallbackData>&,
                                    const std::optional<RewardedAdditionalData>&) {});
        Drain();
        scene.harness.Step(1, Frame);
        state.PauseTiming();
        if (!scene.IsOpen()) {
            state.SkipWithError("the popup did not open");
            break;
        }
        // The back key closes it; its hide runs out before the next opening.
        scene.harness.PressKey(Engine::KeyCode::Escape);
        for (int k = 0; k < 120 && scene.IsOpen(); ++k)
            scene.harness.Step(1, Frame);
        scene.harness.Step(2, Frame);
        Drain();
        state.ResumeTiming();
    }
    state.counters["parts"] = static_cast<double>(parts);
}

void OpenOffer(benchmark::State& state) {
    OpenToFirstFrame(state, true);
}
void OpenNoAdvert(benchmark::State& state) {
    OpenToFirstFrame(state, false);
}

// Arguments: bottom sheet (0 or 1), content parts (the no-advert form has its own fixed content).
BENCHMARK(OpenOffer)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenNoAdvert)->ArgsProduct({{0, 1}, {0}})->Unit(benchmark::kMicrosecond);

} // namespace
