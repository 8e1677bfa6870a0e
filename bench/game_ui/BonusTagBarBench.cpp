// The game window's bonus tag bar: one frame while two new tags slide in
// (every width tween rebuilds the bar's layout), with more children in the
// layout row to show how the rebuild grows with them.

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "game_ui/window/bonus/BonusModificatorTagContainerView.h"
#include "session/api/BonusModificator.h"
#include "session/api/l10n/NoLocalization.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

using namespace Corvane;
using namespace Corvane::Tallyrun::Gameplay::ChooseBonus;

static void BonusTagsSlideFrame(benchmark::State& state) {
    Engine::HeadlessHarness harness;
    const Localization::NoLocalization l10n;
    const BonusModificatorVisuals visuals = LoadBonusModificatorVisuals(TALLYRUN_ASSETS);
    auto catalog = std::make_shared<BonusModificatorCatalog>();
    catalog->CoinsBonusModificatorDefinitions = {{30}, {60}, {90}, {180}};
    Engine::GameObject* canvas = Engine::GameObject::Create("Bar");
    canvas->AddComponent<Engine::Canvas>();
    BonusModificatorTagContainerView* bar = BuildBonusModificatorTagContainerView(canvas->transform());
    bar->Bind(visuals, catalog, l10n, [] { return true; });
    // Children of the layout row beyond the bar's own four.
    for (int i = 4; i < state.range(0); ++i) {
        Engine::GameObject::Create(("Extra" + std::to_string(i)).c_str(), bar->_containerRectTransform)
            ->rectTransform()
            ->SetSizeDelta({4, 20});
    }
    const auto coins = [](std::int32_t variant) {
        return MakeBonus(BonusModificatorType::Coins, variant, false, true, true);
    };
    bar->Setup({coins(0), coins(1), coins(2)}, 3);
    float left = 0;
    for (auto _ : state) {
        if (left <= 0) {
            // Two picks 0.15 s apart, as the window adds them; each slides
            // for 0.6 s (its slot collapses, the tag shows).
            (void)bar->AddNewTag(coins(3));
            (void)bar->AddNewTag(coins(1));
            left = 0.9f;
        }
        harness.Step(1, 1.0f / 60);
        left -= 1.0f / 60;
    }
    Engine::Object::DestroyImmediate(canvas);
}
BENCHMARK(BonusTagsSlideFrame)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);
