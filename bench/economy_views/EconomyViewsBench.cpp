// What the coin box popup and the board's grouped sparkles cost per frame,
// on a 375 x 667 phone: the popup with its nine looping decorations and its
// ten coins flying (a new flight every 20 frames), and the grouped star
// animator by the number of star views (each group writes to every view of
// its shape each frame, so the cost grows with views).

#include "core/runtime/Runtime.h"
#include "economy/ui/views/coins/CoinsBoxTemplates.h"
#include "economy/ui/views/coins/CoinsRewardPopupController.h"
#include "economy/ui/views/stars/CellsStarAnimationFactoryGrouped.h"
#include "economy/ui/views/stars/StarsTemplates.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "fakes/FakeCoinsFacade.h"
#include "fakes/FakeLocalizationController.h"
#include "platform/api/NoRewardedAdverts.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"

#include <benchmark/benchmark.h>

using namespace Corvane;
using namespace Corvane::Engine;
using namespace Corvane::Tallyrun;

namespace {

// Setup and the popup's opening run before the timed loop, so an iteration is one harness step,
// plus the restart of the coins' flight on every twentieth.
void CoinBoxPopupFrame(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the harness and the fakes below it.
    const Core::InstalledRuntime run;
    HeadlessHarness harness(DeviceProfile::ForWindow(375, 667, 160));
    const Fakes::ScopedFakeLocalization localization;
    auto coins = std::make_shared<Fakes::FakeCoinsFacade>();
    coins->Coins = 25;
    coins->AddCoins(5, Coins::CoinsCountChangeType::BoxRegular);
    coins->RewardCount = 5;
    Coins::CoinsBoxTemplates::RegisterPopup(
        {}, {coins, std::make_shared<Platform::NoRewardedAdverts>(), nullptr, {}});
    auto settings = std::make_shared<VaneUI::UiSceneSettings>();
    // The popup goes into the settings before the manager is initialized with them and asked to
    // open it.
    Coins::CoinsBoxTemplates::AddPopupTo(*settings);
    GameObject* canvas = GameObject::Create("WindowsCanvas");
    canvas->AddComponent<Canvas>();
    auto* manager = canvas->AddComponent<VaneUI::WindowsManager>();
    manager->Initialize(settings, nullptr);
    const auto popup = manager->Open<Coins::CoinsRewardPopupController>(true);
    // Sixty untimed frames after opening, so the loop does not time the popup's first ones.
    harness.Step(60);
    // A popup that did not open gives a null view, which ends the run with an error before the
    // loop can use it.
    Coins::CoinsRewardPopupView* view = popup ? popup->PopupView() : nullptr;
    if (!view) {
        state.SkipWithError("the popup did not open");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        // The counter is tested before it grows, so flights start at frames 0, 20, 40; the first
        // timed frame already has one, and the restarts are timed too.
        if (frame++ % 20 == 0) {
            view->MoveCoinsToStartPositions();
            view->Collect({});
        }
        harness.Step();
    }
    state.SetLabel("nine decorations looping, ten coins flying");
    Object::DestroyImmediate(canvas);
}
BENCHMARK(CoinBoxPopupFrame)->Unit(benchmark::kMicrosecond);

void GroupedStarsFrame(benchmark::State& state) {
    const int views = static_cast<int>(state.range(0));
    const Core::InstalledRuntime run;
    HeadlessHarness harness(DeviceProfile::ForWindow(375, 667, 160));
    GameObject* canvas = GameObject::Create("Board");
    canvas->AddComponent<Canvas>();
    GameObject* templates = GameObject::Create("Templates", canvas->transform());
    int next = 0;
    // The callback yields 1, 2, 3, 4, 1 and so on, the same in every run. It holds `next` by
    // reference, so `next` is declared before the factory and outlives it.
    Boosters::CellsStarAnimationFactoryGrouped factory(
        Boosters::StarsTemplates::BuildViews(templates->transform(), nullptr), canvas->transform(),
        [&next] { return next++ % 4 + 1; });
    GameObject* cell = GameObject::Create("Cell", canvas->transform());
    cell->rectTransform()->SetSizeDelta({40, 40});
    for (int i = 0; i < views; ++i) {
        // Nine columns from -160 to 160 and sixteen rows from -300 to 300: i = 10 gives (-120,
        // -260). After 144 places the grid starts over, so i = 144 lands on i = 0 again and the
        // 512 run stacks views.
        cell->rectTransform()->SetAnchoredPosition(
            {static_cast<float>(i % 9 * 40 - 160), static_cast<float>(i / 9 % 16 * 40 - 300)});
        factory.ReserveStarAnimation(cell->rectTransform());
    }
    factory.ActivateStarsAnimation();
    harness.Step(30);
    for (auto _ : state) {
        harness.Step();
    }
    state.SetLabel(std::to_string(views) + " views");
    // Released while the canvas whose transform the factory was given still exists.
    factory.ReleaseAllAnimation();
    Object::DestroyImmediate(canvas);
}
BENCHMARK(GroupedStarsFrame)->Arg(32)->Arg(128)->Arg(512)->Unit(benchmark::kMicrosecond);

} // namespace
