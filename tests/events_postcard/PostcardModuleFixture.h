/*
 * Runs a whole postcard module for a test, with the game, the packages and the assets played by
 * fakes. The constructor sets the clock and fills the fakes, and Start then builds a controller
 * over them, lets the test's hook adjust the parts, and hands it the events. Calling Start again
 * acts as a restart of the game, because storage and fakes stay while the controller is replaced.
 * A test then plays through WinPostcard and reads the outcome from the noted claims and the
 * recorded analytics. The ids in the config, the balance and the assets refer to one another and
 * have to be changed together.
 */
#pragma once

// The module controller over the framework's own timers and rewards and
// awards doors, with the packages of event "two_cards" already on disk and
// an engine running for its views.
#include "PostcardPartsFixtures.h"
#include "PostcardTestSupport.h"
#include "awards/ClaimAwardModel.h"
#include "core/runtime/CTime.h"
#include "engine/DeviceProfile.h"
#include "engine/Gamehost.h"
#include "events/framework/bridges/SubControllerAvatars.h"
#include "events/framework/bridges/SubControllerAwards.h"
#include "events/framework/bridges/SubControllerRewards.h"
#include "events/framework/timers/EventsTimerBehaviour.h"
#include "events/postcard/module/PostcardController.h"
#include "fakes/FakeConfigController.h"
#include "fakes/events/FakePackagesDoor.h"
#include "fakes/events/InstantPackages.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard::Tests {

// The game's side of rewards and awards: claims are noted ("Coins 50",
// "award 901").
class RecordingGame final : public Core::IEventsAdapterRewards, public Core::IEventAwardsService {
public:
    // Rewards and awards share this one list, so a test can check the order between them as well.
    Lines Claims;
    bool CanShowReward(Core::EventsRewardType) override { return true; }
    void ClaimRewards(const std::vector<Core::EventsReward>& rewards) override {
        for (const auto& reward : rewards) {
            Claims.push_back(std::string(Base::NameOf(reward.RewardType)) + " " +
                             std::to_string(reward.Amount));
        }
    }
    void ClaimAward(const Awards::ClaimAwardModel& model) override {
        Claims.push_back("award " + std::to_string(model.AwardId()));
    }
    void CacheSprite(std::uint32_t, Awards::AwardResourceType) override {}
    // No award picture is ever delivered: the failure action runs before the call returns, and the
    // success action is dropped.
    void ProvideSprite(std::uint32_t, Awards::AwardResourceType,
                       std::function<void(const std::shared_ptr<Engine::Sprite>&)>,
                       std::function<void()> onFailed) override {
        onFailed();
    }
    void ReleaseSprite(const std::shared_ptr<Engine::Sprite>&) override {}
};

using Events::Testing::InstantPackages;

// Two postcards of 9 cells "p0_0" ... "p1_8"; awards of Value 0 and 1 at 9
// and 18, Coins 50 at 9, Hints 2 at 18.
inline PostcardEventBalanceData TwoCards() {
    PostcardEventBalanceData balance;
    balance.Meta = std::make_shared<PostcardEventBalanceMeta>();
    for (int stage = 0; stage < 2; ++stage) {
        PostcardEventBalanceStage cells;
        for (int cell = 0; cell < 9; ++cell) {
            // The id joins postcard and cell, so the fourth cell of the second postcard is "p1_3"
            // and no two cells share one.
            cells.Levels.push_back({"p" + std::to_string(stage) + "_" + std::to_string(cell), 1, 0, 1});
        }
        balance.Stages.push_back(std::move(cells));
    }
    // Thresholds count won cells over the whole event, not within a postcard: 9 is the end of the
    // first and 18 the end of the second.
    balance.Awards = {{0, 9}, {1, 18}};
    // The first number is the reward's type, 2 for coins and 1 for hints, followed by the
    // threshold and the amount.
    balance.Rewards = {{2, 9, 50}, {1, 18, 2}};
    return balance;
}

// Event 8001: 7 days, awards 901 (Value 0) and 902 (Value 1), packages 11 to 14.
inline std::shared_ptr<const Core::Records::MasterConfigEvent> TwoCardsConfig() {
    auto config = std::make_shared<Core::Records::MasterConfigEvent>();
    config->Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
    config->Meta->EventType = 107;
    config->Meta->EventId = 8001;
    config->Meta->UpdatedAtUnix = 1;
    config->Meta->AnalyticsId = "postcard_8001";
    config->Meta->DurationSec = 7 * 86'400;
    // Ids follow the types, so type 4 has id 14. The constructor of the fixture below files its
    // assets under the same pairs, and a package whose pair differs would not find them.
    for (std::uint32_t type = 1; type <= 4; ++type) {
        config->Packages.push_back({type, 10 + type, 1, 10, "postcard/" + std::to_string(type) + ".cvr", 0});
    }
    // The second number is the Value that ties an award to the balance: Value 0 is reached at 9
    // cells and pays award 901.
    config->Awards.push_back({901, 0});
    config->Awards.push_back({902, 1});
    return config;
}

