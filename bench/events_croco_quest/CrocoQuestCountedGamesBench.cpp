// One won ordinary game counted by 1, 10 and 100 Active events that race any
// games: each event applies the race's rules to its progress and writes its
// progress record synchronously through the crash-safe writer, so the cost
// grows linearly with the events. Target: under 50 ms at 10 events. Also
// the reminders and the result screen's cards of 1, 10 and 50 Active events,
// and the race picture's chain laid out for 3, 50 and 500 levels.

#include "base/Exceptions.h"
#include "core/runtime/CTime.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/TemplateRegistry.h"
#include "events/croco_quest/module/CrocoQuestController.h"
#include "events/croco_quest/records/CrocoQuestSerializers.h"
#include "events/croco_quest/ui/CrocoQuestFeatureWinScreenWidgets.h"
#include "events/croco_quest/ui/CrocoQuestScreens.h"
#include "events/croco_quest/ui/CrocoQuestWinScreenWidgetContent.h"
#include "events/croco_quest/ui/picture/CrocoQuestPictureLayout.h"
#include "events/framework/contract/EventTypeFeatures.h"
#include "events/framework/contract/EventsAdapters.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/settings/EventCoreSettingsUiScriptable.h"
#include "events/framework/timers/EventsTimerBehaviour.h"
#include "fakes/FakeSupportDesk.h"
#include "session/api/platform/NoRemoteConfig.h"
#include "ui/windows/widgets/VaneBaseWidgetController.h"
#include "ui/windows/widgets/WidgetTemplates.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

namespace Croco = Corvane::Tallyrun::Events::CrocoQuest;
namespace Core = Corvane::Tallyrun::Events::Core;
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Copies the characters alone, without a terminating zero.
Bytes BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Every package is on disk; the levels package holds a race that never ends.
class Packages final : public Core::ICommonEventPackages {
public:
    // The balance is serialized once and each reader gets a copy of the same bytes, so all N
    // events race under identical rules.
    Packages() {
        Croco::CrocoQuestEventBalanceData balance;
        balance.Meta = std::make_shared<Croco::CrocoQuestEventBalanceMeta>(
            Croco::CrocoQuestEventBalanceMeta{1'000'000, 49, 1, 2, 60, false});
        _balance = *Croco::CrocoQuestBalanceSerializer().TrySerialize(balance);
    }
    void RequestDownloadPackage(const Core::Records::MasterConfigEventPackage&,
                                Core::EventPackageDownloadCallbackDelegate done,
                                const Core::Analytics::AnalyticsEventMeta&, bool, bool isOnNewSession,
                                Core::EventPackageDownloadCallbackDelegate) override {
        // The callback runs inside the request itself, before it returns, so the caller has to be
        // ready for it by then. A request marked as made on a new session gets no callback at all.
        if (done && !isOnNewSession) {
            done(Core::PackageCallbackReason::Success);
        }
    }
    void RequestForceLastAttempt(const Core::Records::MasterConfigEventPackage&,
                                 const Core::Analytics::AnalyticsEventMeta&) override {}
    void AbortDownloadPackage(const Core::Records::MasterConfigEventPackage&) override {}
    // This answer and the one below go together: each package counts as present and none has an
    // update waiting.
    bool IsPackageDownloaded(const Core::Records::MasterConfigEventPackage&, bool) override { return true; }
    bool IsPackageUpdateDownloaded(const Core::Records::MasterConfigEventPackage&) override { return false; }
    void RemovePackage(const Core::Records::MasterConfigEventPackage&) override {}
    void RemovePackageUpdate(const Core::Records::MasterConfigEventPackage&) override {}
    std::optional<Bytes> GetCvrResourceBytes(std::uint32_t type, std::uint32_t,
                                             std::string_view name) const override {
        // The package id is ignored, so the levels package of every event answers alike. Any other
        // pair of type and name gives nullopt: type 3 with the same name, for instance.
        return type == 4 && name == "crocoquest_balance" ? std::optional(_balance) : std::nullopt;
    }

private:
    Bytes _balance;
};

