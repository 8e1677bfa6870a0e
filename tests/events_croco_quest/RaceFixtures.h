#pragma once

#include "core/runtime/CTime.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/DeviceProfile.h"
#include "engine/Gamehost.h"
#include "events/croco_quest/module/CrocoQuestController.h"
#include "events/croco_quest/race/CrocoQuestRaceRules.h"
#include "events/croco_quest/records/CrocoQuestSerializers.h"
#include "events/framework/bridges/SubControllerAwards.h"
#include "events/framework/bridges/SubControllerRewards.h"
#include "events/framework/contract/EventTypeFeatures.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/timers/EventsTimerBehaviour.h"
#include "events/framework/ui/SubControllerUi.h"
#include "fakes/FakeConfigController.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/events/FakePackagesDoor.h"
#include "fakes/events/InstantPackages.h"
#include "support/TempFiles.h"

#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The race's draws scripted, and a croco quest module over fakes of the
// framework's doors: a temporary data folder, a driven clock and engine.
namespace Corvane::Tallyrun::Events::CrocoQuest::Testing {

// Every share is Share percent (or the next of Shares), every index Index;
// each draw is noted, "share" or "index <bound>".
class ScriptedRaceRandom final : public IRaceRandom {
public:
    float Share = 20;
    std::deque<float> Shares;
    std::int32_t Index = 0;
    std::vector<std::string> Draws;

    float Range(float, float) override {
        Draws.emplace_back("share");
        if (Shares.empty()) {
            return Share;
        }
        const float share = Shares.front();
        Shares.pop_front();
        return share;
    }
    std::int32_t Below(std::int32_t bound) override {
        Draws.push_back("index " + std::to_string(bound));
        return Index;
    }
};

// A record as the data provider makes it, with a race of `bots` bots.
inline CrocoQuestEventData RaceRecord(std::uint32_t bots, std::uint32_t levels, std::uint32_t from,
                                      std::uint32_t to, IRaceRandom& random) {
    CrocoQuestEventData record = CrocoQuestEventDataProvider::Create();
    CrocoQuestEventBalanceData balance;
    balance.Meta = std::make_shared<CrocoQuestEventBalanceMeta>(
        CrocoQuestEventBalanceMeta{levels, bots, from, to, 60, false});
    CrocoQuestProgressUtils::FillInitialProgress(record, balance, nullptr, random);
    return record;
}

// Holds every asset the banner, resources and localization checks ask for.
class CompleteBundles final : public Core::ICommonEventBundles {
public:
    CompleteBundles();
    std::optional<std::vector<std::uint8_t>> LoadBytes(const Core::Records::MasterConfigEventPackage&,
                                                       std::uint32_t, const std::string& name) override {
        const auto found = Assets.find(name);
        return found != Assets.end() ? std::optional(found->second) : std::nullopt;
    }
    bool TryCheckResourcesExists(const Core::Records::MasterConfigEventPackage&, std::uint32_t,
                                 std::map<std::string, bool>& resources) override {
        for (auto& [name, held] : resources) {
            held = Assets.contains(name);
        }
        return true;
    }
    bool HasViewTemplate(const std::string& name) const override { return name == "banner_phone"; }
    void UnloadUnusedAssets() override {}

    std::map<std::string, std::vector<std::uint8_t>> Assets;
};

// The game's side of rewards and awards: every reward type can be shown;
// claims are noted ("Coins 17", "award 900 sync").
class RecordingGame final : public Core::IEventsAdapterRewards, public Core::IEventAwardsService {
public:
    std::vector<std::string> Claims;
    std::uint32_t Coins = 0;

