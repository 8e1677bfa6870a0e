// What a frame of the wallet collect screen costs while its badges fly into
// the card's chips and the chips grow for their new balances (the card
// re-places its rows on every such frame), by the number of wallets.

#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"
#include "ui/windows/wallet/VaneWalletsCollectScreenController.h"
#include "ui/windows/wallet/VaneWalletsWidgetController.h"
#include "ui/windows/wallet/VaneWalletsWidgetData.h"
#include "ui/windows/wallet/WalletTemplates.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace Corvane;
using namespace Corvane::VaneUI;
using namespace Corvane::VaneUI::Wallet;

namespace {

constexpr float Frame = 1.0f / 60.0f;

// A card of `count` wallets whose incomes need wider chips, and the windows
// manager its collect screen opens on. Nothing is doublable, so the screen
// goes straight from its show to the flight.
struct CollectScene {
    explicit CollectScene(int count)
        : harness(Engine::DeviceProfile::ForWindow(375, 667, 160)), wallets(count) {
        auto scene = std::make_shared<UiSceneSettings>();
        WalletTemplates::AddCollectScreenTo(*scene, {});
        manager = CreateWindowsCanvas("WindowsCanvas", {375, 667}, 1);
        Engine::GameObject* templates = Engine::GameObject::Create("Templates", manager->transform());
        templates->SetActive(false);
        chip = WalletTemplates::Chip(templates->transform());
        badge = WalletTemplates::Badge(templates->transform());
        card = WalletTemplates::Card(manager->transform());
        card->RootRect.Get()->SetAnchoredPosition({0, -300});
        harness.Step(1);
        manager->Initialize(std::make_shared<UiSceneSettingsList>(UiSceneSettingsList{scene}), nullptr);
    }
    ~CollectScene() { Engine::Object::DestroyImmediate(manager->gameObject()); }

    // Opens the screen and runs it until the badges fly.
    void ToFlight() {
        std::vector<VaneWalletDataPair> pairs;
        for (int i = 0; i < wallets; ++i) {
            auto wallet = std::make_shared<VaneWalletData>(
                std::make_shared<Widgets::VaneWidgetId>(1, 1, static_cast<std::uint32_t>(i)), nullptr, 9,
                990 + i, nullptr);
            pairs.push_back({chip, badge, wallet});
        }
        WindowsManager* windows = manager;
        card->Initialize(std::make_shared<VaneWalletsWidgetData>(
            std::make_shared<Widgets::VaneWidgetId>(1, 0, 0), 375, std::move(pairs),
            VaneWalletWidgetRewardedData{}, nullptr, nullptr,
            [windows]() -> IWindowsManager* { return windows; }));
        card->Show();
        card->LaunchAnimation([this] { settled = true; });
        settled = false;
        // Show (about 0.8 s), one frame, the move-up (0.6 s), into the flights.
        harness.Step(static_cast<int>(1.9f / Frame), Frame);
    }

    Engine::HeadlessHarness harness;
    int wallets;
    WindowsManager* manager = nullptr;
    VaneWalletChipsBehaviour* chip = nullptr;
    VaneRewardBadgeBehaviour* badge = nullptr;
    VaneWalletsWidgetController* card = nullptr;
    bool settled = false;
};

void CollectFrame(benchmark::State& state) {
    CollectScene scene(static_cast<int>(state.range(0)));
    scene.ToFlight();
    int frames = 0;
    for (auto _ : state) {
        // The flights and the count-up last about 1.5 s; then start again.
        if (scene.settled || frames >= 80) {
            state.PauseTiming();
            // The last screen closes before the next opens.
            for (int k = 0; k < 600 && (scene.manager->GetTop() || !scene.settled); ++k) {
                scene.harness.Step(1, Frame);
            }
            scene.ToFlight();
            frames = 0;
            state.ResumeTiming();
        }
        scene.harness.Step(1, Frame);
        ++frames;
    }
    state.counters["wallets"] = static_cast<double>(state.range(0));
}
// Each restart runs over a hundred untimed frames, so a short measure suffices.
BENCHMARK(CollectFrame)->Arg(2)->Arg(4)->Arg(8)->MinTime(0.1)->Unit(benchmark::kMicrosecond);

} // namespace