// Every asset the bundle checks ask for.
class Bundles final : public Core::ICommonEventBundles {
public:
    Bundles() {
        _assets["CrocoQuestEventBannerData.asset"] = BytesOf(nlohmann::json{
            {"BannerPhonePath", "banner"},
            {"BannerTabletPath", ""},
            {"LocalizationsPath", "texts"},
            {"ThemesPath", "themes"}}.dump());
        // These are the names the banner data above gives as its localizations and themes paths.
        // One byte is stored for each, so the entry exists and is not empty.
        _assets["texts"] = _assets["themes"] = {1};
        nlohmann::json bundle = {{"UseCustomActionSheet", false}};
        for (const char* path :
             {"UiSceneSettingsPath", "ThemesPath", "SoundsPath", "TutorialsPath", "RewardsPath",
              "ScreenSettingsPath", "WinScreenWidgetBasePath", "WinScreenWidgetContentPath",
              "WinScreenPromoWidgetScriptablePath", "FinishContentLosePath", "WelcomePopupContent"}) {
            // The field's value and the asset's key are the same string, so a path read from the
            // bundle data finds its entry: SoundsPath holds "SoundsPath", and an asset of that
            // name exists. A path added to the list gets both at once.
            bundle[path] = path;
            _assets[path] = {1};
        }
        // The dump takes the JSON as it is at this moment, so it has to follow the loop that fills
        // in the paths.
        _assets["CrocoQuestEventBundleData.asset"] = BytesOf(bundle.dump());
        _assets["CrocoQuestLocalizationFiles_Full.asset"] = {1};
    }
    std::optional<Bytes> LoadBytes(const Core::Records::MasterConfigEventPackage&, std::uint32_t,
                                   const std::string& name) override {
        const auto found = _assets.find(name);
        // An unknown name gives nullopt, which a caller can tell apart from an asset that is
        // present but empty.
        return found == _assets.end() ? std::nullopt : std::optional(found->second);
    }
    bool TryCheckResourcesExists(const Core::Records::MasterConfigEventPackage&, std::uint32_t,
                                 std::map<std::string, bool>& resources) override {
        // The names come in as the map's keys and the answers go out as its values, overwriting
        // whatever the caller had there. The returned true says only that the check was made: a
        // missing asset shows as false in the map.
        for (auto& [name, held] : resources) {
            held = _assets.contains(name);
        }
        return true;
    }
    bool HasViewTemplate(const std::string&) const override { return true; }
    void UnloadUnusedAssets() override {}

private:
    std::map<std::string, Bytes> _assets;
};

std::shared_ptr<const Core::Records::MasterConfigEvent> ConfigOf(std::uint32_t eventId) {
    auto config = std::make_shared<Core::Records::MasterConfigEvent>();
    config->Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
    // The same number stands in the list of types given to the controller's initialization data in
    // RacingEvents, so change the two together.
    config->Meta->EventType = 106;
    config->Meta->EventId = eventId;
    config->Meta->UpdatedAtUnix = 1;
    config->Meta->AnalyticsId = "croco_" + std::to_string(eventId);
    config->Meta->DurationSec = 7 * 86'400;
    // Package ids are ten times the event's id plus the type, which keeps them apart between
    // events: event 8000 has 80001 to 80004, event 8001 has 80011 to 80014.
    for (std::uint32_t type = 1; type <= 4; ++type) {
        config->Packages.push_back({type, eventId * 10 + type, 1, 10, "p", 0});
    }
    config->Awards.push_back({900, 1});
    return config;
}

// The game's side of the framework's UI: no scene.
class NoScene final : public Core::IEventsAdapterUi {
public:
    // The method returns a reference, so it has no null to give back. Code that reaches for a
    // window ends in this exception.
    Corvane::VaneUI::IWindowsManager& GetWindowsManager() override {
        throw Corvane::Base::InvalidOperationException("no scene");
    }
    void OpenStartScreen() override {}
    void ReturnToWinScreen() override {}
};