    bool CanShowReward(Core::EventsRewardType) override { return true; }
    void ClaimRewards(const std::vector<Core::EventsReward>& rewards) override;
    void ClaimAward(const Awards::ClaimAwardModel& model) override;
    void CacheSprite(std::uint32_t, Awards::AwardResourceType) override {}
    void ProvideSprite(std::uint32_t, Awards::AwardResourceType,
                       std::function<void(const std::shared_ptr<Engine::Sprite>&)>,
                       std::function<void()> onFailed) override {
        onFailed();
    }
    void ReleaseSprite(const std::shared_ptr<Engine::Sprite>&) override {}
};

// Notes each call ("show banner 7001", "popup 7001").
class RecordingWindows final : public ICrocoWindows {
public:
    std::vector<std::string> Log;
    void ShowBanner(std::uint32_t id, std::uint32_t, const std::string&) override { Note("show banner", id); }
    void HideBanner(std::uint32_t id) override { Note("hide banner", id); }
    bool RequestShowPopup(std::uint32_t id) override {
        Note("popup", id);
        return false;
    }
    bool OpenEventScreen(std::uint32_t id, const std::string&) override {
        Note("event screen", id);
        return false;
    }
    bool OpenPausePopup(std::uint32_t id, const std::string& placement) override {
        Note("pause popup " + placement, id);
        return false;
    }
    void OpenStartScreen() override { Log.emplace_back("start screen"); }
    void CloseFinishPopup(std::uint32_t id) override { Note("close finish popup", id); }
    void ClosePausePopup(std::uint32_t id) override { Note("close pause popup", id); }
    void CloseEventScreen(std::uint32_t id) override { Note("close event screen", id); }
    void RemoveWidget(std::uint32_t id) override { Note("remove widget", id); }

private:
    void Note(const std::string& what, std::uint32_t id) { Log.push_back(what + " " + std::to_string(id)); }
};

using Events::Testing::InstantPackages;

// The balance of "race3": 3 levels, 9 bots, 20 to 30 %, a retry of 60 s,
// any games, Coins 100.
inline CrocoQuestEventBalanceData Race3Balance() {
    CrocoQuestEventBalanceData balance;
    balance.Meta =
        std::make_shared<CrocoQuestEventBalanceMeta>(CrocoQuestEventBalanceMeta{3, 9, 20, 30, 60, false});
    balance.Rewards = {std::make_shared<CrocoQuestEventBalanceReward>(CrocoQuestEventBalanceReward{2, 100})};
    return balance;
}

// The event sounds played, by their registered ids, in order.
class RecordingSounds final : public Core::IEventSounds {
public:
    void AddSettings(std::shared_ptr<const Sound::ISoundEngineSettings>) override {}
    void RemoveSettings(const std::shared_ptr<const Sound::ISoundEngineSettings>&) override {}
    void PlaySound(const std::string& id) override { Played.push_back(id); }
    std::vector<std::string> Played;
};

// Event 7001 of "race3": 7 days, no start conditions, award 900, packages 11 to 14.
std::shared_ptr<const Core::Records::MasterConfigEvent> Race3Config(std::uint32_t eventId = 7001);

// The module over fakes of the framework: its timers and its rewards and
// awards bridges are the framework's own.
class CrocoRace : public testing::Test {
protected:
    CrocoRace();
    ~CrocoRace() override;

    // A start of the game with `events` configured: a new controller reads
    // the folder again.
    CrocoQuestController&
    Start(std::vector<std::shared_ptr<const Core::Records::MasterConfigEvent>> events = {Race3Config()});
    std::shared_ptr<CrocoQuestEvent> Event(std::uint32_t eventId = 7001) const {
        return controller ? controller->Processor().GetEvent(eventId) : nullptr;
    }
    Core::IEventTypeFeatureAnyLevels& AnyLevels() const;
    void Win(std::int32_t mode = 106) const { AnyLevels().AnyLevelCompleted("", mode, 0); }
    void Lose(std::int32_t mode = 106) const { AnyLevels().AnyLevelLose("", mode, 0); }
    // Moves the clock on and lets the engine run one frame per second.
    void Run(double seconds);
    void SetBalance(const CrocoQuestEventBalanceData& balance);
    std::vector<std::string> Sent(const std::string& name, const std::string& param) const;
    std::filesystem::path ModuleFile(std::string_view name) const;
    static std::uint32_t NowUnix() {
        return Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
    }

    Engine::Gamehost engine{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Fakes::ScopedRecordingAnalytics analytics;
    Corvane::Tests::TempDirectory dir;
    // The next Start asks for the welcome popup's migration before it initialises.
    bool migrateWelcome = false;
    // The next Start's pre-win-screen feature, registered when showPreWin.
    std::shared_ptr<Core::IEventTypeFeaturePreWinScreenAnimation> preWin;
    bool showPreWin = false;
    // The module's settings file the next Start reads; by default none.
    std::filesystem::path settingsFile = dir / "no-settings.json";
    Fakes::FakeConfigController config;
    InstantPackages door;
    CompleteBundles bundles;
    ScriptedRaceRandom random;
    RecordingWindows windows;
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
    std::shared_ptr<RecordingGame> game = std::make_shared<RecordingGame>();
    Core::SubControllerRewards rewards;
    Core::SubControllerAwards awards;
    std::optional<std::vector<std::int32_t>> countedModes = std::vector<std::int32_t>{106};
    // Handed to the module in Initialize when set (the framework's UI).
    Core::SubControllerUi* frameworkUi = nullptr;
    // Handed to the module in Initialize when set (the framework's themes).
    Core::SubControllerThemes* frameworkThemes = nullptr;
    // Handed to the module in Initialize when set (the framework's texts).
    Core::SubControllerLocalization* frameworkTexts = nullptr;
    std::unique_ptr<CrocoQuestController> controller;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest::Testing
