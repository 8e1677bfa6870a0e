// The start screen's pass over the postcard events for a popup to show
// (`SubControllerUi::TryShowPopup`), with 1, 10 and 50 running events due
// their promos on a start screen that takes no popup: each event is asked
// for its promo, then for its finish popup, and none opens. It should grow
// linearly with the events.

#include "BenchFolder.h"
#include "core/runtime/CTime.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/runtime/Runtime.h"
#include "engine/DeviceProfile.h"
#include "engine/HeadlessHarness.h"
#include "events/framework/bridges/SubControllerAvatars.h"
#include "events/framework/bridges/SubControllerAwards.h"
#include "events/framework/bridges/SubControllerRewards.h"
#include "events/framework/timers/EventsTimerBehaviour.h"
#include "events/postcard/module/PostcardController.h"
#include "events/postcard/records/PostcardSerializers.h"
#include "events/postcard/ui/SubControllerUi.h"
#include "fakes/FakeConfigController.h"
#include "storage/store/LocalStorage.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Engine = Corvane::Engine;
namespace LocalDataStorage = Corvane::LocalDataStorage;
namespace Fakes = Corvane::Fakes;
namespace Awards = Corvane::Awards;
using namespace Corvane::Tallyrun::Events;
using namespace Corvane::Tallyrun::Events::Postcard;
using Core::Records::MasterConfigEventPackage;
using Bytes = std::vector<std::uint8_t>;

// The length comes from the view, so a literal's closing zero byte is not part of the result.
Bytes Text(std::string_view text) {
    return {text.begin(), text.end()};
}

// Joins type and id, so package 11 of type 1 becomes "1:11". FillAssets writes the same form by
// hand, and the two must stay in step.
std::string Key(const MasterConfigEventPackage& package) {
    return std::to_string(package.PackageType) + ":" + std::to_string(package.PackageId);
}

// Every package is on disk; the balance is in the levels package.
class Packages final : public Core::ICommonEventPackages {
public:
    Bytes Balance;
    void RequestDownloadPackage(const MasterConfigEventPackage&,
                                Core::EventPackageDownloadCallbackDelegate onDone,
                                const Core::Analytics::AnalyticsEventMeta&, bool, bool,
                                Core::EventPackageDownloadCallbackDelegate) override {
        // The answer comes inside the request itself, so the caller must be ready for it before
        // the call returns. The last callback is never used.
        if (onDone) {
            onDone(Core::PackageCallbackReason::Success);
        }
    }
    void RequestForceLastAttempt(const MasterConfigEventPackage&,
                                 const Core::Analytics::AnalyticsEventMeta&) override {}
    void AbortDownloadPackage(const MasterConfigEventPackage&) override {}
    bool IsPackageDownloaded(const MasterConfigEventPackage&, bool) override { return true; }
    bool IsPackageUpdateDownloaded(const MasterConfigEventPackage&) override { return false; }
    void RemovePackage(const MasterConfigEventPackage&) override {}
    void RemovePackageUpdate(const MasterConfigEventPackage&) override {}
    std::optional<Bytes> GetCvrResourceBytes(std::uint32_t type, std::uint32_t,
                                             std::string_view name) const override {
        // Only the package type that Config lists last holds a balance. The caller gets a copy of
        // the bytes, and any other type or name gets nothing.
        return type == 4 && name == "postcard_balance" ? std::optional(Balance) : std::nullopt;
    }
};

// The banner, resources and texts packages' assets by package and name.
class Assets final : public IPostcardPackageAssets {
public:
    std::map<std::string, std::map<std::string, Bytes>> ByPackage;
    std::optional<Bytes> GetAssetBytes(const Package& package, std::uint32_t,
                                       const std::string& name) override {
        // A missing package and a missing name give the same empty answer, and the lookup adds
        // nothing to the map.
        const auto found = ByPackage.find(Key(package));
        if (found == ByPackage.end() || !found->second.contains(name)) {
            return std::nullopt;
        }
        return found->second.at(name);
    }
    std::optional<std::map<std::string, bool>>
    CheckResourcesExist(const Package& package, std::uint32_t,
                        const std::vector<std::string>& names) override {
        std::map<std::string, bool> found;
        for (const auto& name : names) {
            // Indexing adds an empty entry for a package not seen before, so its names come back
            // as false. The method therefore always returns a map with an answer for each name
            // asked.
            found[name] = ByPackage[Key(package)].contains(name);
        }
        return found;
    }
    // The name is the one FillAssets gives as both the phone and the tablet banner path; a change
    // there has to be made here too.
    bool HasView(const std::string& name) const override { return name == "postcard_banner"; }
};