// The module over N Active events in a fresh data folder, removed at its end.
class RacingEvents {
public:
    // The process id in the name keeps two benchmarks running at once out of each other's folders.
    // Within one process every instance uses the same path, so only one may be alive at a time.
    explicit RacingEvents(std::int64_t count)
        : _folder(fs::temp_directory_path() / ("croco_games_bench_" + std::to_string(::getpid()))) {
        // Clears what an earlier process with the same id may have left, so the events start
        // without saved progress. A folder that does not exist is no error here.
        fs::remove_all(_folder);
        Corvane::Utils::ApplicationUtils::SetPersistentDirectory(_folder.string());
        Croco::CrocoQuestControllerInitializationData data{Croco::CrocoQuestSettings{}, _config, false, true,
                                                           std::vector<std::int32_t>{106}};
        data.Packages = &_packages;
        data.Bundles = &_bundles;
        data.Windows = &_quiet;
        // Built in the body, not as a plain member, because the persistent directory has to be set
        // first.
        _controller = std::make_unique<Croco::CrocoQuestController>(std::move(data));
        // The card's template is registered under the name that the UI settings below refer to, so
        // the two strings must stay equal.
        Corvane::Engine::TemplateRegistry::Register<Corvane::VaneUI::Widgets::VaneBaseWidgetController>(
            "croco_bench_card", [](Corvane::Engine::Transform* parent) {
                return Corvane::VaneUI::Widgets::WidgetTemplates::StandardCard(parent)->gameObject();
            });
        Croco::CrocoQuestWinScreenWidgetContent::RegisterTemplate();
        auto settingsUi = std::make_shared<Core::Settings::EventCoreSettingsUiScriptable>();
        settingsUi->BaseWidgetTemplate = "croco_bench_card";
        // The framework's UI gets its settings before its address is handed to the controller's
        // Initialize through the core data.
        _framework.Ui().Initialize(nullptr, settingsUi, _noScene, _desk, nullptr);
        Core::EventInitializationData core;
        core.Timers = &Core::EventsTimerBehaviour::Instance();
        core.Ui = &_framework.Ui();
        _controller->Initialize(core);
        Core::ConfiguredEvents events;
        for (std::int64_t i = 0; i < count; ++i) {
            events.push_back(ConfigOf(static_cast<std::uint32_t>(8000 + i)));
        }
        _controller->SetEvents(events);
        _screens.Bind(*_controller);
    }
    Croco::CrocoQuestScreens& Screens() { return _screens; }
    ~RacingEvents() {
        // The controller goes first, while the folder still exists, so anything it writes as it is
        // torn down is removed with the rest. Left to the members' own destruction, it would
        // outlive the folder.
        _controller.reset();
        fs::remove_all(_folder);
    }
    // A copy would share the folder's path, and whichever of the two was destroyed first would
    // delete the other's files.
    RacingEvents(const RacingEvents&) = delete;
    RacingEvents& operator=(const RacingEvents&) = delete;
    template <class Feature> std::shared_ptr<Feature> Get() const {
        return _controller->GetFeature<Feature>();
    }

private:
    fs::path _folder;
    Corvane::Engine::Gamehost _engine{Corvane::Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Packages _packages;
    Bundles _bundles;
    Corvane::Platform::NoRemoteConfig _config;
    Croco::CrocoNoWindows _quiet;
    Core::EventsController _framework;
    NoScene _noScene;
    Corvane::Fakes::FakeSupportDesk _desk;
    Croco::CrocoQuestScreens _screens;
    // Holds the addresses of the packages, the bundles and the quiet windows declared above, so
    // those have to live longer than it does.
    std::unique_ptr<Croco::CrocoQuestController> _controller;
};

void BM_WonGameCountedByActiveEvents(benchmark::State& state) {
    const RacingEvents events(state.range(0));
    const auto anyLevels = events.Get<Core::IEventTypeFeatureAnyLevels>();
    // Each pass counts one more won game on top of the earlier ones, so progress adds up over the
    // run. The endless race keeps the events Active, and late passes do the same work as early
    // ones.
    for (auto _ : state) {
        anyLevels->AnyLevelCompleted("", 106, 0);
    }
    state.SetComplexityN(state.range(0));
}
// Complexity without an argument lets the library choose the curve that fits best, so growth that
// is no longer linear shows in the report.
BENCHMARK(BM_WonGameCountedByActiveEvents)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The reminders of N events started today: each asks for its start, last
// day and retry reminders against the day slots taken so far, so the plan
// grows linearly with the events.
void BM_RemindersOfActiveEvents(benchmark::State& state) {
    const RacingEvents events(state.range(0));
    const auto reminders = events.Get<Core::IEventTypeFeatureNotifications>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(reminders->GetNotifications());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RemindersOfActiveEvents)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond)->Complexity();

// The result screen's cards after a croco quest game, each of N events with
// a won level: every event is chosen and its progress card's data built, so
// the list grows linearly with the events.
void BM_WidgetsListOfActiveEvents(benchmark::State& state) {
    RacingEvents events(state.range(0));
    // One won game is counted before the timing starts, so that every event has progress to show
    // when the cards are asked for.
    events.Get<Core::IEventTypeFeatureAnyLevels>()->AnyLevelCompleted("", 106, 0);
    // Works on the screens owned by `events`, so it is declared after them and destroyed before
    // them.
    Croco::CrocoQuestFeatureWinScreenWidgets cards(events.Screens());
    Corvane::VaneUI::Widgets::VaneWidgetSetup setup;
    setup.SetupMode = 1;
    // The lists have to contain the mode that GetWidgetsList is asked for in the loop.
    setup.GameModeForProgressWidget = std::vector<std::int32_t>{106};
    setup.GameModeForPromoWidget = std::vector<std::int32_t>{106};
    setup.ProviderMode = Corvane::VaneUI::Widgets::WidgetProviderMode::CheckEventProgress;
    cards.SetupWidgetLogic({setup});
    std::size_t shown = 0;
    for (auto _ : state) {
        const auto list = cards.GetWidgetsList(106);
        // A null list counts as no cards. The last count is reported beside the time, so a run
        // that only measured empty lists can be recognized by its zero.
        shown = list ? list->size() : 0;
        benchmark::DoNotOptimize(list);
    }
    state.counters["cards"] = static_cast<double>(shown);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WidgetsListOfActiveEvents)
    ->Arg(1)
    ->Arg(10)
    ->Arg(50)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// The race picture's chain for N levels: one crocodile a level, so the
// layout grows linearly. Only the layout, not the picture's objects.
void BM_PictureChainLayout(benchmark::State& state) {
    const Croco::CrocoQuestCrocodilesSettings settings;
    const auto levels = static_cast<std::uint32_t>(state.range(0));
    // The last argument is half the levels, rounded down: 1 of 3, 25 of 50, 250 of 500.
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Croco::CrocoQuestPictureLayout::LayOutChain(settings, 375, {100, 60}, levels, levels / 2));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PictureChainLayout)->Arg(3)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond)->Complexity();

} // namespace
