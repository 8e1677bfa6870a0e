/*
 * Builds the world the race tests run in: an asset store that satisfies the module's checks, a
 * game that notes claims, the event's configuration and the CrocoRace fixture. The fixture's
 * constructor sets up folder, clock, config, bridges and balance; Start then builds a controller
 * over those same fakes, so a test changes a fake or a flag first and calls Start afterwards.
 * Calling Start again drops the old controller and keeps the fakes, which plays out a restart of
 * the game. AnyLevels, and through it Win and Lose, needs a Start first.
 */
#include "RaceFixtures.h"

#include "awards/ClaimAwardModel.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::CrocoQuest::Testing {
namespace {

std::vector<std::uint8_t> BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Each entry serves twice: as a key of the bundle's JSON and, with ".asset" added, as the name of
// the asset that key points to.
const char* const BundlePaths[] = {"UiSceneSettingsPath",
                                   "ThemesPath",
                                   "SoundsPath",
                                   "TutorialsPath",
                                   "RewardsPath",
                                   "ScreenSettingsPath",
                                   "WinScreenWidgetBasePath",
                                   "WinScreenWidgetContentPath",
                                   "WinScreenPromoWidgetScriptablePath",
                                   "FinishContentLosePath",
                                   "WelcomePopupContent"};

} // namespace

CompleteBundles::CompleteBundles() {
    // The tablet path stays empty; the phone path is the one template that HasViewTemplate knows.
    const nlohmann::ordered_json banner = {{"BannerPhonePath", "banner_phone"},
                                           {"BannerTabletPath", ""},
                                           {"LocalizationsPath", "texts"},
                                           {"ThemesPath", "themes"}};
    Assets["CrocoQuestEventBannerData.asset"] = BytesOf(banner.dump());
    Assets["texts"] = {1};
    Assets["themes"] = {1};
    nlohmann::ordered_json bundle;
    for (const char* path : BundlePaths) {
        bundle[path] = std::string(path) + ".asset";
        Assets[std::string(path) + ".asset"] = {1};
    }
    // The screen's settings as the sample race ships them: its own layout.
    Assets["ScreenSettingsPath.asset"] = BytesOf(R"({"name": "screen_settings"})");
    // This and the screen settings above replace the one byte the loop stored under the same
    // names, so both must come after it.
    Assets["TutorialsPath.asset"] = BytesOf(
        R"({"TutorialPages": ["croco_quest.tutorial_race", "croco_quest.tutorial_jump", "croco_quest.tutorial_prize"]})");
    bundle["UseCustomActionSheet"] = false;
    Assets["CrocoQuestEventBundleData.asset"] = BytesOf(bundle.dump());
    Assets["CrocoQuestLocalizationFiles_Full.asset"] = {1};
}

void RecordingGame::ClaimRewards(const std::vector<Core::EventsReward>& rewards) {
    for (const auto& reward : rewards) {
        Claims.push_back(std::string(Base::NameOf(reward.RewardType)) + " " + std::to_string(reward.Amount));
        // Coins alone have a running total; other reward types leave just their line in Claims.
        if (reward.RewardType == Core::EventsRewardType::Coins) {
            Coins += reward.Amount;
        }
    }
}

void RecordingGame::ClaimAward(const Awards::ClaimAwardModel& model) {
    Claims.push_back("award " + std::to_string(model.AwardId()) + (model.IsSyncRequired() ? " sync" : ""));
}

std::shared_ptr<const Core::Records::MasterConfigEvent> Race3Config(std::uint32_t eventId) {
    auto config = std::make_shared<Core::Records::MasterConfigEvent>();
    config->Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
    config->Meta->EventType = 106;
    config->Meta->EventId = eventId;
    config->Meta->UpdatedAtUnix = 1;
    config->Meta->AnalyticsId = "croco_" + std::to_string(eventId);
    config->Meta->DurationSec = 7 * 86'400;
    for (std::uint32_t type = 1; type <= 4; ++type) {
        // Types 1 to 4 get the ids 11 to 14, and type 1 has the file croco/1.cvr.
        config->Packages.push_back({type, 10 + type, 1, 10, "croco/" + std::to_string(type) + ".cvr", 0});
    }
    config->Awards.push_back({900, 1});
    return config;
}

CrocoRace::CrocoRace() {
    Utils::ApplicationUtils::SetPersistentDirectory((dir / "data").string());
    Corvane::Core::CTime::SetUtcNow(
        Corvane::Core::DateTime(2026, 5, 6, 7, 8, 9, Corvane::Core::DateTimeKind::Utc));
    config.Load();
    // Both bridges get the same game object, so rewards and awards land in one Claims list in the
    // order of claiming.
    rewards.Initialize(*game);
    awards.Initialize(std::shared_ptr<Core::IEventAwardsService>(game));
    SetBalance(Race3Balance());
}

CrocoRace::~CrocoRace() {
    // The controller was given plain pointers to the door, bundles, windows and random, so it goes
    // while they are still alive.
    controller.reset();
}

void CrocoRace::SetBalance(const CrocoQuestEventBalanceData& balance) {
    // The key fits package type 4 with id 14 from Race3Config.
    door.Resources["4:14"]["crocoquest_balance"] = *CrocoQuestBalanceSerializer().TrySerialize(balance);
}

CrocoQuestController&
CrocoRace::Start(std::vector<std::shared_ptr<const Core::Records::MasterConfigEvent>> events) {
    // The old controller is gone before the new one is built, and one frame of a millisecond runs
    // in between without any.
    controller.reset();
    engine.StepFrames(1, 1.0e-3f);
    CrocoQuestControllerInitializationData data{Core::ReadEventModuleSettingsFile(settingsFile), config,
                                                showPreWin, true, countedModes};
    data.PreWinScreenAnimation = preWin;
    data.Packages = &door;
    data.Bundles = &bundles;
    data.Windows = &windows;
    data.Random = &random;
    data.Sounds = sounds;
    controller = std::make_unique<CrocoQuestController>(std::move(data));
    if (migrateWelcome) {
        controller->MigrateWelcomePopupShowState();
    }
    Core::EventInitializationData core;
    core.Rewards = &rewards;
    core.Awards = &awards;
    core.Timers = &Core::EventsTimerBehaviour::Instance();
    core.Ui = frameworkUi;
    core.Themes = frameworkThemes;
    core.Localization = frameworkTexts;
    controller->Initialize(core);
    controller->SetEvents(Core::ConfiguredEvents(events.begin(), events.end()));
    return *controller;
}

Core::IEventTypeFeatureAnyLevels& CrocoRace::AnyLevels() const {
    return *controller->GetFeature<Core::IEventTypeFeatureAnyLevels>();
}

void CrocoRace::Run(double seconds) {
    // The clock jumps the full span first, then whole frames follow, rounded to the nearest: 1.5 s
    // gives 2 frames, while 0.4 s moves the clock and runs none.
    Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromSeconds(seconds));
    engine.StepFrames(static_cast<int>(seconds + 0.5), 1.0f);
}

std::vector<std::string> CrocoRace::Sent(const std::string& name, const std::string& param) const {
    std::vector<std::string> values;
    for (const auto& sent : analytics->EventsNamed(name)) {
        // An event without the parameter yields "-", so the result keeps one entry per event sent.
        values.push_back(sent.Param(param).value_or("-"));
    }
    return values;
}

std::filesystem::path CrocoRace::ModuleFile(std::string_view name) const {
    return std::filesystem::path(Utils::ApplicationUtils::OpsSaveDirectory()) /
           "com.corvane.events.crocoquest" / name;
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest::Testing