// One object serves as both the rewards adapter and the awards service. It allows each reward to
// be shown but grants nothing.
class NoGame final : public Core::IEventsAdapterRewards, public Core::IEventAwardsService {
public:
    bool CanShowReward(Core::EventsRewardType) override { return true; }
    void ClaimRewards(const std::vector<Core::EventsReward>&) override {}
    void ClaimAward(const Awards::ClaimAwardModel&) override {}
    void CacheSprite(std::uint32_t, Awards::AwardResourceType) override {}
    void ProvideSprite(std::uint32_t, Awards::AwardResourceType,
                       std::function<void(const std::shared_ptr<Engine::Sprite>&)>,
                       std::function<void()> onFailed) override {
        // The failure is reported before the call returns, and the caller has to pass a callback,
        // since it is called without a test.
        onFailed();
    }
    void ReleaseSprite(const std::shared_ptr<Engine::Sprite>&) override {}
};

// Two stages of nine cells, with level ids from p0_0 to p1_8, turned into the bytes that Packages
// hands out.
Bytes Balance() {
    PostcardEventBalanceData balance;
    balance.Meta = std::make_shared<PostcardEventBalanceMeta>();
    for (int stage = 0; stage < 2; ++stage) {
        PostcardEventBalanceStage cells;
        for (int cell = 0; cell < 9; ++cell) {
            cells.Levels.push_back({"p" + std::to_string(stage) + "_" + std::to_string(cell), 1, 0, 1});
        }
        balance.Stages.push_back(std::move(cells));
    }
    // The second numbers are running totals of cells: 9 when the first stage ends and 18 when the
    // second does.
    balance.Awards = {{0, 9}, {1, 18}};
    // The result is dereferenced directly, so the balance above must stay one that the serializer
    // accepts.
    return *PostcardBalanceSerializer().TrySerialize(balance);
}

std::shared_ptr<const Core::Records::MasterConfigEvent> Config(std::uint32_t eventId) {
    auto config = std::make_shared<Core::Records::MasterConfigEvent>();
    config->Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
    config->Meta->EventType = 107;
    config->Meta->EventId = eventId;
    config->Meta->UpdatedAtUnix = 1;
    config->Meta->AnalyticsId = "postcard_" + std::to_string(eventId);
    // A week in seconds, 604,800.
    config->Meta->DurationSec = 7 * 86'400;
    // Gives the packages 1:11, 2:12, 3:13 and 4:14. FillAssets has files for the first three, and
    // the balance of the fourth comes from Packages.
    for (std::uint32_t type = 1; type <= 4; ++type) {
        config->Packages.push_back({type, 10 + type, 1, 10, "postcard/" + std::to_string(type) + ".cvr", 0});
    }
    config->Awards.push_back({901, 0});
    config->Awards.push_back({902, 1});
    return config;
}

void FillAssets(Assets& assets) {
    // References into the outer map stay valid while other packages are added, because std::map
    // does not move its entries.
    auto& banner = assets.ByPackage["1:11"];
    banner["PostcardEventBannerData.asset"] =
        Text(R"({"BannerPhonePath": "postcard_banner", "BannerTabletPath": "postcard_banner",)"
             R"( "LocalizationsPath": "texts", "ThemesPath": "themes"})");
    // These two names are the values of the paths in the banner data above, so each path leads to
    // a file, here an empty JSON object.
    banner["texts"] = banner["themes"] = Text("{}");
    auto& resources = assets.ByPackage["2:12"];
    // The object is left open here; the loop adds the path fields, and the closing brace is added
    // only when the asset is stored.
    std::string bundle =
        R"({"UseCustomActionSheet": false, "PromoPopupType": 1, "PromoWithGradientContentPath": "")";
    for (const char* path :
         {"UiSceneSettingsPath", "EventScreenSettingsPath", "ThemesPath", "SoundsPath", "TutorialsPath",
          "RewardsPath", "PostcardsPath", "FinishContentLosePath", "FinishContentWinPath",
          "WinScreenPromoWidgetScriptablePath", "PromoContentPath"}) {
        // Each path's value is its own field name, so one string serves both as the field and as
        // the file to store. For SoundsPath the bundle gains a field SoundsPath with the value
        // "SoundsPath", and a file of that name is added.
        bundle += std::string(", \"") + path + "\": \"" + path + "\"";
        resources[path] = Text("{}");
    }
    resources["PostcardEventBundleData.asset"] = Text(bundle + "}");
    auto& texts = assets.ByPackage["3:13"];
    texts["PostcardLocalizationFiles_Full.asset"] = Text("{}");
    texts["PostcardLocalizationSwapDictData.asset"] = Text(R"({"SwapDictionary": []})");
}

