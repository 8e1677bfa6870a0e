// What preparing one tab of the theme store costs, by the tab's number of
// cards (10, 50, 200): each card themes a decorator over the board style
// with every category's selection and its own item, and restyles its
// preview, so the cost grows with cards times style values. Measured as the
// page shows a catalogue it has not shown (the cards are made once and
// reused, as at a tab switch); target: 50 cards under 16 ms.

#include "core/api/NoGameErrors.h"
#include "core/runtime/Runtime.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "economy/ui/store/StoreRepository.h"
#include "economy/ui/store/StoreTemplates.h"
#include "economy/ui/store/StoreWindowContent.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "fakes/DiscardingDataProvider.h"
#include "fakes/FakeCoinsFacade.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeLocalizationController.h"
#include "fakes/FakeResourceProvider.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"
#include "records/user/UserProfileManager.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace Corvane;
using namespace Corvane::Tallyrun;

namespace {

// A catalogue of one category of `cards` items, each setting four colours.
std::vector<std::uint8_t> Package(int cards, int version) {
    nlohmann::json items = nlohmann::json::array();
    for (int i = 0; i < cards; ++i) {
        nlohmann::json values = nlohmann::json::array();
        for (const char* key : {"GridColor", "BordersColor", "DefaultBackgroundColor", "DefaultTextColor"}) {
            values.push_back({{"Key", key}, {"Value", "#" + std::string(i % 2 ? "2A9D8F" : "E0524F")}});
        }
        items.push_back({{"ID", "item" + std::to_string(i) + "_" + std::to_string(version)},
                         {"Locale", i == 0 ? "theme_store_default" : "theme_store_item"},
                         {"Price", i == 0 ? 0 : 30},
                         {"StyleValues", values}});
    }
    const nlohmann::json config{
        {"Categories", {{{"Key", "GridColor"}, {"Locale", "theme_store_grid"}, {"Items", items}}}}};
    const std::string text = config.dump();
    CVR::CvrPackageWriter writer(false);
    writer.AddResource(CVR::HashValue::Hash("store_config"),
                       std::vector<std::uint8_t>(text.begin(), text.end()));
    return writer.Build();
}

void PrepareTab(benchmark::State& state) {
    const Core::InstalledRuntime run;
    Engine::HeadlessHarness harness(Engine::DeviceProfile::ForWindow(375, 667, 160));
    const Fakes::ScopedFakeLocalization localization;
    const int cards = static_cast<int>(state.range(0));
    auto config = std::make_shared<Fakes::FakeConfigController>();
    config->Values = {{"coins_enabled", 1}, {"store_enabled", 1}};
    auto params = std::make_shared<Economy::ExtendedParamsProvider>(config, config, nullptr);
    auto records = std::make_shared<Fakes::DiscardingDataProvider>();
    auto coins = std::make_shared<Fakes::FakeCoinsFacade>();
    coins->Coins = 100;
    auto resources = std::make_shared<Fakes::FakeResourceProvider>();
    auto texts = std::make_shared<Fakes::FakeLocalizationController>();
    auto store = std::make_shared<Economy::StoreRepository>(Economy::StoreRepository::Services{
        params, config, std::make_shared<Data::UserProfileManager>(records, records, params, config, nullptr),
        coins, records, resources, texts, std::make_shared<Platform::NoGameErrors>()});
    store->ApplyPackage(Package(cards, 0), "store/bench.cvr", true);

    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Economy::StoreServices services;
    services.Store = store;
    services.Coins = coins;
    services.Localization = texts;
    services.DefaultStyle = std::make_shared<GameUi::ScriptableBoardStyle>(
        std::vector<GameUi::ScriptableBoardStyle::ColorContainer>{}, nullptr,
        std::vector<std::shared_ptr<Engine::Sprite>>{});
    auto* content = Economy::StoreTemplates::BuildContent(canvas->transform(), {}, services)
                        ->GetComponent<Economy::StoreWindowContent>();
    content->OnInit({});
    content->ShowLogic();
    harness.Step(2);
    int version = 1;
    for (auto _ : state) {
        state.PauseTiming();
        store->ApplyPackage(Package(cards, version++), "store/bench.cvr", true);
        state.ResumeTiming();
        content->ShowLogic();
    }
    state.SetComplexityN(cards);
    Engine::Object::DestroyImmediate(canvas);
}

} // namespace

BENCHMARK(PrepareTab)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();
