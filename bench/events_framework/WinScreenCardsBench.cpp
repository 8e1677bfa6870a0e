// The win screen's choice of event cards through the framework's public UI
// with 0, 6 and 30 cards over the game's six types: each type with cards is
// asked for the game's mode and its pairs are stamped and joined, as at
// every game's end. The cost should grow with the card count only.

#include "awards/manager/AwardsManager.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/DeviceProfile.h"
#include "engine/Gamehost.h"
#include "engine/TemplateReference.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/controller/SubControllerPublicApi.h"
#include "events/framework/public/EventsPublicApiUi.h"
#include "events/framework/settings/EventCoreSettingsScriptable.h"
#include "events/framework/ui/settings_scene/EventCoreSettingsSceneScriptable.h"
#include "events_framework/FakeEventType.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeSupportDesk.h"
#include "fakes/FakeVaneAppController.h"
#include "fakes/FakeVaneUtils.h"
#include "net/CNetwork.h"
#include "platform/api/NoAbTests.h"

#include <any>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Tallyrun::Events::Core;
namespace Engine = Corvane::Engine;
namespace Fakes = Corvane::Fakes;

// Answers with pairs built once in the constructor, so the timed loop does not pay for making
// them. Each call returns a copy of the list whose pointers share the same pair objects, and the
// game mode is ignored.
class Cards final : public IEventTypeFeatureWinScreenWidgets {
public:
    explicit Cards(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            _pairs.push_back(std::make_shared<WinScreenWidgetPair>(
                Engine::TemplateReference::ByName("bench.card"), std::any(std::string("card"))));
        }
    }
    std::optional<WinScreenWidgetPairs> GetWidgets(std::int32_t) override { return _pairs; }

private:
    WinScreenWidgetPairs _pairs;
};

void BM_WinScreenEventCards(benchmark::State& state) {
    // Declared first and therefore destroyed last, after the controller and everything else that
    // is set up below.
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    const auto folder = std::filesystem::temp_directory_path() / "tallyrun-bench-win-cards";
    // Set before the controller exists, so that what goes to the persistent directory lands in
    // this temporary folder.
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory(folder.string());
    const auto cards = static_cast<std::size_t>(state.range(0));
    std::vector<std::string> log;
    std::vector<std::shared_ptr<Testing::FakeEventType>> types;
    const std::uint32_t ids[] = {107, 101, 103, 106, 111, 104};
    for (std::size_t i = 0; i < std::size(ids); ++i) {
        auto type = std::make_shared<Testing::FakeEventType>("type", ids[i], "1.0.0", log);
        // The cards spread over the types; a type without any answers none.
        const std::size_t own = cards / std::size(ids) + (i < cards % std::size(ids) ? 1 : 0);
        // The share is captured by value because the type keeps this function after the loop pass
        // that computed it has ended.
        type->RegisterFeatures = [own](Testing::FakeEventType& t) {
            // With no share the feature is not added at all, so the run with 0 cards measures
            // types that lack it rather than types returning empty lists.
            if (own > 0) {
                t.Add<IEventTypeFeatureWinScreenWidgets>(std::make_shared<Cards>(own));
            }
        };
        types.push_back(std::move(type));
    }
    auto settings = std::make_shared<Settings::EventCoreSettingsScriptable>();
    settings->SetScene(std::make_shared<Settings::EventCoreSettingsSceneScriptable>());
    // One object fills all six adapter roles below.
    auto adapters = std::make_shared<Testing::FakeEventsAdapters>();
    auto remote = std::make_shared<Fakes::FakeConfigController>();
    remote->Load();
    EventsController controller;
    EventsControllerInitializationManagers m;
    // Converts to interface pointers that share ownership with the local list.
    m.EventTypeControllers.assign(types.begin(), types.end());
    m.Settings = settings;
    m.AdapterUi = adapters;
    m.AdapterLevels = adapters;
    m.AdapterTutorial = adapters;
    m.AdapterBanner = adapters;
    m.AdapterRewards = adapters;
    m.AdapterGradual = adapters;
    m.AppController = std::make_shared<Fakes::FakeVaneAppController>();
    m.ConfigController = remote;
    m.AbController = std::make_shared<Corvane::Platform::NoAbTests>();
    m.VaneUtils = std::make_shared<Fakes::FakeVaneUtils>();
    m.CNetwork = std::make_shared<Corvane::Net::CNetwork>(7, Corvane::Net::CNetworkOptions{});
    m.Zendesk = std::make_shared<Fakes::FakeSupportDesk>();
    m.Awards = std::make_shared<Corvane::Awards::AwardsManager>();
    // An empty map, so no type has a widget setup list.
    m.WidgetSetup = std::make_shared<std::map<std::uint32_t, std::shared_ptr<const WidgetSetupList>>>();
    // Takes the managers by move, so every field has to be filled before this call and none read
    // from the struct afterwards. The public UI is fetched only once the controller is
    // initialized, and the reference is used while the controller is alive.
    controller.Initialize(std::move(m));
    EventsPublicApiUi& ui = controller.PublicApi().Ui();
    std::size_t shown = 0;
    for (auto _ : state) {
        const auto pairs = ui.GetWinScreenWidgets(0);
        // No answer counts as zero cards.
        shown = pairs ? pairs->size() : 0;
        benchmark::DoNotOptimize(pairs);
    }
    // Taken from the last call, so the report shows whether the requested number of cards really
    // came through, for example 30 for the argument 30.
    state.counters["cards"] = static_cast<double>(shown);
    // Every argument uses the same folder name, so removing it keeps one run's files from reaching
    // the next.
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WinScreenEventCards)->Arg(0)->Arg(6)->Arg(30)->Unit(benchmark::kMicrosecond);

} // namespace