void TryShowPopupPass(benchmark::State& state) {
    const auto count = static_cast<std::uint32_t>(state.range(0));
    // Locals are destroyed in reverse order, so the runtime, the harness and the folder, declared
    // first, outlive the storage and the controller below.
    const Corvane::Core::InstalledRuntime run;
    Engine::HeadlessHarness harness(Engine::DeviceProfile::ForWindow(100, 100, 160));
    Bench::BenchFolder folder;
    // The clock is set before the controller exists, so the events are taken in under this date.
    Corvane::Core::CTime::SetUtcNow(
        Corvane::Core::DateTime(2026, 5, 6, 7, 8, 9, Corvane::Core::DateTimeKind::Utc));
    LocalDataStorage::LocalStorage storage{LocalDataStorage::LocalStorageConfig::Create(2)};
    Fakes::FakeConfigController config;
    config.Load();
    Packages packages;
    // The balance and the assets are filled in before the controller is given them, as packages
    // may be asked for as soon as events are set.
    packages.Balance = Balance();
    Assets assets;
    FillAssets(assets);
    auto game = std::make_shared<NoGame>();
    Core::SubControllerRewards rewards;
    rewards.Initialize(*game);
    Core::SubControllerAwards awards;
    awards.Initialize(std::shared_ptr<Core::IEventAwardsService>(game));
    Core::SubControllerAvatars avatars;
    // The controller needs the UI in its data and the UI needs the controller, so the UI is made
    // first, passed by pointer, and bound once the controller has been built.
    SubControllerUi ui;

    PostcardControllerInitializationData data{PostcardSettingsScriptable{}, config, storage};
    data.Packages = &packages;
    data.Assets = &assets;
    data.Windows = &ui;
    data.Ui = &ui;
    Core::EventInitializationData core;
    core.Rewards = &rewards;
    core.Awards = &awards;
    core.Avatars = &avatars;
    core.Timers = &Core::EventsTimerBehaviour::Instance();
    // The data is moved from here and must not be read afterwards.
    PostcardController controller(std::move(data));
    ui.Bind(controller);
    controller.Initialize(core);
    Core::ConfiguredEvents events;
    // Event ids run on from 8001, so 50 events end at 8050 and no id is repeated.
    for (std::uint32_t index = 0; index < count; ++index) {
        events.push_back(Config(8001 + index));
    }
    controller.SetEvents(events);
    harness.Step(5);
    // Work run by one drain may queue more, so this repeats until nothing is pending; otherwise
    // the leftovers could fall outside the setup.
    while (Corvane::Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
        Corvane::Core::GamehostMainThreadDispatcher::Drain();
    }
    // With fewer events than asked for, the times would be fitted against the wrong count, so the
    // run is reported as an error and never reaches the timed loop.
    if (controller.Processor().Events().size() != count) {
        state.SkipWithError("the events did not start");
        return;
    }
    // Counts the events that are active and may show their full UI. It only feeds the label, where
    // a result below the event count shows that the pass had less to do than intended.
    std::size_t due = 0;
    for (const auto& ev : controller.Processor().Events()) {
        due += ev->GeneralState() == PostcardGeneralState::Active && ev->IsCanShowFullUi() ? 1 : 0;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui.TryShowPopup({}));
    }
    state.SetLabel(std::to_string(due) + " due their promo");
    // Gives the library the event count against which it fits the growth over the three sizes.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(TryShowPopupPass)->Arg(1)->Arg(10)->Arg(50)->Complexity();

} // namespace