class PostcardModule : public testing::Test {
protected:
    PostcardModule() {
        // A fixed start makes every time-out depend on how far a test advances the clock and not
        // on the day it runs.
        Corvane::Core::CTime::SetUtcNow(
            Corvane::Core::DateTime(2026, 5, 6, 7, 8, 9, Corvane::Core::DateTimeKind::Utc));
        config.Load();
        rewards.Initialize(*game);
        // The same object serves both doors. This one takes a shared pointer, which is why the
        // game is held by one.
        awards.Initialize(std::shared_ptr<Core::IEventAwardsService>(game));
        // The key is package type and id, here the fourth package of the config, which carries the
        // balance.
        door.Resources["4:14"]["postcard_balance"] = BytesOf(TwoCards());
        assets.Views.insert("postcard_banner");
        const MasterConfigEventPackage banner = PackageOf(1, 11, 1);
        const MasterConfigEventPackage resources = PackageOf(2, 12, 1);
        const MasterConfigEventPackage texts = PackageOf(3, 13, 1);
        // The paths named inside this asset are looked up as assets of the same package, so
        // "texts" and "themes" are put beside it.
        assets.Put(banner, "PostcardEventBannerData.asset",
                   Text(R"({"BannerPhonePath": "postcard_banner", "BannerTabletPath": "postcard_banner",)"
                        R"( "LocalizationsPath": "texts", "ThemesPath": "themes"})"));
        assets.Put(banner, "texts");
        assets.Put(banner, "themes");
        nlohmann::json bundle = {{"UseCustomActionSheet", false}, {"PromoPopupType", 0}};
        // Each field gets its own name as its path, and an asset of that name is put in the
        // package, so every path listed here leads to something.
        for (const char* path : {"UiSceneSettingsPath", "EventScreenSettingsPath", "ThemesPath", "SoundsPath",
                                 "TutorialsPath", "RewardsPath", "PostcardsPath", "FinishContentLosePath",
                                 "FinishContentWinPath", "WinScreenPromoWidgetScriptablePath"}) {
            bundle[path] = path;
            assets.Put(resources, path);
        }
        // The two promo paths are left empty, and no asset is put for them.
        bundle["PromoContentPath"] = "";
        bundle["PromoWithGradientContentPath"] = "";
        assets.Put(resources, "PostcardEventBundleData.asset", Text(bundle.dump()));
        assets.Put(texts, "PostcardLocalizationFiles_Full.asset");
        assets.Put(texts, "PostcardLocalizationSwapDictData.asset", Text(R"({"SwapDictionary": []})"));
    }
    ~PostcardModule() override { controller.reset(); }

    // A start of the game with `events` configured.
    PostcardController& Start(std::vector<std::shared_ptr<const Core::Records::MasterConfigEvent>> events = {
                                  TwoCardsConfig()}) {
        // The old controller goes before the new one is built, so the two never work on the same
        // storage at once.
        controller.reset();
        engine.StepFrames(1, 1.0e-3F);
        PostcardControllerInitializationData data{PostcardSettingsScriptable{}, config, storage};
        data.Packages = &door;
        data.Assets = &assets;
        Core::EventInitializationData core;
        core.Rewards = &rewards;
        core.Awards = &awards;
        core.Avatars = &avatars;
        core.Timers = &Core::EventsTimerBehaviour::Instance();
        // Runs after the defaults are set, so a test can replace them, and before the data is
        // moved into the controller, after which a change would come too late.
        if (configure) {
            configure(data, core);
        }
        controller = std::make_unique<PostcardController>(std::move(data));
        // The parts have to be in place before the events arrive, since the events are set up from
        // them.
        controller->Initialize(core);
        controller->SetEvents(Core::ConfiguredEvents(events.begin(), events.end()));
        return *controller;
    }
    // Looked up afresh on each call, so after a restart it gives the new controller's event. Start
    // must have run first.
    std::shared_ptr<PostcardEvent> Event() const { return controller->Processor().GetEvent(8001); }
    // Wins every cell of the current postcard through the levels provider.
    void WinPostcard(std::uint32_t stage) {
        auto& progress = Event()->ProgressRules();
        const auto cells = progress.GetStageLevelProgressDatas(stage);
        for (std::uint32_t cell = 0; cell < cells.size(); ++cell) {
            // The first argument numbers the cells over the whole event: cell 3 of postcard 1 is 1
            // * 9 + 3 = 12. The 9 holds because both postcards have nine cells.
            auto request = progress.GetPlayRequest(stage * 9 + cell, stage, cell);
            // A failure here leaves just this method; the test that called it goes on.
            ASSERT_TRUE(request);
            // Type and id must match the config, as they say which event the finished level
            // belongs to.
            request->EventType = 107;
            request->EventId = 8001;
            controller->Levels().EventLevelCompleted(*request, 30, {});
        }
    }
    // Gives one value for each event of that name, in the order sent. An event without the
    // parameter counts as "-", so the number of lines still equals the number of events.
    Lines Sent(std::string_view name, std::string_view key) const {
        Lines values;
        for (const auto& event : analytics->EventsNamed(name)) {
            values.push_back(event.Param(key).value_or("-"));
        }
        return values;
    }

    Engine::Gamehost engine{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    OwnDataFolder folder;
    Fakes::ScopedRecordingAnalytics analytics;
    LocalDataStorage::LocalStorage storage{LocalDataStorage::LocalStorageConfig::Create(2)};
    Fakes::FakeConfigController config;
    InstantPackages door;
    FakePackageAssets assets;
    std::shared_ptr<RecordingGame> game = std::make_shared<RecordingGame>();
    Core::SubControllerRewards rewards;
    Core::SubControllerAwards awards;
    Core::SubControllerAvatars avatars;
    // Sets the module's and the framework's parts a test adds before each start.
    std::function<void(PostcardControllerInitializationData&, Core::EventInitializationData&)> configure;
    // Declared last, so it is destroyed before the fixture's parts that it was given pointers to.
    std::unique_ptr<PostcardController> controller;
};

} // namespace Corvane::Tallyrun::Events::Postcard::Tests
